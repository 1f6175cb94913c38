/*
 * Sets up the designer's main window for tests and reads back what it stored. The constructor
 * stops the window's timer and replaces its file dialog, start-up wizard, exit and check hooks
 * with scripted behaviour. It then shows the window and calls the timer's handler itself, so the
 * wizard's panels are in place before any test step. The input helpers send real clicks and keys
 * to the LED widgets. The free functions read rows of the destination table by field name and turn
 * values of another kind into 0, -1 or false.
 */
#include "designerfixture.h"

#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#include "idiomas.h"
#include "tfrm_verificacao.h"

using store::MemTable;

Designer::Designer(const std::vector<Posicao>& paineis, int idioma) : escopo(respostas)
{
    // Stopping the timer keeps the start-up handler from firing on its own; it runs once, from the
    // explicit call at the end, after the window is exposed.
    janela.Timer1()->stop();
    // Each dialog consumes the next entry of caminhos; once the queue is empty it returns an empty
    // QString, the same as a cancelled dialog.
    janela.ExecutarDialogo = [this](const FileDialogRequest&) {
        QString caminho;
        if (!caminhos.empty()) {
            caminho = ToQString(caminhos.front());
            caminhos.pop_front();
        }
        return caminho;
    };
    // The panels and the language are captured by value because the window may run the wizard
    // again later, for example on a new project, after the constructor's argument is gone.
    janela.ExecutarTipoOnibus = [paineis, idioma](WizardContext& contexto, QWidget*) {
        // Language 0 leaves the current language untouched.
        if (idioma != 0) {
            TIdiomas::DefinirIdioma(idioma);
        }
        contexto.modeloOnibus = ModeloOnibus::moAvulso;
        for (const Posicao& p : paineis) {
            TPropPainel& registro = store::Registro(contexto.paineis, p.posicao);
            registro.DefinirAtivo(true, ModeloOnibus::moAvulso);
            registro.DefinirTamanho(p.linhas, p.colunas);
        }
        return kResultadoAceito;
    };
    janela.EncerrarPrograma = [this] { encerrado = true; };
    // The check window is shown, not run modally, and is waited on until exposed so that clicks
    // reach it. Its result after hiding is what the window receives.
    janela.ExecutarVerificacao = [this](TFrm_Verificacao& janelaVerificacao) {
        verificacoes.push_back(janelaVerificacao.windowTitle());
        janelaVerificacao.show();
        [[maybe_unused]] const bool exposta = QTest::qWaitForWindowExposed(&janelaVerificacao);
        if (verificar) {
            verificar(janelaVerificacao);
        } else {
            QPushButton* gravar = janelaVerificacao.Btn_GravarAssimMesmo();
            Clicar(gravar ? gravar : janelaVerificacao.Btn_Voltar());
        }
        janelaVerificacao.hide();
        return janelaVerificacao.result();
    };
    janela.resize(1200, 860);
    janela.show();
    [[maybe_unused]] const bool exposta = QTest::qWaitForWindowExposed(&janela);
    janela.Timer1Timer();
}

void Designer::Digitar(int painel, const QString& texto)
{
    LedMatrixWidget& widget = *Editor().Matriz(painel);
    // At the panel's right end: the cursor goes to the end of the first line.
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(widget.width() - 2, 2));
    QTest::keyClicks(&widget, texto);
}

// The row is zero-based: row 0 holds the first stored number.
void Designer::CarregarNumero(int linha)
{
    QTableView& grade = *Lista().Dbg_DestinosExtras();
    grade.selectRow(linha);
    Lista().Dbg_DestinosExtrasDblClick();
}

void Designer::Clicar(QPushButton* botao)
{
    QTest::mouseClick(botao, Qt::LeftButton);
}

std::map<Chave, MemTable::Values> Linhas(const TDtm_Destino& dados)
{
    const MemTable& tabela = dados.Cds_DestinosExtras();
    auto inteiro = [&](const MemTable::Values& v, const char* campo) {
        const auto* i =
            std::get_if<std::int32_t>(&v[static_cast<std::size_t>(tabela.RequireField(campo))]);
        return i ? *i : 0;
    };
    std::map<Chave, MemTable::Values> linhas;
    // A non-bool EXTRA counts as false and a non-int PAINEL or NRO_DESTINO counts as 0. Rows with
    // the same key overwrite one another, so the last one wins.
    for (const MemTable::Values* v : tabela.AllRows()) {
        const auto* extra =
            std::get_if<bool>(&(*v)[static_cast<std::size_t>(tabela.RequireField("EXTRA"))]);
        linhas[{extra && *extra, inteiro(*v, "PAINEL"), inteiro(*v, "NRO_DESTINO")}] = *v;
    }
    return linhas;
}

store::Value Campo(const TDtm_Destino& dados, const MemTable::Values& linha, const char* campo)
{
    return linha[static_cast<std::size_t>(dados.Cds_DestinosExtras().RequireField(campo))];
}

std::int32_t Inteiro(const TDtm_Destino& dados, const MemTable::Values& linha, const char* campo)
{
    const store::Value valor = Campo(dados, linha, campo);
    const auto* i = std::get_if<std::int32_t>(&valor);
    // Any value that is not an int32 gives -1, an empty field included.
    return i ? *i : -1;
}

bool Nulo(const TDtm_Destino& dados, const MemTable::Values& linha, const char* campo)
{
    return std::holds_alternative<std::monostate>(Campo(dados, linha, campo));
}

void Teclar(Designer& d, int painel, const QString& roteiro)
{
    LedMatrixWidget& widget = *d.Editor().Matriz(painel);
    const std::map<QString, std::pair<Qt::Key, bool>> teclas = {
        {"Right", {Qt::Key_Right, false}}, {"Home", {Qt::Key_Home, false}},
        {"F5", {Qt::Key_F5, true}},        {"F6", {Qt::Key_F6, true}},
        {"F7", {Qt::Key_F7, true}},        {"F8", {Qt::Key_F8, true}},
    };
    // Given "AB{F6}C", A and B are typed on the matrix, F6 goes to the window, and C goes back to
    // the matrix. An unknown name in braces throws from map::at.
    for (int i = 0; i < roteiro.size(); ++i) {
        if (roteiro[i] == '{') {
            const int fim = roteiro.indexOf('}', i);
            const auto& [tecla, janela] = teclas.at(roteiro.mid(i + 1, fim - i - 1));
            QTest::keyClick(janela ? static_cast<QWidget*>(&d.janela) : &widget, tecla);
            i = fim;
        } else {
            QTest::keyClicks(&widget, QString(roteiro[i]));
        }
    }
}

void ConferirLinha(const TFlexLed& m)
{
    const TTextoDigitado& t = m.TextoDigitado();
    for (std::size_t a = 0; a < t.size(); ++a) {
        EXPECT_GE(t[a].Coluna, 1) << t[a].Caractere;
        EXPECT_LE(t[a].ColunaFinal() - 1, m.NroColunas()) << t[a].Caractere;
        for (std::size_t b = 0; b < a; ++b) {
            // ColunaFinal is one past the last column. A character at columns 1 to 5 (ColunaFinal
            // 6) and another starting at column 5 on the same line overlap, because 1 <
            // ColunaFinal of the second and 5 < 6.
            EXPECT_FALSE(t[a].Linha == t[b].Linha && t[a].Coluna < t[b].ColunaFinal()
                         && t[b].Coluna < t[a].ColunaFinal())
                << t[a].Caractere << " on " << t[b].Caractere;
        }
    }
}
