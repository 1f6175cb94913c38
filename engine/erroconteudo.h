#pragma once

#include "usererror.h"
#include "usertext.h"

// A content text that cannot be read on: says what was wrong and where.
class ErroConteudo final : public platform::UserError {
  public:
    explicit ErroConteudo(platform::UserText text) : platform::UserError(std::move(text)) {}
};
