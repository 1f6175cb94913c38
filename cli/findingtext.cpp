/*
 * Turns the check's findings into terminal lines, a JSON array, or a one-line summary. The line
 * and the JSON follow the same rules: a finding with number 0 and no position concerns the whole
 * project, a position is shown as its panel code together with the finding's addresses, and a slot
 * is shown only when above zero. Message and action pass through ToTerminal in both forms, so
 * control bytes appear escaped.
 */
#include "findingtext.h"

#include <ostream>

#include "checktexts.h"
#include "command.h"
#include "json.h"

using platform::UserText;

namespace {

std::string Kind(const Finding& finding)
{
    return finding.extra ? "extra" : "destination";
}

std::string Addresses(const Finding& finding)
{
    std::string text;
    for (int address : finding.Addresses()) {
        // Addresses 3, 4 and 9 give "3,4,9"; no addresses give an empty text, so the parentheses
        // stay empty.
        text += (text.empty() ? "" : ",") + std::to_string(address);
    }
    return text;
}

} // namespace

std::string FindingLine(const Finding& finding)
{
    std::string line(finding.Code());
    // Number 0 with no position stands for the project itself rather than a numbered destination.
    if (finding.number == 0 && !finding.position) {
        line += " " + ToTerminal(UserText("CLI_ACHADO_PROJETO"));
    } else {
        line += " " + ToTerminal(CheckTexts::Number(finding.extra, finding.number));
    }
    if (finding.position) {
        line +=
            " " + std::string(store::PanelCode(*finding.position)) + "(" + Addresses(finding) + ")";
    }
    if (finding.slot > 0) {
        line += " " + ToTerminal(UserText("CLI_ACHADO_ROTATIVO", {finding.slot}));
    }
    return line + ": " + ToTerminal(finding.message) + ". " + ToTerminal(finding.action);
}

UserText CheckSummary(const CheckReport& report, const CheckScope& scope)
{
    const UserText destinations = CheckTexts::Counted(false, report.destinations);
    const UserText extras = CheckTexts::Counted(true, report.extras);
    // When only one kind is in scope, only its count is shown; a scope without destinations falls
    // to the extras count.
    const UserText looked = scope.destinations && scope.extras
                                ? UserText("VERIFICACAO_LISTA_E", {destinations, extras})
                                : (scope.destinations ? destinations : extras);
    const int errors = report.Errors();
    const int warnings = report.Warnings();
    // Exactly 1 picks the singular text; 0 and every other count take the plural.
    return UserText("CLI_RESUMO_VERIFICACAO",
                    {UserText(errors == 1 ? "CLI_ERROS_1" : "CLI_ERROS_N", {errors}),
                     UserText(warnings == 1 ? "CLI_AVISOS_1" : "CLI_AVISOS_N", {warnings}),
                     looked});
}

void PrintFindingsJson(std::ostream& out, const std::vector<Finding>& findings)
{
    JsonList(out, findings, [&](const Finding& f) {
        // Each object starts on a new line. "number" is null in the same case where the text line
        // names the project.
        out << "\n{\"code\":" << JsonString(std::string(f.Code()))
            << ",\"severity\":" << (f.Level() == Severity::Error ? "\"error\"" : "\"warning\"")
            << ",\"kind\":" << JsonString(Kind(f))
            << ",\"number\":" << (f.number == 0 && !f.position ? "null" : std::to_string(f.number))
            << ",\"position\":"
            << (f.position ? JsonString(std::string(store::PanelCode(*f.position))) : "null")
            << ",\"addresses\":";
        JsonList(out, f.Addresses(), [&](int address) { out << address; });
        // A slot of zero or less becomes null, as the text line leaves it out.
        out << ",\"slot\":" << (f.slot > 0 ? std::to_string(f.slot) : "null")
            << ",\"message\":" << JsonString(ToTerminal(f.message))
            << ",\"action\":" << JsonString(ToTerminal(f.action)) << "}";
    });
    out << "\n";
}
