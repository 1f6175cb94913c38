/*
 * Tests the INI reader and the profile write functions against files in a temporary folder. It
 * covers how values are trimmed, unquoted and matched without regard to case, and how writes
 * replace a line in place or append to a section. It also covers how failures to write are
 * reported and which entries a read can reach. Files are written and read back byte for byte, so
 * the line endings are checked exactly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "inifile.h"
#include "savefile.h"
#include "testsupport.h"

using platform::IniFile;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

TEST(IniFile, ReadsAsTheProfileFunctionsDo)
{
    TempDir dir;
    const std::string path = dir.File("a.ini");
    // The content mixes CRLF lines with one bare LF line, and the last header has blanks inside
    // its brackets, which the "Outra" lookup shows are ignored.
    WriteFile(path,
              "[Geral]\r\n"
              "Nome =  Orvane  \r\n"
              "aspas=\"  com brancos \"\r\n"
              "simples='x'\r\n"
              "meia=\"sem fim\r\n"
              "vazio=\r\n"
              "dup=primeiro\r\n"
              "DUP=segundo\n"
              "igual=a=b\r\n"
              "[ outra ]\r\n"
              "Nome=outra\r\n");
    IniFile ini(path);
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"Geral", "Nome", "Orvane"},          // trimmed
        {"GERAL", "nome", "Orvane"},          // case-insensitive section and key
        {"Geral", "aspas", "  com brancos "}, // a matching pair of quotes is removed
        {"Geral", "simples", "x"},
        {"Geral", "meia", "\"sem fim"},       // an unmatched quote stays
        {"Geral", "vazio", ""},
        {"Geral", "dup", "primeiro"},         // the first line of a key wins
        {"Geral", "igual", "a=b"},            // the value is the rest after the first '='
        {"Outra", "nome", "outra"},
        {"Geral", "falta", "<padrao>"},
        {"Falta", "Nome", "<padrao>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<padrao>"), c.expected)
            << c.section << "/" << c.key;
    }
    // ValueExists is true for a key whose value is empty, so it tells an empty value from a
    // missing key, which ReadString cannot do when the default is also empty.
    EXPECT_TRUE(ini.ValueExists("geral", "VAZIO"));
    EXPECT_FALSE(ini.ValueExists("geral", "falta"));
    EXPECT_TRUE(ini.SectionExists("OUTRA"));
}

TEST(IniFile, WritesInPlaceAppendsToSectionAndUsesCrLf)
{
    TempDir dir;
    const std::string path = dir.File("a.ini");
    // The input uses bare LF, but the expected result has CRLF on every line, not only on the
    // changed ones. The blank line between the sections is kept.
    WriteFile(path, "[A]\nk1=1\nk2=2\n\n[B]\nx=9\n");
    platform::WriteProfileString(path, "a", "K1", "um");     // replaced in its own line
    // The new key goes right after k2, the last key of A, and before the blank line, not at the
    // end of the file.
    platform::WriteProfileString(path, "A", "k3", "3");      // after the section's last key
    platform::WriteProfileString(path, "C", "novo", "\xE7"); // new section at the end, bytes kept
    EXPECT_EQ(ReadFile(path),
              "[A]\r\nK1=um\r\nk2=2\r\nk3=3\r\n\r\n[B]\r\nx=9\r\n[C]\r\nnovo=\xE7\r\n");
}

TEST(IniFile, FirstWriteCreatesFileAndSection)
{
    TempDir dir;
    const std::string path = dir.File("novo.ini");
    EXPECT_EQ(platform::ReadProfileString(path, "S", "k", "d"), "d");
    EXPECT_NE(access(path.c_str(), F_OK), 0) << "reading never creates the file";
    platform::WriteProfileString(path, "S", "k", "v");
    EXPECT_EQ(ReadFile(path), "[S]\r\nk=v\r\n");
}

TEST(IniFile, UnwritableLocationsRaiseTheWriteErrorWithThePathAndWhy)
{
    TempDir dir;
    const std::string folder = dir.File("somente-leitura");
    mkdir(folder.c_str(), 0555);
    const std::string readOnlyFile = dir.File("ro.ini");
    WriteFile(readOnlyFile, "[S]\r\nk=v\r\n");
    chmod(readOnlyFile.c_str(), 0444);
    WriteFile(dir.File("arquivo"), "x");
    mkdir(dir.File("pasta.ini").c_str(), 0755);

    struct Case {
        std::string path;
        const char* reason;
    };
    // Each case makes one kind of failure: a folder without write permission, a read-only file, a
    // missing parent folder, a parent that is a plain file, and a path that is itself a folder.
    const Case cases[] = {
        {folder + "/x.ini", "Permission denied"},
        {readOnlyFile, "Permission denied"},
        {dir.File("falta/x.ini"), "No such file or directory"},
        {dir.File("arquivo/x.ini"), "Not a directory"},
        {dir.File("pasta.ini"), "Is a directory"},
    };
    for (const Case& c : cases) {
        try {
            platform::WriteProfileString(c.path, "S", "k", "novo");
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const platform::WriteError& e) {
            // The message joins the path with the system's text for the error, and Path() returns
            // the path as it was given.
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + c.path + ": " + c.reason);
            EXPECT_EQ(e.Path(), c.path);
        }
    }
    // The failed write left the read-only file's contents as they were.
    EXPECT_EQ(ReadFile(readOnlyFile), "[S]\r\nk=v\r\n");
    // Writing the value already stored changes nothing and so does not fail.
    EXPECT_NO_THROW(platform::WriteProfileString(readOnlyFile, "S", "k", "v"));
}

TEST(IniFile, EntriesAreExactlyWhatReadsReach)
{
    TempDir dir;
    const std::string path = dir.File("a.ini");
    // A key before any header, a broken header, and a repeated section.
    WriteFile(path, "solto=1\r\n[ a }\r\n[A]\r\nk=1\r\n[b]\r\nz=0\r\n[a]\r\nk=2\r\nnova=3\r\n");
    IniFile ini(path);
    std::vector<std::string> reached;
    for (const auto& e : ini.Entries()) {
        reached.push_back(e.section + "/" + e.key + "=" + e.value + (e.firstSection ? "" : " (hidden)"));
        if (e.firstSection) {
            EXPECT_EQ(ini.ReadString(e.section, e.key, "?"), e.value);
        }
    }
    // Only keys under a well-formed header are listed, with section names as written. "solto" has
    // no section and "[ a }" is not a header, so neither adds an entry. The later "[a]" repeats
    // "A" without regard to case, so its keys are marked not firstSection. Reads stop at the first
    // section, which is why "a/nova" is not found.
    EXPECT_EQ(reached, (std::vector<std::string>{"A/k=1", "b/z=0", "a/k=2 (hidden)", "a/nova=3 (hidden)"}));
    EXPECT_EQ(ini.ReadString("", "solto", "?"), "?");
    EXPECT_EQ(ini.ReadString("a", "nova", "?"), "?");
}
