#include "feedimport.h"

#include <algorithm>
#include <set>

#include "cp1252.h"
#include "feedfiles.h"
#include "fontfilesnapshot.h"
#include "glyphtable.h"
#include "panelfitting.h"
#include "routelistreader.h"
#include "signlabels.h"
#include "signtext.h"
#include "usererror.h"

namespace gtfs {
namespace {

// The columns a message names, as a route list's header names them.
namespace column {
const std::string kKind = "kind";
const std::string kPosition = "position";
const std::string kRows = "rows";
const std::string kCols = "cols";
} // namespace column

using platform::Cp1252Text;
using platform::UserText;

// The destination table numbers each kind from 1 to this.

// The texts one destination offers its panels.
struct DestinationTexts {
    SignText shortName;
    SignText headsign;
    SignText longName;
};

std::vector<DestinationTexts> TextsOf(const TransitFeed& feed)
{
    std::vector<DestinationTexts> texts;
    texts.reserve(feed.destinations.size());
    for (const FeedDestination& d : feed.destinations) {
        const FeedRoute& route = feed.routes[d.route];
        FeedOrigin longOrigin = route.origin;
        longOrigin.column = "route_long_name";
        texts.push_back({MakeSignText(route.shortName, route.origin),
                         MakeSignText(d.headsign, d.origin),
                         MakeSignText(route.longName, longOrigin)});
    }
    return texts;
}

// A route may lack a short or a long name, and a destination a headsign
// (a trip without one on a route without a long name): the panel then shows
// the other name rather than nothing.
const SignText* Shown(const SignText& wanted, const SignText& otherwise)
{
    return wanted.text.empty() && wanted.outside.empty() ? &otherwise : &wanted;
}

// "SHORT HEADSIGN", as the controller lists the numbers.
std::string LabelOf(const DestinationTexts& t)
{
    const std::string& headsign = Shown(t.headsign, t.longName)->text;
    return t.shortName.text.empty() || headsign.empty() ? t.shortName.text + headsign
                                                        : t.shortName.text + " " + headsign;
}

std::string Panel(const PositionLayout& layout)
{
    return std::string(store::PanelCode(layout.position));
}

// Blank columns an automatic division adds to the widest short name, so
// that the number and a headsign beside it do not read as one word.
constexpr int kNumberMargin = 3;

// The division of a panel that shows both texts apart. Automatic: each
// short name in the tallest font it fits in left of the panel's middle,
// the widest of them and four blank columns, taken up to the designer's 28 or
// 32 when that leaves the right half free; a short name that fits no font
// there is reported and the division grows to hold it in its narrowest
// font, with the same blank columns. A given division must hold every short name with a blank
// column.
int DivisionOf(const PositionLayout& layout, const PanelFitter& fitter, const GlyphTable& glyphs,
               const std::vector<DestinationTexts>& texts, std::vector<UserText>& warnings)
{
    if (layout.content != SignContent::Both || layout.division == 0) {
        return 0;
    }
    const bool automatic = layout.division == kAutomaticDivision;
    const int limit = automatic ? layout.columns / 2 - 1 : layout.division - 1;
    const int margin = automatic ? kNumberMargin : 0;
    int widest = 0;
    const SignText* grown = nullptr;
    int grownNeeds = 0;
    std::set<std::string> seen;
    for (const DestinationTexts& t : texts) {
        const std::string& name = t.shortName.text;
        if (name.empty() || !seen.insert(name).second) {
            continue;
        }
        const int font = fitter.LeftFont(name, limit - margin);
        if (font != 0) {
            widest = std::max(widest, glyphs.Width(font, glyphs.Typeable(font, name)) + 1 + margin);
            continue;
        }
        const int needs = fitter.NarrowestWidth(name);
        if (!automatic || needs >= layout.columns) {
            throw import::ImportError(t.shortName.origin.path, t.shortName.origin.line,
                                      t.shortName.origin.column,
                                      UserText(automatic ? "GTFS_DIVISAO_AUTOMATICA_PEQUENA"
                                                         : "GTFS_DIVISAO_DADA_PEQUENA",
                                               {Cp1252Text(name), needs, Cp1252Text(Panel(layout)),
                                                automatic ? layout.columns : layout.division}));
        }
        if (needs > grownNeeds) {
            grown = &t.shortName;
            grownNeeds = needs;
        }
        widest = std::max(widest, needs + margin);
    }
    if (!automatic) {
        return layout.division;
    }
    if (grown) {
        warnings.push_back(grown->origin.Describe(
            UserText("GTFS_DIVISAO_CRESCE",
                     {Cp1252Text(grown->text), grownNeeds, Cp1252Text(Panel(layout)), widest})));
    }
    if (widest == 0) {
        return 0;
    }
    for (int designer : {28, 32}) {
        if (widest <= designer && designer <= layout.columns / 2) {
            return designer;
        }
    }
    return widest;
}

// The extras come from a route list, and must sit on panels the
// destinations have, at their sizes.
std::vector<import::RouteLine> ReadExtras(const std::string& path,
                                          const std::vector<PositionLayout>& layout,
                                          std::vector<UserText>& warnings, CharacterCounts& counts)
{
    const std::string text = import::ReadRouteListFile(path);
    import::RouteListReader reader(path);
    std::set<PanelPosition> positions;
    for (const PositionLayout& panel : layout) {
        positions.insert(panel.position);
    }
    reader.SetDestinationPositions(positions);
    std::vector<import::RouteLine> lines = reader.Read(text);
    for (const import::RouteLine& line : lines) {
        if (!line.extra) {
            throw import::ImportError(path, line.line, column::kKind,
                                      UserText("GTFS_EXTRAS_SOMENTE"));
        }
        const auto panel = std::find_if(layout.begin(), layout.end(),
                                        [&](const auto& p) { return p.position == line.position; });
        if (panel == layout.end()) {
            throw import::ImportError(
                path, line.line, column::kPosition,
                UserText("GTFS_PROJETO_SEM_PAINEL",
                         {Cp1252Text(std::string(store::PanelCode(line.position)))}));
        }
        if (line.rows != panel->rows || line.columns != panel->columns) {
            throw import::ImportError(
                path, line.line, line.rows != panel->rows ? column::kRows : column::kCols,
                UserText("GTFS_TAMANHO_DO_PAINEL",
                         {Cp1252Text(Panel(*panel)), panel->rows, panel->columns}));
        }
    }
    warnings.insert(warnings.end(), reader.Warnings().begin(), reader.Warnings().end());
    counts.plainLetters += reader.PlainLetters();
    counts.leftOut += reader.LeftOut();
    return lines;
}

} // namespace

FeedImport ImportFeed(const FeedImportOptions& options)
{
    FeedImport result;
    result.layout = ReadSignLayout(options.vehicle, options.layout);
    const FeedFiles files(options.feed);
    result.feed = ReadTransitFeed(files, options.routes);
    result.warnings = result.feed.warnings;
    const int count = static_cast<int>(result.feed.destinations.size());
    std::vector<import::RouteLine> extras;
    if (!options.extras.empty()) {
        extras = ReadExtras(options.extras, result.layout, result.warnings, result.characters);
    }

    // The font file is looked at once for every panel typed, not at each.
    const FontFileSnapshot fonts;
    const GlyphTable glyphs;
    const std::vector<DestinationTexts> texts = TextsOf(result.feed);
    std::vector<LabelParts> labelParts;
    for (const DestinationTexts& t : texts) {
        labelParts.push_back({t.shortName.text, Shown(t.headsign, t.longName)->text});
    }
    const std::vector<std::string> labels = DistinctLabels(labelParts);
    for (const PositionLayout& layout : result.layout) {
        const PanelFitter fitter(layout, glyphs);
        const int division = DivisionOf(layout, fitter, glyphs, texts, result.warnings);
        for (int n = 1; n <= count; ++n) {
            const DestinationTexts& t = texts[static_cast<std::size_t>(n - 1)];
            const SignText* left = nullptr;
            std::vector<const SignText*> main;
            int lineDivision = 0;
            bool routeNumber = false;
            switch (layout.content) {
            case SignContent::ShortName:
                main = {Shown(t.shortName, t.longName)};
                routeNumber = main.front() == &t.shortName;
                break;
            case SignContent::Headsign:
                main = {Shown(t.headsign, t.shortName)};
                break;
            case SignContent::LongName:
                main = {Shown(t.longName, t.shortName)};
                break;
            case SignContent::Both:
                // A route without a short name gets the whole panel.
                if (division > 0 && !t.shortName.text.empty()) {
                    left = &t.shortName;
                    main = {&t.headsign};
                    lineDivision = division;
                } else {
                    main = {&t.shortName, &t.headsign};
                }
                break;
            }
            import::RouteLine line = fitter.Fit(n, left, main, lineDivision, routeNumber,
                                                result.warnings, result.characters);
            if (layout.position == PanelPosition::F) {
                line.label = labels[static_cast<std::size_t>(n - 1)];
            } else if (layout.content == SignContent::Both) {
                line.label = LabelOf(t);
            } else {
                // Lines typed apart would run together in the matrix's label.
                line.label = main.front()->text;
            }
            result.lines.push_back(std::move(line));
        }
    }
    std::set<int> extraNumbers;
    for (const import::RouteLine& line : extras) {
        extraNumbers.insert(line.number);
    }
    result.extras = static_cast<int>(extraNumbers.size());
    result.lines.insert(result.lines.end(), extras.begin(), extras.end());
    return result;
}

} // namespace gtfs
