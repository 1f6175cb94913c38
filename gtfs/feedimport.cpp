#include "feedimport.h"

#include <algorithm>
#include <set>

#include "cp1252.h"
#include "feedfiles.h"
#include "fontfilesnapshot.h"
#include "glyphtable.h"
#include "panelfitting.h"
#include "routelistreader.h"
#include "signtext.h"
#include "usererror.h"

namespace gtfs {
namespace {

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

std::string Panel(const PositionLayout& layout)
{
    return std::string(store::PanelCode(layout.position));
}

// The division of a panel that shows both texts apart: from the widest short
// name and a blank column, taken up to the designer's 28 or 32 when that
// leaves the panel's right half free; a given division must hold every short
// name with a blank column.
int DivisionOf(const PositionLayout& layout, const PanelFitter& fitter, const GlyphTable& glyphs,
               const std::vector<DestinationTexts>& texts)
{
    if (layout.content != SignContent::Both || layout.division == 0) {
        return 0;
    }
    const bool automatic = layout.division == kAutomaticDivision;
    const int limit = automatic ? layout.columns / 2 - 1 : layout.division - 1;
    int widest = 0;
    std::set<std::string> seen;
    for (const DestinationTexts& t : texts) {
        const std::string& name = t.shortName.text;
        if (name.empty() || !seen.insert(name).second) {
            continue;
        }
        const int font = fitter.LeftFont(name, limit);
        if (font == 0) {
            const std::string where = automatic ? "wider than half of " + Panel(layout)
                                                : "too wide for the left of " + Panel(layout)
                                                      + "'s division at column "
                                                      + std::to_string(layout.division);
            throw import::ImportError(t.shortName.origin.path, t.shortName.origin.line,
                                      t.shortName.origin.column,
                                      "\"" + name + "\" is " + where
                                          + " in every font of its list; give the layout another "
                                            "division, fonts or content for "
                                          + Panel(layout));
        }
        widest = std::max(widest, glyphs.Width(font, glyphs.Typeable(font, name)));
    }
    if (!automatic) {
        return layout.division;
    }
    if (widest == 0) {
        return 0;
    }
    const int division = widest + 1;
    for (int designer : {28, 32}) {
        if (division <= designer && designer <= layout.columns / 2) {
            return designer;
        }
    }
    return division;
}

// The extras come from a route list, and must sit on panels the
// destinations have, at their sizes.
std::vector<import::RouteLine> ReadExtras(const std::string& path,
                                          const std::vector<PositionLayout>& layout,
                                          std::vector<std::string>& warnings,
                                          CharacterCounts& counts)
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
            throw import::ImportError(path, line.line, "kind",
                                      "the destinations come from the feed; this file holds "
                                      "extras (E) only");
        }
        const auto panel = std::find_if(layout.begin(), layout.end(),
                                        [&](const auto& p) { return p.position == line.position; });
        if (panel == layout.end()) {
            throw import::ImportError(
                path, line.line, "position",
                "the project has no " + std::string(store::PanelCode(line.position)) + " panel");
        }
        if (line.rows != panel->rows || line.columns != panel->columns) {
            throw import::ImportError(path, line.line, line.rows != panel->rows ? "rows" : "cols",
                                      "the project's " + Panel(*panel) + " panel is "
                                          + std::to_string(panel->rows) + " x "
                                          + std::to_string(panel->columns));
        }
    }
    // The reader's warnings quote the file in UTF-8; the feed's are
    // Windows-1252, as the texts typed are.
    for (const std::string& warning : reader.Warnings()) {
        warnings.push_back(platform::Utf8ToCp1252WithCodes(warning));
    }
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
    for (const PositionLayout& layout : result.layout) {
        const PanelFitter fitter(layout, glyphs);
        const int division = DivisionOf(layout, fitter, glyphs, texts);
        for (int n = 1; n <= count; ++n) {
            const DestinationTexts& t = texts[static_cast<std::size_t>(n - 1)];
            const SignText* left = nullptr;
            std::vector<const SignText*> main;
            switch (layout.content) {
            case SignContent::ShortName:
                main = {Shown(t.shortName, t.longName)};
                break;
            case SignContent::Headsign:
                main = {Shown(t.headsign, t.shortName)};
                break;
            case SignContent::LongName:
                main = {Shown(t.longName, t.shortName)};
                break;
            case SignContent::Both:
                if (division > 0) {
                    left = &t.shortName;
                    main = {&t.headsign};
                } else {
                    main = {&t.shortName, &t.headsign};
                }
                break;
            }
            result.lines.push_back(
                fitter.Fit(n, left, main, division, result.warnings, result.characters));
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
