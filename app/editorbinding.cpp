/*
 * Holds which number of which kind the panel editor is bound to, and a shared, read-only snapshot
 * of that number's panels. Bind and Resize each build a new snapshot instead of changing the old
 * one, so a copy taken earlier keeps what it saw. Differs compares each shown panel with the held
 * panel of the same number.
 */
#include "editorbinding.h"

#include <algorithm>
#include <utility>

namespace {

// The panel of that number, or an empty one when the list has none.
store::PainelGravado PanelOf(const EditorBinding::Panels& panels, int panel)
{
    const auto found =
        std::find_if(panels.begin(), panels.end(),
                     [panel](const store::PainelGravado& p) { return p.painel == panel; });
    if (found != panels.end()) {
        return *found;
    }
    // A panel missing from the held work is compared against a default-built panel that carries
    // only its number.
    store::PainelGravado empty;
    empty.painel = panel;
    return empty;
}

} // namespace

void EditorBinding::Bind(bool extra, int number, Panels held)
{
    mExtra = extra;
    mNumber = number;
    mHeld = std::make_shared<const Panels>(std::move(held));
}

void EditorBinding::Clear() noexcept
{
    mExtra = false;
    mNumber = 0;
    mHeld.reset();
}

void EditorBinding::Renumber(bool extra, int first, int step) noexcept
{
    // Nothing moves when unbound (number 0) or when the kind differs. Example: bound to 5, a
    // number inserted at 3 with step 1 makes it 6, while one inserted at 7 leaves it at 5.
    if (IsBound() && extra == mExtra && mNumber >= first) {
        mNumber += step;
    }
}

void EditorBinding::Resize(int panel, int rows, int columns)
{
    if (!mHeld) {
        return;
    }
    // Copied, not edited in place, because the old snapshot may still be shared by another copy.
    Panels held = *mHeld;
    for (store::PainelGravado& p : held) {
        if (p.painel == panel) {
            p.linhas = rows;
            p.colunas = columns;
        }
    }
    mHeld = std::make_shared<const Panels>(std::move(held));
}

bool EditorBinding::Differs(const Panels& shown) const
{
    // When nothing is held, every shown panel is compared with an empty list's default panel.
    static const Panels nenhum;
    const Panels& held = mHeld ? *mHeld : nenhum;
    return std::any_of(shown.begin(), shown.end(), [&held](const store::PainelGravado& panel) {
        return !store::GravamOMesmo(panel, PanelOf(held, panel.painel));
    });
}
