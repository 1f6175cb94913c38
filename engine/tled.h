#pragma once

#include <cstdint>

class TFlexLed;

// One LED cell of a matrix. Setting Acesa goes through the owning matrix,
// which repaints the cell and keeps its count of lit cells per column.
class TLed final {
  public:
    TLed(int linha, int coluna, TFlexLed* matriz) noexcept
        : Linha(linha), Coluna(coluna), Matriz(matriz)
    {
    }

    const int Linha;
    const int Coluna;
    TFlexLed* const Matriz;

    bool Acesa() const noexcept { return mAcesa; }
    inline void SetAcesa(bool acesa);

  private:
    friend class LedStore;
    bool mAcesa = false;
    bool mNaGrade = false; // found through the store's grid, not its map
};
