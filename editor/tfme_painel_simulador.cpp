// The panel simulator: scrolling texts move one column per step, rotating
// texts change slot after their exposure time, all panels together.
#include <QCheckBox>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include "flexled.h"
#include "ledmatrixwidget.h"
#include "simulationtimeline.h"
#include "tfme_painel.h"
#include "tfme_rolagem.h"
#include "tfme_rotativo.h"

void TFme_Painel::Btn_IniciaSimuladorClick()
{
    if (mSimuladorLigado) {
        return;
    }
    MostrarBotoesSimulador(true);
    if (OnSimulador) {
        OnSimulador(*this);
    }
    mSlotAntesSimulacao = mFmeRotativo->SlotAtual();
    ParaCadaMatriz([](Posicao& p) {
        TFlexLed& m = p.matriz->Matriz();
        if (m.Rolagem() != tsNenhum) {
            p.colunaCursorAntesSimulacao = m.ColunaCursor();
            m.DefinirColunaCursor(1);
            m.DefinirColunaInicial(1);
        }
    });
    LigarSimulacao(true);
}

void TFme_Painel::Btn_FinalizaSimuladorClick()
{
    if (!mSimuladorLigado) {
        return;
    }
    LigarSimulacao(false);
    mFmeRotativo->Rbt_RotativoClick(mSlotAntesSimulacao);
    ParaCadaMatriz([](Posicao& p) {
        TFlexLed& m = p.matriz->Matriz();
        if (m.Rolagem() != tsNenhum) {
            m.DefinirColunaCursor(p.colunaCursorAntesSimulacao);
            // The text is edited from its start, not from wherever the last
            // step left the view.
            m.DefinirColunaInicial(1);
        }
    });
    if (OnSimulador) {
        OnSimulador(*this);
    }
}

void TFme_Painel::MostrarBotoesSimulador(bool ligado)
{
    // The pair shows the state even when code switches it, and before the
    // owner is told, since the owner reads it.
    const QSignalBlocker a(mBtnInicia);
    const QSignalBlocker b(mBtnFinaliza);
    (ligado ? mBtnInicia : mBtnFinaliza)->setChecked(true);
}

void TFme_Painel::LigarSimulacao(bool ligar)
{
    mSimuladorLigado = ligar;
    MostrarBotoesSimulador(ligar);
    if (ligar) {
        ParaCadaMatriz([](Posicao& p) {
            p.modoAntesSimulacao = p.matriz->Matriz().Modo();
            p.matriz->Matriz().SetModo(ModoSimulador);
        });
        if (!mFmeRotativo->Rbt_Rotativo(1)->isChecked()) {
            mFmeRotativo->Rbt_RotativoClick(1);
        }
        mContadorSimulador = 0;
        Tmr_SimuladorTimer();
    } else {
        ParaCadaMatriz([](Posicao& p) { p.matriz->Matriz().SetModo(p.modoAntesSimulacao); });
        mContadorSimulador = 0;
        Tmr_SimuladorTimer();
        mTmrSimulador->stop();
    }
}

void TFme_Painel::Tmr_SimuladorTimer()
{
    mTmrSimulador->stop();
    struct Religar {
        TFme_Painel& f;
        ~Religar()
        {
            // An interval of 0 (a slot shown for 0 seconds) holds the
            // simulation on that slot until it is switched off.
            if (f.mSimuladorLigado && f.mTmrSimulador->interval() > 0) {
                f.mTmrSimulador->start();
            }
        }
    } religar{*this};
    if (mFmeRolagem->Rolando()) {
        PassoRolagem();
    } else {
        PassoRotativo();
    }
}

void TFme_Painel::PassoRolagem()
{
    ParaCadaMatriz([](Posicao& p) {
        TFlexLed& m = p.matriz->Matriz();
        m.DefinirColunaInicial(
            simulation::NextViewColumn(m.UltimaColunaAcesa(), m.ColunaInicial()));
    });
    mTmrSimulador->setInterval(simulation::kScrollStepMs);
}

void TFme_Painel::PassoRotativo()
{
    const auto proximo = simulation::NextSlot(mContadorSimulador, [this](int slot) {
        bool algum = false;
        ParaCadaMatriz([&](Posicao& p) {
            algum = algum || mFmeRotativo->Registro(p.painel, slot, false) != nullptr;
        });
        return algum;
    });
    if (proximo) {
        mContadorSimulador = *proximo;
        mFmeRotativo->Rbt_RotativoClick(mContadorSimulador);
    }
    PainelAtivo();
    if (const TCfgRotativo* registro =
            mFmeRotativo->Registro(mPainelAtivo, mFmeRotativo->SlotAtual(), false)) {
        mTmrSimulador->setInterval(registro->Tempo * 1000);
    }
}
