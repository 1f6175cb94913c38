#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "destinationfields.h"

class TDtm_Destino;

namespace store {

// One rotating slot of a panel as the editor keeps it.
struct SlotGravado {
    bool vazio = true;
    int tempo = 2;   // exposure time in seconds
    int sentido = 0; // direction code
    std::string rotulo;
    std::string conteudo; // content stream
    int fonteHorario = 0; // departure-time font code, 0 without such a field
    // The departure-time field: first column, last column, first row, last row.
    std::array<int, 4> areaHorario{};
};

// One panel of a destination or extra message as the editor holds it; the
// designer fills it from a matrix and its slot records, the route-list import
// from the matrices it types.
struct PainelGravado {
    int painel = 1; // the position's panel number
    int tipoOnibus = 8;
    bool extra = false;
    int linhas = 0;
    int colunas = 0;
    int ultimaColunaAcesa = 0;
    std::int32_t corFundo = 0;
    std::int32_t corPadrao = 0;
    std::int32_t corDivisao = 0;
    int divisao = 0; // column division, 0 for none
    bool rolagem = false;
    // The matrix's own departure-time box, in the same order as a slot's.
    std::array<int, 4> areaHorario{};
    std::array<SlotGravado, kSlotCount> rotativos{};
};

// Stores the panel into the row of (its kind, its panel number, `numero`),
// made when there is none. The table must be open and show the panel's kind.
// Posts the row.
void GravarPainel(TDtm_Destino& dados, const PainelGravado& painel, int numero);

// Whether storing either would keep the same work: the slots, each one's
// time, direction and content, and, when some slot holds something, the
// panel's size, colours, division and scrolling. What follows from the
// content (labels, departure-time field, message length) is not compared.
bool GravamOMesmo(const PainelGravado& a, const PainelGravado& b);

// Writes the panel's fields into the row being edited or inserted.
void EscreverCamposPainel(TDtm_Destino& dados, const PainelGravado& painel);

// Reads the row of (the shown kind, `painel`, `numero`) into `lido`: panel,
// size, colours, division, scrolling and the slots whose content is stored.
// False, with `lido` untouched, when there is no such row.
bool LerPainel(TDtm_Destino& dados, int painel, int numero, PainelGravado& lido);

// Every panel of number `numero` of the shown kind, in position order.
std::vector<PainelGravado> LerPaineis(TDtm_Destino& dados, int numero);

} // namespace store
