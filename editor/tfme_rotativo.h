#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editkind.h"
#include "tcfgrotativo.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QVBoxLayout;
class QToolButton;
class SpinArrows;

// The panel numbers of the eleven positions, in the order they are walked.
inline constexpr std::array<int, 11> kNumerosPaineis{1, 2, 3, 4, 6, 8, 10, 12, 14, 15, 16};

// The owner's answer to "which panel is active, which panels exist".
struct PaineisAtivos {
    int painelAtivo = 0;
    std::array<bool, 11> presentes{}; // in the order of kNumerosPaineis
};

// The rotating texts: up to eight slots per panel, the slot being edited
// common to all panels. The frame keeps the slot records and talks to the
// panel editor only through its four events.
class TFme_Rotativo final : public QWidget {
    Q_OBJECT
  public:
    explicit TFme_Rotativo(QWidget* parent = nullptr);
    ~TFme_Rotativo() override;

    std::function<void(TFme_Rotativo&)> OnGuardarRotativo;
    std::function<void(TFme_Rotativo&)> OnCarregarRotativo;
    std::function<void(TFme_Rotativo&)> OnLimparRotativo;
    // Required: every operation that asks it fails when it is missing.
    std::function<PaineisAtivos(TFme_Rotativo&)> OnRetornaPainelAtivo;
    // When set, the clear and time actions run through it, so that the
    // owner can record them as edits.
    std::function<void(EditKind, const std::function<void()>&)> AoEditar;

    // What each slot box shows besides its number: whether the slot holds
    // something on some panel (bold, in the LED colour) and its time.
    struct MarcaSlot {
        bool preenchido = false;
        int tempo = -1; // -1: the slot has no record, no time shown
    };
    void MostrarMarcas(const std::array<MarcaSlot, 8>& marcas);
    // Every record replaced by these, `slot` current and shown with the
    // active panel's time; nothing is fired.
    void DefinirRegistros(std::vector<TCfgRotativo> registros, int slot, int painelAtivo);

    // The record of that panel and slot; with `criar`, made when missing
    // (and with it any missing slot below it). `achou` tells whether it
    // was there already.
    TCfgRotativo* Registro(int painel, int slot, bool criar, bool* achou = nullptr);
    TCfgRotativo* SelecionarSlot(int slot, bool mostrar);
    // Shows the current slot again, with the active panel's time; the slot
    // stays whichever panel becomes the active one.
    void MostrarSlotAtual();
    void RemoverRegistro(int painel, int slot);
    // The slots of the panel from `desde` on that hold something, ascending.
    std::vector<int> SlotsPreenchidos(int painel, int desde) const;
    // The panel's records from slot `desde` on are dropped; the other
    // panels' and the slot numbers stay.
    void ApagarSlots(int painel, int desde);
    void Reiniciar();
    void Habilitar(bool ligado);

    static int CodigoSentido(TRolagem sentido) noexcept { return ::CodigoSentido(sentido); }
    static TRolagem RolagemDoCodigo(int codigo) noexcept { return ::RolagemDoCodigo(codigo); }

    int SlotAtual() const noexcept { return mSlotAtual; }
    const std::vector<std::unique_ptr<TCfgRotativo>>& Registros() const noexcept
    {
        return mRegistros;
    }
    bool GuardarAntesDeTrocar() const noexcept { return mGuardarAntesDeTrocar; }
    void SetGuardarAntesDeTrocar(bool valor) noexcept { mGuardarAntesDeTrocar = valor; }

    // The user's actions.
    void Rbt_RotativoClick(int slot);
    void Act_ProximoExecute();
    void Act_AnteriorExecute();
    void Act_LimparExecute();
    void Sbt_TEMPOEXPTopClick();
    void Sbt_TEMPOEXPBottomClick();

    QCheckBox* Rbt_Rotativo(int slot) const { return mRbt.at(static_cast<std::size_t>(slot - 1)); }
    QLabel* Lbl_TempoSlot(int slot) const
    {
        return mLblTempoSlot.at(static_cast<std::size_t>(slot - 1));
    }
    QLabel* Lbl_TEMPOEXP() const noexcept { return mLblTempo; }
    QAction* Act_Proximo() const noexcept { return mActProximo; }
    QAction* Act_Anterior() const noexcept { return mActAnterior; }
    QAction* Act_Limpar() const noexcept { return mActLimpar; }

  private:
    PaineisAtivos PerguntarPaineis();
    void Disparar(const std::function<void(TFme_Rotativo&)>& evento);
    void Guardar();
    void MostrarTempo(int tempo);
    void AplicarTextos();
    void Editar(EditKind tipo, const std::function<void()>& edicao);

    std::vector<std::unique_ptr<TCfgRotativo>> mRegistros;
    int mSlotAtual = 0;
    bool mGuardarAntesDeTrocar = false;

    QGroupBox* mGbxRotativo;
    QGroupBox* mGbxTempo;
    std::array<QCheckBox*, 8> mRbt{};
    std::array<QLabel*, 8> mLblTempoSlot{};
    QToolButton* mBtnProximo;
    QToolButton* mBtnAnterior;
    QToolButton* mBtnLimpar;
    QAction* mActProximo;
    QAction* mActAnterior;
    QAction* mActLimpar;
    SpinArrows* mSbtTempo;
    QLabel* mLblTempo;
    QLabel* mLblUnidade;
};
