#include "glifoshorario.h"

#include "flexled.h"
#include "textosexportacao.h"

namespace {

// The glyph of a departure-time character, its complete columns only:
// a loose tail would shift every column after it. False when it is missing.
bool GlifoHorario(TTipoFonte fonte, char caractere, int altura, std::string& glifo)
{
    if (!TFlexLed::LerGlifo(fonte, static_cast<unsigned char>(caractere), glifo)) {
        return false;
    }
    const int colunas = TFlexLed::ColunasGlifo(glifo, altura);
    glifo.resize(static_cast<std::size_t>(colunas) * static_cast<std::size_t>(altura));
    return true;
}

} // namespace

GlifosHorario GlifosHorario::Ler(TTipoFonte fonte)
{
    TFlexLed::GravarFontesPadrao();
    GlifosHorario horario;
    std::string nome;
    TFlexLed::AlturaFonte(fonte, horario.altura);
    TFlexLed::NomeFonte(fonte, nome);
    const std::size_t h = static_cast<std::size_t>(horario.altura);
    auto ler = [&](char caractere, std::string& glifo) {
        if (GlifoHorario(fonte, caractere, horario.altura, glifo)) {
            return true;
        }
        horario.problema = textosexportacao::FonteSemCaractere(nome, caractere);
        return false;
    };

    std::string zero;
    if (!ler('0', zero)) {
        return horario;
    }
    TFlexLed::CentralizarGlifo(fonte, zero, true, horario.glifos, horario.largura);
    for (char digito = '1'; digito <= '9'; ++digito) {
        std::string glifo;
        if (!ler(digito, glifo)) {
            return horario;
        }
        std::string centrado;
        int colunas = 0;
        TFlexLed::CentralizarGlifo(fonte, glifo, true, centrado, colunas);
        // Every digit must fill exactly the width of '0', or the
        // controller would cut the next digit into it.
        if (colunas > horario.largura) {
            horario.problema =
                textosexportacao::DigitoLargo(nome, digito, colunas, horario.largura);
            return horario;
        }
        horario.glifos += std::string(static_cast<std::size_t>(horario.largura - colunas) * h, '0');
        horario.glifos += centrado;
    }
    std::string doisPontos;
    if (!ler(':', doisPontos)) {
        return horario;
    }
    horario.glifos += doisPontos;
    horario.colunas = 10LL * horario.largura + TFlexLed::ColunasGlifo(doisPontos, horario.altura);
    return horario;
}
