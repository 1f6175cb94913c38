#include "mensagem.h"

namespace {

TMensagem::Hospedeiro*& HospedeiroInstalado()
{
    static TMensagem::Hospedeiro* hospedeiro = nullptr;
    return hospedeiro;
}

bool Contem(unsigned botoes, int bit)
{
    return bit >= 0 && bit < TMensagem::kQuantidadeBotoes && (botoes & (1u << bit)) != 0;
}

constexpr int kBitSim = 0;
constexpr int kBitNao = 1;
constexpr int kBitOk = 2;
constexpr int kBitCancelar = 3;

}  // namespace

void TMensagem::DefinirHospedeiro(Hospedeiro* hospedeiro)
{
    HospedeiroInstalado() = hospedeiro;
}

TMensagem::Hospedeiro* TMensagem::HospedeiroAtual() noexcept
{
    return HospedeiroInstalado();
}

TMensagem::HospedeiroNoEscopo::HospedeiroNoEscopo(Hospedeiro& hospedeiro)
    : mAnterior(HospedeiroInstalado())
{
    HospedeiroInstalado() = &hospedeiro;
}

TMensagem::HospedeiroNoEscopo::~HospedeiroNoEscopo()
{
    HospedeiroInstalado() = mAnterior;
}

int TMensagem::Dialogo(const std::string& texto, int tipo, unsigned botoes, int contextoAjuda,
                       int resultadoPadrao, bool localizar)
{
    Hospedeiro* hospedeiro = HospedeiroInstalado();
    if (!hospedeiro) {
        return kResultadoCancelar;
    }
    return hospedeiro->Dialogo(texto, tipo, botoes, contextoAjuda, resultadoPadrao, localizar);
}

void TMensagem::Mostrar(const std::string& texto, int tipo)
{
    MostrarBotoes(texto, tipo, kOk);
}

void TMensagem::Informar(const std::string& texto)
{
    Dialogo(texto, kInformacao, kOk, 0, kResultadoNenhum, true);
}

int TMensagem::Perguntar(const std::string& texto, int tipo, unsigned botoes, int resultadoPadrao)
{
    return Dialogo(texto, tipo, botoes, 0, resultadoPadrao, true);
}

int TMensagem::MostrarBotoes(const std::string& texto, int tipo, unsigned botoes)
{
    return Dialogo(texto, tipo, botoes, 0, kResultadoNenhum, true);
}

std::string TMensagem::TituloAplicacao()
{
    return "Paineis Eletr\xF4nicos Orvane";
}

std::string TMensagem::SufixoTitulo(int tipo)
{
    switch (tipo) {
    case kAviso:
        return " ( Aviso )";
    case kErro:
        return " ( Erro )";
    case kInformacao:
        return " ( Informa\xE7\xE3o )";
    case kConfirmacao:
        return " ( Confirma\xE7\xE3o )";
    default:
        return {};
    }
}

std::string TMensagem::Titulo(int tipo, bool localizar)
{
    return TituloAplicacao() + (localizar ? SufixoTitulo(tipo) : std::string());
}

std::string TMensagem::LegendaLocalizada(int bit)
{
    switch (bit) {
    case 0:
        return "&Sim";
    case 1:
        return "&N\xE3o";
    case 3:
        return "&Cancelar";
    case 4:
        return "&Abortar";
    case 5:
        return "&Repetir";
    case 6:
        return "&Ignorar";
    case 7:
        return "&Todos";
    case 10:
        return "A&juda";
    default:
        return {};
    }
}

int TMensagem::ResultadoDoBotao(int bit)
{
    static constexpr int kResultados[kQuantidadeBotoes] = {
        kResultadoSim,          kResultadoNao,          kResultadoOk,      kResultadoCancelar,
        kResultadoAbortar,      kResultadoRepetir,      kResultadoIgnorar, kResultadoTodos,
        kResultadoNaoParaTodos, kResultadoSimParaTodos, kResultadoNenhum,
    };
    return bit >= 0 && bit < kQuantidadeBotoes ? kResultados[bit] : kResultadoNenhum;
}

int TMensagem::BotaoEnter(unsigned botoes)
{
    if (Contem(botoes, kBitOk)) {
        return kBitOk;
    }
    if (Contem(botoes, kBitSim)) {
        return kBitSim;
    }
    for (int bit = 0; bit < kQuantidadeBotoes; ++bit) {
        if (Contem(botoes, bit)) {
            return bit;
        }
    }
    return -1;
}

int TMensagem::BotaoEscape(unsigned botoes)
{
    for (int bit : {kBitCancelar, kBitNao, kBitOk}) {
        if (Contem(botoes, bit)) {
            return bit;
        }
    }
    return -1;
}

int TMensagem::BotaoFocado(unsigned botoes, int resultadoPadrao)
{
    if (resultadoPadrao != kResultadoNenhum) {
        for (int bit = 0; bit < kQuantidadeBotoes; ++bit) {
            if (Contem(botoes, bit) && ResultadoDoBotao(bit) == resultadoPadrao) {
                return bit;
            }
        }
    }
    return BotaoEnter(botoes);
}
