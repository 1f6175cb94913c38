#include "textosexportacao.h"

#include <algorithm>
#include <initializer_list>

#include "idiomas.h"
#include "panelposition.h"
#include "textoidioma.h"

namespace textosexportacao {
namespace {

using Textos = TextosIdiomas;

// The text of the current language with %1, %2, ... replaced.
std::string Montar(const Textos& textos, std::initializer_list<std::string> argumentos = {})
{
    return TextoNoIdioma(TIdiomas::IdiomaAtual(), textos, argumentos);
}

Textos NomeDoCampo(Campo campo)
{
    switch (campo) {
    case Campo::NroColunas:
        return {"número de colunas", "número de columnas", "number of columns"};
    case Campo::NroLinhas:
        return {"número de linhas", "número de filas", "number of rows"};
    case Campo::TempoExposicao:
        return {"tempo de exposição", "tiempo de exposición", "exposure time"};
    case Campo::TamanhoDados:
        return {"tamanho dos dados em bytes", "tamaño de los datos en bytes", "data size in bytes"};
    case Campo::PosXInicial:
        return {"coluna inicial", "columna inicial", "first column"};
    case Campo::PosYInicial:
        return {"linha inicial", "fila inicial", "first row"};
    case Campo::PosXFinal:
        return {"coluna final", "columna final", "last column"};
    case Campo::PosYFinal:
        return {"linha final", "fila final", "last row"};
    case Campo::HorarioBase:
        return {"linha de baixo do horário, contada de baixo",
                "fila inferior del horario, contada desde abajo",
                "bottom row of the departure time, counted from the bottom"};
    case Campo::HorarioTopo:
        return {"linha de cima do horário, contada de baixo",
                "fila superior del horario, contada desde abajo",
                "top row of the departure time, counted from the bottom"};
    case Campo::IndiceFonte:
        return {"índice da fonte do horário", "índice de la fuente del horario",
                "departure-time font index"};
    case Campo::LarguraDigitos:
        return {"largura dos dígitos", "ancho de los dígitos", "digit width"};
    case Campo::Numero:
        return {"número", "número", "number"};
    case Campo::Deslocamento:
        return {"posição no arquivo", "posición en el archivo", "file offset"};
    }
    return {"", "", ""};
}

std::string Onde(int endereco, Registro registro, int numero)
{
    const std::string e = std::to_string(endereco);
    const std::string n = std::to_string(numero);
    switch (registro) {
    case Registro::Destino:
        return Montar(
            {"endereço %1, destino %2", "dirección %1, destino %2", "address %1, destination %2"},
            {e, n});
    case Registro::Extra:
        return Montar({"endereço %1, extra %2", "dirección %1, extra %2", "address %1, extra %2"},
                      {e, n});
    case Registro::Fonte:
        return Montar({"tabela da fonte %1", "tabla de la fuente %1", "font table %1"}, {n});
    case Registro::Nenhum:
        break;
    }
    return Montar({"endereço %1", "dirección %1", "address %1"}, {e});
}

} // namespace

std::string NaoGravado(const std::string& motivo)
{
    return Montar({"ATENÇÃO: O arquivo não foi gravado: %1.",
                   "ADVERTENCIA: El archivo no fue grabado: %1.",
                   "WARNING: The file was not written: %1."},
                  {motivo});
}

std::string ValorNaoCabe(int endereco, Registro registro, int numero, Campo campo, long long valor,
                         long long minimo, long long maximo)
{
    return Montar({"%1, %2 = %3 não cabe no arquivo do painel (aceita de %4 a %5)",
                   "%1, %2 = %3 no cabe en el archivo del panel (acepta de %4 a %5)",
                   "%1, %2 = %3 does not fit the controller file (it takes %4 to %5)"},
                  {Onde(endereco, registro, numero), Montar(NomeDoCampo(campo)),
                   std::to_string(valor), std::to_string(minimo), std::to_string(maximo)});
}

std::string HorarioSemFonte(int endereco, int extra)
{
    return Montar({"%1 tem um campo de horário sem fonte",
                   "%1 tiene un campo de horario sin fuente",
                   "%1 has a departure-time field without a font"},
                  {Onde(endereco, Registro::Extra, extra)});
}

std::string PainelSemDestino(int endereco)
{
    std::string posicao;
    for (PanelPosition p : store::AllPanelPositions()) {
        const auto enderecos = store::PanelAddresses(p);
        if (std::find(enderecos.begin(), enderecos.end(), endereco) != enderecos.end()) {
            posicao = std::string(store::PanelCode(p));
        }
    }
    return Montar(
        {"o painel %1 (endereço %2) tem extras mas nenhum destino; o tamanho de um painel no "
         "arquivo vem dos seus destinos",
         "el panel %1 (dirección %2) tiene extras pero ningún destino; el tamaño de un panel en "
         "el archivo viene de sus destinos",
         "panel %1 (address %2) has extras but no destination; the file takes a panel's size "
         "from its destinations"},
        {posicao, std::to_string(endereco)});
}

std::string SemDestinos(const std::vector<std::string>& colunasAusentes)
{
    std::string motivo;
    if (!colunasAusentes.empty()) {
        std::string colunas;
        for (const auto& coluna : colunasAusentes) {
            colunas += (colunas.empty() ? "" : ", ") + coluna;
        }
        motivo = Montar({"; faltam ao arquivo do projeto as colunas: %1",
                         "; al archivo del proyecto le faltan las columnas: %1",
                         "; the project file lacks the columns %1"},
                        {colunas});
    }
    return Montar({"nenhum destino do projeto tem painel e número para ir ao arquivo%1",
                   "ningún destino del proyecto tiene panel y número para ir al archivo%1",
                   "no destination of the project has a panel and a number to go in the file%1"},
                  {motivo});
}

std::string FonteSemCaractere(const std::string& fonte, char caractere)
{
    return Montar({"a fonte %1 não tem o caractere '%2', necessário para o horário",
                   "la fuente %1 no tiene el carácter '%2', necesario para el horario",
                   "font %1 has no glyph for '%2', which the departure time needs"},
                  {fonte, std::string(1, caractere)});
}

std::string DigitoLargo(const std::string& fonte, char caractere, int colunas, int largura)
{
    return Montar(
        {"na fonte %1 o caractere '%2' tem %3 colunas, mais que as %4 do '0'",
         "en la fuente %1 el carácter '%2' tiene %3 columnas, más que las %4 del '0'",
         "in font %1 the glyph of '%2' has %3 columns, more than the %4 of '0'"},
        {fonte, std::string(1, caractere), std::to_string(colunas), std::to_string(largura)});
}

} // namespace textosexportacao
