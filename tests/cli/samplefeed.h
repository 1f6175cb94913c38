/*
 * Generates a GTFS routes.txt and trips.txt pair and counts the destinations its trips describe.
 * Route numbers and both end places are worked out from the route index alone, so the same count
 * always gives the same feed. Each route has one trip per direction, headed to one of its two
 * ends. Every fourth route is steered to two places whose names start with the same word. Two
 * routes with the same number and name are added at the end.
 */
#pragma once

// A city's bus feed, generated: numbers like "6L01-10" and "208V-10" and the
// long headsigns of a large Brazilian network, both directions of each route,
// routes that share the first words of their headsigns, and two routes that
// nothing tells apart on the controller.
#include <string>
#include <vector>

namespace samplefeed {

// Both texts start with their header row. destinations counts headsigns within each route; repeats
// across different routes are not merged.
struct Feed {
    std::string routes;
    std::string trips;
    int destinations = 0;
};

inline Feed Generate(int routeCount)
{
    // Places are taken by the route index r: r picks the origin and 7r + 3 the destination, both
    // modulo the list size.
    static const std::vector<std::string> kPlaces = {"Term. Pq. D. Pedro II",
                                                     "Metrô Santana",
                                                     "Metrô Jabaquara",
                                                     "Est. Jurubatuba",
                                                     "Jd. Ângela",
                                                     "Terminal Bandeira",
                                                     "Pça. do Correio",
                                                     "Shop. Aricanduva",
                                                     "Vila Nova Cachoeirinha",
                                                     "Cidade Universitária",
                                                     "Hosp. das Clínicas",
                                                     "Jardim Miriam",
                                                     "Term. Sacomã",
                                                     "Metrô Tucuruvi",
                                                     "Lapa",
                                                     "Butantã",
                                                     "Pinheiros",
                                                     "Term. Princesa Isabel",
                                                     "Parque Ibirapuera",
                                                     "Cohab Raposo Tavares",
                                                     "Jd. São Luís",
                                                     "Term. Capelinha",
                                                     "Largo São Francisco",
                                                     "Metrô Barra Funda",
                                                     "Term. Casa Verde",
                                                     "Vila Mariana",
                                                     "Metrô Vila Madalena",
                                                     "Jd. Helena",
                                                     "Jd. Helena Circular",
                                                     "Est. da Luz",
                                                     "Term. Grajaú",
                                                     "Metrô Armênia",
                                                     "Penha",
                                                     "Sé",
                                                     "Term. Parelheiros",
                                                     "Jardim Brasil"};
    static const std::string kLetters = "LTVPAMU";
    Feed feed;
    feed.routes = "route_id,agency_id,route_short_name,route_long_name,route_type\n";
    feed.trips = "route_id,service_id,trip_id,trip_headsign,direction_id\n";
    const std::size_t places = kPlaces.size();
    for (int r = 0; r < routeCount; ++r) {
        // "6L01", "208V", "8000": a digit, a letter or digit, two digits,
        // sometimes a letter last; then the line's variant.
        std::string number = std::to_string(1 + r % 9);
        // For example, r = 0 gives 1L00-21, r = 1 gives 201L-10, and r = 2 gives 3020-10, using
        // the hundreds digit as the last character.
        if (r % 3 == 0) {
            number += kLetters[static_cast<std::size_t>(r) % kLetters.size()];
            number += std::to_string(r / 10 % 10) + std::to_string(r % 10);
        } else {
            number += std::to_string(r / 10 % 10) + std::to_string(r % 10);
            number += r % 3 == 1 ? std::string(1, kLetters[static_cast<std::size_t>(r / 3) % 7])
                                 : std::to_string(r / 100 % 10);
        }
        // Every fifth route, starting at route 0, takes the -21 variant.
        number += r % 5 == 0 ? "-21" : "-10";
        const std::size_t start = static_cast<std::size_t>(r) % places;
        const std::string& from = kPlaces[start];
        std::string to = kPlaces[static_cast<std::size_t>(r * 7 + 3) % places];
        // Every fourth route runs between two places whose names begin alike
        // ("Metrô Santana" and "Metrô Jabaquara").
        const std::string firstWord = from.substr(0, from.find(' '));
        // Because r % 4 sits in the loop condition, other routes skip this search. It scans the
        // following places in a circle and keeps the computed destination if none matches. For r =
        // 4, Jd. Ângela finds Jd. São Luís.
        for (std::size_t k = 1; r % 4 == 0 && k < places; ++k) {
            const std::string& other = kPlaces[(start + k) % places];
            if (other.substr(0, other.find(' ')) == firstWord) {
                to = other;
                break;
            }
        }
        const std::string id = "R" + std::to_string(r);
        feed.routes += id + ",SP," + number + ",\"" + from + " - " + to + "\",3\n";
        // Direction 0 is headed to the origin and direction 1 to the destination.
        feed.trips += id + ",U," + id + "a," + from + ",0\n";
        feed.trips += id + ",U," + id + "b," + to + ",1\n";
        feed.destinations += from == to ? 1 : 2;
    }
    // A second operator runs the same line to the same place.
    feed.routes += "X1,SP,175T-10,Metrô Santana - Metrô Jabaquara,3\n"
                   "X2,SP,175T-10,Metrô Santana - Metrô Jabaquara,3\n";
    // X2 runs only direction 0. The count below still adds all three trips, even though X2's trip
    // repeats X1's number and headsign.
    feed.trips += "X1,U,x1a,Metrô Santana,0\nX1,U,x1b,Metrô Jabaquara,1\n"
                  "X2,U,x2a,Metrô Santana,0\n";
    feed.destinations += 3;
    return feed;
}

} // namespace samplefeed
