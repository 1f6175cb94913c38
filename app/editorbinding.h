#pragma once

#include <memory>
#include <vector>

#include "gravacaopainel.h"

// Which number of which kind the panel editor holds, and the work it held
// when that number was loaded, stored or started. The main window binds the
// editor whenever it shows another number, stores into the bound number
// only, and asks the binding whether the editor now holds work that the
// table does not. Copies share the work held, so undo can keep one cheaply.
class EditorBinding final {
  public:
    using Panels = std::vector<store::PainelGravado>;

    // The editor now shows `number` of the kind; `held` is its work as the
    // table keeps it.
    void Bind(bool extra, int number, Panels held);
    void Clear() noexcept;
    bool IsBound() const noexcept { return mNumber > 0; }
    bool Extra() const noexcept { return mExtra; }
    int Number() const noexcept { return mNumber; }
    // The numbers of the kind from `first` on moved by `step` (a number
    // inserted before them, or one removed).
    void Renumber(bool extra, int first, int step) noexcept;
    // The held work of `panel` takes the size the position now has in
    // every number: a new size alone is no unsaved work.
    void Resize(int panel, int rows, int columns);
    // Whether storing `shown` would keep other work than the held one.
    bool Differs(const Panels& shown) const;
    bool operator==(const EditorBinding& o) const noexcept
    {
        return mExtra == o.mExtra && mNumber == o.mNumber && mHeld == o.mHeld;
    }

  private:
    bool mExtra = false;
    int mNumber = 0;
    std::shared_ptr<const Panels> mHeld;
};
