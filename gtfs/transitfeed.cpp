/*
 * Reads a GTFS feed's routes, agencies and trips into a TransitFeed, keeps the routes the user
 * selected, and makes one destination for each distinct shown headsign of each chosen route.
 * ReadTransitFeed runs the steps in a fixed order: ReadRoutes, then ReadAgencies, which needs the
 * routes to tell whether agency.txt matters, then SelectRoutes, one pass over trips.txt and a
 * sort. DestinationMapCsv writes those sorted destinations as numbered CSV rows. Faults in the
 * feed are thrown with the file and line, and warnings is handed to each table read.
 */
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

using platform::UserText;

// A value of the feed quoted in a message, as the feed holds it (UTF-8).
platform::Utf8Text Quoted(const std::string& utf8)
{
    return import::QuotedValue(utf8);
}

// The column a message names, as agency.txt and routes.txt name it.
const std::string kAgencyIdName = "agency_id";

// Each enum indexes the column list passed to the matching ReadFeedTable call below, so the two
// must stay in the same order.
enum RouteColumn : std::size_t { kRouteId, kAgencyId, kShortName, kLongName };
enum TripColumn : std::size_t { kTripRoute, kTripHeadsign };
enum AgencyColumn : std::size_t { kAgencyIdColumn, kAgencyName };

std::vector<FeedRoute> ReadRoutes(const FeedFiles& feed, std::vector<UserText>& warnings)
{
    std::vector<FeedRoute> routes;
    // Maps each route_id to the line it first appeared on, so a repeat is reported together with
    // the earlier line.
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
                          row.Fail(kRouteId, UserText("GTFS_ROTA_SEM_ID"));
                      }
                      // emplace leaves the first entry in place, so seen points at the earlier
                      // line.
                      const auto [seen, added] = lines.emplace(route.id, row.Line());
                      if (!added) {
                          row.Fail(kRouteId, UserText("GTFS_ROTA_REPETIDA",
                                                      {Quoted(route.id), seen->second}));
                      }
                      route.agencyId = row.Field(kAgencyId);
                      route.shortName = row.Field(kShortName);
                      route.longName = row.Field(kLongName);
                      // A route needs at least one of its two names; either one alone is accepted.
                      if (route.shortName.empty() && route.longName.empty()) {
                          row.Fail(kShortName, UserText("GTFS_ROTA_SEM_NOME"));
                      }
                      // The origin points at route_short_name on this line; destinations without a
                      // headsign of their own take this path and line for their origin.
                      route.origin = {feed.PathOf("routes.txt"), row.Line(), "route_short_name"};
                      routes.push_back(std::move(route));
                  });
    return routes;
}

// agency.txt matters only when routes name several agencies: it gives the
// names that tell their routes apart in the map.
std::map<std::string, std::string> ReadAgencies(const FeedFiles& feed,
                                                const std::vector<FeedRoute>& routes,
                                                std::vector<UserText>& warnings)
{
    std::set<std::string> named;
    for (const FeedRoute& route : routes) {
        if (!route.agencyId.empty()) {
            named.insert(route.agencyId);
        }
    }
    std::map<std::string, std::string> names;
    // With fewer than two distinct agency ids agency.txt is never read and the map stays empty,
    // which also keeps the agency column out of DestinationMapCsv.
    if (named.size() < 2) {
        return names;
    }
    ReadFeedTable(feed, "agency.txt", warnings, {{"agency_id", true}, {"agency_name", false}},
                  [&](const FeedRow& row) {
                      // emplace keeps the first name when an agency_id repeats.
                      names.emplace(row.Field(kAgencyIdColumn), row.Field(kAgencyName));
                  });
    // Every agency id a route names must then appear in agency.txt; the error points at that
    // route's line in routes.txt.
    for (const FeedRoute& route : routes) {
        if (!route.agencyId.empty() && !names.count(route.agencyId)) {
            throw import::ImportError(
                route.origin.path, route.origin.line, kAgencyIdName,
                UserText("GTFS_AGENCIA_DESCONHECIDA", {Quoted(route.agencyId)}));
        }
    }
    return names;
}

// Which routes the user asked for, by id or short name, and by agency.
std::vector<bool> SelectRoutes(const FeedFiles& feed, const std::vector<FeedRoute>& routes,
                               const RouteSelection& selection)
{
    const std::vector<std::string>& selected = selection.routes;
    const platform::Utf8Text routesPath(feed.PathOf("routes.txt"));
    // Every route starts chosen when no route was named, none otherwise.
    std::vector<bool> chosen(routes.size(), selected.empty());
    // Each requested agency must be named by at least one route, or the whole selection fails.
    for (const std::string& agency : selection.agencies) {
        bool found = false;
        for (const FeedRoute& route : routes) {
            found = found || route.agencyId == agency;
        }
        if (!found) {
            throw platform::UserError(
                UserText("GTFS_AGENCIA_NAO_ENCONTRADA", {routesPath, Quoted(agency)}));
        }
    }
    // Agencies narrow the selection: routes of other agencies are dropped, and when no route was
    // named every route of a requested agency is chosen.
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
            // A name may match several routes, by id or by short name, and each match is taken. A
            // match outside the requested agencies still counts as found, so it raises no error,
            // but stays unchosen.
            if (routes[r].id == wanted || routes[r].shortName == wanted) {
                const auto& agencies = selection.agencies;
                found = true;
                chosen[r] = agencies.empty()
                            || std::find(agencies.begin(), agencies.end(), routes[r].agencyId)
                                   != agencies.end();
            }
        }
        if (!found) {
            throw platform::UserError(
                UserText("GTFS_ROTA_NAO_ENCONTRADA", {routesPath, Quoted(wanted)}));
        }
    }
    return chosen;
}

} // namespace

platform::UserText FeedOrigin::Describe(const platform::UserText& what) const
{
    return import::AtLine(path, line, column, what);
}

TransitFeed ReadTransitFeed(const FeedFiles& feed, const RouteSelection& selected)
{
    TransitFeed result;
    result.routes = ReadRoutes(feed, result.warnings);
    result.agencyNames = ReadAgencies(feed, result.routes, result.warnings);
    const std::vector<bool> chosen = SelectRoutes(feed, result.routes, selected);

    std::unordered_map<std::string, std::size_t> routeIndex;
    // route_id is unique here because ReadRoutes fails on a repeated id.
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
                          row.Fail(kTripRoute, UserText("GTFS_ROTA_DESCONHECIDA",
                                                        {Quoted(row.Field(kTripRoute))}));
                      }
                      // Trips of routes not chosen are skipped before counting, so trips counts
                      // every trip of the chosen routes, repeated headsigns included.
                      if (!chosen[route->second]) {
                          return;
                      }
                      ++result.trips;
                      const std::string& headsign = row.Field(kTripHeadsign);
                      const FeedRoute& r = result.routes[route->second];
                      const bool ownHeadsign = !headsign.empty();
                      // A trip without a headsign shows the route's long name, so all such trips
                      // of one route share one destination; that name is empty when the route has
                      // only a short name.
                      const std::string& shown = ownHeadsign ? headsign : r.longName;
                      auto& seen = headsigns[route->second];
                      // Destinations are unique per route and shown text: the same headsign on two
                      // routes gives two destinations.
                      if (seen.count(shown)) {
                          return;
                      }
                      // Stopped here, not after the file: a feed of a million
                      // distinct headsigns never sits in memory.
                      if (result.destinations.size() >= kMostFeedDestinations) {
                          // The limit is checked only for a new destination, so
                          // kMostFeedDestinations of them fit and the next new one fails.
                          throw import::ImportError(
                              tripsPath, row.Line(), "",
                              UserText("GTFS_DESTINOS_DEMAIS", {kMostFeedDestinations}));
                      }
                      seen.emplace(shown, result.destinations.size());
                      FeedDestination destination;
                      destination.route = route->second;
                      destination.headsign = shown;
                      // The origin follows where the shown text came from: the trip's headsign
                      // column, or the route's line and route_long_name.
                      destination.origin =
                          ownHeadsign ? FeedOrigin{tripsPath, row.Line(), "trip_headsign"}
                                      : FeedOrigin{r.origin.path, r.origin.line, "route_long_name"};
                      result.destinations.push_back(std::move(destination));
                  });
    // Also raised when trips.txt has trips but none of them belongs to a chosen route.
    if (result.destinations.empty()) {
        throw platform::UserError(UserText("GTFS_SEM_VIAGENS", {platform::Utf8Text(tripsPath)}));
    }
    // Sorted by short name, then headsign, both through NaturallyBefore, then by the route's
    // position in routes.txt; since a route holds one destination per headsign, no two
    // destinations tie.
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
    // Quoted only when the text holds a comma, quote, CR or LF, with each quote doubled: a"b
    // becomes "a""b".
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
    // The agency column appears only when ReadAgencies read names, that is when the routes named
    // two agencies or more.
    const bool agencies = !feed.agencyNames.empty();
    std::string csv = "number,route_id,route_short_name,headsign";
    csv += agencies ? ",agency_name\r\n" : "\r\n";
    // Numbers start at 1 and follow the sorted order of the destinations.
    int number = 0;
    for (const FeedDestination& d : feed.destinations) {
        const FeedRoute& route = feed.routes[d.route];
        csv += std::to_string(++number) + "," + CsvField(route.id) + "," + CsvField(route.shortName)
               + "," + CsvField(d.headsign);
        if (agencies) {
            const auto name = feed.agencyNames.find(route.agencyId);
            // A route without an agency id gets an empty agency field.
            csv += "," + CsvField(name == feed.agencyNames.end() ? std::string() : name->second);
        }
        csv += "\r\n";
    }
    return csv;
}

} // namespace gtfs
