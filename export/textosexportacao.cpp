/*
 * Builds the export's messages as UserText: a message key plus its arguments. Helpers in the
 * unnamed namespace turn a field or a record's location into text of its own, which then nests
 * inside the public messages. This way a message can name the place and the field that failed.
 */
#include "textosexportacao.h"

#include <algorithm>

#include "panelposition.h"

using platform::Cp1252Text;
using platform::UserText;

namespace textosexportacao {
namespace {

const char* ChaveDoCampo(Campo campo)
{
    // Campo::Deslocamento, and any value the switch does not list, fall through to the key after
    // it.
    switch (campo) {
    case Campo::NroColunas:
        return "EXPORTACAO_CAMPO_NRO_COLUNAS";
    case Campo::NroLinhas:
        return "EXPORTACAO_CAMPO_NRO_LINHAS";
    case Campo::TempoExposicao:
        return "EXPORTACAO_CAMPO_TEMPO_EXPOSICAO";
    case Campo::TamanhoDados:
        return "EXPORTACAO_CAMPO_TAMANHO_DADOS";
    case Campo::PosXInicial:
        return "EXPORTACAO_CAMPO_POSX_INICIAL";
    case Campo::PosYInicial:
        return "EXPORTACAO_CAMPO_POSY_INICIAL";
    case Campo::PosXFinal:
        return "EXPORTACAO_CAMPO_POSX_FINAL";
    case Campo::PosYFinal:
        return "EXPORTACAO_CAMPO_POSY_FINAL";
    case Campo::HorarioBase:
        return "EXPORTACAO_CAMPO_HORARIO_BASE";
    case Campo::HorarioTopo:
        return "EXPORTACAO_CAMPO_HORARIO_TOPO";
    case Campo::IndiceFonte:
        return "EXPORTACAO_CAMPO_INDICE_FONTE";
    case Campo::LarguraDigitos:
        return "EXPORTACAO_CAMPO_LARGURA_DIGITOS";
    case Campo::Numero:
        return "EXPORTACAO_CAMPO_NUMERO";
    case Campo::Deslocamento:
        break;
    }
    return "EXPORTACAO_CAMPO_DESLOCAMENTO";
}

UserText Onde(int endereco, Registro registro, int numero)
{
    // Registro::Nenhum names only the address. A font is named by its number alone, since font
    // tables have no address.
    switch (registro) {
    case Registro::Destino:
        return UserText("EXPORTACAO_ONDE_DESTINO", {endereco, numero});
    case Registro::Extra:
        return UserText("EXPORTACAO_ONDE_EXTRA", {endereco, numero});
    case Registro::Fonte:
        return UserText("EXPORTACAO_ONDE_FONTE", {numero});
    case Registro::Nenhum:
        break;
    }
    return UserText("EXPORTACAO_ONDE_ENDERECO", {endereco});
}

} // namespace

UserText NaoGravado(const UserText& motivo)
{
    return UserText("EXPORTACAO_NAO_GRAVADO", {motivo});
}

UserText ValorNaoCabe(int endereco, Registro registro, int numero, Campo campo, long long valor,
                      long long minimo, long long maximo)
{
    // Takes the place, the field's name, then the value and its range. For example, a value of 300
    // with a range of 0..255 passes 300, 0 and 255.
    return UserText(
        "EXPORTACAO_VALOR_NAO_CABE",
        {Onde(endereco, registro, numero), UserText(ChaveDoCampo(campo)), valor, minimo, maximo});
}

UserText HorarioSemFonte(int endereco, int extra)
{
    return UserText("EXPORTACAO_HORARIO_SEM_FONTE", {Onde(endereco, Registro::Extra, extra)});
}

UserText PainelSemDestino(int endereco)
{
    std::string posicao;
    // The loop does not stop at a match. An address found in several positions is named by the
    // last one in AllPanelPositions order, and an address in none leaves the position empty.
    for (PanelPosition p : store::AllPanelPositions()) {
        const auto enderecos = store::PanelAddresses(p);
        if (std::find(enderecos.begin(), enderecos.end(), endereco) != enderecos.end()) {
            posicao = std::string(store::PanelCode(p));
        }
    }
    return UserText("EXPORTACAO_PAINEL_SEM_DESTINO", {Cp1252Text(posicao), endereco});
}

UserText SemDestinos(const std::vector<std::string>& colunasAusentes)
{
    // With no columns to name, a shorter message without a list is used.
    if (colunasAusentes.empty()) {
        return UserText("EXPORTACAO_SEM_DESTINOS");
    }
    std::string colunas;
    for (const auto& coluna : colunasAusentes) {
        // Names are joined with ", ", so {"A", "B"} gives "A, B".
        colunas += (colunas.empty() ? "" : ", ") + coluna;
    }
    return UserText("EXPORTACAO_SEM_DESTINOS_COLUNAS", {Cp1252Text(colunas)});
}

UserText FonteSemCaractere(const std::string& fonte, char caractere)
{
    // The character is passed as a one-character text so the message can show it.
    return UserText("EXPORTACAO_FONTE_SEM_CARACTERE",
                    {Cp1252Text(fonte), Cp1252Text(std::string(1, caractere))});
}

UserText DigitoLargo(const std::string& fonte, char caractere, int colunas, int largura)
{
    return UserText("EXPORTACAO_DIGITO_LARGO",
                    {Cp1252Text(fonte), Cp1252Text(std::string(1, caractere)), colunas, largura});
}

} // namespace textosexportacao
