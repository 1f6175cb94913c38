/*
 * Checks single values of a project row against the limits declared in projectlimits.h. Each
 * function returns the user message for the first broken rule, or nothing.
 */
#include "projectlimits.h"

#include "readfile.h"

namespace store {

std::optional<platform::UserText> IntegerProblem(const std::string& name, std::int64_t value)
{
    // NRO_DESTINO is checked only from above here, so 10000 gives the message and 0 or a negative
    // number passes this check.
    if (name == "NRO_DESTINO" && value > kHighestNumber) {
        return platform::UserText("ERRO_PROJETO_NUMERO_ALTO", {value, kHighestNumber});
    }
    if (name == "NRO_LINHAS" && (value < 0 || value > kMaxPanelRows)) {
        return platform::UserText("ERRO_PROJETO_LINHAS_DO_PAINEL", {value, 0, kMaxPanelRows});
    }
    if (name == "NRO_COLUNAS" && (value < 0 || value > kMaxPanelColumns)) {
        return platform::UserText("ERRO_PROJETO_COLUNAS_DO_PAINEL", {value, 0, kMaxPanelColumns});
    }
    return std::nullopt;
}

std::optional<platform::UserText> SizeProblem(std::size_t bytes)
{
    // The message carries the limit as a byte count, not the size that broke it.
    if (bytes > kMaxValueBytes) {
        return platform::UserText("ERRO_PROJETO_VALOR_GRANDE",
                                  {platform::Cp1252Text(platform::ByteCount(kMaxValueBytes))});
    }
    return std::nullopt;
}

} // namespace store
