#include "signlayout.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include "flexled.h"
#include "inifile.h"
#include "savefile.h"
#include "usererror.h"

namespace gtfs {
namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Every font, tallest first and widest first among the same height: the
// catalogue's own order backwards.
std::vector<int> AllFontsTallestFirst()
{
    std::vector<int> fonts;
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
    return name.substr(name.find(' ') + 1);
}

PositionLayout DefaultLayout(PanelPosition position, store::TamanhoPainel size)
{
    PositionLayout layout;
    layout.position = position;
    layout.rows = size.linhas;
    layout.columns = size.colunas;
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
    layout.fonts = AllFontsTallestFirst();
    return layout;
}

// The positions a vehicle shows unless the layout says otherwise, and the
// ones its layout may add.
std::vector<PanelPosition> ShownPositions(ModeloOnibus vehicle)
{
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
        std::string bytes;
        if (!platform::ReadWholeFile(mPath, bytes)) {
            throw platform::UserError("cannot read the layout file " + mPath);
        }
        std::map<PanelPosition, std::vector<platform::IniFile::Entry>> sections;
        const auto possible = PossiblePositions(mVehicle);
        for (auto& entry : platform::IniFile(mPath).Entries()) {
            if (!entry.firstSection) {
                continue;
            }
            std::string code = entry.section;
            std::transform(code.begin(), code.end(), code.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            const auto position = store::PanelPositionFromCode(code);
            if (!position) {
                FailSection(entry.section,
                            "no panel position is called so (F, L, T, A, LA1..LA4, I1..I3)");
            }
            if (std::find(possible.begin(), possible.end(), *position) == possible.end()) {
                FailSection(entry.section, "vehicle model "
                                               + std::to_string(static_cast<int>(mVehicle))
                                               + " has no such panel");
            }
            sections[*position].push_back(std::move(entry));
        }
        return sections;
    }

    void Apply(PositionLayout& layout, const std::vector<platform::IniFile::Entry>& entries,
               bool& shown) const
    {
        bool divisionGiven = false;
        // The size first: the fonts and the division depend on it.
        for (const auto& entry : entries) {
            if (Lower(entry.key) == "size") {
                ReadSize(entry, layout);
            }
        }
        if (layout.rows == 0) {
            FailSection(entries.front().section,
                        "the free composition needs the size of this panel (size = 8x80, for one)");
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
                if (value == "none") {
                    shown = false;
                } else if (found == kShow.end()) {
                    Fail(entry, "short, headsign, both, long or none");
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
                    Fail(entry, "left, center or right");
                }
                layout.alignment = found->second;
            } else {
                FailKey(entry, "unknown key (show, fonts, division, scroll, align, size)");
            }
        }
        if (layout.content != SignContent::Both && layout.division != 0) {
            if (divisionGiven) {
                const auto entry = std::find_if(entries.begin(), entries.end(), [](const auto& e) {
                    return Lower(e.key) == "division";
                });
                FailKey(*entry, "only show = both parts a panel with a division");
            }
            layout.division = 0;
        }
    }

  private:
    // "layout.ini: [F]: what", "layout.ini: [F] key: what", and for a bad
    // value "layout.ini: [F] key: "value" is not valid; expected".
    [[noreturn]] void FailSection(const std::string& section, const std::string& what) const
    {
        throw platform::UserError(mPath + ": [" + section + "]: " + what);
    }
    [[noreturn]] void FailKey(const platform::IniFile::Entry& entry, const std::string& what) const
    {
        throw platform::UserError(mPath + ": [" + entry.section + "] " + entry.key + ": " + what);
    }
    [[noreturn]] void Fail(const platform::IniFile::Entry& entry, const std::string& expected) const
    {
        FailKey(entry, "\"" + entry.value + "\" is not valid; " + expected);
    }

    void ReadSize(const platform::IniFile::Entry& entry, PositionLayout& layout) const
    {
        const std::string value = Lower(entry.value);
        for (const auto& model : store::ModelosPainel()) {
            if (value == std::to_string(model.linhas) + "x" + std::to_string(model.colunas)) {
                layout.rows = model.linhas;
                layout.columns = model.colunas;
                return;
            }
        }
        Fail(entry, "a panel model from 8x40 to 16x128 (8x40, 8x80, 8x96, 8x128, 11x32, 11x96, "
                    "11x112, 11x128, 13x28, 13x32, 13x64, 13x96, 13x128, 16x28, 16x32, 16x64, "
                    "16x96, 16x128)");
    }

    void ReadFonts(const platform::IniFile::Entry& entry, PositionLayout& layout) const
    {
        std::vector<int> fonts;
        std::string name;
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
            for (int f = 1; f <= kUltimaFonteUsavel; ++f) {
                font = FontShortName(f) == name ? f : font;
            }
            if (font == 0) {
                FailKey(entry, "\"" + name
                                   + "\" is no font (5x5, 6x5, 6x6, 8x4, 8x5, 8x6, 8x7, 11x6, "
                                     "11x8, 13x7, 13x8, 13x9, 16x7)");
            }
            // Fonts taller than the panel would draw below its last row.
            if (FontHeight(font) <= layout.rows
                && std::find(fonts.begin(), fonts.end(), font) == fonts.end()) {
                fonts.push_back(font);
            }
            name.clear();
        }
        if (fonts.empty()) {
            FailKey(entry, "no font of the list is at most " + std::to_string(layout.rows)
                               + " rows high, as the panel is");
        }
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
            column = c >= '0' && c <= '9' && column < 1000 ? column * 10 + (c - '0') : -1;
            if (column < 0) {
                break;
            }
        }
        if (value.empty() || column < 2 || column >= layout.columns) {
            Fail(entry, "auto, none or a column from 2 to " + std::to_string(layout.columns - 1));
        }
        layout.division = column;
    }

    bool YesOrNo(const platform::IniFile::Entry& entry) const
    {
        const std::string value = Lower(entry.value);
        if (value == "yes" || value == "1" || value == "true") {
            return true;
        }
        if (value == "no" || value == "0" || value == "false") {
            return false;
        }
        Fail(entry, "yes or no");
    }

    std::string mPath;
    ModeloOnibus mVehicle;
};

} // namespace

std::vector<PositionLayout> ReadSignLayout(ModeloOnibus vehicle, const std::string& layoutPath)
{
    std::map<PanelPosition, std::vector<platform::IniFile::Entry>> sections;
    std::optional<LayoutFileReader> reader;
    if (!layoutPath.empty()) {
        reader.emplace(layoutPath, vehicle);
        sections = reader->Sections();
    }
    const auto shownByDefault = ShownPositions(vehicle);
    std::vector<PositionLayout> layouts;
    for (PanelPosition position : store::AllPanelPositions()) {
        const auto section = sections.find(position);
        bool shown = std::find(shownByDefault.begin(), shownByDefault.end(), position)
                     != shownByDefault.end();
        if (!shown && section == sections.end()) {
            continue;
        }
        shown = true;
        PositionLayout layout = DefaultLayout(
            position, DefaultSize(position, vehicle).value_or(store::TamanhoPainel{}));
        if (section != sections.end()) {
            reader->Apply(layout, section->second, shown);
        }
        if (!shown) {
            continue;
        }
        layout.fonts.erase(std::remove_if(layout.fonts.begin(), layout.fonts.end(),
                                          [&](int font) { return FontHeight(font) > layout.rows; }),
                           layout.fonts.end());
        layouts.push_back(std::move(layout));
    }
    if (layouts.empty()) {
        throw platform::UserError(layoutPath + ": the layout shows no panel");
    }
    return layouts;
}

} // namespace gtfs
