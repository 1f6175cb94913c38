#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "projectcheck.h"
#include "usertext.h"

// The check's findings on the terminal, for `check` and for the export that
// refuses a project with them (UTF-8).

// "W-WIDTH destination 12 L(2,5) slot 1: what is wrong. What to do.", in
// the user's language but for the codes.
std::string FindingLine(const Finding& finding);
// "3 errors, 12 warnings in 399 destinations and 4 extras".
platform::UserText CheckSummary(const CheckReport& report, const CheckScope& scope);
// An array of objects with the fields of the line.
void PrintFindingsJson(std::ostream& out, const std::vector<Finding>& findings);
