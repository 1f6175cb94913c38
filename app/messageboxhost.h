#pragma once

#include "mensagem.h"

// Answers TMensagem with real modal message boxes, over the window that is
// active when the box opens.
class MessageBoxHost final : public TMensagem::Hospedeiro {
  public:
    int Dialogo(const std::string& texto, int tipo, unsigned botoes, int contextoAjuda,
                int resultadoPadrao, bool localizar) override;
};
