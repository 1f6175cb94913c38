/*
 * Builds the panel layouts of a project, one per shown position, from the vehicle model's defaults
 * and an optional INI file's overrides. ReadSignLayout asks LayoutFileReader for the file's
 * entries grouped by position and decides which positions are shown. It builds each layout with
 * DefaultLayout and DefaultSize, lets Apply override it, and then drops fonts taller than the
 * panel. Any bad file, section, key or value ends in a thrown UserError built by the reader's Fail
 * helpers, so no partial list of layouts is returned.
 */
#include "signlayout.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include "cp1252.h"
#include "flexled.h"
#include "inifile.h"
#include "readfile.h"
#include "usererror.h"
#include "usertext.h"

namespace gtfs {
namespace {

using platform::UserText;
using platform::Utf8Text;

// A section, key or value of the layout file as the user wrote it: UTF-8,
// or Windows-1252 from an older editor.
platform::TextArgument AsWritten(const std::string& text)
{
    // Text that is not valid UTF-8 is taken as Windows-1252, so the user's own spelling comes back
    // in messages either way.
    if (platform::IsValidUtf8(text)) {
        return Utf8Text(text);
    }
    return platform::Cp1252Text(text);
}

std::string Lower(std::string text)
{
    // Keys and values are only ever compared with lower-case ASCII words, so folding through
    // std::tolower on unsigned char is enough here.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Every font, tallest first and widest first among the same height: the
// catalogue's own order backwards.
std::vector<int> AllFontsTallestFirst()
{
    std::vector<int> fonts;
    // Font numbers run from kUltimaFonteUsavel down to 1; fonts taller than the panel are not
    // removed here but by ReadSignLayout at the end.
    for (int font = kUltimaFonteUsavel; font >= 1; --font) {
        fonts.push_back(font);
    }
    return fonts;
}

int FontHeight(int font)
{
    int height = 0;
    TFlexLed::AlturaFonte(static_cast<TTipoFonte>(font), height);
    return height;
}

// "16x7" for font 13: the catalogue name without its family.
std::string FontShortName(int font)
{
    std::string name;
    TFlexLed::NomeFonte(static_cast<TTipoFonte>(font), name);
    // When the name has no blank, find returns npos and npos + 1 wraps to 0, so the whole name is
    // returned.
    return name.substr(name.find(' ') + 1);
}

PositionLayout DefaultLayout(PanelPosition position, store::TamanhoPainel size)
{
    PositionLayout layout;
    layout.position = position;
    layout.rows = size.linhas;
    layout.columns = size.colunas;
    // The front (F) shows short name and headsign with an automatic division, the rear (T) only
    // the short name, A only the headsign, and every other position both without a division.
    switch (position) {
    case PanelPosition::F:
        layout.content = SignContent::Both;
        layout.division = kAutomaticDivision;
        break;
    case PanelPosition::T:
        layout.content = SignContent::ShortName;
        break;
    case PanelPosition::A:
        layout.content = SignContent::Headsign;
        break;
    default:
        layout.content = SignContent::Both;
        break;
    }
    // Every font is allowed by default, in the order PanelFitter tries them: tallest first.
    layout.fonts = AllFontsTallestFirst();
    return layout;
}

// The positions a vehicle shows unless the layout says otherwise, and the
// ones its layout may add.
std::vector<PanelPosition> ShownPositions(ModeloOnibus vehicle)
{
    // These four models show front, side and rear without any layout file; every other model shows
    // only the front unless a section adds a position.
    switch (vehicle) {
    case ModeloOnibus::moQuentaUrbano:
    case ModeloOnibus::moZenoFastaUrbano:
    case ModeloOnibus::moVentorMini:
    case ModeloOnibus::moAvulso:
        return {PanelPosition::F, PanelPosition::L, PanelPosition::T};
    default:
        return {PanelPosition::F};
    }
}

std::vector<PanelPosition> PossiblePositions(ModeloOnibus vehicle)
{
    // The free composition may use every position; the other models only those the catalogue
    // offers them.
    if (vehicle == ModeloOnibus::moAvulso) {
        return {store::AllPanelPositions().begin(), store::AllPanelPositions().end()};
    }
    return store::PosicoesOferecidas(vehicle);
}

std::optional<store::TamanhoPainel> DefaultSize(PanelPosition position, ModeloOnibus vehicle)
{
    if (vehicle != ModeloOnibus::moAvulso) {
        return store::ModeloPadrao(position, vehicle);
    }
    // The free composition as the catalogue's urban bus, with the tall front.
    switch (position) {
    case PanelPosition::F:
        return store::TamanhoPainel{16, 128};
    case PanelPosition::L:
        return store::TamanhoPainel{8, 80};
    case PanelPosition::T:
        return store::TamanhoPainel{13, 32};
    // Positions other than F, L and T get no default size here, so their section has to give one.
    default:
        return std::nullopt;
    }
}

class LayoutFileReader final {
  public:
    LayoutFileReader(std::string path, ModeloOnibus vehicle)
        : mPath(std::move(path)), mVehicle(vehicle)
    {
    }

    // The settings of the file, by position, in file order.
    std::map<PanelPosition, std::vector<platform::IniFile::Entry>> Sections() const
    {
        // A missing file is reported with its path before IniFile is asked to open it.
        if (!platform::RegularFileExists(mPath)) {
            throw platform::UserError(UserText("GTFS_LAYOUT_ILEGIVEL", {Utf8Text(mPath)}));
        }
        std::map<PanelPosition, std::vector<platform::IniFile::Entry>> sections;
        const auto possible = PossiblePositions(mVehicle);
        for (auto& entry : platform::IniFile(mPath).Entries()) {
            if (!entry.firstSection) {
                continue;
            }
            std::string code = entry.section;
            // Section names are upper-cased, so [f] and [F] name the same position.
            std::transform(code.begin(), code.end(), code.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            const auto position = store::PanelPositionFromCode(code);
            if (!position) {
                FailSection(entry.section, UserText("GTFS_LAYOUT_POSICAO_DESCONHECIDA"));
            }
            // A known position that this vehicle cannot have is an error rather than being
            // ignored.
            if (std::find(possible.begin(), possible.end(), *position) == possible.end()) {
                FailSection(entry.section, UserText("GTFS_LAYOUT_VEICULO_SEM_PAINEL",
                                                    {static_cast<int>(mVehicle)}));
            }
            // Entries keep their file order within a position, so for a key given twice the later
            // value is the one Apply leaves in place.
            sections[*position].push_back(std::move(entry));
        }
        return sections;
    }

    void Apply(PositionLayout& layout, const std::vector<platform::IniFile::Entry>& entries,
               bool& shown) const
    {
        // Set only when the section itself names a division; only then is a division with content
        // other than Both an error.
        bool divisionGiven = false;
        // The size first: the fonts and the division depend on it.
        for (const auto& entry : entries) {
            if (Lower(entry.key) == "size") {
                ReadSize(entry, layout);
            }
        }
        // A section that leaves rows at 0 fails before any other key is read; entries is not empty
        // here because Sections creates a position's list only by adding an entry to it.
        if (layout.rows == 0) {
            FailSection(entries.front().section, UserText("GTFS_LAYOUT_TAMANHO_NECESSARIO"));
        }
        for (const auto& entry : entries) {
            const std::string key = Lower(entry.key);
            const std::string value = Lower(entry.value);
            if (key == "size") {
                continue;
            } else if (key == "show") {
                static const std::map<std::string, SignContent> kShow = {
                    {"short", SignContent::ShortName},
                    {"headsign", SignContent::Headsign},
                    {"both", SignContent::Both},
                    {"long", SignContent::LongName}};
                const auto found = kShow.find(value);
                // show=none hides the position; ReadSignLayout skips it once Apply returns.
                if (value == "none") {
                    shown = false;
                } else if (found == kShow.end()) {
                    Fail(entry, UserText("GTFS_LAYOUT_SHOW_ESPERADO"));
                } else {
                    layout.content = found->second;
                }
            } else if (key == "fonts") {
                ReadFonts(entry, layout);
            } else if (key == "division") {
                divisionGiven = true;
                ReadDivision(entry, layout);
            } else if (key == "scroll") {
                layout.scroll = YesOrNo(entry);
            } else if (key == "align") {
                static const std::map<std::string, SignAlignment> kAlign = {
                    {"left", SignAlignment::Left},
                    {"center", SignAlignment::Center},
                    {"centre", SignAlignment::Center},
                    {"right", SignAlignment::Right}};
                const auto found = kAlign.find(value);
                if (found == kAlign.end()) {
                    Fail(entry, UserText("GTFS_LAYOUT_ALIGN_ESPERADO"));
                }
                layout.alignment = found->second;
            } else {
                FailKey(entry, UserText("GTFS_LAYOUT_CHAVE_DESCONHECIDA"));
            }
        }
        // Checked after the loop, so show and division may come in either order. An explicit
        // division with content other than Both fails, while the automatic default of F is just
        // cleared to 0.
        if (layout.content != SignContent::Both && layout.division != 0) {
            if (divisionGiven) {
                // divisionGiven means a division entry exists, so find_if cannot return end; the
                // message names the first such key.
                const auto entry = std::find_if(entries.begin(), entries.end(), [](const auto& e) {
                    return Lower(e.key) == "division";
                });
                FailKey(*entry, UserText("GTFS_LAYOUT_DIVISAO_SO_BOTH"));
            }
            layout.division = 0;
        }
    }

  private:
    // "layout.ini: [F]: what", "layout.ini: [F] key: what", and for a bad
    // value "layout.ini: [F] key: "value" is not valid; expected".
    [[noreturn]] void FailSection(const std::string& section, const UserText& what) const
    {
        // All three helpers throw, so a reader method goes on only past values it accepted.
        throw platform::UserError(
            UserText("GTFS_LAYOUT_SECAO", {Utf8Text(mPath), AsWritten(section), what}));
    }
    [[noreturn]] void FailKey(const platform::IniFile::Entry& entry, const UserText& what) const
    {
        throw platform::UserError(
            UserText("GTFS_LAYOUT_CHAVE",
                     {Utf8Text(mPath), AsWritten(entry.section), AsWritten(entry.key), what}));
    }
    [[noreturn]] void Fail(const platform::IniFile::Entry& entry, const UserText& expected) const
    {
        FailKey(entry, UserText("GTFS_LAYOUT_VALOR_INVALIDO", {AsWritten(entry.value), expected}));
    }

    void ReadSize(const platform::IniFile::Entry& entry, PositionLayout& layout) const
    {
        const std::string value = Lower(entry.value);
        for (const auto& model : store::ModelosPainel()) {
            // The value must match a catalogue panel model exactly, written rows x columns:
            // "16x128", or "16X128" since the value is lower-cased.
            if (value == std::to_string(model.linhas) + "x" + std::to_string(model.colunas)) {
                layout.rows = model.linhas;
                layout.columns = model.colunas;
                return;
            }
        }
        Fail(entry, UserText("GTFS_LAYOUT_TAMANHO_ESPERADO"));
    }

    void ReadFonts(const platform::IniFile::Entry& entry, PositionLayout& layout) const
    {
        std::vector<int> fonts;
        std::string name;
        // The appended comma makes the loop flush the last name; commas, blanks and tabs all
        // separate, and the empty names between runs of them are skipped.
        const std::string value = Lower(entry.value) + ",";
        for (char c : value) {
            if (c != ',' && c != ' ' && c != '\t') {
                name += c;
                continue;
            }
            if (name.empty()) {
                continue;
            }
            int font = 0;
            // Every font is compared, so if several share a short name the highest-numbered one is
            // kept.
            for (int f = 1; f <= kUltimaFonteUsavel; ++f) {
                font = FontShortName(f) == name ? f : font;
            }
            if (font == 0) {
                FailKey(entry, UserText("GTFS_LAYOUT_FONTE_DESCONHECIDA", {AsWritten(name)}));
            }
            // Fonts taller than the panel would draw below its last row.
            if (FontHeight(font) <= layout.rows
                && std::find(fonts.begin(), fonts.end(), font) == fonts.end()) {
                // A repeated name adds nothing and a font taller than the panel is skipped without
                // a message; only a list left empty fails.
                fonts.push_back(font);
            }
            name.clear();
        }
        if (fonts.empty()) {
            FailKey(entry, UserText("GTFS_LAYOUT_FONTES_ALTAS", {layout.rows}));
        }
        // The written list replaces the default one entirely, in the order written, which is the
        // order fonts are tried.
        layout.fonts = fonts;
    }

    void ReadDivision(const platform::IniFile::Entry& entry, PositionLayout& layout) const
    {
        const std::string value = Lower(entry.value);
        if (value == "auto") {
            layout.division = kAutomaticDivision;
            return;
        }
        if (value == "none" || value == "0") {
            layout.division = 0;
            return;
        }
        int column = 0;
        for (char c : value) {
            // Any non-digit sets -1 and stops the loop, and so does a fifth digit once the value
            // has reached 1000, which keeps the int from overflowing; "40" gives 4, then 40.
            column = c >= '0' && c <= '9' && column < 1000 ? column * 10 + (c - '0') : -1;
            if (column < 0) {
                break;
            }
        }
        // Accepted columns run from 2 to columns - 1: from 2 to 127 on a 128-column panel.
        if (value.empty() || column < 2 || column >= layout.columns) {
            Fail(entry, UserText("GTFS_LAYOUT_DIVISAO_ESPERADA", {layout.columns - 1}));
        }
        layout.division = column;
    }

    bool YesOrNo(const platform::IniFile::Entry& entry) const
    {
        const std::string value = Lower(entry.value);
        // Compared after Lower, so Yes, TRUE and 1 all mean true.
        if (value == "yes" || value == "1" || value == "true") {
            return true;
        }
        if (value == "no" || value == "0" || value == "false") {
            return false;
        }
        Fail(entry, UserText("GTFS_LAYOUT_SIM_NAO"));
    }

    std::string mPath;
    ModeloOnibus mVehicle;
};

} // namespace

std::vector<PositionLayout> ReadSignLayout(ModeloOnibus vehicle, const std::string& layoutPath)
{
    std::map<PanelPosition, std::vector<platform::IniFile::Entry>> sections;
    std::optional<LayoutFileReader> reader;
    // Without a path no reader is made and sections stays empty, so each position keeps its
    // defaults.
    if (!layoutPath.empty()) {
        reader.emplace(layoutPath, vehicle);
        sections = reader->Sections();
    }
    const auto shownByDefault = ShownPositions(vehicle);
    std::vector<PositionLayout> layouts;
    // Layouts come out in store::AllPanelPositions order, whatever the order of the file's
    // sections.
    for (PanelPosition position : store::AllPanelPositions()) {
        const auto section = sections.find(position);
        bool shown = std::find(shownByDefault.begin(), shownByDefault.end(), position)
                     != shownByDefault.end();
        // A position neither shown by default nor named in the file is skipped; one named in the
        // file is shown unless its section says show=none.
        if (!shown && section == sections.end()) {
            continue;
        }
        shown = true;
        PositionLayout layout = DefaultLayout(
            position, DefaultSize(position, vehicle).value_or(store::TamanhoPainel{}));
        if (section != sections.end()) {
            // reader was created whenever sections is non-empty, so it exists here.
            reader->Apply(layout, section->second, shown);
        }
        if (!shown) {
            continue;
        }
        // Drops fonts taller than the final rows: ReadFonts already filtered a listed set, but the
        // default full list is filtered only here.
        layout.fonts.erase(std::remove_if(layout.fonts.begin(), layout.fonts.end(),
                                          [&](int font) { return FontHeight(font) > layout.rows; }),
                           layout.fonts.end());
        layouts.push_back(std::move(layout));
    }
    if (layouts.empty()) {
        // Reached when every position ended hidden, for instance through show=none in each shown
        // position's section.
        throw platform::UserError(UserText("GTFS_LAYOUT_SEM_PAINEL", {Utf8Text(layoutPath)}));
    }
    return layouts;
}

} // namespace gtfs
