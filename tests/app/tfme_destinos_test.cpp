/*
 * Exercises the destination list widget TFme_Destinos through its public accessors: its starting
 * state, the popup and button captions in each of three languages, switching between destinations
 * and extras, its label columns, and how its grid model tracks the label table of the data module.
 * Each test builds the widget while the fixture's ScopedProgramDirectory is alive. Tests that loop
 * over languages open their own ScopedProgramDirectory per case before calling
 * TIdiomas::DefinirIdioma and then constructing the widget. The Gravar helper writes one panel of
 * one number through the data module. The event tests assign callbacks to the widget's On...
 * members and record the order in which they fire.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "dtm_destino.h"
#include "idiomas.h"
#include "labeltablemodel.h"
#include "qtext.h"
#include "testsupport.h"
#include "tfme_destinos.h"

// Lets gtest print a QString in failure messages as quoted text converted with toStdString. It
// sits at global scope, beside QString, so gtest's argument-dependent lookup finds it.
void PrintTo(const QString& texto, std::ostream* saida)
{
    *saida << '"' << texto.toStdString() << '"';
}

namespace {

// Builds a QString from UTF-8 source text, so expected captions with accents such as "Nº" or
// "aquí" compare as the widget shows them.
QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Stores one panel of a number, with its slot labels, as saving a destination does.
void Gravar(TDtm_Destino& dados, int painel, int numero, const std::vector<std::string>& rotulos)
{
    // NovaLinha takes the panel number. ASSERT_TRUE inside a void helper returns from Gravar alone
    // on failure, so the calling test goes on to its own checks.
    ASSERT_TRUE(dados.NovaLinha(painel));
    dados.Campo("PAINEL").SetInteger(painel);
    dados.Campo("NRO_DESTINO").SetInteger(numero);
    // EXTRA copies the data module's current mode, so the caller must pick destinations or extras
    // before storing.
    dados.Campo("EXTRA").SetBoolean(dados.ModoExtra());
    // CampoNumerado takes a 1-based slot number, so element 0 goes to slot 1: {"CENTRO", "VIA
    // NORTE"} fills slots 1 and 2.
    for (std::size_t slot = 0; slot < rotulos.size(); ++slot) {
        dados.CampoNumerado("ROTULO", static_cast<int>(slot) + 1).SetString(rotulos[slot]);
    }
    ASSERT_TRUE(dados.Gravar());
}

// Every test gets its own ScopedProgramDirectory, which lives as long as the test.
class DestinationList : public ::testing::Test {
  protected:
    testsupport::ScopedProgramDirectory mPasta;
};

TEST_F(DestinationList, StartsOnDestinationsWithEverythingDisabled)
{
    TFme_Destinos lista;
    EXPECT_TRUE(lista.Btn_TextoDestino()->isChecked());
    EXPECT_FALSE(lista.Btn_TextoExtra()->isChecked());
    // With no table open, each of these is disabled, including the destination button that is
    // already checked.
    for (QWidget* controle : std::vector<QWidget*>{
             lista.Btn_SalvarDestino(), lista.Btn_RemoveDestino(), lista.Btn_TextoDestino(),
             lista.Btn_TextoExtra(), lista.Btn_HorarioSaida(), lista.Dbg_DestinosExtras()}) {
        EXPECT_FALSE(controle->isEnabled()) << controle->objectName().toStdString();
    }
    EXPECT_TRUE(lista.TabelaVazia()) << "the tables start closed";
    // Data rows and the title row are both 17 pixels high.
    EXPECT_EQ(lista.Dbg_DestinosExtras()->verticalHeader()->defaultSectionSize(), 17);
    EXPECT_EQ(lista.Dbg_DestinosExtras()->horizontalHeader()->height(), 17);
    EXPECT_EQ(lista.TituloDaColuna(0), Q("Nº Destino"));
}

TEST_F(DestinationList, ThePopupSpeaksTheLanguage)
{
    // Language index, then the three popup entries in the order insert here, delete, insert at the
    // end.
    const struct {
        int idioma;
        const char* entradas[3];
    } casos[] = {
        {0, {"Inserir novo Destino aqui", "Excluir este Destino", "Inserir novo Destino no Final"}},
        {1,
         {"Insertar nuevo Destino aquí", "Eliminar este Destino",
          "Insertar nuevo Destino al Final"}},
        {2, {"Insert new Route here", "Delete this Route", "Insert new Route at the End"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        // Opened before the language is set and the widget built; it lasts only for this case.
        testsupport::ScopedProgramDirectory pasta;
        TIdiomas::DefinirIdioma(c.idioma);
        TFme_Destinos lista;
        const QList<QAction*> menu = lista.PopupMenu1()->actions();
        ASSERT_EQ(menu.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(menu[i]->text(), Q(c.entradas[i])) << i;
        }
    }
}

TEST_F(DestinationList, SwitchingTheKindSetsItsButtonsAndCaptions)
{
    const struct {
        int idioma;
        const char* salvarExtra;
        const char* removerExtra;
        const char* salvarDestino;
        const char* removerDestino;
    } casos[] = {
        {0, "Salvar Extra", "Remover Extra", "Salvar Destino", "Remover Destino"},
        {1, "Guardar Extra", "Eliminar Extra", "Guardar Destino", "Eliminar Destino"},
        {2, "Save Extra", "Remove Extra", "Save Route", "Remove Route"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        testsupport::ScopedProgramDirectory pasta;
        TIdiomas::DefinirIdioma(caso.idioma);
        TFme_Destinos lista;
        int trocas = 0;
        // Counts the kind switches and checks that the widget passes itself as sender.
        lista.OnTrocarTipo = [&](QObject* sender) {
            EXPECT_EQ(sender, &lista);
            ++trocas;
        };
        lista.AbrirTabela("");

        // Extras mode is mirrored in the data module. It enables the departure-time button and
        // renames the save and remove buttons and the first column.
        lista.MostrarExtras();
        EXPECT_TRUE(lista.Extra());
        EXPECT_TRUE(lista.Dados().ModoExtra());
        EXPECT_TRUE(lista.Btn_TextoExtra()->isChecked());
        EXPECT_FALSE(lista.Btn_TextoDestino()->isChecked());
        EXPECT_TRUE(lista.Btn_HorarioSaida()->isEnabled());
        EXPECT_EQ(lista.Btn_SalvarDestino()->text(), Q(caso.salvarExtra));
        EXPECT_EQ(lista.Btn_RemoveDestino()->text(), Q(caso.removerExtra));
        EXPECT_EQ(lista.TituloDaColuna(0), Q("Nº Extra"));

        lista.MostrarDestinos();
        EXPECT_FALSE(lista.Extra());
        EXPECT_TRUE(lista.Btn_TextoDestino()->isChecked());
        EXPECT_FALSE(lista.Btn_HorarioSaida()->isEnabled());
        EXPECT_EQ(lista.Btn_SalvarDestino()->text(), Q(caso.salvarDestino));
        EXPECT_EQ(lista.Btn_RemoveDestino()->text(), Q(caso.removerDestino));
        EXPECT_EQ(lista.TituloDaColuna(0), Q("Nº Destino"));
        // One call per switch: MostrarExtras and then MostrarDestinos give exactly two.
        EXPECT_EQ(trocas, 2);
    }
}

TEST_F(DestinationList, TheSharedNumberTitleKeepsTheFirstStoredText)
{
    TIdiomas::DefinirIdioma(2);
    TFme_Destinos lista; // stores "Nº Route" under the shared key
    lista.AbrirTabela("");
    lista.MostrarExtras();
    // AplicarTextos reloads captions from the language file, and the shared key hands back the
    // destination title even in extras mode.
    lista.AplicarTextos();
    EXPECT_EQ(lista.TituloDaColuna(0), Q("Nº Route")) << "the language file answers for both kinds";
    // DefinirTipo(true) sets the extras kind, and with it the fixed "Nº Extra" title again.
    lista.DefinirTipo(true);
    EXPECT_EQ(lista.TituloDaColuna(0), Q("Nº Extra")) << "until the kind sets its fixed title";
}

TEST_F(DestinationList, LabelColumnsTakeTheirLocalizedTitles)
{
    TIdiomas::DefinirIdioma(2);
    TFme_Destinos lista;
    // AdicionarColuna takes a field name and a width in pixels. The title comes from the field's
    // position in the current language, so ROTULO16 reads "Interno 3 (Position:16)".
    lista.AdicionarColuna("ROTULO1", 300);
    lista.AdicionarColuna("ROTULO16", 120);
    // Two label columns plus the number column give three.
    ASSERT_EQ(lista.ContarColunas(), 3);
    EXPECT_EQ(lista.TituloDaColuna(1), Q("Frontal (Position:1)"));
    EXPECT_EQ(lista.TituloDaColuna(2), Q("Interno 3 (Position:16)"));
    EXPECT_EQ(lista.LarguraColuna(1), 300);
    // Only the label columns go; the number column stays.
    lista.RemoverColunasDeRotulo();
    EXPECT_EQ(lista.ContarColunas(), 1);
}

TEST_F(DestinationList, TheGridFollowsTheLabelTable)
{
    TFme_Destinos lista;
    lista.AdicionarColuna("ROTULO1", 200);
    lista.AdicionarColuna("ROTULO2", 200);
    lista.AbrirTabela("");
    lista.MostrarDestinos();
    LabelTableModel& modelo = *lista.Modelo();
    TDtm_Destino& dados = lista.Dados();

    // Three stores over two numbers give two rows. Under column 1, number 1 joins panel 1's slots
    // as "CENTRO|VIA NORTE". Number 2 stored no panel 2, so its column 2 cell holds no value.
    Gravar(dados, 1, 1, {"CENTRO", "VIA NORTE"});
    Gravar(dados, 2, 1, {"CENTRO"});
    Gravar(dados, 1, 2, {"BAIRRO"});
    ASSERT_EQ(modelo.rowCount(), 2);
    EXPECT_EQ(modelo.index(0, 0).data().toInt(), 1);
    EXPECT_EQ(modelo.index(0, 1).data().toString(), Q("CENTRO|VIA NORTE"));
    EXPECT_EQ(modelo.index(1, 1).data().toString(), Q("BAIRRO"));
    EXPECT_FALSE(modelo.index(1, 2).data().isValid()) << "no row of panel 2 for number 2";
    // Row 0 has no background colour; row 1 reports (255, 255, 128) as its background.
    EXPECT_FALSE(modelo.index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(modelo.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 128));

    // Editing a stored panel changes its cell where it stands.
    QSignalSpy mudancas(&modelo, &QAbstractItemModel::dataChanged);
    store::MemTable& destinos = dados.Cds_DestinosExtras();
    // Locate by panel 1 and number 2 puts the cursor on that stored record, so Editar and Gravar
    // change it and no other.
    ASSERT_TRUE(destinos.Locate({{destinos.FieldIndex("PAINEL"), std::int32_t{1}},
                                 {destinos.FieldIndex("NRO_DESTINO"), std::int32_t{2}}}));
    ASSERT_TRUE(dados.Editar());
    dados.CampoNumerado("ROTULO", 1).SetString("BAIRRO NOVO");
    ASSERT_TRUE(dados.Gravar());
    EXPECT_EQ(modelo.index(1, 1).data().toString(), Q("BAIRRO NOVO"));
    EXPECT_GE(mudancas.count(), 1) << "the row is redrawn, not the whole grid";

    // A long walk pauses the grid and costs it one reset at the end.
    QSignalSpy resets(&modelo, &QAbstractItemModel::modelReset);
    // While notifications are suspended, two full rebuilds emit no reset; resuming emits exactly
    // one, and the rows are unchanged.
    dados.Cds_Rotulos().SuspendNotifications();
    dados.MontarRotulos(true);
    dados.MontarRotulos(true);
    EXPECT_EQ(resets.count(), 0);
    dados.Cds_Rotulos().ResumeNotifications();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(modelo.rowCount(), 2);

    // Choosing a row in the grid moves the table; moving the table selects the row.
    QTableView& grade = *lista.Dbg_DestinosExtras();
    // The link runs both ways: the view's current row sets the table's 0-based Position, and
    // First() moves the view back to row 0.
    grade.setCurrentIndex(modelo.index(1, 0));
    EXPECT_EQ(dados.Cds_Rotulos().Position(), 1);
    dados.Cds_Rotulos().First();
    EXPECT_EQ(grade.currentIndex().row(), 0);

    // Fechar empties the model and both tables.
    lista.Fechar();
    EXPECT_EQ(modelo.rowCount(), 0);
    EXPECT_TRUE(lista.TabelaVazia());
    EXPECT_TRUE(lista.RotulosVazios());
}

TEST_F(DestinationList, CommandsFireTheirEventsWhenAssigned)
{
    TFme_Destinos lista;
    lista.AbrirTabela("");
    lista.MostrarExtras();
    std::vector<std::string> disparos;
    // registrar returns a callback that appends the given name. The name is a string literal, so
    // keeping its pointer by value stays valid.
    auto registrar = [&](const char* nome) {
        return [&disparos, nome](QObject*) { disparos.push_back(nome); };
    };

    // Unassigned: nothing happens.
    lista.Act_SalvarDestinoExecute();
    lista.Act_RemoveDestinoExecute();
    lista.Btn_HorarioSaida()->click();
    lista.PopupMenu1()->actions().at(0)->trigger();
    EXPECT_TRUE(disparos.empty());

    lista.OnSalvarDestino = registrar("salvar");
    lista.OnDestinoSalvo = registrar("salvo");
    lista.OnRemoverDestino = registrar("remover");
    lista.OnInserirAqui = registrar("aqui");
    lista.OnInserirNoFinal = registrar("final");
    lista.OnHorarioSaida = registrar("horario");
    QObject* remetente = nullptr;
    lista.OnAbrirDestino = [&](QObject* sender) {
        remetente = sender;
        disparos.push_back("abrir");
    };
    // AtualizarHabilitados recomputes enabled states once callbacks exist. With a table open in
    // extras mode, it enables the commands, the destination button and the grid.
    lista.AtualizarHabilitados();
    EXPECT_TRUE(lista.Btn_SalvarDestino()->isEnabled());
    EXPECT_TRUE(lista.Btn_RemoveDestino()->isEnabled());
    EXPECT_TRUE(lista.Btn_TextoExtra()->isEnabled());
    EXPECT_TRUE(lista.Dbg_DestinosExtras()->isEnabled());

    // Trace of the expected order. Save fires salvar then salvo. Remove fires remover, and the
    // time button fires horario. The three popup entries fire aqui, remover (delete shares
    // OnRemoverDestino) and final. The double-click fires abrir.
    lista.Btn_SalvarDestino()->click();
    lista.Btn_RemoveDestino()->click();
    lista.Btn_HorarioSaida()->click();
    const QList<QAction*> menu = lista.PopupMenu1()->actions();
    ASSERT_EQ(menu.size(), 3);
    EXPECT_EQ(menu[0]->text(), Q("Inserir novo Destino aqui"));
    EXPECT_EQ(menu[1]->text(), Q("Excluir este Destino"));
    EXPECT_EQ(menu[2]->text(), Q("Inserir novo Destino no Final"));
    for (QAction* entrada : menu) {
        entrada->trigger();
    }
    lista.Dbg_DestinosExtrasDblClick();
    EXPECT_EQ(disparos, (std::vector<std::string>{"salvar", "salvo", "remover", "horario", "aqui",
                                                  "remover", "final", "abrir"}));
    // The double-click reports the grid, not the widget, as its sender.
    EXPECT_EQ(remetente, lista.Dbg_DestinosExtras());

    // The keys: F2 saves, Ctrl+F2 removes.
    EXPECT_EQ(lista.Act_SalvarDestino()->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(lista.Act_RemoveDestino()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F2));
    disparos.clear();
    // Shortcuts are delivered only to an active window, so the widget is shown and awaited before
    // keys are sent.
    lista.show();
    lista.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    QTest::keyClick(&lista, Qt::Key_F2);
    QTest::keyClick(&lista, Qt::Key_F2, Qt::ControlModifier);
    // F2 fires the same pair as the save button, and Ctrl+F2 fires only remover.
    EXPECT_EQ(disparos, (std::vector<std::string>{"salvar", "salvo", "remover"}));
}

TEST_F(DestinationList, TheButtonPanelIsCentredOverTheParent)
{
    QWidget pai;
    pai.resize(1000, 300);
    // Owned by pai and deleted with it.
    auto* lista = new TFme_Destinos(&pai);
    lista->setGeometry(0, 0, 1000, 300);
    pai.show();
    // Processing events lets the show and layout run before Panel1's position is read.
    QApplication::processEvents();
    // Integer division: a 1000-pixel parent and a 301-pixel panel give x = 349.
    EXPECT_EQ(lista->Panel1()->x(), (1000 - lista->Panel1()->width()) / 2);
}

} // namespace
