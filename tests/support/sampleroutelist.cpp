#include "sampleroutelist.h"

#include <string>
#include <utility>
#include <vector>

namespace sampleroutes {
namespace {

// Destinations short enough for the part of the front panel right of its
// division in the 13-row font, with the accents that font draws.
const std::vector<std::string> kFrontNames = {
    "CENTRO",    "JD. AMÉRICA", "VILA NOVA",  "BOA VISTA",  "ESTAÇÃO",    "RODOVIÁRIA",
    "AEROPORTO", "SÃO JOSÉ",    "CONCEIÇÃO",  "SHOPPING",   "HOSPITAL",   "ALVORADA",
    "IPIRANGA",  "GUANABARA",   "VITÓRIA",    "ESPERANÇA",  "BELA VISTA", "CAMPO BELO",
    "SÃO PEDRO", "PORTO NOVO",  "JOÃO PAULO", "MORUMBI",    "BONSUCESSO", "SANTA RITA",
    "CAÇAPAVA",  "ITAPEVA",     "LAGOA SECA", "MONTE ALTO", "PARQUE SUL", "BOM RETIRO",
};

const std::vector<std::string> kVias = {"VIA CENTRO", "VIA BR-101", "VIA ORLA", "VIA PONTE",
                                        "VIA SHOP",   "VIA RETA",   "DIRETO"};

// Streets and landmarks of the side panel's itinerary, in the 8-row font.
const std::vector<std::string> kStreets = {
    "AV. SÃO JOÃO",      "R. DA CONCEIÇÃO",      "AV. BRASÍLIA",      "PRAÇA DA ESTAÇÃO",
    "HOSPITAL SÃO JOSÉ", "AV. ATLÂNTICA",        "R. JOSÉ BONIFÁCIO", "AV. PRESIDENTE VARGAS",
    "PONTE DA AMIZADE",  "LARGO DO ROSÁRIO",     "UNIVERSIDADE",      "PARQUE DAS ÁGUAS",
    "AV. INDEPENDÊNCIA", "CEMITÉRIO DA SAUDADE", "ESTÁDIO MUNICIPAL", "MERCADO CENTRAL",
    "R. DOM PEDRO II",   "AV. DOS ESTADOS",      "TERMINAL NORTE",    "COLÉGIO ESTADUAL",
};

// Extra messages: the front's text and the side's, the last with the
// departure time.
const std::vector<std::pair<std::string, std::string>> kExtras = {
    {"RECOLHE", "RECOLHE"},   {"ESCOLAR", "ESCOLAR"},   {"FRETADO", "FRETADO"},
    {"EXPRESSO", "EXPRESSO"}, {"EM TESTE", "EM TESTE"}, {"PARTIDA {Time}", "SAI {Time}"}};

const std::string& Pick(const std::vector<std::string>& list, long index)
{
    return list[static_cast<std::size_t>(index % static_cast<long>(list.size()))];
}

// The route number in the 16-row font, then the cursor moved past the
// division at column 34, then the destination in the 13-row font.
std::string FrontKeys(const std::string& code, const std::string& text)
{
    std::string keys = "{Font:13}" + code;
    for (int column = 1 + 8 * static_cast<int>(code.size()); column < 35; ++column) {
        keys += "{Right}";
    }
    return keys + "{Font:10}" + text;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

std::string RouteListCsv(int destinations, int extras)
{
    std::string csv = "kind,number,position,rows,cols,slot,time,font,division,scroll,text\n";
    for (long n = 1; n <= destinations; ++n) {
        const std::string number = std::to_string(n);
        const std::string code = std::to_string(100 + (n * 37) % 9000);
        const std::string& name = Pick(kFrontNames, n * 7);
        csv += "D," + number + ",F,16,128,1,3,13,34,0," + Quoted(FrontKeys(code, name)) + "\n";
        if (n % 4 == 0) {
            csv += "D," + number + ",F,16,128,2,2,13,34,0,"
                   + Quoted(FrontKeys(code, Pick(kVias, n / 4))) + "\n";
        }
        const std::string& from = Pick(kStreets, n * 5 + 1);
        const std::string& to = Pick(kStreets, n * 5 + 2 + n % 13);
        csv += "D," + number + ",L,8,80,1,2,7,0,1,"
               + Quoted(code + " " + name + " - VIA " + from + " - " + to) + "\n";
    }
    for (long n = 1; n <= extras; ++n) {
        const std::string number = std::to_string(n);
        const auto& [front, side] = kExtras[static_cast<std::size_t>(n - 1) % kExtras.size()];
        csv += "E," + number + ",F,16,128,1,5,10,0,0," + front + "{AlignCenter}\n";
        csv += "E," + number + ",L,8,80,1,5,7,0,0," + side + "{AlignCenter}\n";
    }
    return csv;
}

} // namespace sampleroutes
