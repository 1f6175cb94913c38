/*
 * Builds the check's messages as keys of the language texts with their arguments. Each Words
 * method pairs a message key with an action key, while Number, Counted and Character build the
 * pieces that other messages quote. Strings that come from the project pass through Bytes, so they
 * go in as Windows-1252 text rather than as keys. Counts choose a _1 or an _N key, and SlotList
 * folds a list of slot numbers into a single argument.
 */
#include "checktexts.h"

using platform::Cp1252Text;
using platform::UserText;

namespace {

// Marks project text such as labels, panel names and fonts as Windows-1252 bytes, to be quoted as
// they stand.
Cp1252Text Bytes(const std::string& cp1252)
{
    return Cp1252Text(cp1252);
}

} // namespace

UserText CheckTexts::Number(bool extra, int number)
{
    return UserText(extra ? "VERIFICACAO_EXTRA_N" : "VERIFICACAO_DESTINO_N", {number});
}

UserText CheckTexts::Counted(bool extra, int count)
{
    // Only a count of exactly 1 takes a _1 key; any other count, zero included, takes the _N key.
    if (extra) {
        return UserText(count == 1 ? "VERIFICACAO_EXTRAS_1" : "VERIFICACAO_EXTRAS_N", {count});
    }
    return UserText(count == 1 ? "VERIFICACAO_DESTINOS_1" : "VERIFICACAO_DESTINOS_N", {count});
}

Cp1252Text CheckTexts::Character(unsigned char character)
{
    // Control codes below 0x20 and 0x7F are quoted as "#" and their decimal code, so a tab (9)
    // shows as "#9". Every other byte, including those above 0x7F, stands for itself.
    if (character < 0x20 || character == 0x7F) {
        return Cp1252Text("#" + std::to_string(character));
    }
    return Cp1252Text(std::string(1, static_cast<char>(character)));
}

UserText CheckTexts::PanelSizeAction(int rows, int columns) const
{
    return UserText("VERIFICACAO_TAMANHO_PAINEL_ACAO", {rows, columns});
}

CheckTexts::Words CheckTexts::StoredAtOtherSize(int rows, int columns, int panelRows,
                                                int panelColumns, int sizingNumber) const
{
    // The sizing row is always named as a destination, because Number is called here with extra
    // set to false.
    return {UserText("VERIFICACAO_OUTRO_TAMANHO",
                     {rows, columns, panelRows, panelColumns, Number(false, sizingNumber)}),
            UserText("VERIFICACAO_OUTRO_TAMANHO_ACAO")};
}

UserText CheckTexts::FieldValueAction() const
{
    return UserText("VERIFICACAO_VALOR_CAMPO_ACAO");
}

UserText CheckTexts::ExtrasWithoutDestinationAction() const
{
    return UserText("VERIFICACAO_EXTRAS_SEM_DESTINO_ACAO");
}

UserText CheckTexts::NoDestinationAction() const
{
    return UserText("VERIFICACAO_SEM_DESTINO_ACAO");
}

UserText CheckTexts::DepartureTimeFontAction() const
{
    return UserText("VERIFICACAO_FONTE_HORARIO_ACAO");
}

CheckTexts::Words CheckTexts::UnreadableContent(const platform::TextArgument& reason) const
{
    return {UserText("VERIFICACAO_CONTEUDO_ILEGIVEL", {reason}),
            UserText("VERIFICACAO_CONTEUDO_ILEGIVEL_ACAO")};
}

CheckTexts::Words CheckTexts::NumberBelowOne(int number) const
{
    return {UserText("VERIFICACAO_NUMERO_ABAIXO_DE_UM", {number}),
            UserText("VERIFICACAO_NUMERO_ABAIXO_DE_UM_ACAO")};
}

CheckTexts::Words CheckTexts::Unreachable(bool extra, int number, int counted,
                                          const std::string& firstPanel) const
{
    return {UserText("VERIFICACAO_INALCANCAVEL",
                     {Counted(extra, counted), Bytes(firstPanel), Number(extra, number)}),
            UserText("VERIFICACAO_INALCANCAVEL_ACAO", {Bytes(firstPanel)})};
}

CheckTexts::Words CheckTexts::TooWide(int excess, int panelColumns, unsigned char first) const
{
    // The excess picks the singular key only when it is 1, so 1 and 3 columns read differently.
    const UserText columns(excess == 1 ? "VERIFICACAO_COLUNAS_1" : "VERIFICACAO_COLUNAS_N",
                           {excess});
    return {UserText("VERIFICACAO_LARGO_DEMAIS", {columns, panelColumns, Character(first)}),
            UserText("VERIFICACAO_LARGO_DEMAIS_ACAO")};
}

CheckTexts::Words CheckTexts::TooTall(int excess, int panelRows, unsigned char first) const
{
    const UserText rows(excess == 1 ? "VERIFICACAO_LINHAS_1" : "VERIFICACAO_LINHAS_N", {excess});
    return {UserText("VERIFICACAO_ALTO_DEMAIS", {rows, panelRows, Character(first)}),
            UserText("VERIFICACAO_ALTO_DEMAIS_ACAO")};
}

CheckTexts::Words CheckTexts::MissingGlyph(unsigned char character, const std::string& font) const
{
    // An empty font name is quoted through the VERIFICACAO_FONTE_NENHUMA key rather than as an
    // empty string.
    const platform::TextArgument name =
        font.empty() ? platform::TextArgument(UserText("VERIFICACAO_FONTE_NENHUMA"))
                     : platform::TextArgument(Bytes(font));
    return {UserText("VERIFICACAO_SEM_DESENHO", {Character(character), name}),
            UserText("VERIFICACAO_SEM_DESENHO_ACAO")};
}

CheckTexts::Words CheckTexts::ChangedGlyph(unsigned char character, const std::string& font) const
{
    return {UserText("VERIFICACAO_DESENHO_MUDOU", {Character(character), Bytes(font)}),
            UserText("VERIFICACAO_DESENHO_MUDOU_ACAO")};
}

CheckTexts::Words CheckTexts::Blank(bool extra, int number, bool hasRow,
                                    const std::string& shownOn) const
{
    // hasRow picks the key for a number that has a row on the panel, as against one that has none.
    return {UserText(hasRow ? "VERIFICACAO_APAGADO_VAZIO" : "VERIFICACAO_APAGADO_SEM_LINHA",
                     {Number(extra, number), Bytes(shownOn)}),
            UserText("VERIFICACAO_APAGADO_ACAO")};
}

CheckTexts::Words CheckTexts::SameFrontLabel(const std::string& label, bool extra,
                                             int firstNumber) const
{
    return {UserText("VERIFICACAO_MESMO_ROTULO", {Bytes(label), Number(extra, firstNumber)}),
            UserText("VERIFICACAO_MESMO_ROTULO_ACAO")};
}

CheckTexts::Words CheckTexts::StillSlot(int slot) const
{
    return {UserText("VERIFICACAO_ROTATIVO_PARADO", {slot}),
            UserText("VERIFICACAO_ROTATIVO_PARADO_ACAO")};
}

CheckTexts::Words CheckTexts::Empty(bool extra, int number) const
{
    return {UserText("VERIFICACAO_VAZIO", {Number(extra, number)}),
            UserText("VERIFICACAO_VAZIO_ACAO")};
}

CheckTexts::Words CheckTexts::SlowScroll(int passMs, int columns, int stepMs, int longestMs) const
{
    // The pass is rounded up to whole seconds while the longest is cut down: with 2001 ms and 2999
    // ms, the message reads 3 and 2.
    return {UserText("VERIFICACAO_ROLAGEM_LENTA",
                     {(passMs + 999) / 1000, columns, stepMs, longestMs / 1000}),
            UserText("VERIFICACAO_ROLAGEM_LENTA_ACAO")};
}

platform::TextArgument CheckTexts::SlotList(const std::vector<int>& slots) const
{
    // Runs of three or more are written as a range.
    std::vector<std::string> parts;
    // Each step extends j while the next slot is one more than the current slot, so i..j is a run
    // of consecutive numbers. Only ascending input forms runs; a repeated number such as 2, 2 ends
    // a run.
    for (std::size_t i = 0; i < slots.size();) {
        std::size_t j = i;
        while (j + 1 < slots.size() && slots[j + 1] == slots[j] + 1) {
            ++j;
        }
        // A run of three or more becomes one part joined by the byte 0x96, the dash the header
        // shows; for example 1, 2, 3 becomes "1–3". A run of two stays as two parts: 4, 5 gives
        // "4" and "5".
        if (j >= i + 2) {
            parts.push_back(std::to_string(slots[i]) + "\x96" + std::to_string(slots[j]));
        } else {
            for (std::size_t k = i; k <= j; ++k) {
                parts.push_back(std::to_string(slots[k]));
            }
        }
        i = j + 1;
    }
    // An empty list gives an empty argument, and a single part stands alone, without the list key.
    if (parts.size() < 2) {
        return Bytes(parts.empty() ? std::string() : parts.front());
    }
    // Every part but the last is joined with ", ", and the last goes in through
    // VERIFICACAO_LISTA_E. For example, {1, 2, 3, 5, 7} gives the parts "1–3", "5" and "7", then
    // the two arguments "1–3, 5" and "7".
    std::string first;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        first += (i > 0 ? ", " : "") + parts[i];
    }
    return UserText("VERIFICACAO_LISTA_E", {Bytes(first), Bytes(parts.back())});
}

CheckTexts::Words CheckTexts::SlotGap(const platform::TextArgument& empty,
                                      const platform::TextArgument& withText, int blankFrames) const
{
    return {UserText("VERIFICACAO_LACUNA", {empty, withText, blankFrames}),
            UserText("VERIFICACAO_LACUNA_ACAO")};
}

CheckTexts::Words CheckTexts::SmallLetters(const std::string& line, int fontRows, int partRows,
                                           const std::string& tallerFont, bool scrolls) const
{
    // scrolls picks the key for a moving line or for a still one; the arguments stay the same.
    return {UserText(scrolls ? "VERIFICACAO_LETRAS_PEQUENAS_ROLANDO"
                             : "VERIFICACAO_LETRAS_PEQUENAS_PARADA",
                     {Bytes(line), fontRows, partRows, Bytes(tallerFont)}),
            UserText("VERIFICACAO_LETRAS_PEQUENAS_ACAO")};
}
