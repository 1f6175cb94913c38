#pragma once

#include "usererror.h"

// A content text that cannot be read on: says what was wrong and where.
class ErroConteudo final : public platform::UserError {
  public:
    explicit ErroConteudo(const std::string& message) : platform::UserError(message) {}
};
