/*
 * Opens one modal MessageBoxWindow over the active window and answers with the code of the button
 * pressed.
 */
#include "messageboxhost.h"

#include <QApplication>

#include "messageboxwindow.h"

int MessageBoxHost::Dialogo(const std::string& texto, int tipo, unsigned botoes,
                            int /*contextoAjuda: no help file exists*/, int resultadoPadrao,
                            bool localizar)
{
    MessageBoxWindow caixa(texto, tipo, botoes, resultadoPadrao, localizar,
                           QApplication::activeWindow());
    caixa.exec();
    // Read after exec returns, once the clicked button is known.
    return caixa.Resultado();
}
