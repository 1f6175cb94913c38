#pragma once

#include <string>

namespace sampleroutes {

// A route list as a large fleet keeps it, in the columns `letreiro-cli
// import` reads (UTF-8): for every destination a front panel of 16 x 128
// with the route number left of a column division and the destination
// right of it (every fourth one with a second rotating text), and a side
// panel of 8 x 80 scrolling a long itinerary with accents; then a few extra
// messages, one of them with a departure-time field. The same count always
// gives the same bytes.
std::string RouteListCsv(int destinations, int extras);

} // namespace sampleroutes
