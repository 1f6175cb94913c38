/*
 * Checks list's table for a project written by the fixture. A header names each position and its
 * address, then one tab-separated line follows per destination number up to the highest, with an
 * empty column where a number has no label for that position. Extras are listed only with
 * --extras. Labels written as single bytes above 0x7F are expected back as UTF-8 sequences.
 */
#include <gtest/gtest.h>

#include "projectfixture.h"
#include "testsupport.h"

using projectfixture::WriteProject;
using testsupport::RunCli;
using testsupport::TempDir;

TEST(ListCommand, OneLinePerNumberWithTheLabelOfEachPosition)
{
    TempDir dir;
    const std::string project = dir.File("linha.ov1");
    WriteProject(project, {{1, 1, "CENTRO"},
                           {3, 1, "FUNDOS"},
                           {1, 2, "S\xE3o Jos\xE9"},
                           {1, 1, "HOR\xC1RIO", true},
                           {1, 3, "", false, 8, 128, true}});

    const auto destinations = RunCli({"list", project, "--lang", "pt"});
    ASSERT_EQ(destinations.status, 0) << destinations.err;
    // Number 3 has only an empty label, yet it still gets its own line, with both columns empty.
    EXPECT_EQ(destinations.out,
              "N\xC2\xBA Destino\tFrontal (Endere\xC3\xA7o:1)\tTraseiro (Endere\xC3\xA7o:3)\n"
              "1\tCENTRO\tFUNDOS\n"
              "2\tS\xC3\xA3o Jos\xC3\xA9\t\n"
              "3\t\t\n");

    const auto extras = RunCli({"list", project, "--extras", "--lang", "pt"});
    ASSERT_EQ(extras.status, 0) << extras.err;
    EXPECT_EQ(extras.out, "N\xC2\xBA Extra\tFrontal (Endere\xC3\xA7o:1)\tTraseiro "
                          "(Endere\xC3\xA7o:3)\n1\tHOR\xC3\x81RIO\t\n");

    // A missing project ends with status 1, while a missing argument is a usage error with status
    // 2.
    const auto bad = RunCli({"list", dir.File("none.ov1")});
    EXPECT_EQ(bad.status, 1);
    const auto usage = RunCli({"list"});
    EXPECT_EQ(usage.status, 2);
}

// A panel whose first slots are empty still shows its later ones: the list
// names them from the first slot that has text, not as an empty panel.
TEST(ListCommand, APanelWithEmptyFirstSlotsShowsItsFirstSlotWithText)
{
    TempDir dir;
    const std::string project = dir.File("linha.ov1");
    // Number 2's first slots on panel 2 are empty. The expected line joins its slots that have
    // text with "|": "LAT4|LAT7", and "VIA|SUL" for the one whose first slot has text.
    WriteProject(project,
                 {{1, 1, "CENTRO"},
                  {2, 1, "", false, 8, 128, false, false, {"", "", "LAT4", "", "", "LAT7"}},
                  {1, 2, "BAIRRO"},
                  {2, 2, "VIA", false, 8, 128, false, false, {"", "SUL"}}});
    const auto listed = RunCli({"list", project, "--lang", "pt"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out,
              "N\xC2\xBA Destino\tFrontal (Endere\xC3\xA7o:1)\tLateral (Endere\xC3\xA7os:2 e 5)\n"
              "1\tCENTRO\tLAT4|LAT7\n"
              "2\tBAIRRO\tVIA|SUL\n");
}
