#pragma once

#include <string>
#include <vector>

#include "modeloonibus.h"
#include "panelfitting.h"
#include "routeline.h"
#include "signlayout.h"
#include "transitfeed.h"

namespace gtfs {

struct FeedImportOptions {
    std::string feed; // a zip file or a folder
    ModeloOnibus vehicle = ModeloOnibus::moAvulso;
    std::string layout;    // INI file; empty for the default layout
    RouteSelection routes; // ids or short names, agency ids; empty for all
    std::string extras;    // a route list of extras; empty for none
};

// A project's lines made from a feed, ready for import::WriteProject.
struct FeedImport {
    TransitFeed feed;
    std::vector<PositionLayout> layout;
    std::vector<import::RouteLine> lines;     // every panel of every destination, then the extras
    int extras = 0;                           // extra numbers
    std::vector<platform::UserText> warnings; // characters typed plain or left out, texts cut
    CharacterCounts characters;               // characters typed plain or left out
};

// Reads the feed, lays every destination out on every panel of the layout
// and types it on a real matrix; the extras come through the route-list
// reader. Bad input raises the user's error before anything is made.
FeedImport ImportFeed(const FeedImportOptions& options);

} // namespace gtfs
