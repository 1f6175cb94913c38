#include "transitfeed.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "cp1252.h"
#include "csvrecords.h"
#include "feedfiles.h"
#include "feedtable.h"
#include "naturalorder.h"
#include "routelistreader.h"
#include "usererror.h"

namespace gtfs {
namespace {

// A value of the feed quoted in a message, which is Windows-1252 text.
std::string Quoted(const std::string& utf8)
{
    return platform::Utf8ToCp1252(import::QuotedValue(utf8));
}

enum RouteColumn : std::size_t { kRouteId, kAgencyId, kShortName, kLongName };
enum TripColumn : std::size_t { kTripRoute, kTripHeadsign };
enum AgencyColumn : std::size_t { kAgencyIdColumn, kAgencyName };

std::vector<FeedRoute> ReadRoutes(const FeedFiles& feed, std::vector<std::string>& warnings)
{
    std::vector<FeedRoute> routes;
    std::unordered_map<std::string, std::int64_t> lines;
    ReadFeedTable(feed, "routes.txt", warnings,
                  {{"route_id", true},
                   {"agency_id", false},
                   {"route_short_name", false},
                   {"route_long_name", false}},
                  [&](const FeedRow& row) {
                      FeedRoute route;
                      route.id = row.Field(kRouteId);
                      if (route.id.empty()) {
                          row.Fail(kRouteId, "a route needs an id");
                      }
                      const auto [seen, added] = lines.emplace(route.id, row.Line());
                      if (!added) {
                          row.Fail(kRouteId, "route " + Quoted(route.id) + " is already on line "
                                                 + std::to_string(seen->second));
                      }
                      route.agencyId = row.Field(kAgencyId);
                      route.shortName = row.Field(kShortName);
                      route.longName = row.Field(kLongName);
                      if (route.shortName.empty() && route.longName.empty()) {
                          row.Fail(kShortName, "the route has neither a short nor a long name");
                      }
                      route.origin = {feed.PathOf("routes.txt"), row.Line(), "route_short_name"};
                      routes.push_back(std::move(route));
                  });
    return routes;
}

// agency.txt matters only when routes name several agencies: it gives the
// names that tell their routes apart in the map.
std::map<std::string, std::string> ReadAgencies(const FeedFiles& feed,
                                                const std::vector<FeedRoute>& routes,
                                                std::vector<std::string>& warnings)
{
    std::set<std::string> named;
    for (const FeedRoute& route : routes) {
        if (!route.agencyId.empty()) {
            named.insert(route.agencyId);
        }
    }
    std::map<std::string, std::string> names;
    if (named.size() < 2) {
        return names;
    }
    ReadFeedTable(feed, "agency.txt", warnings, {{"agency_id", true}, {"agency_name", false}},
                  [&](const FeedRow& row) {
                      names.emplace(row.Field(kAgencyIdColumn), row.Field(kAgencyName));
                  });
    for (const FeedRoute& route : routes) {
        if (!route.agencyId.empty() && !names.count(route.agencyId)) {
            throw import::ImportError(route.origin.path, route.origin.line, "agency_id",
                                      "no agency " + Quoted(route.agencyId) + " in agency.txt");
        }
    }
    return names;
}

// Which routes the user asked for, by id or short name, and by agency.
std::vector<bool> SelectRoutes(const FeedFiles& feed, const std::vector<FeedRoute>& routes,
                               const RouteSelection& selection)
{
    const std::vector<std::string>& selected = selection.routes;
    std::vector<bool> chosen(routes.size(), selected.empty());
    for (const std::string& agency : selection.agencies) {
        bool found = false;
        for (const FeedRoute& route : routes) {
            found = found || route.agencyId == agency;
        }
        if (!found) {
            throw platform::UserError(feed.PathOf("routes.txt") + ": no route has the agency_id "
                                      + Quoted(agency) + " asked for with --agency");
        }
    }
    if (!selection.agencies.empty()) {
        for (std::size_t r = 0; r < routes.size(); ++r) {
            const auto& agencies = selection.agencies;
            if (std::find(agencies.begin(), agencies.end(), routes[r].agencyId) == agencies.end()) {
                chosen[r] = false;
            } else if (selected.empty()) {
                chosen[r] = true;
            }
        }
    }
    for (const std::string& wanted : selected) {
        bool found = false;
        for (std::size_t r = 0; r < routes.size(); ++r) {
            if (routes[r].id == wanted || routes[r].shortName == wanted) {
                const auto& agencies = selection.agencies;
                found = true;
                chosen[r] = agencies.empty()
                            || std::find(agencies.begin(), agencies.end(), routes[r].agencyId)
                                   != agencies.end();
            }
        }
        if (!found) {
            throw platform::UserError(feed.PathOf("routes.txt")
                                      + ": no route has the id or short name " + Quoted(wanted)
                                      + " asked for with --routes");
        }
    }
    return chosen;
}

} // namespace

std::string FeedOrigin::Describe() const
{
    return path + ": line " + std::to_string(line) + ", column " + column;
}

TransitFeed ReadTransitFeed(const FeedFiles& feed, const RouteSelection& selected)
{
    TransitFeed result;
    result.routes = ReadRoutes(feed, result.warnings);
    result.agencyNames = ReadAgencies(feed, result.routes, result.warnings);
    const std::vector<bool> chosen = SelectRoutes(feed, result.routes, selected);

    std::unordered_map<std::string, std::size_t> routeIndex;
    for (std::size_t r = 0; r < result.routes.size(); ++r) {
        routeIndex.emplace(result.routes[r].id, r);
    }
    // Each route's headsigns seen so far; a trip costs two look-ups.
    std::vector<std::unordered_map<std::string, std::size_t>> headsigns(result.routes.size());
    const std::string tripsPath = feed.PathOf("trips.txt");
    ReadFeedTable(feed, "trips.txt", result.warnings,
                  {{"route_id", true}, {"trip_headsign", false}}, [&](const FeedRow& row) {
                      const auto route = routeIndex.find(row.Field(kTripRoute));
                      if (route == routeIndex.end()) {
                          row.Fail(kTripRoute,
                                   "no route " + Quoted(row.Field(kTripRoute)) + " in routes.txt");
                      }
                      if (!chosen[route->second]) {
                          return;
                      }
                      ++result.trips;
                      const std::string& headsign = row.Field(kTripHeadsign);
                      const FeedRoute& r = result.routes[route->second];
                      const bool ownHeadsign = !headsign.empty();
                      const std::string& shown = ownHeadsign ? headsign : r.longName;
                      auto& seen = headsigns[route->second];
                      if (seen.count(shown)) {
                          return;
                      }
                      // Stopped here, not after the file: a feed of a million
                      // distinct headsigns never sits in memory.
                      if (result.destinations.size() >= kMostFeedDestinations) {
                          throw import::ImportError(
                              tripsPath, row.Line(), "",
                              "the selected routes make more than "
                                  + std::to_string(kMostFeedDestinations)
                                  + " destinations, the most a project holds; choose routes "
                                    "with --routes or --agency");
                      }
                      seen.emplace(shown, result.destinations.size());
                      FeedDestination destination;
                      destination.route = route->second;
                      destination.headsign = shown;
                      destination.origin =
                          ownHeadsign ? FeedOrigin{tripsPath, row.Line(), "trip_headsign"}
                                      : FeedOrigin{r.origin.path, r.origin.line, "route_long_name"};
                      result.destinations.push_back(std::move(destination));
                  });
    if (result.destinations.empty()) {
        throw platform::UserError(tripsPath + ": no trip runs on the selected routes");
    }
    std::stable_sort(result.destinations.begin(), result.destinations.end(),
                     [&](const FeedDestination& a, const FeedDestination& b) {
                         const FeedRoute& ra = result.routes[a.route];
                         const FeedRoute& rb = result.routes[b.route];
                         if (ra.shortName != rb.shortName) {
                             return NaturallyBefore(ra.shortName, rb.shortName);
                         }
                         if (a.headsign != b.headsign) {
                             return NaturallyBefore(a.headsign, b.headsign);
                         }
                         return a.route < b.route;
                     });
    return result;
}

namespace {

std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

} // namespace

std::string DestinationMapCsv(const TransitFeed& feed)
{
    const bool agencies = !feed.agencyNames.empty();
    std::string csv = "number,route_id,route_short_name,headsign";
    csv += agencies ? ",agency_name\r\n" : "\r\n";
    int number = 0;
    for (const FeedDestination& d : feed.destinations) {
        const FeedRoute& route = feed.routes[d.route];
        csv += std::to_string(++number) + "," + CsvField(route.id) + "," + CsvField(route.shortName)
               + "," + CsvField(d.headsign);
        if (agencies) {
            const auto name = feed.agencyNames.find(route.agencyId);
            csv += "," + CsvField(name == feed.agencyNames.end() ? std::string() : name->second);
        }
        csv += "\r\n";
    }
    return csv;
}

} // namespace gtfs
