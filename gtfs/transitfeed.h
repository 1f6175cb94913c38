#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "projectlimits.h"
#include "usertext.h"

namespace gtfs {

class FeedFiles;

// Where a text of the feed came from, for messages: "feed.zip/trips.txt:
// line 12, column trip_headsign".
struct FeedOrigin {
    std::string path;
    std::int64_t line = 0;
    std::string column;

    // "feed.zip/trips.txt: line 12, column trip_headsign: " and `what`.
    platform::UserText Describe(const platform::UserText& what) const;
};

// A route of routes.txt; texts are UTF-8 as the feed holds them.
struct FeedRoute {
    std::string id;
    std::string agencyId;
    std::string shortName;
    std::string longName;
    FeedOrigin origin; // its line; the column of its short name
};

// One distinct (route, headsign) of the trips: one numbered destination.
struct FeedDestination {
    std::size_t route = 0; // index into TransitFeed::routes
    std::string headsign;  // the trips' headsign, or the route's long name
    FeedOrigin origin;     // where that text came from
};

// What the importer takes from a feed: the routes, the agencies when there
// are several, and the destinations of the selected routes in the order
// they are numbered: short name in natural order, then headsign.
struct TransitFeed {
    std::vector<FeedRoute> routes;
    std::map<std::string, std::string> agencyNames; // agency_id to agency_name
    std::vector<FeedDestination> destinations;
    long long trips = 0; // trips of the selected routes
    // Files read as Windows-1252 because they are not UTF-8, one line each.
    std::vector<platform::UserText> warnings;
};

// The most destinations a project holds: reading stops at the next one.
inline constexpr std::size_t kMostFeedDestinations = store::kHighestNumber;

// Which routes to read: ids or short names, and agency ids; empty takes all.
struct RouteSelection {
    std::vector<std::string> routes;
    std::vector<std::string> agencies;
};

// Reads routes.txt, trips.txt and, when the routes name several agencies,
// agency.txt; no other file of the feed is opened. The trips are read as a
// stream: memory and work beyond reading grow with the distinct (route,
// headsign) pairs, not with the trips. `selected` holds route ids or short
// names; empty selects every route. Bad input raises the user's error
// naming the file, the line and the column.
// Reading stops at the distinct pair after the kMostFeedDestinations-th.
TransitFeed ReadTransitFeed(const FeedFiles& feed, const RouteSelection& selected);

// The table of destination numbers for drivers: number, route id, short
// name and headsign (and agency name when there are several), as CSV in UTF-8.
std::string DestinationMapCsv(const TransitFeed& feed);

} // namespace gtfs
