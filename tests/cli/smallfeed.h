#pragma once

// The small transit feed of the import-gtfs tests, as agencies publish them.
#include <string>
#include <sys/stat.h>

#include "testsupport.h"

namespace smallfeed {

// A small feed as agencies publish them: a byte-order mark and CR LF in
// routes.txt, its columns in another order and one more than the importer
// reads, a long name with a comma (no font has a comma), two agencies, a
// trip without a headsign, a route without trips, a headsign too long for
// every font, and a "ú" that no font has.
inline const std::string kRoutes = "\xEF\xBB\xBF"
                                   "route_type,route_long_name,route_short_name,route_id,agency_id,"
                                   "route_color\r\n"
                                   "3,\"Centro, via Norte\",10,R10,A1,FF0000\r\n"
                                   "3,Vila Nova,2,R2,A2,00FF00\r\n"
                                   "3,Praça da Sé,Q5,RQ,A1,\r\n"
                                   "3,Sem Viagens,99,R99,A1,\r\n";
inline const std::string kTrips = "route_id,service_id,trip_id,trip_headsign,direction_id\n"
                                  "R10,S,t1,Terminal Sul,0\n"
                                  "R10,S,t2,,1\n"
                                  "R2,S,t3,Lapa,0\n"
                                  "R2,S,t4,Lapa,1\n"
                                  "RQ,S,t5,Estação Rodoviária Intermunicipal,0\n"
                                  "RQ,S,t6,Saúde,1\n";
inline const std::string kAgencies = "agency_id,agency_name\nA1,Viação Um\nA2,Transportes Dois\n";

inline void WriteFeedFolder(const std::string& folder, const std::string& routes,
                            const std::string& trips, const std::string& agencies = kAgencies)
{
    mkdir(folder.c_str(), 0755);
    testsupport::WriteFile(folder + "/routes.txt", routes);
    testsupport::WriteFile(folder + "/trips.txt", trips);
    testsupport::WriteFile(folder + "/agency.txt", agencies);
    // Never read: a real feed's largest files.
    testsupport::WriteFile(folder + "/stop_times.txt", "\"not,closed\n");
    testsupport::WriteFile(folder + "/shapes.txt", "\xFF\xFE");
}

} // namespace smallfeed
