#pragma once

#include <utility>

// Runs a clean-up step on every way out of a scope.
template <typename F> class AoSair final {
  public:
    explicit AoSair(F f) : mF(std::move(f)) {}
    ~AoSair() { mF(); }
    AoSair(const AoSair&) = delete;
    AoSair& operator=(const AoSair&) = delete;

  private:
    F mF;
};
