/*
 * Copies the visible modal message box's text into the shared string and accepts it, polling until
 * one appears.
 */
#include "fecharrelatorio.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

void FecharRelatorio(std::shared_ptr<QString> texto, int tentativas)
{
    auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (caixa && caixa->isVisible()) {
        *texto = caixa->text();
        caixa->accept();
    } else if (tentativas > 0) {
        // The captured shared_ptr keeps the string alive across retries.
        QTimer::singleShot(10, [texto, tentativas] { FecharRelatorio(texto, tentativas - 1); });
    }
}
