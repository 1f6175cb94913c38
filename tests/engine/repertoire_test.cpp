// The built-in fonts as a whole: their first tables as users' files and
// stored texts know them, the glyphs added after them, and how an older
// font file grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "flexled.h"
#include "glyphart.h"
#include "inifile.h"
#include "repertoire.h"
#include "testsupport.h"

using testsupport::ReadFile;
using testsupport::ScopedProgramDirectory;
using testsupport::WriteFile;

namespace {

// (section, key) -> value, as data/first_tables.tsv holds the first tables.
using FirstTables = std::map<std::pair<std::string, int>, std::string>;

// Each line holds section, key code and glyph, separated by tabs; blank lines and lines starting
// with '#' are skipped. EXPECT is used because an ASSERT cannot sit in a function that returns a
// value, and an unreadable file just yields an empty map.
FirstTables ReadFirstTables()
{
    std::ifstream in(std::string(LETREIRO_ENGINE_TEST_DATA) + "/first_tables.tsv");
    EXPECT_TRUE(in) << "the first tables' fixture cannot be read";
    FirstTables tables;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string section, key, value;
        std::getline(fields, section, '\t');
        std::getline(fields, key, '\t');
        std::getline(fields, value, '\t');
        // The key is a decimal code, and std::stoi throws if it is not one. A repeated section and
        // key keeps the last value.
        tables[{section, std::stoi(key)}] = value;
    }
    return tables;
}

std::string Section(TTipoFonte font)
{
    std::string name;
    TFlexLed::NomeFonte(font, name);
    return name;
}

} // namespace

TEST(FirstTables, WritingTheDefaultsKeepsEveryFirstGlyph)
{
    ScopedProgramDirectory dir;
    // Writes the built-in fonts into the empty scoped directory, so every value read back comes
    // from the defaults.
    TFlexLed::GravarFontesPadrao();
    const platform::IniFile ini(TFlexLed::CaminhoFontes());
    const FirstTables first = ReadFirstTables();
    // Over 1000 entries guards against an empty or cut-short fixture passing with nothing
    // compared.
    ASSERT_GT(first.size(), 1000u);
    std::set<std::string> sections;
    for (const auto& [place, value] : first) {
        const auto& [section, key] = place;
        sections.insert(section);
        if (key == 'O' || key == '0') {
            continue; // the pairs below
        }
        EXPECT_EQ(ini.ReadString(section, std::to_string(key), ""), value)
            << section << " key " << key;
    }
    EXPECT_EQ(sections.size(), 13u);

    // Where capital O and zero were one picture, one of them may take a
    // form of its own; the zero of 5x5 and 8x7 is the one users know.
    for (int f = 1; f <= kUltimaFonteUsavel; ++f) {
        const std::string section = Section(static_cast<TTipoFonte>(f));
        SCOPED_TRACE(section);
        const std::string oldO = first.at({section, 'O'});
        const std::string oldZero = first.at({section, '0'});
        const std::string o = ini.ReadString(section, "79", "");
        const std::string zero = ini.ReadString(section, "48", "");
        // Where O and 0 already differed in the first tables, both must keep their first form.
        // Where they were equal, at most one may change, and in 5x5 and 8x7 it must be the O.
        if (oldO != oldZero) {
            EXPECT_EQ(o, oldO);
            EXPECT_EQ(zero, oldZero);
            continue;
        }
        EXPECT_FALSE(o != oldO && zero != oldZero) << "O and 0 both changed";
        if (f == tfLumivaria5x5 || f == tfLumivaria8x7) {
            EXPECT_EQ(zero, oldZero);
        }
    }
}

TEST(Repertoire, CapitalOAndZeroDifferInEveryFont)
{
    ScopedProgramDirectory dir;
    TFlexLed::GravarFontesPadrao();
    const auto waiting = FontsAwaitingRepertoire();
    for (int f = 1; f <= kUltimaFonteUsavel; ++f) {
        const auto font = static_cast<TTipoFonte>(f);
        // Fonts still waiting for their added glyphs are passed over. The others are checked
        // first, and the skip comes only at the end.
        if (std::find(waiting.begin(), waiting.end(), font) != waiting.end()) {
            continue;
        }
        std::string o, zero;
        TFlexLed::LerGlifo(font, 'O', o);
        TFlexLed::LerGlifo(font, '0', zero);
        EXPECT_NE(o, zero) << Section(font);
    }
    if (!waiting.empty()) {
        GTEST_SKIP() << "the added glyphs are not drawn yet for " << FontNames(waiting);
    }
}

TEST(Repertoire, EveryFontDrawsEveryPrintableCharacter)
{
    ScopedProgramDirectory dir;
    TFlexLed::GravarFontesPadrao();
    const auto waiting = FontsAwaitingRepertoire();
    for (int f = 1; f <= kUltimaFonteUsavel; ++f) {
        const auto font = static_cast<TTipoFonte>(f);
        if (std::find(waiting.begin(), waiting.end(), font) != waiting.end()) {
            continue;
        }
        SCOPED_TRACE(Section(font));
        std::string lacking;
        // Every lacking code is gathered into one string, so a single failure lists them all.
        for (unsigned char code : RepertoireCodes()) {
            std::string glyph;
            if (!TFlexLed::LerGlifo(font, code, glyph)) {
                lacking += " " + std::to_string(code);
            }
        }
        EXPECT_EQ(lacking, "") << "codes without a glyph";
        // The no-break space is a space.
        std::string space, noBreak;
        TFlexLed::LerGlifo(font, ' ', space);
        TFlexLed::LerGlifo(font, 0xA0, noBreak);
        // Code 0xA0 must carry the same glyph as the space.
        EXPECT_EQ(noBreak, space);
    }
    if (!waiting.empty()) {
        GTEST_SKIP() << "the added glyphs are not drawn yet for " << FontNames(waiting);
    }
}

TEST(FontFile, AnOlderFileGainsTheNewGlyphsAndKeepsTheUsersOwn)
{
    // A file written before the fonts grew: the first tables alone, one
    // glyph redrawn by its user and one key deleted.
    ScopedProgramDirectory dir;
    const FirstTables first = ReadFirstTables();
    const std::string edited = "48=1111111100000000";
    std::string old;
    std::string section;
    // The map is ordered by section and then key, so each section header is written once before
    // its keys. In 8x7, the 0 is replaced by the user's drawing and the A is left out.
    for (const auto& [place, value] : first) {
        if (place.first != section) {
            section = place.first;
            old += "[" + section + "]\r\n";
        }
        if (section == "Lumivaria 8x7" && place.second == '0') {
            old += edited + "\r\n";
        } else if (!(section == "Lumivaria 8x7" && place.second == 'A')) {
            old += std::to_string(place.second) + "=" + value + "\r\n";
        }
    }
    const std::string path = TFlexLed::CaminhoFontes();
    WriteFile(path, old);

    // This time the defaults are written over an existing file rather than into an empty
    // directory.
    TFlexLed::GravarFontesPadrao();
    const std::string after = ReadFile(path);
    const platform::IniFile ini(path);
    // Searching with the line breaks around it shows the user's 0 kept whole, on a line of its
    // own.
    EXPECT_NE(after.find("\r\n" + edited + "\r\n"), std::string::npos)
        << "the user's 0, byte for byte";
    // The deleted A comes back with its first-table glyph.
    EXPECT_EQ(ini.ReadString("Lumivaria 8x7", "65", ""), first.at({"Lumivaria 8x7", 'A'}));
    for (const auto& [place, value] : first) {
        if (place != std::make_pair(std::string("Lumivaria 8x7"), int('0'))) {
            EXPECT_EQ(ini.ReadString(place.first, std::to_string(place.second), ""), value)
                << place.first << " key " << place.second;
        }
    }
    // Every key of the built-in tables is there, the added ones with their
    // built-in glyphs.
    for (int f = 1; f <= kUltimaFonteUsavel; ++f) {
        const auto font = static_cast<TTipoFonte>(f);
        for (const DefaultGlyph& g : DefaultGlyphs(font)) {
            // Only codes missing from the first tables are checked here, since the first tables
            // were checked above.
            if (!first.count({Section(font), g.code})) {
                EXPECT_EQ(ini.ReadString(Section(font), std::to_string(g.code), ""), g.glyph)
                    << Section(font) << " key " << g.code;
            }
        }
    }
}
