// The project document's rules, driven without any window: the numbers a
// project holds, commands that fail half-way, and what counts as unsaved.
#include <QUndoStack>
#include <gtest/gtest.h>
#include <stdexcept>

#include "errorreport.h"
#include "projectdocument.h"
#include "projectlimits.h"
#include "tablecommands.h"
#include "testsupport.h"
#include "textos.h"

namespace {

constexpr int kFront = 1;

store::PainelGravado Painel(const std::string& rotulo)
{
    store::PainelGravado painel;
    painel.painel = kFront;
    painel.linhas = 13;
    painel.colunas = 128;
    store::SlotGravado& slot = painel.rotativos[0];
    slot.vazio = false;
    slot.rotulo = rotulo;
    return painel;
}

// The label of slot 1 of the front panel of `numero`, "-" when it has no row.
std::string Rotulo(ProjectDocument& doc, int numero)
{
    const std::vector<store::PainelGravado> paineis = store::LerPaineis(doc.Table(), numero);
    return paineis.empty() ? "-" : paineis.front().rotativos[0].rotulo;
}

struct Documento {
    Documento() { doc.Table().AbrirTabela(""); }
    // Numbers 1..n stored, as a project of that size holds them.
    void Guardar(int n)
    {
        for (int i = 1; i <= n; ++i) {
            doc.StoreNumber(i, {Painel("N" + std::to_string(i))});
        }
    }
    ProjectDocument doc;
};

// The numbers past 9999 a project cannot hold are never made, nor stored,
// and a project that reaches the last one still saves and opens again.
TEST(ProjectDocument, AProjectAtTheHighestNumberMakesNoPlaceholderAndSaves)
{
    testsupport::TempDir dir;
    Documento d;
    TDtm_Destino& tabela = d.doc.Table();
    // Only the highest number counts: the ones below it may be missing.
    d.doc.StoreNumber(store::kHighestNumber - 1, {Painel("PENULTIMO")});
    EXPECT_EQ(d.doc.OpenNextNumber(kFront, 8), store::kHighestNumber);
    d.doc.StoreNumber(store::kHighestNumber, {Painel("ULTIMO")});

    EXPECT_EQ(d.doc.OpenNextNumber(kFront, 8), 0);
    EXPECT_TRUE(tabela.LinhasDoNumero(store::kHighestNumber + 1).empty());
    try {
        d.doc.StoreNumber(store::kHighestNumber + 1, {Painel("ALEM")});
        ADD_FAILURE() << "a number past the limit was stored";
    } catch (const ErrorReport& erro) {
        EXPECT_EQ(std::string(erro.what()), Texto("NUMERO_ALEM_DO_LIMITE_PRINCIPAL"));
    }
    EXPECT_THROW(d.doc.InsertNumberBefore(TMatrizAtiva{}, 1), ErrorReport);
    EXPECT_EQ(Rotulo(d.doc, 1), "-") << "nothing was inserted";

    ASSERT_TRUE(d.doc.Save(dir.File("cheio.ov1")));
    ProjectDocument aberto;
    ASSERT_TRUE(aberto.Table().AbrirTabela(dir.File("cheio.ov1")));
    EXPECT_EQ(Rotulo(aberto, store::kHighestNumber), "ULTIMO");
    EXPECT_EQ(aberto.OpenNextNumber(kFront, 8), 0);
}

// A command that raises half-way leaves the table, the binding and the
// history as they were before it, whichever step it reached.
TEST(ProjectDocument, ACommandThatFailsHalfWayPutsBackEveryStepItTook)
{
    Documento d;
    d.Guardar(3);
    d.doc.Bind(false, 2, {});
    const auto antes = d.doc.Table().LinhasDoNumero(2);
    const int passos = d.doc.History()->count();

    struct Caso {
        const char* nome;
        std::function<void(ProjectDocument&)> comando;
    };
    const std::vector<Caso> casos = {
        {"after a store",
         [](ProjectDocument& doc) {
             doc.StoreNumber(2, {Painel("MUDOU")});
             throw std::runtime_error("disk");
         }},
        {"after an insertion and a store",
         [](ProjectDocument& doc) {
             doc.InsertNumberBefore(TMatrizAtiva{}, 1);
             doc.StoreNumber(1, {Painel("NOVO")});
             throw std::runtime_error("disk");
         }},
        {"after a removal",
         [](ProjectDocument& doc) {
             doc.Table().Cds_Rotulos().First();
             doc.RemoveCurrentNumber();
             throw std::runtime_error("disk");
         }},
        {"inside the change of the rows",
         [](ProjectDocument& doc) {
             doc.ChangeRows({2}, [&doc] {
                 store::GravarPainel(doc.Table(), Painel("METADE"), 2);
                 throw std::runtime_error("disk");
             });
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_THROW(d.doc.RunCommand(std::make_unique<StoreNumberCommand>(d.doc),
                                      [&] { caso.comando(d.doc); }),
                     std::runtime_error);
        EXPECT_EQ(Rotulo(d.doc, 1), "N1");
        EXPECT_EQ(Rotulo(d.doc, 2), "N2");
        EXPECT_EQ(Rotulo(d.doc, 3), "N3");
        EXPECT_EQ(Rotulo(d.doc, 4), "-");
        EXPECT_EQ(d.doc.Table().LinhasDoNumero(2), antes);
        EXPECT_EQ(d.doc.Binding().Number(), 2);
        EXPECT_EQ(d.doc.History()->count(), passos);
        EXPECT_FALSE(d.doc.CommandOpen());
    }
}

// Undo and redo walk the table through exactly the states the commands
// made, and inserting or removing moves the bound number with its rows.
TEST(ProjectDocument, TheHistoryAndTheBindingFollowTheTable)
{
    Documento d;
    d.Guardar(2);
    d.doc.Bind(false, 2, {});
    d.doc.RunCommand(std::make_unique<InsertNumberHereCommand>(d.doc),
                     [&] { d.doc.InsertNumberBefore(TMatrizAtiva{}, 1); });
    EXPECT_EQ(d.doc.Binding().Number(), 3);
    EXPECT_EQ(Rotulo(d.doc, 3), "N2");
    d.doc.RunCommand(std::make_unique<StoreNumberCommand>(d.doc),
                     [&] { d.doc.StoreNumber(1, {Painel("NOVO")}); });

    d.doc.History()->undo();
    EXPECT_EQ(Rotulo(d.doc, 1), "");
    d.doc.History()->undo();
    EXPECT_EQ(Rotulo(d.doc, 1), "N1");
    EXPECT_EQ(Rotulo(d.doc, 2), "N2");
    EXPECT_EQ(Rotulo(d.doc, 3), "-");
    EXPECT_EQ(d.doc.Binding().Number(), 2);
    d.doc.History()->redo();
    d.doc.History()->redo();
    EXPECT_EQ(Rotulo(d.doc, 1), "NOVO");
    EXPECT_EQ(Rotulo(d.doc, 3), "N2");
    EXPECT_EQ(d.doc.Binding().Number(), 3);

    d.doc.Table().Cds_Rotulos().First();
    d.doc.RunCommand(std::make_unique<RemoveNumberCommand>(d.doc),
                     [&] { EXPECT_EQ(d.doc.RemoveCurrentNumber(), 1); });
    EXPECT_EQ(d.doc.Binding().Number(), 2);
    EXPECT_EQ(Rotulo(d.doc, 2), "N2");
    d.doc.History()->undo();
    EXPECT_EQ(Rotulo(d.doc, 1), "NOVO");
    EXPECT_EQ(d.doc.Binding().Number(), 3);
}

// Only a change of the table since the last save counts as unsaved: a
// command that only moved the editors does not, and undoing back to the
// saved state is saved again.
TEST(ProjectDocument, OnlyAChangedTableIsUnsavedWork)
{
    testsupport::TempDir dir;
    Documento d;
    d.Guardar(2);
    d.doc.MarkSaved();
    EXPECT_FALSE(d.doc.Changed());

    d.doc.RunCommand(std::make_unique<LoadNumberCommand>(d.doc), [&] { d.doc.Bind(false, 1, {}); });
    EXPECT_FALSE(d.doc.Changed()) << "opening a number changes nothing";

    d.doc.RunCommand(std::make_unique<StoreNumberCommand>(d.doc),
                     [&] { d.doc.StoreNumber(1, {Painel("MUDOU")}); });
    EXPECT_TRUE(d.doc.Changed());
    d.doc.History()->undo();
    EXPECT_FALSE(d.doc.Changed());
    d.doc.History()->redo();
    EXPECT_TRUE(d.doc.Changed());

    // Storing the very same work again changes no row.
    d.doc.MarkSaved();
    d.doc.RunCommand(std::make_unique<StoreNumberCommand>(d.doc),
                     [&] { d.doc.StoreNumber(1, {Painel("MUDOU")}); });
    EXPECT_FALSE(d.doc.Changed());

    // A history cleared with unsaved work in it still has it.
    d.doc.RunCommand(std::make_unique<StoreNumberCommand>(d.doc),
                     [&] { d.doc.StoreNumber(2, {Painel("OUTRO")}); });
    d.doc.ClearHistory();
    EXPECT_TRUE(d.doc.Changed());
    ASSERT_TRUE(d.doc.Save(dir.File("salvo.ov1")));
    EXPECT_FALSE(d.doc.Changed());
}

// A panel stored with a text of plain character records, at a size.
store::PainelGravado Escrito(int painel, bool extra, int linhas, int colunas,
                             const std::string& conteudo)
{
    store::PainelGravado p = Painel("TEXTO");
    p.painel = painel;
    p.extra = extra;
    p.linhas = linhas;
    p.colunas = colunas;
    p.rotativos[0].conteudo = conteudo;
    return p;
}

// A panel's size belongs to its position: a new one reaches every number
// of both kinds in one step of the history, the texts are never cut, and
// what will no longer fit is counted before. Undone, each row gets back the
// size it had, even where the numbers disagreed.
TEST(ProjectDocument, APanelSizeBelongsToItsPositionInEveryNumber)
{
    testsupport::TempDir dir;
    Documento d;
    TDtm_Destino& tabela = d.doc.Table();
    // One lit LED, then 8x7 characters: "A" at column 1, "B" at column 100.
    const std::string longo = "1-1-T(1-1-A-7|1-100-B-7)";
    const std::string curto = "1-1-T(1-1-A-7)";
    constexpr int kSide = 2;
    d.doc.StoreNumber(
        1, {Escrito(kFront, false, 13, 128, longo), Escrito(kSide, false, 8, 80, curto)});
    d.doc.StoreNumber(2, {Escrito(kFront, false, 16, 128, curto)});
    tabela.DefinirExtra(true);
    tabela.MontarRotulos(true);
    d.doc.StoreNumber(1, {Escrito(kFront, true, 13, 128, longo)});
    tabela.DefinirExtra(false);
    tabela.MontarRotulos(true);
    const std::vector<TDtm_Destino::RowSize> antes = tabela.PanelRowSizes(kFront);
    ASSERT_EQ(antes.size(), 3U);
    d.doc.MarkSaved();

    struct Caso {
        int linhas, colunas, numeros, cortados;
    };
    for (const Caso& c :
         {Caso{13, 128, 3, 0}, Caso{13, 96, 3, 2}, Caso{7, 128, 3, 3}, Caso{7, 96, 3, 3}}) {
        const PanelRefit efeito = d.doc.ResizeImpact(kFront, c.linhas, c.colunas);
        EXPECT_EQ(efeito.numbers, c.numeros) << c.linhas << "x" << c.colunas;
        EXPECT_EQ(efeito.textsCut, c.cortados) << c.linhas << "x" << c.colunas;
    }
    EXPECT_EQ(d.doc.ResizeImpact(kSide, 8, 80).numbers, 1);

    d.doc.Bind(false, 1, store::LerPaineis(tabela, 1));
    d.doc.RunCommand(std::make_unique<ResizePanelCommand>(d.doc),
                     [&] { d.doc.ResizePanel(kFront, 13, 96); });
    EXPECT_EQ(d.doc.History()->count(), 1);
    EXPECT_TRUE(d.doc.Changed());
    for (const TDtm_Destino::RowSize& linha : tabela.PanelRowSizes(kFront)) {
        EXPECT_EQ(std::make_pair(linha.rows, linha.columns), std::make_pair(13, 96))
            << (linha.extra ? "extra " : "destination ") << linha.number;
    }
    EXPECT_EQ(tabela.PanelRowSizes(kSide).front().columns, 80) << "another position keeps its size";
    const std::vector<store::PainelGravado> lidos = store::LerPaineis(tabela, 1);
    EXPECT_EQ(lidos.front().rotativos[0].conteudo, longo) << "no text is cut";
    EXPECT_FALSE(d.doc.Differs(lidos)) << "a new size alone is no unsaved work of the editors";

    // Saved and opened again, every number has the new size.
    ASSERT_TRUE(d.doc.Save(dir.File("tamanho.ov1")));
    ProjectDocument aberto;
    ASSERT_TRUE(aberto.Table().AbrirTabela(dir.File("tamanho.ov1")));
    for (const TDtm_Destino::RowSize& linha : aberto.Table().PanelRowSizes(kFront)) {
        EXPECT_EQ(linha.columns, 96);
    }

    d.doc.History()->undo();
    EXPECT_EQ(tabela.PanelRowSizes(kFront), antes);
    EXPECT_EQ(store::LerPaineis(tabela, 1).front().rotativos[0].conteudo, longo);
    d.doc.History()->redo();
    EXPECT_EQ(tabela.PanelRowSizes(kFront).back().columns, 96);
}

} // namespace
