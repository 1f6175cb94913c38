/*
 * Keeps the rotating-text records and the strip that edits them: a TCfgRotativo per panel and
 * slot, owned by mRegistros, plus eight slot boxes, previous/next/clear actions and an
 * exposure-time spinner. A slot change first runs Guardar, which fires OnGuardarRotativo only when
 * mGuardarAntesDeTrocar is set. It then moves mSlotAtual, and SelecionarSlot makes the slot's
 * records for every present panel and shows the active panel's time. Last, OnCarregarRotativo lets
 * the owner load the matrices. Panel presence comes from OnRetornaPainelAtivo, which must be set
 * before any slot is selected or any time changed. Clear and time edits pass through AoEditar when
 * it is set.
 */
#include "tfme_rotativo.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "cp1252.h"
#include "errorreport.h"
#include "flexled.h"
#include "qtext.h"
#include "spinarrows.h"

TFme_Rotativo::TFme_Rotativo(QWidget* parent)
    : QWidget(parent), mGbxRotativo(new QGroupBox(this)), mGbxTempo(new QGroupBox(this)),
      mBtnProximo(new QToolButton(mGbxRotativo)), mBtnAnterior(new QToolButton(mGbxRotativo)),
      mBtnLimpar(new QToolButton(mGbxRotativo)), mActProximo(new QAction(this)),
      mActAnterior(new QAction(this)), mActLimpar(new QAction(this)),
      mSbtTempo(new SpinArrows(QStringLiteral("Sbt_TEMPOEXP"), mGbxTempo)),
      mLblTempo(new QLabel(mGbxTempo)), mLblUnidade(new QLabel(mGbxTempo))
{
    setObjectName(QStringLiteral("Fme_Rotativo"));
    mGbxRotativo->setObjectName(QStringLiteral("Gbx_Rotativo"));
    mGbxTempo->setObjectName(QStringLiteral("GroupBox1"));
    mBtnProximo->setObjectName(QStringLiteral("Btn_ProximoRotativo"));
    mBtnAnterior->setObjectName(QStringLiteral("Btn_RotativoAnterior"));
    mBtnLimpar->setObjectName(QStringLiteral("Btn_LimparRotativo"));
    mActProximo->setObjectName(QStringLiteral("Act_Proximo"));
    mActAnterior->setObjectName(QStringLiteral("Act_Anterior"));
    mActLimpar->setObjectName(QStringLiteral("Act_Limpar"));
    mLblTempo->setObjectName(QStringLiteral("Lbl_TEMPOEXP"));
    mLblUnidade->setObjectName(QStringLiteral("Lbl_TempoExposicaoTexto"));

    mActProximo->setShortcut(QKeySequence(Qt::Key_F3));
    mActAnterior->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F3));
    // F8 is the main window's clear command, which runs this action; a second
    // F8 here would make the key ambiguous and do nothing at all. The menu
    // shows the key all the same.
    for (QAction* acao : {mActProximo, mActAnterior, mActLimpar}) {
        // Window context lets F3 and Ctrl+F3 work wherever the focus is in the window.
        acao->setShortcutContext(Qt::WindowShortcut);
        // A QAction's shortcut is only live once the action is added to a widget.
        addAction(acao);
    }
    connect(mActProximo, &QAction::triggered, this, [this] { Act_ProximoExecute(); });
    connect(mActAnterior, &QAction::triggered, this, [this] { Act_AnteriorExecute(); });
    connect(mActLimpar, &QAction::triggered, this, [this] { Act_LimparExecute(); });
    // The buttons take their text, tooltip and enabled state from the actions, so Habilitar
    // disabling the actions disables the buttons too.
    mBtnProximo->setDefaultAction(mActProximo);
    mBtnAnterior->setDefaultAction(mActAnterior);
    mBtnLimpar->setDefaultAction(mActLimpar);

    auto* linhaSlots = new QHBoxLayout(mGbxRotativo);
    linhaSlots->setContentsMargins(6, 4, 6, 4);
    linhaSlots->addWidget(mBtnAnterior);
    for (int n = 1; n <= 8; ++n) {
        // Each box with its slot's exposure time under it.
        auto* coluna = new QVBoxLayout;
        coluna->setSpacing(0);
        coluna->setContentsMargins(0, 0, 0, 0);
        auto* caixa = new QCheckBox(QString::number(n), mGbxRotativo);
        caixa->setObjectName(QStringLiteral("Rbt_Rotativo%1").arg(n));
        caixa->setFocusPolicy(Qt::NoFocus);
        // clicked comes only from the user, so setChecked from code never reaches
        // Rbt_RotativoClick. The boxes are not exclusive, and SelecionarSlot keeps one checked by
        // hand.
        connect(caixa, &QCheckBox::clicked, this, [this, n] { Rbt_RotativoClick(n); });
        // Box n is stored at n-1, and Rbt_Rotativo(slot) reads it with at(), which throws for a
        // slot outside 1..8.
        mRbt[static_cast<std::size_t>(n - 1)] = caixa;
        auto* tempo = new QLabel(mGbxRotativo);
        tempo->setObjectName(QStringLiteral("Lbl_TempoSlot%1").arg(n));
        tempo->setAlignment(Qt::AlignCenter);
        QFont pequena = tempo->font();
        // Eighty percent of the box font; for example, 10 pt becomes 8 pt.
        pequena.setPointSizeF(pequena.pointSizeF() * 0.8);
        tempo->setFont(pequena);
        mLblTempoSlot[static_cast<std::size_t>(n - 1)] = tempo;
        coluna->addWidget(caixa);
        coluna->addWidget(tempo);
        linhaSlots->addLayout(coluna);
    }
    linhaSlots->addWidget(mBtnProximo);
    linhaSlots->addSpacing(8);
    linhaSlots->addWidget(mBtnLimpar);
    for (QToolButton* botao : {mBtnProximo, mBtnAnterior, mBtnLimpar}) {
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }

    auto* linhaTempo = new QHBoxLayout(mGbxTempo);
    linhaTempo->setContentsMargins(6, 4, 6, 4);
    linhaTempo->addWidget(mSbtTempo);
    mLblTempo->setMinimumWidth(28);
    mLblTempo->setAlignment(Qt::AlignCenter);
    linhaTempo->addWidget(mLblTempo);
    linhaTempo->addWidget(mLblUnidade);
    connect(mSbtTempo->Cima(), &QToolButton::clicked, this, [this] { Sbt_TEMPOEXPTopClick(); });
    connect(mSbtTempo->Baixo(), &QToolButton::clicked, this, [this] { Sbt_TEMPOEXPBottomClick(); });

    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(mGbxRotativo);
    linha->addWidget(mGbxTempo);

    AplicarTextos();
}

TFme_Rotativo::~TFme_Rotativo() = default;

void TFme_Rotativo::AplicarTextos()
{
    mActProximo->setText(KeyText("PROXIMO_ROTATIVO"));
    mActAnterior->setText(KeyText("ANTERIOR_ROTATIVO"));
    mActLimpar->setText(KeyText("LIMPAR_ROTATIVO") + QStringLiteral("\tF8"));
    // The text-only button shows the icon text, so it shows no tab and F8.
    mActLimpar->setIconText(KeyText("LIMPAR_ROTATIVO"));
    mGbxTempo->setTitle(KeyText("TEMPO_ROTATIVO"));
    mGbxRotativo->setTitle(KeyText("TEXTO_ROTATIVO"));
    mLblUnidade->setText(KeyText("TMP_EXP_TEXTO_ROTATIVO"));
    mActAnterior->setToolTip(KeyText("DICA_ANTERIOR_ROTATIVO"));
    mActProximo->setToolTip(KeyText("DICA_PROXIMO_ROTATIVO"));
    mActLimpar->setToolTip(KeyText("DICA_LIMPAR_ROTATIVO"));
    const QString dicaSlot = KeyText("DICA_SLOT_ROTATIVO");
    for (QCheckBox* caixa : mRbt) {
        caixa->setToolTip(dicaSlot);
    }
    mSbtTempo->setToolTip(KeyText("DICA_TEMPO_ROTATIVO"));
    mLblTempo->setToolTip(mSbtTempo->toolTip());
}

// Asks the owner anew on each call, so a change of active panel is seen at once.
PaineisAtivos TFme_Rotativo::PerguntarPaineis()
{
    if (!OnRetornaPainelAtivo) {
        // A wiring fault of the program, reported in Portuguese whatever the
        // language, as it always was.
        throw ErrorReport(platform::Utf8ToCp1252(
            "ATENÇÃO:\r\nO evento \"OnRetornaPainelAtivo\" não foi informado."));
    }
    return OnRetornaPainelAtivo(*this);
}

void TFme_Rotativo::Disparar(const std::function<void(TFme_Rotativo&)>& evento)
{
    // An unset event is simply skipped.
    if (evento) {
        evento(*this);
    }
}

// A linear search by panel and slot number that returns the first match; achou is written on both
// the found and the not-found path.
TCfgRotativo* TFme_Rotativo::Registro(int painel, int slot, bool criar, bool* achou)
{
    for (const auto& registro : mRegistros) {
        if (registro->Painel == painel && registro->Numero == slot) {
            if (achou) {
                *achou = true;
            }
            return registro.get();
        }
    }
    if (achou) {
        *achou = false;
    }
    if (!criar) {
        return nullptr;
    }
    // Pushed before the recursion below, so the search there cannot make this slot a second time.
    // For example, asking for slot 3 of a panel with no records pushes 3, then 2, then 1. Slot 1
    // keeps the defaults, 2 copies from 1 and 3 copies from 2.
    mRegistros.push_back(std::make_unique<TCfgRotativo>(painel, slot));
    // The pointer stays valid while the recursion grows the vector, since each record lives in its
    // own unique_ptr.
    TCfgRotativo* novo = mRegistros.back().get();
    // Slot 1 keeps the defaults of a fresh TCfgRotativo.
    if (slot > 1) {
        // A new slot starts from the one before it: same time, colours and
        // division, and the fixed part left of the division already there.
        const TCfgRotativo* anterior = Registro(painel, slot - 1, true);
        novo->Tempo = anterior->Tempo;
        novo->DivisaoNaColuna = anterior->DivisaoNaColuna;
        novo->CorLedNaDivisao = anterior->CorLedNaDivisao;
        novo->CorLed = anterior->CorLed;
        // The row count goes along, so that a chain of new slots keeps
        // clipping the same fixed part instead of losing it at the second link.
        novo->NroLinhas = anterior->NroLinhas;
        std::string recorte =
            TFlexLed::RecortarConteudo(anterior->NroLinhas, anterior->DivisaoNaColuna,
                                       TFlexLed::LerTextoDoStream(anterior->Conteudo));
        // An empty clip leaves the content the constructor gave.
        if (!recorte.empty()) {
            novo->Conteudo = std::move(recorte);
        }
    }
    return novo;
}

TCfgRotativo* TFme_Rotativo::SelecionarSlot(int slot, bool mostrar)
{
    // Records are made for every present panel first, so all panels hold the slot. The active
    // panel's record is then made even when that panel is not among those marked present.
    const PaineisAtivos paineis = PerguntarPaineis();
    for (std::size_t i = 0; i < kNumerosPaineis.size(); ++i) {
        if (paineis.presentes[i]) {
            Registro(kNumerosPaineis[i], slot, true);
        }
    }
    TCfgRotativo* registro = Registro(paineis.painelAtivo, slot, true);
    // mSlotAtual moves only here, when showing is asked for; the record is returned either way.
    if (mostrar && registro->Numero >= 1 && registro->Numero <= 8) {
        // The blockers hold until this block ends, so clearing and checking the boxes fires
        // nothing.
        std::vector<std::unique_ptr<QSignalBlocker>> bloqueios;
        for (QCheckBox* caixa : mRbt) {
            bloqueios.push_back(std::make_unique<QSignalBlocker>(caixa));
            caixa->setChecked(false);
        }
        Rbt_Rotativo(registro->Numero)->setChecked(true);
        MostrarTempo(registro->Tempo);
        mSlotAtual = registro->Numero;
    }
    return registro;
}

void TFme_Rotativo::MostrarSlotAtual()
{
    // mSlotAtual starts at 0, so before the first selection there is nothing to show again.
    if (mSlotAtual >= 1) {
        SelecionarSlot(mSlotAtual, true);
    }
}

void TFme_Rotativo::RemoverRegistro(int painel, int slot)
{
    const auto it = std::find_if(mRegistros.begin(), mRegistros.end(), [&](const auto& r) {
        return r->Painel == painel && r->Numero == slot;
    });
    if (it == mRegistros.end()) {
        return;
    }
    // Later slots of the same panel move down one; for example, of slots 1 to 4, removing 2 turns
    // the old 3 and 4 into 2 and 3. Other panels keep their numbers, and a missing record changes
    // nothing.
    mRegistros.erase(it);
    for (const auto& registro : mRegistros) {
        if (registro->Painel == painel && registro->Numero > slot) {
            --registro->Numero;
        }
    }
}

std::vector<int> TFme_Rotativo::SlotsPreenchidos(int painel, int desde) const
{
    std::vector<int> achados;
    for (const auto& registro : mRegistros) {
        if (registro->Painel == painel && registro->Numero >= desde && !registro->Vazio) {
            achados.push_back(registro->Numero);
        }
    }
    // Sorted because mRegistros is in creation order, not slot order.
    std::sort(achados.begin(), achados.end());
    return achados;
}

void TFme_Rotativo::ApagarSlots(int painel, int desde)
{
    mRegistros.erase(
        std::remove_if(mRegistros.begin(), mRegistros.end(),
                       [&](const auto& r) { return r->Painel == painel && r->Numero >= desde; }),
        mRegistros.end());
}

void TFme_Rotativo::Reiniciar()
{
    // SelecionarSlot then makes slot 1 again for the present panels, so OnRetornaPainelAtivo must
    // be set.
    mRegistros.clear();
    mSlotAtual = 1;
    SelecionarSlot(1, true);
}

void TFme_Rotativo::Habilitar(bool ligado)
{
    setEnabled(ligado);
    // The actions are switched along with the frame, so their keys follow the enabled state.
    for (QAction* acao : {mActProximo, mActAnterior, mActLimpar}) {
        acao->setEnabled(ligado);
    }
}

void TFme_Rotativo::Guardar()
{
    if (mGuardarAntesDeTrocar) {
        Disparar(OnGuardarRotativo);
    }
}

void TFme_Rotativo::Rbt_RotativoClick(int slot)
{
    // Stored before mSlotAtual moves, because the owner stores into whatever SlotAtual reports.
    Guardar();
    mSlotAtual = slot;
    SelecionarSlot(slot, true);
    Disparar(OnCarregarRotativo);
}

void TFme_Rotativo::Act_ProximoExecute()
{
    Guardar();
    // At slot 8 the slot stays, but it is still stored, shown and loaded again.
    if (mSlotAtual < 8) {
        ++mSlotAtual;
    }
    SelecionarSlot(mSlotAtual, true);
    Disparar(OnCarregarRotativo);
}

void TFme_Rotativo::Act_AnteriorExecute()
{
    Guardar();
    if (mSlotAtual > 1) {
        --mSlotAtual;
    }
    SelecionarSlot(mSlotAtual, true);
    Disparar(OnCarregarRotativo);
}

void TFme_Rotativo::Editar(EditKind tipo, const std::function<void()>& edicao)
{
    if (AoEditar) {
        AoEditar(tipo, edicao);
    } else {
        edicao();
    }
}

void TFme_Rotativo::Act_LimparExecute()
{
    Editar(EditKind::ClearSlot, [this] {
        // The owner drops and rebuilds the slot's records, so SelecionarSlot shows the rebuilt
        // record's time before the matrices are loaded.
        Disparar(OnLimparRotativo);
        SelecionarSlot(mSlotAtual, true);
        Disparar(OnCarregarRotativo);
    });
}

void TFme_Rotativo::Sbt_TEMPOEXPTopClick()
{
    Editar(EditKind::ExposureTime, [this] {
        const PaineisAtivos paineis = PerguntarPaineis();
        TCfgRotativo* registro = Registro(paineis.painelAtivo, mSlotAtual, true);
        // Capped at the int16 maximum; at the cap a click shows the time unchanged.
        if (registro->Tempo < std::numeric_limits<std::int16_t>::max()) {
            ++registro->Tempo;
        }
        MostrarTempo(registro->Tempo);
    });
}

void TFme_Rotativo::Sbt_TEMPOEXPBottomClick()
{
    Editar(EditKind::ExposureTime, [this] {
        const PaineisAtivos paineis = PerguntarPaineis();
        TCfgRotativo* registro = Registro(paineis.painelAtivo, mSlotAtual, true);
        // Floored at 0; from 0 a click leaves it at 0.
        if (registro->Tempo > 0) {
            --registro->Tempo;
        }
        MostrarTempo(registro->Tempo);
    });
}

void TFme_Rotativo::DefinirRegistros(std::vector<TCfgRotativo> registros, int slot, int painelAtivo)
{
    mRegistros.clear();
    for (TCfgRotativo& registro : registros) {
        mRegistros.push_back(std::make_unique<TCfgRotativo>(std::move(registro)));
    }
    // Out-of-range slots are pulled in; for example, 0 becomes 1 and 9 becomes 8.
    mSlotAtual = std::clamp(slot, 1, 8);
    std::vector<std::unique_ptr<QSignalBlocker>> bloqueios;
    for (QCheckBox* caixa : mRbt) {
        bloqueios.push_back(std::make_unique<QSignalBlocker>(caixa));
        caixa->setChecked(false);
    }
    Rbt_Rotativo(mSlotAtual)->setChecked(true);
    const TCfgRotativo* ativo = Registro(painelAtivo, mSlotAtual, false);
    // With no stored record, the time shown is a fresh record's default, and no record is created.
    MostrarTempo(ativo ? ativo->Tempo : TCfgRotativo(painelAtivo, mSlotAtual).Tempo);
}

void TFme_Rotativo::MostrarMarcas(const std::array<MarcaSlot, 8>& marcas)
{
    for (int n = 1; n <= 8; ++n) {
        const MarcaSlot& marca = marcas[static_cast<std::size_t>(n - 1)];
        QCheckBox* caixa = Rbt_Rotativo(n);
        QFont fonte = caixa->font();
        fonte.setBold(marca.preenchido);
        caixa->setFont(fonte);
        // A filled slot's number in the LED yellow, readable on the footer's blue.
        QPalette paleta = caixa->palette();
        paleta.setColor(QPalette::WindowText, marca.preenchido
                                                  ? QColor(255, 255, 0)
                                                  : palette().color(QPalette::WindowText));
        caixa->setPalette(paleta);
        caixa->setProperty("preenchido", marca.preenchido);
        // A time of 5 shows "5 s"; -1 shows nothing.
        Lbl_TempoSlot(n)->setText(marca.tempo >= 0 ? QStringLiteral("%1 s").arg(marca.tempo)
                                                   : QString());
    }
}

void TFme_Rotativo::MostrarTempo(int tempo)
{
    mLblTempo->setText(QString::number(tempo));
}
