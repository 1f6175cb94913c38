/*
 * Tests the TFrm_Onibus picker through the WizardTest fixture. Each case sets the fixture's model,
 * opens the window with Abrir and drives its hotspots and buttons with Clicar or key clicks. It
 * then reads back the fixture's panel set through Painel and Tamanho. A hotspot's Cor() shows
 * whether its position is picked, and the dialog result shows which button closed it. Tests that
 * loop over several cases in one body rebuild mPaineis with store::CriarConjuntoPaineis, so a pick
 * from one case does not carry into the next.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "frm_onibus.h"
#include "hotspot.h"
#include "idiomas.h"
#include "wizardfixture.h"

namespace {

using P = PanelPosition;
using M = ModeloOnibus;
using store::TamanhoPainel;

// The exact colours Cor() reports for a picked (lime) and an unpicked (red) position; they are
// compared with ==, so any other shade fails.
const QColor kLime(0, 255, 0);
const QColor kVermelho(255, 0, 0);

class Onibus : public WizardTest {
  protected:
    // Stores the model in mModelo before the window is constructed, so the model is already set
    // when TFrm_Onibus is built. With retornar false the Back button is hidden. The unique_ptr
    // destroys the window at the end of each loop iteration.
    std::unique_ptr<TFrm_Onibus> Abrir(M modelo, bool retornar = true)
    {
        mModelo = modelo;
        auto janela = std::make_unique<TFrm_Onibus>(mContexto);
        janela->MostrarRetornar(retornar);
        janela->show();
        return janela;
    }
    // Looks a Hotspot child up by object name through the fixture's Filho; every test relies on
    // these names staying stable.
    static Hotspot* Ponto(TFrm_Onibus& janela, const char* nome)
    {
        return Filho<Hotspot>(&janela, nome);
    }
};

TEST_F(Onibus, EachModelShowsItsHotspotsOverItsSigns)
{
    // One visible place: the hotspot name, the name of the label beside it, and both expected
    // positions.
    struct Lugar {
        const char* painel;
        const char* numero;
        QPoint emPainel, emNumero;
    };
    const struct {
        M modelo;
        std::vector<Lugar> visiveis;
    } casos[] = {
        {M::moQuentaUrbano,
         {{"Pnl_FrontalUrb", "Lbl_Frontal1Urb", {630, 55}, {608, 55}},
          {"Pnl_FrontalAuxUrb", "Lbl_FrontalAuxUrb", {620, 125}, {669, 125}},
          {"Pnl_TraseiroUrb", "Lbl_TraseiroUrb", {681, 249}, {658, 252}},
          {"Pnl_Lateral1Urb", "Lbl_Lateral1Urb", {202, 66}, {160, 68}},
          {"Pnl_LateralUrb", "Lbl_LateralUrb", {453, 66}, {411, 68}}}},
        {M::moPainelUnitario,
         {{"Pnl_FrontalUrb", "Lbl_Frontal1Urb", {630, 55}, {608, 55}},
          {"Pnl_FrontalAuxUrb", "Lbl_FrontalAuxUrb", {620, 125}, {669, 125}},
          {"Pnl_TraseiroUrb", "Lbl_TraseiroUrb", {681, 249}, {658, 252}},
          {"Pnl_Lateral1Urb", "Lbl_Lateral1Urb", {202, 66}, {160, 68}},
          {"Pnl_LateralUrb", "Lbl_LateralUrb", {453, 66}, {411, 68}}}},
        {M::moZenoFastaUrbano,
         {{"Pnl_FrontalUrb", "Lbl_Frontal1Urb", {639, 64}, {617, 64}},
          {"Pnl_FrontalAuxUrb", "Lbl_FrontalAuxUrb", {633, 128}, {682, 128}},
          {"Pnl_TraseiroUrb", "Lbl_TraseiroUrb", {692, 253}, {669, 256}},
          {"Pnl_Lateral1Urb", "Lbl_Lateral1Urb", {165, 73}, {226, 75}},
          {"Pnl_LateralUrb", "Lbl_LateralUrb", {416, 73}, {374, 75}}}},
        {M::moVentorMini,
         {{"Pnl_FrontalUrb", "Lbl_Frontal1Urb", {590, 69}, {568, 69}},
          {"Pnl_FrontalAuxUrb", "Lbl_FrontalAuxUrb", {583, 120}, {632, 120}},
          {"Pnl_TraseiroUrb", "Lbl_TraseiroUrb", {641, 261}, {618, 264}},
          {"Pnl_Lateral1Urb", "Lbl_Lateral1Urb", {207, 73}, {269, 75}},
          {"Pnl_LateralUrb", "Lbl_LateralUrb", {354, 73}, {415, 75}}}},
        {M::moBrisca, {{"Pnl_FrontalUrb", "Lbl_Frontal1Urb", {632, 37}, {610, 37}}}},
        {M::moR9Rodoviario, {{"Pnl_FrontalRod", "Lbl_FrontalRod", {601, 98}, {675, 100}}}},
        {M::moTXM6Rodoviario, {{"Pnl_FrontalRod", "Lbl_FrontalRod", {685, 104}, {755, 106}}}},
    };
    // The full set of hotspot names whose visibility is checked for every model, whether listed as
    // visible or not.
    const char* const todos[] = {"Pnl_FrontalUrb",  "Pnl_FrontalAuxUrb", "Pnl_TraseiroUrb",
                                 "Pnl_Lateral1Urb", "Pnl_LateralUrb",    "Pnl_FrontalRod"};
    for (const auto& c : casos) {
        auto janela = Abrir(c.modelo);
        // Cast so a failure message can print the model as a number.
        const int codigo = static_cast<int>(c.modelo);
        for (const char* nome : todos) {
            // True only when nome matches a listed painel; the std::string wrap compares text
            // rather than the two char pointers.
            const bool esperado =
                std::any_of(c.visiveis.begin(), c.visiveis.end(),
                            [nome](const Lugar& l) { return std::string(l.painel) == nome; });
            EXPECT_EQ(Ponto(*janela, nome)->isVisible(), esperado) << nome << " model " << codigo;
        }
        for (const auto& l : c.visiveis) {
            EXPECT_EQ(Ponto(*janela, l.painel)->pos(), l.emPainel)
                << l.painel << " model " << codigo;
            // Number labels are checked only for listed places, since a hidden hotspot's label has
            // no expected position.
            auto* numero = Filho<QLabel>(janela.get(), l.numero);
            EXPECT_TRUE(numero->isVisible());
            EXPECT_EQ(numero->pos(), l.emNumero) << l.numero << " model " << codigo;
        }
    }
}

// The two coaches and Brisca offer one front hotspot: Brisca uses the urban one, the coaches the
// Rod one. Picking it and pressing Forward accepts with only F active at size {8, 80}.
TEST_F(Onibus, FrontOnlyModelsBuildAProjectWithTheFrontAlone)
{
    for (const M modelo : {M::moR9Rodoviario, M::moTXM6Rodoviario, M::moBrisca}) {
        // Fresh panel set per model, so the previous iteration's accepted front does not start the
        // next one already on.
        mPaineis = store::CriarConjuntoPaineis();
        auto janela = Abrir(modelo);
        Clicar(Ponto(*janela, modelo == M::moBrisca ? "Pnl_FrontalUrb" : "Pnl_FrontalRod"));
        Clicar(Filho<QPushButton>(janela.get(), "Btn_Avancar"));
        EXPECT_EQ(janela->result(), kResultadoAceito);
        // Every position but F must be off, so one front click switches on nothing else.
        for (const auto posicao : store::AllPanelPositions()) {
            EXPECT_EQ(Painel(posicao).Ativo(), posicao == P::F);
        }
        EXPECT_EQ(Tamanho(P::F), (TamanhoPainel{8, 80})) << static_cast<int>(modelo);
    }
}

// Clicks toggle the front: off to on at the default {13, 128}, on to off with size {0, 0}, and on
// again back at {13, 128}. Switching off does not keep the old size.
TEST_F(Onibus, FrontClickedTwiceIsOffAndAThirdTimeBringsTheDefaultBack)
{
    auto janela = Abrir(M::moQuentaUrbano);
    Hotspot* frente = Ponto(*janela, "Pnl_FrontalUrb");
    const struct {
        bool ativo;
        TamanhoPainel tamanho;
        QColor cor;
    } depoisDoClique[] = {
        {true, {13, 128}, kLime},
        {false, {0, 0}, kVermelho},
        {true, {13, 128}, kLime},
    };
    // Before any click the front is red, so this model's picker starts from an empty set.
    EXPECT_EQ(frente->Cor(), kVermelho);
    for (const auto& d : depoisDoClique) {
        Clicar(frente);
        EXPECT_EQ(Painel(P::F).Ativo(), d.ativo);
        EXPECT_EQ(Tamanho(P::F), d.tamanho);
        EXPECT_EQ(frente->Cor(), d.cor);
    }
}

// Pnl_Lateral1Urb and Pnl_LateralUrb both map to position L. Clicking either turns both lime with
// L at {8, 80}, and clicking the other one then switches L off again.
TEST_F(Onibus, OneSideHotspotTurnsBothGreen)
{
    auto janela = Abrir(M::moZenoFastaUrbano);
    Clicar(Ponto(*janela, "Pnl_Lateral1Urb"));
    EXPECT_EQ(Ponto(*janela, "Pnl_Lateral1Urb")->Cor(), kLime);
    EXPECT_EQ(Ponto(*janela, "Pnl_LateralUrb")->Cor(), kLime);
    EXPECT_EQ(Tamanho(P::L), (TamanhoPainel{8, 80}));
    Clicar(Ponto(*janela, "Pnl_LateralUrb"));
    EXPECT_EQ(Ponto(*janela, "Pnl_Lateral1Urb")->Cor(), kVermelho);
    EXPECT_FALSE(Painel(P::L).Ativo());
}

// Forward with nothing picked leaves the window open with result 0 and puts focus on the front
// hotspot: the Rod one for TXM6, the urban one for Quenta.
TEST_F(Onibus, ForwardWithNothingPickedStaysAndFocusesTheFront)
{
    for (const M modelo : {M::moQuentaUrbano, M::moTXM6Rodoviario}) {
        auto janela = Abrir(modelo);
        Clicar(Filho<QPushButton>(janela.get(), "Btn_Avancar"));
        EXPECT_TRUE(janela->isVisible());
        EXPECT_EQ(janela->result(), 0);
        const char* frente = modelo == M::moTXM6Rodoviario ? "Pnl_FrontalRod" : "Pnl_FrontalUrb";
        EXPECT_EQ(janela->focusWidget(), Ponto(*janela, frente));
        // Space on the focused hotspot picks it; then Forward accepts.
        QTest::keyClick(Ponto(*janela, frente), Qt::Key_Space);
        EXPECT_TRUE(Painel(P::F).Ativo());
        Clicar(Filho<QPushButton>(janela.get(), "Btn_Avancar"));
        EXPECT_EQ(janela->result(), kResultadoAceito);
        // mPaineis is not rebuilt in this loop, so the front is switched off here to let the
        // second model start from an empty set.
        Painel(P::F).DefinirAtivo(false, modelo);
    }
}

// Back and the close box each return their own result without undoing a pick already made; a null
// botao stands for the close box and is driven by close().
TEST_F(Onibus, BackAndCloseKeepTheClicks)
{
    const struct {
        const char* botao; // nullptr: the close box
        int resultado;
    } casos[] = {{"Btn_Retornar", kResultadoRetornar}, {nullptr, kResultadoFechado}};
    for (const auto& c : casos) {
        // Rebuilt per case so the second case's auxiliary pick starts from off.
        mPaineis = store::CriarConjuntoPaineis();
        auto janela = Abrir(M::moQuentaUrbano);
        Clicar(Ponto(*janela, "Pnl_FrontalAuxUrb"));
        if (c.botao) {
            Clicar(Filho<QPushButton>(janela.get(), c.botao));
        } else {
            janela->close();
        }
        EXPECT_EQ(janela->result(), c.resultado);
        EXPECT_TRUE(Painel(P::A).Ativo());
        // The auxiliary pick keeps its size {8, 80} after either way of leaving.
        EXPECT_EQ(Tamanho(P::A), (TamanhoPainel{8, 80}));
    }
}

// Opening without Back, as when panels are added to an existing project: the picker colours
// hotspots from positions already on. F and T are lime, and L and A are red.
TEST_F(Onibus, AddingPanelsStartsFromTheProjectWithoutTheBackButton)
{
    // mModelo is set first because DefinirAtivo takes the model as an argument.
    mModelo = M::moPainelUnitario;
    Painel(P::F).DefinirAtivo(true, mModelo);
    Painel(P::T).DefinirAtivo(true, mModelo);
    auto janela = Abrir(M::moPainelUnitario, false);
    EXPECT_FALSE(Filho<QPushButton>(janela.get(), "Btn_Retornar")->isVisible());
    EXPECT_EQ(Ponto(*janela, "Pnl_FrontalUrb")->Cor(), kLime);
    EXPECT_EQ(Ponto(*janela, "Pnl_TraseiroUrb")->Cor(), kLime);
    EXPECT_EQ(Ponto(*janela, "Pnl_LateralUrb")->Cor(), kVermelho);
    EXPECT_EQ(Ponto(*janela, "Pnl_FrontalAuxUrb")->Cor(), kVermelho);
}

TEST_F(Onibus, CaptionsHintsAndAddressesSpeakTheLanguageAndFitTheirHotspots)
{
    // Each hotspot's caption whole, in the language, in the hotspot's width;
    // where it would need a type too small to read, the caption drops the
    // addresses that the label beside it shows.
    const struct {
        int idioma;
        const char* passo;
        const char *lateral, *frontal, *auxiliar, *traseiro;
        const char *dicaLateral, *dicaTraseiro, *enderecosLateral;
    } casos[] = {
        {0, "Passo 2: Clique sobre os Paineis Eletr\u00f4nicos", "Lateral (2 e 5)", "Frontal (1)",
         "Auxiliar (4)", "Tras (3)", "Lateral", "Traseiro", "(2 e 5)"},
        {1, "Paso 2: Pulse sobre los Paneles Electr\u00f3nicos", "Lateral (2 y 5)", "Frontal (1)",
         "Auxiliar (4)", "Tras (3)", "Lateral", "Trasero", "(2 y 5)"},
        {2, "Step 2: Click on Electronic Board", "Side (2 and 5)", "Front (1)", "Aux (4)",
         "Rear (3)", "Side", "Rear", "(2 and 5)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        // One program directory per language case, held until the iteration ends.
        testsupport::ScopedProgramDirectory pasta;
        TIdiomas::DefinirIdioma(c.idioma);
        auto janela = Abrir(M::moQuentaUrbano);
        // The step heading in Panel1 is checked in each language.
        EXPECT_EQ(Filho<QLabel>(janela.get(), "Panel1")->text(), QString::fromUtf8(c.passo));
        const struct {
            const char* nome;
            const char* legenda;
        } pontos[] = {{"Pnl_LateralUrb", c.lateral},     {"Pnl_Lateral1Urb", c.lateral},
                      {"Pnl_FrontalUrb", c.frontal},     {"Pnl_FrontalRod", c.frontal},
                      {"Pnl_FrontalAuxUrb", c.auxiliar}, {"Pnl_TraseiroUrb", c.traseiro}};
        // A while later nothing has changed: the captions are not typed out.
        QTest::qWait(1100);
        for (const auto& p : pontos) {
            Hotspot* ponto = Ponto(*janela, p.nome);
            const QString inteira = QString::fromUtf8(p.legenda);
            // The caption is the hotspot's QLabel child; without it the rest of this iteration has
            // nothing to check.
            const QLabel* legenda = ponto->findChild<QLabel*>();
            ASSERT_NE(legenda, nullptr);
            // A full caption must use at least an 8-pixel type. Otherwise it must be cut at " (",
            // so "Lateral (2 e 5)" becomes "Lateral".
            if (ponto->Legenda() == inteira) {
                EXPECT_GE(legenda->font().pixelSize(), 8) << p.nome << " readable";
            } else {
                EXPECT_EQ(ponto->Legenda(), inteira.section(QStringLiteral(" ("), 0, 0)) << p.nome;
            }
            // The caption must fit, leaving a 4-pixel margin inside the hotspot's width.
            EXPECT_LE(legenda->fontMetrics().horizontalAdvance(legenda->text()), ponto->width() - 4)
                << p.nome;
        }
        EXPECT_EQ(Ponto(*janela, "Pnl_LateralUrb")->toolTip(), QString::fromUtf8(c.dicaLateral));
        EXPECT_EQ(Ponto(*janela, "Pnl_TraseiroUrb")->toolTip(), QString::fromUtf8(c.dicaTraseiro));
        auto* enderecos = Filho<QLabel>(janela.get(), "Lbl_LateralUrb");
        EXPECT_EQ(enderecos->text(), QString::fromUtf8(c.enderecosLateral));
        // The address label's right edge must not pass the hotspot's left x.
        EXPECT_LE(enderecos->geometry().right(), Ponto(*janela, "Pnl_LateralUrb")->x())
            << "the addresses stand beside the hotspot, not under it";
    }
}

// ZENO.JPG exists but is not a picture, and VENTOR.JPG is never written. Both fail to load and
// show a Portuguese note naming the full path, yet picking the front and pressing Forward still
// accepts.
TEST_F(Onibus, AMissingOrBrokenPictureIsReportedAndThePickerStillWorks)
{
    testsupport::WriteFile(mPasta.File("ZENO.JPG"), "not a picture");
    const struct {
        M modelo;
        const char* arquivo;
    } casos[] = {{M::moVentorMini, "VENTOR.JPG"}, {M::moZenoFastaUrbano, "ZENO.JPG"}};
    for (const auto& c : casos) {
        mPaineis = store::CriarConjuntoPaineis();
        auto janela = Abrir(c.modelo);
        EXPECT_FALSE(janela->ImagemCarregada());
        const QString nota = Filho<QLabel>(janela.get(), "Img_Onibus")->text();
        EXPECT_TRUE(nota.contains(QString::fromStdString(mPasta.File(c.arquivo))))
            << nota.toStdString();
        EXPECT_TRUE(nota.startsWith(QString::fromUtf8("N\u00e3o foi poss\u00edvel ler a imagem")))
            << nota.toStdString();
        Clicar(Ponto(*janela, "Pnl_FrontalUrb"));
        Clicar(Filho<QPushButton>(janela.get(), "Btn_Avancar"));
        EXPECT_EQ(janela->result(), kResultadoAceito);
    }
}

// With DOUBLE.JPG copied in, the TXM6 picker loads it. The picture label then has no text and is
// sized 790x452.
TEST_F(Onibus, ThePictureComesFromTheProgramFolder)
{
    CopiarImagem("DOUBLE.JPG");
    auto janela = Abrir(M::moTXM6Rodoviario);
    EXPECT_TRUE(janela->ImagemCarregada());
    auto* imagem = Filho<QLabel>(janela.get(), "Img_Onibus");
    EXPECT_TRUE(imagem->text().isEmpty());
    EXPECT_EQ(imagem->size(), QSize(790, 452));
}

} // namespace
