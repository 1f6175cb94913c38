#pragma once

#include <string>
#include <vector>

#include "usertext.h"

// What the controller-file writer says when it refuses a project, as keys of
// the language texts (EXPORTACAO_...) with their arguments (the missing name
// and the overwrite question are the fixed texts of textosfixos.h). Each
// function but NaoGravado gives the reason alone, which the check of a
// project shows as it is and the export puts into NaoGravado.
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
platform::UserText NaoGravado(const platform::UserText& motivo);

// A value the file cannot hold in its field; `minimo` and `maximo` are in
// the terms of `valor` (a column counted from 1 takes 1 to 256).
platform::UserText ValorNaoCabe(int endereco, Registro registro, int numero, Campo campo,
                                long long valor, long long minimo, long long maximo);
platform::UserText HorarioSemFonte(int endereco, int extra);
// A panel with extras and no destination: the file takes a panel's size
// from its destinations, so the panel would have none.
platform::UserText PainelSemDestino(int endereco);
// No destination of the project would reach the file; `colunasAusentes`
// are the columns the project file lacks, which may be why.
platform::UserText SemDestinos(const std::vector<std::string>& colunasAusentes);
platform::UserText FonteSemCaractere(const std::string& fonte, char caractere);
platform::UserText DigitoLargo(const std::string& fonte, char caractere, int colunas, int largura);

} // namespace textosexportacao
