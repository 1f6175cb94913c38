// The designer's window texts in the user's language, where the screen
// is small: grid headers that fit, the first row in sight, and the
// refusals of files in the language of the window.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include "cp1252.h"
#include "designerfixture.h"
#include "dtm_destino.h"
#include "errorreport.h"
#include "idiomas.h"
#include "usertexts.h"

namespace {

using P = PanelPosition;

// Every position the composition window offers, as a user picks them all.
std::vector<Posicao> OnzePaineis()
{
    std::vector<Posicao> paineis;
    for (const PanelPosition posicao : store::AllPanelPositions()) {
        paineis.push_back({posicao, 8, 80});
    }
    return paineis;
}

QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// At 1024 x 768 with eleven panels the side-auxiliary columns are too narrow
// for their titles: each shows its short form with its address and carries
// the full title as its hint, so the four can be told apart; every title
// shown fits its column.
TEST(WindowTexts, NarrowGridColumnsShowShortTitlesWithTheAddress)
{
    const struct {
        int idioma;
        const char* curtos[4];
        const char* inteiro; // the full title of the first side-auxiliary column
    } casos[] = {
        {0, {"LA1 (6)", "LA2 (8)", "LA3 (10)", "LA4 (12)"}, "Lateral Aux 1 (Endereços:6 e 7)"},
        {1, {"LA1 (6)", "LA2 (8)", "LA3 (10)", "LA4 (12)"}, "Lateral Aux 1 (Posiciones:6 y 7)"},
        {2, {"SA1 (6)", "SA2 (8)", "SA3 (10)", "SA4 (12)"}, "Side Aux 1 (Positions:6 and 7)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        Designer d(OnzePaineis(), c.idioma);
        d.janela.resize(1024, 768);
        QTest::qWait(50);
        TFme_Destinos& lista = d.Lista();
        QTableView* grade = lista.Dbg_DestinosExtras();
        const QHeaderView* titulos = grade->horizontalHeader();
        ASSERT_EQ(lista.ContarColunas(), 12);

        const int margens =
            2 * titulos->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titulos);
        QStringList mostrados;
        for (int coluna = 1; coluna < lista.ContarColunas(); ++coluna) {
            const QString mostrado = lista.TituloMostrado(coluna);
            mostrados << mostrado;
            EXPECT_LE(titulos->fontMetrics().horizontalAdvance(mostrado) + margens,
                      titulos->sectionSize(coluna))
                << mostrado.toStdString() << " does not fit";
            const QVariant dica =
                grade->model()->headerData(coluna, Qt::Horizontal, Qt::ToolTipRole);
            if (mostrado == lista.TituloDaColuna(coluna)) {
                EXPECT_FALSE(dica.isValid()) << mostrado.toStdString();
            } else {
                EXPECT_EQ(dica.toString(), lista.TituloDaColuna(coluna));
            }
        }
        // The side-auxiliary columns are 5 to 8 (F, L, T, A before them).
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(lista.TituloMostrado(5 + i), Q(c.curtos[i]));
        }
        EXPECT_EQ(lista.TituloDaColuna(5), Q(c.inteiro));
        EXPECT_EQ(grade->model()->headerData(5, Qt::Horizontal, Qt::ToolTipRole).toString(),
                  Q(c.inteiro));
        EXPECT_EQ(QSet<QString>(mostrados.begin(), mostrados.end()).size(), mostrados.size())
            << mostrados.join(" | ").toStdString();

        // Wide again, the full titles come back.
        grade->setColumnWidth(5, 400);
        EXPECT_EQ(lista.TituloMostrado(5), Q(c.inteiro));
    }
}

// Opening a file that is not a project: the refusal reaches the user in the
// window's language, made from the store's key and arguments, with the
// file's name; the open project stays.
TEST(WindowTexts, ARefusedFileIsToldInTheWindowsLanguage)
{
    for (const int idioma : {1, 2}) {
        SCOPED_TRACE(idioma);
        Designer d({{P::F, 8, 80}}, idioma);
        InstallTextRenderer();
        const std::string caminho = d.pasta.File("texto.ov1");
        testsupport::WriteFile(caminho, "Isto e um texto, nao um projeto.\n");

        std::string esperado;
        try {
            TDtm_Destino prova;
            prova.OpenForLooking(caminho, [](const store::MemTable&) { return false; });
            FAIL() << "a text file opened as a project";
        } catch (const platform::UserError& erro) {
            ASSERT_FALSE(erro.Text().Empty()) << "the store says it in words: " << erro.what();
            esperado = ErrorReportText(RenderText(erro.Text(), idioma).Bytes());
            EXPECT_EQ(platform::Cp1252ToUtf8(RenderText(erro.Text(), idioma).Bytes()),
                      DefaultTextUtf8(erro.Text(), idioma).Bytes());
        }
        EXPECT_NE(esperado.find("texto.ov1"), std::string::npos) << esperado;

        d.respostas.textos.clear();
        d.janela.AbrirRecente(caminho);
        ASSERT_EQ(d.respostas.textos.size(), 1u);
        EXPECT_EQ(d.respostas.textos[0], esperado);
        if (idioma == 1) {
            EXPECT_EQ(d.respostas.textos[0].find("is not"), std::string::npos)
                << "English in a Spanish window: " << d.respostas.textos[0];
        }
        EXPECT_TRUE(d.janela.Editor() != nullptr) << "the open project stays";
    }
}

} // namespace
