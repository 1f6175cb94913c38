/*
 * Helpers shared by the editor tests: pixel centres of LED cells, a text picture of lit cells, a
 * two-panel editor frame shown on screen, and typing on a matrix by mouse and keys.
 */
#include "editorfixture.h"

#include <QTest>

QPoint CentroDoLed(int linha, int coluna, int tamanho)
{
    // Rows and columns count from 1; with 7-pixel LEDs, cell (3, 5) has its centre at (4 * 7 + 3,
    // 2 * 7 + 3) = (31, 17).
    return QPoint((coluna - 1) * tamanho + tamanho / 2, (linha - 1) * tamanho + tamanho / 2);
}

std::string Desenho(TFlexLed& matriz, int linhas, int colunas)
{
    std::string desenho;
    for (int linha = 1; linha <= linhas; ++linha) {
        for (int coluna = 1; coluna <= colunas; ++coluna) {
            desenho += matriz.Led(linha, coluna, true)->Acesa() ? '#' : '.';
        }
        desenho += '\n';
    }
    return desenho;
}

EditorDemo::EditorDemo()
{
    TFme_Painel::Presencas presentes{};
    presentes[0] = true;
    presentes[1] = true;
    painel = std::make_unique<TFme_Painel>(nullptr, presentes);
    painel->VincularFerramentas = true;
    painel->DefinirTamanho(2, 8, 80);
    painel->DefinirPainelAtivo(1);
    painel->DefinirTamanho(1, 16, 96);
    painel->resize(1200, 500);
    painel->show();
    [[maybe_unused]] const bool exposta = QTest::qWaitForWindowExposed(painel.get());
    painel->Focar();
}

void Digitar(LedMatrixWidget& matriz, const QString& texto)
{
    // The click lands on cell (1, 1) assuming the default 7-pixel LEDs.
    QTest::mouseClick(&matriz, Qt::LeftButton, Qt::NoModifier, CentroDoLed(1, 1));
    QTest::keyClicks(&matriz, texto);
}
