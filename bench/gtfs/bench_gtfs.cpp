// Importing transit feeds: reading the trips, and the whole import (layout,
// typing every panel, storing and saving the project), on generated feeds of
// 30,000 and 300,000 trips over 100 and 1,000 distinct (route, headsign)
// pairs. The trips are read as a stream, so ten times the trips should cost
// little more, while ten times the pairs costs about ten times the typing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <sys/stat.h>

#include "benchsupport.h"
#include "feedfiles.h"
#include "feedimport.h"
#include "projectbuilder.h"
#include "savefile.h"
#include "transitfeed.h"
#include "zipwriter.h"

namespace {

// Two headsigns a route, the trips spread over them in turn; the columns
// of a real trips.txt, most of which the importer skips.
std::pair<std::string, std::string> GeneratedFeed(int trips, int pairs)
{
    const int routes = pairs / 2;
    std::string routesText = "route_id,agency_id,route_short_name,route_long_name,route_type\n";
    for (int r = 0; r < routes; ++r) {
        routesText += "R" + std::to_string(r) + ",A," + std::to_string(100 + r) + ",Terminal "
                      + std::to_string(r) + " - Centro,3\n";
    }
    std::string tripsText = "route_id,service_id,trip_id,trip_headsign,direction_id,block_id,"
                            "shape_id,wheelchair_accessible\n";
    tripsText.reserve(static_cast<std::size_t>(trips) * 64);
    for (int t = 0; t < trips; ++t) {
        const int pair = t % pairs;
        const int route = pair / 2;
        const std::string headsign = pair % 2 == 0 ? "Terminal Parque " + std::to_string(route)
                                                   : "Centro via Avenida " + std::to_string(route);
        tripsText += "R" + std::to_string(route) + ",WEEKDAY,T" + std::to_string(t) + "," + headsign
                     + "," + std::to_string(pair % 2) + ",B" + std::to_string(t % 97) + ",S"
                     + std::to_string(route) + ",1\n";
    }
    return {routesText, tripsText};
}

// A feed folder, or zip file, written once per run for each size.
std::string FeedPath(int trips, int pairs, bool zip)
{
    static std::map<std::tuple<int, int, bool>, std::string> written;
    auto& path = written[{trips, pairs, zip}];
    if (path.empty()) {
        const auto [routes, tripsText] = GeneratedFeed(trips, pairs);
        path = BenchProgramDirectory() + "/feed-" + std::to_string(trips) + "-"
               + std::to_string(pairs) + (zip ? ".zip" : "");
        if (zip) {
            testsupport::WriteZip(path, {{"routes.txt", routes}, {"trips.txt", tripsText}});
        } else {
            mkdir(path.c_str(), 0755);
            platform::WriteFileAtomically(path + "/routes.txt", routes);
            platform::WriteFileAtomically(path + "/trips.txt", tripsText);
        }
    }
    return path;
}

// The work done per second, counted in trips and in pairs: the pairs'
// figure stays level when the cost follows the pairs.
void Report(benchmark::State& state, int trips, int pairs)
{
    state.counters["trips"] = trips;
    state.counters["pairs"] = pairs;
    state.counters["trips_per_s"] =
        benchmark::Counter(trips, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pairs_per_s"] =
        benchmark::Counter(pairs, benchmark::Counter::kIsIterationInvariantRate);
}

// Reading routes.txt and streaming trips.txt into the distinct pairs.
void BM_ReadTrips(benchmark::State& state)
{
    const int trips = static_cast<int>(state.range(0));
    const int pairs = static_cast<int>(state.range(1));
    const bool zip = state.range(2) != 0;
    const std::string path = FeedPath(trips, pairs, zip);
    for (auto _ : state) {
        const gtfs::FeedFiles feed(path);
        benchmark::DoNotOptimize(gtfs::ReadTransitFeed(feed, {}).destinations.size());
    }
    Report(state, trips, pairs);
}
BENCHMARK(BM_ReadTrips)
    ->ArgNames({"trips", "pairs", "zip"})
    ->Args({30000, 100, 0})
    ->Args({300000, 100, 0})
    ->Args({300000, 1000, 0})
    ->Args({300000, 100, 1})
    ->Unit(benchmark::kMillisecond);

// What letreiro-cli import-gtfs does: read, lay out and type every panel of
// the default vehicle, store the rows and save the project file.
void BM_ImportFeed(benchmark::State& state)
{
    const int trips = static_cast<int>(state.range(0));
    const int pairs = static_cast<int>(state.range(1));
    gtfs::FeedImportOptions options;
    options.feed = FeedPath(trips, pairs, true);
    const std::string project = BenchProgramDirectory() + "/feed.ov1";
    for (auto _ : state) {
        gtfs::FeedImport imported = gtfs::ImportFeed(options);
        import::WriteProject(imported.lines, 8, project);
    }
    std::filesystem::remove(project);
    Report(state, trips, pairs);
}
BENCHMARK(BM_ImportFeed)
    ->ArgNames({"trips", "pairs"})
    ->Args({30000, 100})
    ->Args({300000, 100})
    ->Args({300000, 1000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
