#pragma once

#include <string>
#include <vector>

// The texts the controller-file writer shows, in the current language (the
// missing name and the overwrite question are the fixed texts of textosfixos.h).
// They are fixed here rather than read from the language file, so a user's
// edit of that file cannot hide why an export failed. Each function but
// NaoGravado gives the reason alone, which the check of a project shows as
// it is and the export puts into NaoGravado.
namespace textosexportacao {

enum class Registro { Nenhum, Destino, Extra, Fonte };

enum class Campo {
    NroColunas,
    NroLinhas,
    TempoExposicao,
    TamanhoDados,
    PosXInicial,
    PosYInicial,
    PosXFinal,
    PosYFinal,
    HorarioBase,
    HorarioTopo,
    IndiceFonte,
    LarguraDigitos,
    Numero,
    Deslocamento,
};

// "The file was not written: <motivo>."
std::string NaoGravado(const std::string& motivo);

// A value the file cannot hold in its field; `minimo` and `maximo` are in
// the terms of `valor` (a column counted from 1 takes 1 to 256).
std::string ValorNaoCabe(int endereco, Registro registro, int numero, Campo campo, long long valor,
                         long long minimo, long long maximo);
std::string HorarioSemFonte(int endereco, int extra);
// A panel with extras and no destination: the file takes a panel's size
// from its destinations, so the panel would have none.
std::string PainelSemDestino(int endereco);
// No destination of the project would reach the file; `colunasAusentes`
// are the columns the project file lacks, which may be why.
std::string SemDestinos(const std::vector<std::string>& colunasAusentes);
std::string FonteSemCaractere(const std::string& fonte, char caractere);
std::string DigitoLargo(const std::string& fonte, char caractere, int colunas, int largura);

} // namespace textosexportacao
