#include "checktexts.h"

#include "textoidioma.h"

namespace {

std::string N(long long value)
{
    return std::to_string(value);
}

} // namespace

std::string CheckTexts::Number(bool extra, int number) const
{
    return extra ? TextoNoIdioma(mIdioma, {"extra %1", "extra %1", "extra %1"}, {N(number)})
                 : TextoNoIdioma(mIdioma, {"destino %1", "destino %1", "destination %1"},
                                 {N(number)});
}

std::string CheckTexts::Counted(bool extra, int count) const
{
    if (extra) {
        return count == 1
                   ? std::string("1 extra")
                   : TextoNoIdioma(mIdioma, {"%1 extras", "%1 extras", "%1 extras"}, {N(count)});
    }
    return count == 1 ? TextoNoIdioma(mIdioma, {"1 destino", "1 destino", "1 destination"})
                      : TextoNoIdioma(mIdioma, {"%1 destinos", "%1 destinos", "%1 destinations"},
                                      {N(count)});
}

std::string CheckTexts::Character(unsigned char character)
{
    if (character < 0x20 || character == 0x7F) {
        return "#" + N(character);
    }
    return std::string(1, static_cast<char>(character));
}

std::string CheckTexts::PanelSizeAction(int rows, int columns) const
{
    return TextoNoIdioma(mIdioma,
                         {"Escolha para o painel um modelo de até %1 linhas e %2 colunas.",
                          "Elija para el panel un modelo de hasta %1 filas y %2 columnas.",
                          "Choose a panel model of at most %1 rows and %2 columns."},
                         {N(rows), N(columns)});
}

CheckTexts::Words CheckTexts::StoredAtOtherSize(int rows, int columns, int panelRows,
                                                int panelColumns, int sizingNumber) const
{
    return {
        TextoNoIdioma(
            mIdioma,
            {"este número foi salvo num painel de %1 × %2, mas o arquivo dá ao painel o "
             "tamanho %3 × %4 do %5: o controlador desenharia suas colunas erradas",
             "este número se guardó en un panel de %1 × %2, pero el archivo da al panel el "
             "tamaño %3 × %4 del %5: el controlador dibujaría mal sus columnas",
             "this number was stored on a %1 × %2 panel, but the file gives the panel the "
             "%3 × %4 size of %5: the controller would draw its columns wrongly"},
            {N(rows), N(columns), N(panelRows), N(panelColumns), Number(false, sizingNumber)}),
        TextoNoIdioma(mIdioma, {"Abra o número e salve-o de novo no tamanho atual do painel.",
                                "Abra el número y guárdelo de nuevo en el tamaño actual del panel.",
                                "Open the number and store it again at the panel's size."})};
}

std::string CheckTexts::FieldValueAction() const
{
    return TextoNoIdioma(mIdioma, {"Abra o número no designer, corrija-o e salve-o de novo.",
                                   "Abra el número en el diseñador, corríjalo y guárdelo de nuevo.",
                                   "Open the number in the designer, correct it and store it "
                                   "again."});
}

std::string CheckTexts::ExtrasWithoutDestinationAction() const
{
    return TextoNoIdioma(mIdioma, {"Dê ao painel ao menos um destino, ou leve os extras para um "
                                   "painel que tenha destinos.",
                                   "Dé al panel al menos un destino, o lleve los extras a un "
                                   "panel que tenga destinos.",
                                   "Give the panel at least one destination, or move its extras "
                                   "to a panel that has destinations."});
}

std::string CheckTexts::NoDestinationAction() const
{
    return TextoNoIdioma(mIdioma, {"Salve ao menos um destino num painel.",
                                   "Guarde al menos un destino en un panel.",
                                   "Store at least one destination on a panel."});
}

std::string CheckTexts::DepartureTimeFontAction() const
{
    return TextoNoIdioma(mIdioma, {"Desenhe os dígitos e ':' da fonte no arquivo FONTES17.INI, ou "
                                   "use outra fonte no horário.",
                                   "Dibuje los dígitos y ':' de la fuente en el archivo "
                                   "FONTES17.INI, o use otra fuente en el horario.",
                                   "Draw the font's digits and ':' in the font file FONTES17.INI, "
                                   "or give the departure time another font."});
}

CheckTexts::Words CheckTexts::UnreadableContent(const std::string& reason) const
{
    return {TextoNoIdioma(mIdioma,
                          {"o texto do rotativo não pode ser lido: %1",
                           "el texto del rotativo no se puede leer: %1",
                           "the slot's text cannot be read: %1"},
                          {reason}),
            TextoNoIdioma(mIdioma,
                          {"O designer para de ler nesse byte: limpe o rotativo e digite-o de "
                           "novo.",
                           "El diseñador deja de leer en ese byte: limpie el rotativo y escríbalo "
                           "de nuevo.",
                           "The designer stops reading at that byte: clear the slot and type it "
                           "again."})};
}

CheckTexts::Words CheckTexts::NumberBelowOne(int number) const
{
    return {TextoNoIdioma(mIdioma,
                          {"o número %1 não vai ao arquivo: os números começam em 1",
                           "el número %1 no va al archivo: los números empiezan en 1",
                           "number %1 does not go into the file: numbers start at 1"},
                          {N(number)}),
            TextoNoIdioma(mIdioma, {"Dê à linha um número de 1 em diante.",
                                    "Dé a la fila un número de 1 en adelante.",
                                    "Give the row a number from 1 up."})};
}

CheckTexts::Words CheckTexts::Unreachable(bool extra, int number, int counted,
                                          const std::string& firstPanel) const
{
    return {TextoNoIdioma(mIdioma,
                          {"o cabeçalho do arquivo conta %1, os do painel %2, o primeiro que a "
                           "exportação preenche; o %3 fica além deles e o controlador não o "
                           "alcança",
                           "la cabecera del archivo cuenta %1, los del panel %2, el primero que "
                           "llena la exportación; el %3 queda fuera y el controlador no lo "
                           "alcanza",
                           "the file's header counts %1, those of panel %2, the first the export "
                           "fills; %3 lies beyond them and the controller cannot reach it"},
                          {Counted(extra, counted), firstPanel, Number(extra, number)}),
            TextoNoIdioma(mIdioma,
                          {"Guarde o número também no painel %1 (um texto vazio basta).",
                           "Guarde el número también en el panel %1 (basta un texto vacío).",
                           "Store the number on panel %1 as well (an empty text will do)."},
                          {firstPanel})};
}

CheckTexts::Words CheckTexts::TooWide(int excess, int panelColumns, unsigned char first) const
{
    const std::string columns =
        excess == 1
            ? TextoNoIdioma(mIdioma, {"1 coluna", "1 columna", "1 column"})
            : TextoNoIdioma(mIdioma, {"%1 colunas", "%1 columnas", "%1 columns"}, {N(excess)});
    return {TextoNoIdioma(mIdioma,
                          {"o texto passa %1 da borda direita do painel de %2 colunas, a partir "
                           "do caractere '%3', e não rola: o painel corta o que passa",
                           "el texto pasa %1 del borde derecho del panel de %2 columnas, a partir "
                           "del carácter '%3', y no se desplaza: el panel corta lo que sobra",
                           "the text runs %1 past the right edge of the %2-column panel, from "
                           "the character '%3' on, and does not scroll: the sign cuts it off"},
                          {columns, N(panelColumns), Character(first)}),
            TextoNoIdioma(mIdioma, {"Deixe o texto rolar, use uma fonte mais estreita ou encurte "
                                    "o texto.",
                                    "Haga que el texto se desplace, use una fuente más estrecha "
                                    "o acorte el texto.",
                                    "Let the text scroll, choose a narrower font or shorten the "
                                    "text."})};
}

CheckTexts::Words CheckTexts::TooTall(int excess, int panelRows, unsigned char first) const
{
    const std::string rows =
        excess == 1 ? TextoNoIdioma(mIdioma, {"1 linha", "1 fila", "1 row"})
                    : TextoNoIdioma(mIdioma, {"%1 linhas", "%1 filas", "%1 rows"}, {N(excess)});
    return {TextoNoIdioma(mIdioma,
                          {"o texto passa %1 da borda de baixo do painel de %2 linhas, a partir do "
                           "caractere '%3': o painel corta o que passa",
                           "el texto pasa %1 del borde inferior del panel de %2 filas, a partir "
                           "del carácter '%3': el panel corta lo que sobra",
                           "the text runs %1 past the bottom of the %2-row panel, from the "
                           "character '%3' on: the sign cuts it off"},
                          {rows, N(panelRows), Character(first)}),
            TextoNoIdioma(mIdioma, {"Use uma fonte mais baixa ou suba o texto.",
                                    "Use una fuente más baja o suba el texto.",
                                    "Choose a lower font or move the text up."})};
}

CheckTexts::Words CheckTexts::MissingGlyph(unsigned char character, const std::string& font) const
{
    const std::string name =
        font.empty() ? TextoNoIdioma(mIdioma, {"(nenhuma)", "(ninguna)", "(none)"}) : font;
    return {TextoNoIdioma(mIdioma,
                          {"o caractere '%1' não tem desenho na fonte %2: o painel não o mostra",
                           "el carácter '%1' no tiene dibujo en la fuente %2: el panel no lo "
                           "muestra",
                           "the character '%1' has no glyph in font %2: the sign does not show "
                           "it"},
                          {Character(character), name}),
            TextoNoIdioma(mIdioma, {"Desenhe o caractere na fonte (arquivo FONTES17.INI) ou "
                                    "digite o texto em outra fonte.",
                                    "Dibuje el carácter en la fuente (archivo FONTES17.INI) o "
                                    "escriba el texto en otra fuente.",
                                    "Draw the glyph in the font file FONTES17.INI, or type the "
                                    "text in another font."})};
}

CheckTexts::Words CheckTexts::ChangedGlyph(unsigned char character, const std::string& font) const
{
    return {TextoNoIdioma(mIdioma,
                          {"o caractere '%1' foi digitado antes de o desenho dele na fonte %2 "
                           "mudar: o painel mostra o desenho antigo",
                           "el carácter '%1' se escribió antes de que cambiara su dibujo en la "
                           "fuente %2: el panel muestra el dibujo anterior",
                           "the character '%1' was typed before its glyph in font %2 changed: "
                           "the sign shows the old glyph"},
                          {Character(character), font}),
            TextoNoIdioma(mIdioma, {"Digite o caractere de novo para que ele tome o desenho "
                                    "atual da fonte.",
                                    "Escriba el carácter de nuevo para que tome el dibujo actual "
                                    "de la fuente.",
                                    "Type the character again to take the font's glyph as it is "
                                    "now."})};
}

CheckTexts::Words CheckTexts::Blank(bool extra, int number, bool hasRow,
                                    const std::string& shownOn) const
{
    const TextosIdiomas missing = {
        "o %1 tem texto no painel %2, mas falta neste painel: aqui o painel fica apagado",
        "el %1 tiene texto en el panel %2, pero falta en este panel: aquí el panel queda apagado",
        "%1 shows text on panel %2 but has no row on this panel: this panel stays dark"};
    const TextosIdiomas empty = {
        "o %1 tem texto no painel %2, mas está vazio neste painel: aqui o painel fica apagado",
        "el %1 tiene texto en el panel %2, pero está vacío en este panel: aquí el panel queda "
        "apagado",
        "%1 shows text on panel %2 but is empty on this panel: this panel stays dark"};
    return {TextoNoIdioma(mIdioma, hasRow ? empty : missing, {Number(extra, number), shownOn}),
            TextoNoIdioma(mIdioma, {"Abra o número, digite o texto deste painel e salve-o.",
                                    "Abra el número, escriba el texto de este panel y guárdelo.",
                                    "Open the number, type this panel's text and store it."})};
}

CheckTexts::Words CheckTexts::SameFrontLabel(const std::string& label, bool extra,
                                             int firstNumber) const
{
    return {TextoNoIdioma(mIdioma,
                          {"o rótulo frontal \"%1\" é o mesmo do %2 (o arquivo guarda os 12 "
                           "primeiros caracteres): o motorista não os distingue no controlador",
                           "la etiqueta frontal \"%1\" es la misma del %2 (el archivo guarda los "
                           "12 primeros caracteres): el conductor no los distingue en el "
                           "controlador",
                           "the front label \"%1\" is also that of %2 (the file keeps the first "
                           "12 characters): the driver cannot tell them apart on the "
                           "controller"},
                          {label, Number(extra, firstNumber)}),
            TextoNoIdioma(mIdioma,
                          {"Mude o rótulo de um dos dois na lista de destinos, ou o texto do "
                           "painel frontal nos seus 12 primeiros caracteres. Num projeto feito "
                           "de um feed de transporte, o mapa de --map dá aos motoristas os "
                           "números, e um --layout pode mostrar outros textos.",
                           "Cambie la etiqueta de uno de los dos en la lista de destinos, o el "
                           "texto del panel frontal en sus 12 primeros caracteres. En un "
                           "proyecto hecho de un feed de transporte, el mapa de --map da a los "
                           "conductores los números, y un --layout puede mostrar otros textos.",
                           "Change the label of one of them in the destination list, or its "
                           "front text within the first 12 characters. In a project made from a "
                           "transit feed, the map of --map gives the drivers the numbers, and a "
                           "--layout can show other texts."})};
}

CheckTexts::Words CheckTexts::StillSlot(int slot) const
{
    return {TextoNoIdioma(mIdioma,
                          {"o rotativo %1 tem tempo de exposição 0: quando chega nele, o painel "
                           "não troca mais de texto",
                           "el rotativo %1 tiene tiempo de exposición 0: cuando llega a él, el "
                           "panel ya no cambia de texto",
                           "slot %1 has an exposure time of 0: once it shows, the panel never "
                           "changes text again"},
                          {N(slot)}),
            TextoNoIdioma(mIdioma, {"Dê ao rotativo um tempo de exposição de 1 segundo ou mais.",
                                    "Dé al rotativo un tiempo de exposición de 1 segundo o más.",
                                    "Give the slot an exposure time of 1 second or more."})};
}

CheckTexts::Words CheckTexts::Empty(bool extra, int number) const
{
    return {TextoNoIdioma(mIdioma,
                          {"o %1 está vazio em todos os painéis: o letreiro fica apagado",
                           "el %1 está vacío en todos los paneles: el letrero queda apagado",
                           "%1 is empty on every panel: the sign stays dark"},
                          {Number(extra, number)}),
            TextoNoIdioma(mIdioma, {"Digite o texto ou remova o número.",
                                    "Escriba el texto o elimine el número.",
                                    "Type its text or remove the number."})};
}

CheckTexts::Words CheckTexts::SlowScroll(int passMs, int columns, int stepMs, int longestMs) const
{
    return {TextoNoIdioma(mIdioma,
                          {"uma passagem do texto rolando leva %1 s no simulador (%2 colunas a "
                           "%3 ms cada), mais que %4 s",
                           "una pasada del texto en desplazamiento tarda %1 s en el simulador "
                           "(%2 columnas a %3 ms cada una), más de %4 s",
                           "one pass of the scrolling text takes %1 s in the simulator (%2 "
                           "columns at %3 ms each), more than %4 s"},
                          {N((passMs + 999) / 1000), N(columns), N(stepMs), N(longestMs / 1000)}),
            TextoNoIdioma(mIdioma, {"Encurte o texto.", "Acorte el texto.", "Shorten the text."})};
}

std::string CheckTexts::SlotList(const std::vector<int>& slots) const
{
    // Runs of three or more are written as a range.
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < slots.size();) {
        std::size_t j = i;
        while (j + 1 < slots.size() && slots[j + 1] == slots[j] + 1) {
            ++j;
        }
        if (j >= i + 2) {
            parts.push_back(std::to_string(slots[i]) + "\x96" + std::to_string(slots[j]));
        } else {
            for (std::size_t k = i; k <= j; ++k) {
                parts.push_back(std::to_string(slots[k]));
            }
        }
        i = j + 1;
    }
    std::string list;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            list += i + 1 == parts.size() ? TextoNoIdioma(mIdioma, {" e ", " y ", " and "})
                                          : std::string(", ");
        }
        list += parts[i];
    }
    return list;
}

CheckTexts::Words CheckTexts::SlotGap(const std::string& empty, const std::string& withText,
                                      int blankFrames) const
{
    return {TextoNoIdioma(mIdioma,
                          {"os rotativos %1 estão vazios enquanto %2 têm texto; o controlador "
                           "recebe %3 quadros apagados",
                           "los rotativos %1 están vacíos mientras %2 tienen texto; el "
                           "controlador recibe %3 cuadros apagados",
                           "slots %1 are empty while %2 hold text; the controller gets %3 blank "
                           "frames"},
                          {empty, withText, std::to_string(blankFrames)}),
            TextoNoIdioma(mIdioma, {"Abra o número e digite os rotativos a partir do primeiro, "
                                    "sem deixar rotativos vazios entre eles.",
                                    "Abra el número y escriba los rotativos desde el primero, sin "
                                    "dejar rotativos vacíos entre ellos.",
                                    "Open the number and type its texts from the first slot on, "
                                    "with no empty slot between them."})};
}

CheckTexts::Words CheckTexts::SmallLetters(const std::string& line, int fontRows, int partRows,
                                           const std::string& tallerFont, bool scrolls) const
{
    const TextosIdiomas still = {
        "a linha \"%1\" tem letras de %2 linhas numa parte do painel de %3 linhas, e a fonte "
        "%4 a mostraria inteira sem rolar: de longe ela se lê mal",
        "la línea \"%1\" tiene letras de %2 filas en una parte del panel de %3 filas, y la "
        "fuente %4 la mostraría entera sin desplazarse: de lejos se lee mal",
        "the line \"%1\" has %2-row letters in a %3-row part of the panel, and the font %4 "
        "would show all of it without scrolling: it is hard to read from afar"};
    const TextosIdiomas moving = {
        "a linha \"%1\" rola em letras de %2 linhas numa parte do painel de %3 linhas, e a "
        "fonte %4 tem todos os seus caracteres: de longe ela se lê mal",
        "la línea \"%1\" se desplaza en letras de %2 filas en una parte del panel de %3 filas, "
        "y la fuente %4 tiene todos sus caracteres: de lejos se lee mal",
        "the line \"%1\" scrolls in %2-row letters in a %3-row part of the panel, and the font "
        "%4 has all its characters: it is hard to read from afar"};
    return {TextoNoIdioma(mIdioma, scrolls ? moving : still,
                          {line, N(fontRows), N(partRows), tallerFont}),
            TextoNoIdioma(mIdioma, {"Digite a linha na fonte mais alta.",
                                    "Escriba la línea en la fuente más alta.",
                                    "Type the line in the taller font."})};
}
