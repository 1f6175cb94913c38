#pragma once

// Panels of one number as the destination table gives them, with chosen
// LEDs lit in each slot.
#include <utility>
#include <vector>

#include "flexled.h"
#include "gravacaopainel.h"
#include "signpicture.h"

namespace signfixture {

struct Led {
    int row;
    int column;
};

struct Slot {
    std::vector<Led> lit;
    int seconds = 2;
};

inline store::PainelGravado MakePanel(int painel, int rows, int columns,
                                      const std::vector<Slot>& slotsLit, bool scrolls = false,
                                      int division = 0)
{
    store::PainelGravado p;
    p.painel = painel;
    p.linhas = rows;
    p.colunas = columns;
    p.rolagem = scrolls;
    p.divisao = division;
    p.corPadrao = kCorVermelha;
    p.corDivisao = kCorVerde;
    for (std::size_t s = 0; s < slotsLit.size(); ++s) {
        if (slotsLit[s].lit.empty()) {
            continue;
        }
        TFlexLed m;
        m.SetNroLinhas(rows);
        m.SetNroColunas(columns);
        m.SetRolagem(scrolls ? tsEsquerda : tsNenhum);
        for (const Led& led : slotsLit[s].lit) {
            m.Led(led.row, led.column, true)->SetAcesa(true);
        }
        // A scrolling text is stored up to its last made column.
        m.Led(1, std::max(columns, m.UltimaColunaAcesa()) + 1, true);
        store::SlotGravado& slot = p.rotativos[s];
        slot.vazio = false;
        slot.tempo = slotsLit[s].seconds;
        slot.conteudo = m.GerarConteudo(rows, columns);
    }
    return p;
}

inline SignPictureOptions Options(int ledSize, bool smooth = true)
{
    SignPictureOptions options;
    options.ledSize = ledSize;
    options.smoothText = smooth;
    options.caption = [](int panel) { return QStringLiteral("Painel %1").arg(panel); };
    return options;
}

// The pixel at the centre of a LED of panel `panel`.
inline QPoint LedCentre(const SignPicture& picture, std::size_t panel, int row, int column,
                        int ledSize)
{
    const QRect area = picture.MatrixArea(panel);
    return area.topLeft()
           + QPoint((column - 1) * ledSize + ledSize / 2, (row - 1) * ledSize + ledSize / 2);
}

} // namespace signfixture
