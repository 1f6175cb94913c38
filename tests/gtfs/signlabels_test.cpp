/*
 * Checks that gtfs::DistinctLabels joins each route number and headsign into one label. Where
 * labels begin alike within 12 characters, it shortens them step by step until they differ:
 * leading words first, then vowels from the end. Each case names the rule it shows and gives the
 * expected labels in input order.
 */
#include <gtest/gtest.h>

#include "signlabels.h"

using gtfs::DistinctLabels;
using gtfs::LabelParts;

TEST(SignLabels, LabelsThatBeginAlikeAreShortenedUntilTheControllerTellsThemApart)
{
    // Texts in Windows-1252, as the import holds them: "Metr\xF4" is "Metrô".
    struct Case {
        const char* name;
        std::vector<LabelParts> parts;
        // One expected label per entry of parts, at the same position.
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {"labels apart in their first 12 characters stay whole",
         {{"2", "Lapa"}, {"10", "Centro via Norte"}, {"", "Circular"}, {"7", ""}},
         {"2 Lapa", "10 Centro via Norte", "Circular", "7"}},
        {"a common leading word goes first",
         {{"175T-10", "Metr\xF4 Jabaquara"}, {"175T-10", "Metr\xF4 Santana"}},
         {"175T-10 Jabaquara", "175T-10 Santana"}},
        {"one leading word at a time, as long as the labels still meet",
         {{"6L01-10", "Term. Jd. \xC2ngela"}, {"6L01-10", "Term. Jd. Helena"}},
         {"6L01-10 Jd. \xC2ngela", "6L01-10 Helena"}},
        {"then vowels from the end, each word's first letter kept",
         {{"8000-10", "Vila Mariana"}, {"8000-10", "Vila Madalena"}},
         {"8000-10 Vil Mrn", "8000-10 Vl Mdln"}},
        {"a route number that fills the 12 characters is kept whole; the labels stay alike",
         {{"N101-11ABCD", "Lapa"}, {"N101-11ABCD", "Luz"}},
         {"N101-11ABCD Lapa", "N101-11ABCD Luz"}},
        {"the same route number and headsign stay alike",
         {{"175T-10", "Metr\xF4 Santana"},
          {"175T-10", "Metr\xF4 Santana"},
          {"175T-10", "Metr\xF4 Jabaquara"}},
         {"175T-10 Santana", "175T-10 Santana", "175T-10 Jabaquara"}},
        {"a shortening that would take another's label is passed over",
         {{"1234567", "Est. Luz"}, {"1234567", "Est. Lapa"}, {"1234567", "Luz"}},
         {"1234567 Lz", "1234567 Lapa", "1234567 Luz"}},
    };
    for (const Case& c : cases) {
        // The case's name is attached to any failure inside this iteration, so a mismatch points
        // to the rule it breaks.
        SCOPED_TRACE(c.name);
        // The whole vector is compared, so the order and the count of labels matter too.
        EXPECT_EQ(DistinctLabels(c.parts), c.labels);
    }
}
