#include "findingtext.h"

#include <ostream>

#include "command.h"
#include "json.h"

namespace {

std::string Kind(const Finding& finding)
{
    return finding.extra ? "extra" : "destination";
}

std::string Addresses(const Finding& finding)
{
    std::string text;
    for (int address : finding.Addresses()) {
        text += (text.empty() ? "" : ",") + std::to_string(address);
    }
    return text;
}

} // namespace

std::string FindingLine(const Finding& finding)
{
    std::string line(finding.Code());
    if (finding.number == 0 && !finding.position) {
        line += " project";
    } else {
        line += " " + Kind(finding) + " " + std::to_string(finding.number);
    }
    if (finding.position) {
        line +=
            " " + std::string(store::PanelCode(*finding.position)) + "(" + Addresses(finding) + ")";
    }
    if (finding.slot > 0) {
        line += " slot " + std::to_string(finding.slot);
    }
    return line + ": " + ToTerminal(finding.message) + ". " + ToTerminal(finding.action);
}

std::string CheckSummary(const CheckReport& report, const CheckScope& scope)
{
    std::string looked;
    if (scope.destinations) {
        looked = Counted(report.destinations, "destination", "destinations");
    }
    if (scope.extras) {
        looked += (looked.empty() ? "" : " and ") + Counted(report.extras, "extra", "extras");
    }
    return Counted(report.Errors(), "error", "errors") + ", "
           + Counted(report.Warnings(), "warning", "warnings") + " in " + looked;
}

void PrintFindingsJson(std::ostream& out, const std::vector<Finding>& findings)
{
    JsonList(out, findings, [&](const Finding& f) {
        out << "\n{\"code\":" << JsonString(std::string(f.Code()))
            << ",\"severity\":" << (f.Level() == Severity::Error ? "\"error\"" : "\"warning\"")
            << ",\"kind\":" << JsonString(Kind(f))
            << ",\"number\":" << (f.number == 0 && !f.position ? "null" : std::to_string(f.number))
            << ",\"position\":"
            << (f.position ? JsonString(std::string(store::PanelCode(*f.position))) : "null")
            << ",\"addresses\":";
        JsonList(out, f.Addresses(), [&](int address) { out << address; });
        out << ",\"slot\":" << (f.slot > 0 ? std::to_string(f.slot) : "null")
            << ",\"message\":" << JsonString(ToTerminal(f.message))
            << ",\"action\":" << JsonString(ToTerminal(f.action)) << "}";
    });
    out << "\n";
}
