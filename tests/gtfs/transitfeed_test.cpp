#include <gtest/gtest.h>

#include <sys/stat.h>

#include "feedfiles.h"
#include "keytext.h"
#include "testsupport.h"
#include "transitfeed.h"
#include "usererror.h"
#include "usertext.h"
#include "zipwriter.h"

namespace {

// A trips file many reading pieces long, whose quoted headsigns hold
// commas and line breaks wherever a piece happens to end.
std::string ManyTrips(int trips)
{
    std::string text = "trip_id,route_id,trip_headsign\n";
    for (int t = 0; t < trips; ++t) {
        const int route = t % 3;
        std::string headsign = t % 2 == 0 ? "\"Norte, via\nCentro\"" : "";
        text += "trip" + std::to_string(t) + ",R" + std::to_string(route) + "," + headsign + "\n";
    }
    return text;
}

const std::string kRoutes = "route_id,route_short_name,route_long_name\n"
                            "R0,10,Circular\n"
                            "R1,2,Lapa\n"
                            "R2,A1,Sul\n";

} // namespace

TEST(TransitFeed, ReadsTheTripsOfAZipOrAFolderAsAStream)
{
    testsupport::TempDir dir;
    const std::string trips = ManyTrips(20000);
    ASSERT_GT(trips.size(), 4u * 65536u);
    testsupport::WriteZip(dir.File("feed.zip"), {{"routes.txt", kRoutes}, {"trips.txt", trips}});
    mkdir(dir.File("feed").c_str(), 0755);
    testsupport::WriteFile(dir.File("feed/routes.txt"), kRoutes);
    testsupport::WriteFile(dir.File("feed/trips.txt"), trips);
    for (const std::string feed : {"feed.zip", "feed"}) {
        const gtfs::FeedFiles files(dir.File(feed));
        const gtfs::TransitFeed read = gtfs::ReadTransitFeed(files, {});
        EXPECT_EQ(read.trips, 20000);
        EXPECT_TRUE(read.agencyNames.empty());
        std::vector<std::string> order;
        for (const gtfs::FeedDestination& d : read.destinations) {
            order.push_back(read.routes[d.route].shortName + " " + d.headsign + " "
                            + d.origin.column + ":" + std::to_string(d.origin.line));
        }
        // Trip 0 (route 10) starts on line 2, trip 1 (route 2) on line 4,
        // trip 2 (A1) on line 5; trip 3 (10, no headsign) on line 7...
        EXPECT_EQ(order,
                  (std::vector<std::string>{
                      "2 Lapa route_long_name:3", "2 Norte, via\nCentro trip_headsign:8",
                      "10 Circular route_long_name:2", "10 Norte, via\nCentro trip_headsign:2",
                      "A1 Norte, via\nCentro trip_headsign:5", "A1 Sul route_long_name:4"}))
            << feed;
    }
}

// A route id beyond ASCII, as a feed of Brazil may have, reaches the
// message as the feed wrote it, whichever encoding the message is shown in.
TEST(TransitFeed, QuotesANonAsciiRouteIdAsTheFeedWroteIt)
{
    testsupport::TempDir dir;
    mkdir(dir.File("feed").c_str(), 0755);
    testsupport::WriteFile(dir.File("feed/routes.txt"),
                           "route_id,route_short_name\nS\xC3\xA91,1\n");
    testsupport::WriteFile(dir.File("feed/trips.txt"), "route_id,trip_id\nS\xC3\xA91,t1\nS\xC3\xB4"
                                                       "9,t2\n");
    const gtfs::FeedFiles files(dir.File("feed"));
    try {
        gtfs::ReadTransitFeed(files, {});
        ADD_FAILURE() << "read";
    } catch (const platform::UserError& e) {
        EXPECT_EQ(testsupport::KeyText(e.Text()),
                  "IMPORT_LINHA_COLUNA(" + dir.File("feed/trips.txt")
                      + ", 3, route_id, GTFS_ROTA_DESCONHECIDA(\"S\xC3\xB4"
                        "9\"))");
        // The Windows-1252 form holds the same character, not its UTF-8 bytes.
        EXPECT_NE(std::string(e.what()).find("\"S\xF4"
                                             "9\""),
                  std::string::npos)
            << e.what();
    }
    try {
        gtfs::ReadTransitFeed(files, {{"S\xC3\xA3o"}, {}});
        ADD_FAILURE() << "read";
    } catch (const platform::UserError& e) {
        EXPECT_EQ(testsupport::KeyText(e.Text()),
                  "GTFS_ROTA_NAO_ENCONTRADA(" + dir.File("feed/routes.txt") + ", \"S\xC3\xA3o\")");
    }
}
