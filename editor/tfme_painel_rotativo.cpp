// The editor's side of the rotating texts: storing the matrices into the
// current slot, loading a slot into them, clearing it, and the reset that
// scrolling on or off brings.
#include <QStringList>
#include <vector>

#include "aosair.h"
#include "flexled.h"
#include "ledmatrixwidget.h"
#include "mensagem.h"
#include "panelposition.h"
#include "qtext.h"
#include "textos.h"
#include "tfme_fontes.h"
#include "tfme_painel.h"
#include "tfme_rolagem.h"
#include "tfme_rotativo.h"

namespace {

// Asks before a panel that starts scrolling loses its other slots; names
// the panel and the slots.
bool ConfirmarSlotsPerdidos(int painel, const std::vector<int>& perdidos)
{
    QStringList numeros;
    for (int slot : perdidos) {
        numeros << QString::number(slot);
    }
    const QString titulo = ToQString(TituloColunaGrade(store::LabelColumnOfPanel(painel)));
    const QString texto = ToQString(Texto("ROLAGEM_APAGA_SLOTS_PRINCIPAL"))
                              .arg(titulo, numeros.join(QStringLiteral(", ")));
    return TMensagem::Perguntar(FromQString(texto), TMensagem::kConfirmacao,
                                TMensagem::kSim | TMensagem::kNao, TMensagem::kResultadoSim)
           == TMensagem::kResultadoSim;
}

} // namespace

// Scrolling belongs to the active panel alone: turning it on or off changes
// that panel's slots and no other panel's.
void TFme_Painel::AoAlterarRolagem()
{
    LedMatrixWidget* ativo = PainelAtivo();
    const int painel = ativo ? NumeroPainelAtivo() : 0;
    if (mFmeRolagem->Rolando()) {
        std::vector<int> perdidos;
        if (ativo) {
            GuardarRotativo();
            perdidos = mFmeRotativo->SlotsPreenchidos(painel, 2);
        }
        if (!perdidos.empty() && !ConfirmarSlotsPerdidos(painel, perdidos)) {
            mFmeRolagem->MostrarRolagem(false);
            return;
        }
        if (mFmeRotativo->SlotAtual() != 1) {
            // Every panel back on slot 1, which is what a scrolling panel shows.
            mFmeRotativo->Rbt_RotativoClick(1);
        }
        mFmeRotativo->Habilitar(false);
        if (ativo) {
            mFmeRotativo->ApagarSlots(painel, 2);
            ativo->Matriz().SetRolagem(tsEsquerda);
        }
        mFmeFontes->HabilitarFormatacao(false);
    } else {
        mFmeRotativo->Habilitar(true);
        if (ativo) {
            ativo->Matriz().SetRolagem(tsNenhum);
            ativo->Matriz().Limpar();
            mFmeRotativo->ApagarSlots(painel, 1);
        }
        mFmeRotativo->SelecionarSlot(1, true);
        mFmeFontes->HabilitarFormatacao(true);
    }
}

namespace {

// What a matrix shows, into its panel's record of a slot.
void CopiarMatriz(TFlexLed& m, int painel, TCfgRotativo& registro)
{
    registro.Conteudo = m.SalvarNoStream(m.NroLinhas(), m.NroColunas());
    registro.Sentido = m.Rolagem();
    registro.Rotulo = m.Rotulo();
    registro.Vazio = m.EstaVazio();
    registro.DivisaoNaColuna = m.DivisaoNaColuna();
    registro.NroLinhas = m.NroLinhas();
    registro.CorLedNaDivisao = m.CorLedNaDivisao();
    registro.CorLed = m.CorLed();
    registro.FonteHorario = TFlexLed::CodigoFonteNumerico(m.FonteHorario());
    registro.PosXInicial = m.HorarioColunaInicial();
    registro.PosYInicial = m.HorarioLinhaInicial();
    registro.PosXFinal = m.HorarioColunaFinal();
    registro.PosYFinal = m.HorarioLinhaFinal();
    // Only the front panel carries the departure time.
    if (painel == 1 && m.HorarioColunaInicial() > 0) {
        registro.Sentido = tsHorario;
    }
}

// A slot's record into the matrix: its division, colours and content.
void MostrarRegistro(TFlexLed& m, const TCfgRotativo& registro)
{
    m.SetDivisaoNaColuna(registro.DivisaoNaColuna);
    m.SetCorLedNaDivisao(registro.CorLedNaDivisao);
    m.SetCorLed(registro.CorLed);
    m.DefinirCores(m.CorLedNaDivisao(), m.CorLed(), m.CorFundo());
    m.CarregarDoStream(registro.Conteudo);
}

} // namespace

void TFme_Painel::GuardarRotativo()
{
    const int slot = mFmeRotativo->SlotAtual();
    ParaCadaMatriz([&](Posicao& p) {
        CopiarMatriz(p.matriz->Matriz(), p.painel, *mFmeRotativo->Registro(p.painel, slot, true));
    });
}

TCfgRotativo TFme_Painel::RegistroMostrado(int painel)
{
    const int slot = mFmeRotativo->SlotAtual();
    const TCfgRotativo* guardado = mFmeRotativo->Registro(painel, slot, false);
    TCfgRotativo registro = guardado ? *guardado : TCfgRotativo(painel, slot);
    if (LedMatrixWidget* widget = Matriz(painel)) {
        CopiarMatriz(widget->Matriz(), painel, registro);
    }
    return registro;
}

void TFme_Painel::CarregarRotativo()
{
    const AoSair depois([this] {
        if (OnRotativoCarregado) {
            OnRotativoCarregado(mFmeRotativo->SlotAtual() == 1);
        }
        Focar();
        if (LedMatrixWidget* ativo = PainelAtivo()) {
            ativo->Matriz().IrParaFim();
        }
    });
    // Every panel shows the slot, a scrolling one too: what it showed
    // before belongs to the slot it was stored in.
    const int slot = mFmeRotativo->SlotAtual();
    ParaCadaMatriz([&](Posicao& p) {
        TFlexLed& m = p.matriz->Matriz();
        m.Limpar();
        MostrarRegistro(m, *mFmeRotativo->Registro(p.painel, slot, true));
    });
    AtualizarMarcasSlots();
}

void TFme_Painel::LimparRotativo()
{
    const AoSair depois([this] {
        Focar();
        if (LedMatrixWidget* ativo = PainelAtivo()) {
            ativo->Matriz().IrParaFim();
        }
    });
    const int slot = mFmeRotativo->SlotAtual();
    ParaCadaMatriz([&](Posicao& p) {
        TFlexLed& m = p.matriz->Matriz();
        mFmeRotativo->RemoverRegistro(p.painel, slot);
        m.Limpar();
        MostrarRegistro(m, *mFmeRotativo->Registro(p.painel, slot, true));
    });
}

void TFme_Painel::AtualizarMarcasSlots()
{
    std::array<TFme_Rotativo::MarcaSlot, 8> marcas{};
    const int atual = mFmeRotativo->SlotAtual();
    for (int slot = 1; slot <= 8; ++slot) {
        TFme_Rotativo::MarcaSlot& marca = marcas[static_cast<std::size_t>(slot - 1)];
        ParaCadaMatriz([&](Posicao& p) {
            // The slot shown is what its matrix shows, stored or not yet.
            const TCfgRotativo* registro = mFmeRotativo->Registro(p.painel, slot, false);
            const bool preenchido = slot == atual ? p.matriz->Matriz().UltimaColunaAcesa() > 0
                                                  : registro && !registro->Vazio;
            marca.preenchido = marca.preenchido || preenchido;
            if (registro && p.painel == mPainelAtivo) {
                marca.tempo = registro->Tempo;
            }
        });
    }
    mFmeRotativo->MostrarMarcas(marcas);
}
