/*
 * Builds the dialog for the models that have a picture: the vehicle picture is shown with
 * clickable hotspots over the signs that model has. The constructor builds one Hotspot and one
 * address label for each entry of the Ponto enum. It then loads the picture, positions the
 * hotspots from the kLugares table, colours them from the panel set and loads the texts. A hotspot
 * click toggles that position's record in the context's panel set immediately. Avançar accepts
 * only when at least one position is on.
 */
#include "frm_onibus.h"

#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "hotspot.h"
#include "programdir.h"
#include "wizardchrome.h"
#include "wizardtext.h"

namespace {

constexpr int kLargura = 792;
constexpr int kAltura = 548;
constexpr int kAlturaLegenda = 30;
constexpr QSize kTamanhoImagem(790, 452);

// The enumerators index three things that must keep the same order: the lugares arrays in
// kLugares, the pontos table in the constructor, and mPontos.
enum Ponto {
    kFrontalUrb,
    kFrontalAuxUrb,
    kTraseiroUrb,
    kLateral1Urb,
    kLateralUrb,
    kFrontalRod,
    kPontos
};

// The panel pair is the hotspot's top-left corner and the numero pair is its label's, both
// relative to Panel2.
struct Lugar {
    int painelX, painelY, numeroX, numeroY; // all zero: hidden for the model
};

// Where each hotspot and its address label sit over the picture of each
// model, in the picture area's coordinates; the pictures are drawn to match.
struct LugaresModelo {
    // Each entry names one or two models; when it covers one model, that model is listed twice.
    ModeloOnibus modelos[2];
    Lugar lugares[kPontos];
};

const LugaresModelo kLugares[] = {
    {{ModeloOnibus::moQuentaUrbano, ModeloOnibus::moPainelUnitario},
     {{630, 55, 608, 55},
      {620, 125, 669, 125},
      {681, 249, 658, 252},
      {202, 66, 160, 68},
      {453, 66, 411, 68},
      {}}},
    {{ModeloOnibus::moZenoFastaUrbano, ModeloOnibus::moZenoFastaUrbano},
     {{639, 64, 617, 64},
      {633, 128, 682, 128},
      {692, 253, 669, 256},
      {165, 73, 226, 75},
      {416, 73, 374, 75},
      {}}},
    {{ModeloOnibus::moVentorMini, ModeloOnibus::moVentorMini},
     {{590, 69, 568, 69},
      {583, 120, 632, 120},
      {641, 261, 618, 264},
      {207, 73, 269, 75},
      {354, 73, 415, 75},
      {}}},
    {{ModeloOnibus::moBrisca, ModeloOnibus::moBrisca}, {{632, 37, 610, 37}, {}, {}, {}, {}, {}}},
    {{ModeloOnibus::moR9Rodoviario, ModeloOnibus::moR9Rodoviario},
     {{}, {}, {}, {}, {}, {601, 98, 675, 100}}},
    {{ModeloOnibus::moTXM6Rodoviario, ModeloOnibus::moTXM6Rodoviario},
     {{}, {}, {}, {}, {}, {685, 104, 755, 106}}},
};

// Returns null either when the model has no entry or when the entry gives that point a zero
// hotspot corner, so that sign is hidden. Only the hotspot pair is checked; a zero label position
// alone does not hide anything.
const Lugar* LugarDe(ModeloOnibus modelo, int ponto)
{
    for (const auto& l : kLugares) {
        // Only the first matching entry counts.
        if (l.modelos[0] == modelo || l.modelos[1] == modelo) {
            const Lugar& lugar = l.lugares[ponto];
            if (lugar.painelX == 0 && lugar.painelY == 0)
                return nullptr;
            return &lugar;
        }
    }
    return nullptr;
}

} // namespace

TFrm_Onibus::TFrm_Onibus(WizardContext& contexto, QWidget* parent)
    : QDialog(parent), mContexto(contexto)
{
    setObjectName("Frm_Onibus");
    setFixedSize(kLargura, kAltura);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    mPanel1 = CriarLegendaPasso(this, "Panel1", QRect(0, 0, kLargura, kAlturaLegenda));
    mPanel2 = new QWidget(this);
    mPanel2->setObjectName("Panel2");
    mPanel2->setGeometry(0, kAlturaLegenda, kLargura, kTamanhoImagem.height());
    mImgOnibus = new QLabel(mPanel2);
    mImgOnibus->setObjectName("Img_Onibus");
    // The picture label is offset one pixel right, and setScaledContents stretches any image to
    // 790×452.
    mImgOnibus->setGeometry(QRect(QPoint(1, 0), kTamanhoImagem));
    mImgOnibus->setScaledContents(true);
    // The label lets mouse events pass through, so it never takes clicks meant for the hotspots
    // over it.
    mImgOnibus->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Both side hotspots map to PanelPosition::L and share one tip and one label text, so they
    // always show the same state.
    const struct {
        Hotspot** painel;
        const char* nome;
        const char* nomeNumero;
        const char* numero;
        const char* dica;
        PanelPosition posicao;
        QSize tamanho;
    } pontos[kPontos] = {
        {&mPnlFrontalUrb,
         "Pnl_FrontalUrb",
         "Lbl_Frontal1Urb",
         "(1)",
         "DICA_FRONTAL_ONIBUS",
         PanelPosition::F,
         {77, 14}},
        {&mPnlFrontalAuxUrb,
         "Pnl_FrontalAuxUrb",
         "Lbl_FrontalAuxUrb",
         "(4)",
         "DICA_AUXILIAR_ONIBUS",
         PanelPosition::A,
         {49, 12}},
        {&mPnlTraseiroUrb,
         "Pnl_TraseiroUrb",
         "Lbl_TraseiroUrb",
         "(3)",
         "DICA_TRASEIRO_ONIBUS",
         PanelPosition::T,
         {26, 22}},
        {&mPnlLateral1Urb,
         "Pnl_Lateral1Urb",
         "Lbl_Lateral1Urb",
         "(2 e 5)",
         "DICA_LATERAL_ONIBUS",
         PanelPosition::L,
         {59, 18}},
        {&mPnlLateralUrb,
         "Pnl_LateralUrb",
         "Lbl_LateralUrb",
         "(2 e 5)",
         "DICA_LATERAL_ONIBUS",
         PanelPosition::L,
         {59, 18}},
        {&mPnlFrontalRod,
         "Pnl_FrontalRod",
         "Lbl_FrontalRod",
         "(1)",
         "DICA_FRONTAL_ONIBUS",
         PanelPosition::F,
         {70, 20}},
    };
    QFont fonteNumero = font();
    fonteNumero.setPixelSize(10);
    fonteNumero.setBold(true);
    for (const auto& p : pontos) {
        auto* painel = new Hotspot(mPanel2);
        painel->setObjectName(p.nome);
        painel->resize(p.tamanho);
        *p.painel = painel;
        auto* numero = new QLabel(QString::fromLatin1(p.numero), mPanel2);
        numero->setObjectName(p.nomeNumero);
        numero->setFont(fonteNumero);
        numero->setAutoFillBackground(true);
        QPalette cores = numero->palette();
        cores.setColor(QPalette::Window, Qt::black);
        cores.setColor(QPalette::WindowText, QColor(0, 255, 0));
        numero->setPalette(cores);
        // Labels are sized to their text here; positions come later from PosicionarPaineis.
        numero->adjustSize();
        // Pushing in table order makes mPontos[i] correspond to enumerator i.
        mPontos.push_back({painel, numero, p.posicao, p.dica});
        const PanelPosition posicao = p.posicao;
        connect(painel, &Hotspot::clicked, this, [this, posicao] { PainelClick(posicao); });
    }

    QWidget* botoes = CriarBarraCinza(
        this, "Pnl_Botoes", QRect(0, kAlturaLegenda + kTamanhoImagem.height(), kLargura, 44));
    mBtnRetornar = CriarBotaoBarra(botoes, "Btn_Retornar", QRect(kLargura - 340, 7, 190, 30));
    mBtnAvancar = CriarBotaoBarra(botoes, "Btn_Avancar", QRect(kLargura - 142, 7, 130, 30));
    connect(mBtnRetornar, &QPushButton::clicked, this, [this] { done(kResultadoRetornar); });
    connect(mBtnAvancar, &QPushButton::clicked, this, &TFrm_Onibus::Btn_AvancarClick);

    mBarraStatus = new StatusPanels(this, QRect(0, kAltura - 22, kLargura, 22), 80, 614, 100);
    mBarraStatus->setObjectName("stStatusBar");

    // The order matters: CarregarTextos moves the side labels relative to the positions that
    // PosicionarPaineis has just set.
    CarregarImagem();
    PosicionarPaineis();
    Colorir();
    CarregarTextos();
}

int TFrm_Onibus::Executar(WizardContext& contexto, bool mostrarRetornar, QWidget* parent)
{
    TFrm_Onibus janela(contexto, parent);
    janela.MostrarRetornar(mostrarRetornar);
    return janela.exec();
}

void TFrm_Onibus::MostrarRetornar(bool mostrar)
{
    mBtnRetornar->setEnabled(mostrar);
    mBtnRetornar->setVisible(mostrar);
}

void TFrm_Onibus::CarregarImagem()
{
    const std::string arquivo = store::ArquivoImagem(mContexto.modeloOnibus);
    // A model with no picture file leaves the label blank without the error note.
    if (arquivo.empty())
        return;
    // The path is the data directory joined directly to the file name, converted with the
    // platform's file name encoding.
    const QString caminho = QFile::decodeName((platform::DataDirectory() + arquivo).c_str());
    QImageReader leitor(caminho);
    const QImage imagem = leitor.read();
    if (!imagem.isNull()) {
        mImgOnibus->setPixmap(QPixmap::fromImage(imagem));
        mImagemCarregada = true;
        return;
    }
    // The hotspots still stand where the signs would be, so the panels can be
    // picked without the picture.
    mImgOnibus->setWordWrap(true);
    mImgOnibus->setAlignment(Qt::AlignCenter);
    mImgOnibus->setAutoFillBackground(true);
    QPalette p = mImgOnibus->palette();
    p.setColor(QPalette::Window, QColor(225, 225, 225));
    p.setColor(QPalette::WindowText, QColor(140, 0, 0));
    mImgOnibus->setPalette(p);
    mImgOnibus->setText(NotaImagemAusente(caminho) + "\n(" + leitor.errorString() + ")");
}

void TFrm_Onibus::PosicionarPaineis()
{
    for (int i = 0; i < kPontos; ++i) {
        const Lugar* lugar = LugarDe(mContexto.modeloOnibus, i);
        Ponto& ponto = mPontos[static_cast<std::size_t>(i)];
        // Hidden hotspots are also disabled, so they cannot take focus or clicks.
        ponto.painel->setVisible(lugar != nullptr);
        ponto.painel->setEnabled(lugar != nullptr);
        ponto.numero->setVisible(lugar != nullptr);
        ponto.numero->setEnabled(lugar != nullptr);
        if (!lugar)
            continue;
        ponto.painel->move(lugar->painelX, lugar->painelY);
        ponto.numero->move(lugar->numeroX, lugar->numeroY);
    }
}

void TFrm_Onibus::Colorir()
{
    for (auto& ponto : mPontos) {
        // Every hotspot takes its colour from its position's record, so two hotspots for the same
        // position always agree.
        ponto.painel->DefinirAtivo(store::Registro(mContexto.paineis, ponto.posicao).Ativo());
    }
}

void TFrm_Onibus::CarregarTextos()
{
    setWindowTitle(KeyText("TITULO_ONIBUS"));
    mBarraStatus->DefinirTexto(2,
                               KeyText("VERSAO_ONIBUS") + ToQString(mContexto.TextoVersao()) + " ");
    mBarraStatus->DefinirTexto(0, KeyText("TELA2_ONIBUS"));
    mPanel1->setText(KeyText("PASSO2_ONIBUS"));
    mBtnAvancar->setText(KeyText("AVANCAR_ONIBUS"));
    mBtnRetornar->setText(KeyText("RETORNAR_ONIBUS"));
    mPnlFrontalAuxUrb->DefinirLegenda(KeyText("AUXILIAR_ONIBUS"));
    mPnlLateralUrb->DefinirLegenda(KeyText("LATERAL_ONIBUS"));
    mPnlLateral1Urb->DefinirLegenda(KeyText("LATERAL_ONIBUS"));
    mPnlFrontalUrb->DefinirLegenda(KeyText("FROTAL_ONIBUS"));
    mPnlFrontalRod->DefinirLegenda(KeyText("FROTAL_ONIBUS"));
    mPnlTraseiroUrb->DefinirLegenda(KeyText("TRAS_ONIBUS"));
    for (auto& ponto : mPontos) {
        ponto.painel->setToolTip(KeyText(ponto.chaveDica));
        if (ponto.posicao == PanelPosition::L) {
            // Both side labels get the longer addresses text, which can extend past the hotspot
            // after adjustSize.
            ponto.numero->setText(KeyText("ENDERECOS_LATERAL_ONIBUS"));
            ponto.numero->adjustSize();
            // A longer text left of its hotspot grows to the left instead
            // of under it.
            const int sobra = ponto.numero->geometry().right() + 2 - ponto.painel->x();
            // Only labels placed left of their hotspot are moved; a label to the right is left
            // where it is.
            if (ponto.numero->x() < ponto.painel->x() && sobra > 0) {
                ponto.numero->move(ponto.numero->x() - sobra, ponto.numero->y());
            }
        }
    }
}

void TFrm_Onibus::PainelClick(PanelPosition posicao)
{
    TPropPainel& registro = store::Registro(mContexto.paineis, posicao);
    // The model is passed with the new state, and DefinirAtivo may depend on it.
    registro.DefinirAtivo(!registro.Ativo(), mContexto.modeloOnibus);
    // Both side hotspots stand for the one side position.
    Colorir();
}

void TFrm_Onibus::Btn_AvancarClick()
{
    // When a position is on, the dialog accepts and the panel set already holds every toggle made
    // here.
    if (store::AlgumAtivo(mContexto.paineis)) {
        done(kResultadoAceito);
        return;
    }
    // The two road models show their front sign through the road hotspot; every other model uses
    // the urban one.
    const bool rodoviario = mContexto.modeloOnibus == ModeloOnibus::moR9Rodoviario
                            || mContexto.modeloOnibus == ModeloOnibus::moTXM6Rodoviario;
    Hotspot* frente = rodoviario ? mPnlFrontalRod : mPnlFrontalUrb;
    // With nothing on, the dialog stays open and focus moves to the front sign's hotspot if the
    // model shows one.
    if (frente->isVisible())
        frente->setFocus();
}

void TFrm_Onibus::keyPressEvent(QKeyEvent* event)
{
    // The window has no cancel button; Escape does not close it.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TFrm_Onibus::reject()
{
    // Closing reports its own code, which is kept separate from Retornar's.
    done(kResultadoFechado);
}
