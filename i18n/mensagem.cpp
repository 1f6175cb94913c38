/*
 * Routes every message-box request through one installed host, held as a single pointer behind
 * HospedeiroInstalado, so the core never depends on a toolkit. Informar, Perguntar, Mostrar and
 * MostrarBotoes all funnel into Dialogo with help context 0 and localizing on; they differ only in
 * kind, buttons and default result. The other static helpers give every host the same rules:
 * titles and captions from the language texts, the result code of each button bit, and which
 * button Enter, Escape and the first focus pick. HospedeiroNoEscopo saves and restores that
 * pointer, so scopes must end in the reverse order they began.
 */
#include "mensagem.h"

#include "textos.h"

namespace {

// A function-local static pointer, constant-initialized to nullptr, so it reads as "no host" even
// when asked before main or from another file's static initializers.
TMensagem::Hospedeiro*& HospedeiroInstalado()
{
    static TMensagem::Hospedeiro* hospedeiro = nullptr;
    return hospedeiro;
}

// True only for a bit in 0..10 that is set in botoes; the range test comes first so the shift
// never uses a negative or oversized count, e.g. Contem(kOk, 2) is true and Contem(kOk, 40) is
// false without shifting.
bool Contem(unsigned botoes, int bit)
{
    return bit >= 0 && bit < TMensagem::kQuantidadeBotoes && (botoes & (1u << bit)) != 0;
}

// Bit positions of kSim, kNao, kOk and kCancelar, used where the helpers need an index rather than
// a mask.
constexpr int kBitSim = 0;
constexpr int kBitNao = 1;
constexpr int kBitOk = 2;
constexpr int kBitCancelar = 3;

} // namespace

void TMensagem::DefinirHospedeiro(Hospedeiro* hospedeiro)
{
    HospedeiroInstalado() = hospedeiro;
}

TMensagem::Hospedeiro* TMensagem::HospedeiroAtual() noexcept
{
    return HospedeiroInstalado();
}

// The previous host is read before the new one is installed, so the destructor puts back exactly
// what was there, nullptr included.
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

// The pressed button is discarded: a plain message only needs to be shown.
void TMensagem::Mostrar(const std::string& texto, int tipo)
{
    MostrarBotoes(texto, tipo, kOk);
}

// Fixed to the information kind with a lone OK button and no default result.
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
    static constexpr const char* kChaves[] = {"CAIXA_TITULO_AVISO", "CAIXA_TITULO_ERRO",
                                              "CAIXA_TITULO_INFORMACAO",
                                              "CAIXA_TITULO_CONFIRMACAO"};
    // Kinds outside 0..3, such as kPersonalizada (4), get no suffix and never index the four keys;
    // tipo 1 looks up "CAIXA_TITULO_ERRO" and yields " ( " + that text + " )".
    if (tipo < 0 || tipo > kConfirmacao) {
        return {};
    }
    return " ( " + Texto(kChaves[tipo]) + " )";
}

std::string TMensagem::Titulo(int tipo, bool localizar)
{
    return TituloAplicacao() + (localizar ? SufixoTitulo(tipo) : std::string());
}

std::string TMensagem::LegendaLocalizada(int bit)
{
    // OK, No to all and Yes to all keep the toolkit's captions.
    static constexpr const char* kChaves[kQuantidadeBotoes] = {
        "CAIXA_BOTAO_SIM",
        "CAIXA_BOTAO_NAO",
        "",
        "CAIXA_BOTAO_CANCELAR",
        "CAIXA_BOTAO_ABORTAR",
        "CAIXA_BOTAO_REPETIR",
        "CAIXA_BOTAO_IGNORAR",
        "CAIXA_BOTAO_TODOS",
        "",
        "",
        "CAIXA_BOTAO_AJUDA",
    };
    // An empty key marks a button whose toolkit caption stays (bits 2, 8 and 9), so no lookup is
    // made for it; any bit outside 0..10 gives an empty caption as well.
    if (bit < 0 || bit >= kQuantidadeBotoes || *kChaves[bit] == '\0') {
        return {};
    }
    return Texto(kChaves[bit]);
}

int TMensagem::ResultadoDoBotao(int bit)
{
    // Indexed by button bit in the header's order, so entry 3 (Cancel) is code 2 and the last
    // entry (Help) is 0.
    static constexpr int kResultados[kQuantidadeBotoes] = {
        kResultadoSim,          kResultadoNao,          kResultadoOk,      kResultadoCancelar,
        kResultadoAbortar,      kResultadoRepetir,      kResultadoIgnorar, kResultadoTodos,
        kResultadoNaoParaTodos, kResultadoSimParaTodos, kResultadoNenhum,
    };
    return bit >= 0 && bit < kQuantidadeBotoes ? kResultados[bit] : kResultadoNenhum;
}

int TMensagem::BotaoEnter(unsigned botoes)
{
    // OK outranks Yes, then the lowest set bit wins: kSim|kNao|kOk gives 2, kSim|kNao gives 0,
    // kAbortar|kRepetir gives 4.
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
    // Tried in this order, so kSim|kNao gives 1 (No), kOk|kCancelar gives 3, and
    // kAbortar|kRepetir|kIgnorar gives -1.
    for (int bit : {kBitCancelar, kBitNao, kBitOk}) {
        if (Contem(botoes, bit)) {
            return bit;
        }
    }
    return -1;
}

int TMensagem::BotaoFocado(unsigned botoes, int resultadoPadrao)
{
    // kResultadoNenhum (0) means no default, which also keeps Help (result 0) from ever matching;
    // with kSim|kNao and default kResultadoNao (7) the focus goes to bit 1. A default whose button
    // is not in the set falls through to the Enter choice.
    if (resultadoPadrao != kResultadoNenhum) {
        for (int bit = 0; bit < kQuantidadeBotoes; ++bit) {
            if (Contem(botoes, bit) && ResultadoDoBotao(bit) == resultadoPadrao) {
                return bit;
            }
        }
    }
    return BotaoEnter(botoes);
}
