#pragma once

#include "paneleditcommand.h"

// One command class per kind of edit. They differ in the name they show and
// in whether a run of them is one step; putting the editor back is shared.

// Keys typed on one panel, one after another with nothing in between, are
// one step.
class TypeTextCommand final : public PanelEditCommand {
  public:
    TypeTextCommand(TFme_Painel& e, EditorSnapshot b, EditorSnapshot a)
        : PanelEditCommand(e, EditKind::Typing, std::move(b), std::move(a), true)
    {
    }
};

// LEDs drawn from a press of the button to its release.
class PencilStrokeCommand final : public PanelEditCommand {
  public:
    PencilStrokeCommand(TFme_Painel& e, EditorSnapshot b, EditorSnapshot a)
        : PanelEditCommand(e, EditKind::PencilStroke, std::move(b), std::move(a), false)
    {
    }
};

class AlignTextCommand final : public PanelEditCommand {
  public:
    AlignTextCommand(TFme_Painel& e, EditorSnapshot b, EditorSnapshot a)
        : PanelEditCommand(e, EditKind::Alignment, std::move(b), std::move(a), false)
    {
    }
};

// Clicks on the spacing buttons in a row are one step.
class ChangeSpacingCommand final : public PanelEditCommand {
  public:
    ChangeSpacingCommand(TFme_Painel& e, EditorSnapshot b, EditorSnapshot a)
        : PanelEditCommand(e, EditKind::Spacing, std::move(b), std::move(a), true)
    {
    }
};

// Clicks on the font arrows in a row are one step.
class ChangeFontCommand final : public PanelEditCommand {
  public:
    ChangeFontCommand(TFme_Painel& e, EditorSnapshot b, EditorSnapshot a)
        : PanelEditCommand(e, EditKind::Font, std::move(b), std::move(a), true)
    {
    }
};

class ChangeColoursCommand final : public PanelEditCommand {
  public:
    ChangeColoursCommand(TFme_Painel& e, EditorSnapshot b, EditorSnapshot a)
        : PanelEditCommand(e, EditKind::Colours, std::move(b), std::move(a), false)
    {
    }
};

class ChangeDivisionCommand final : public PanelEditCommand {
  public:
    ChangeDivisionCommand(TFme_Painel& e, EditorSnapshot b, EditorSnapshot a)
        : PanelEditCommand(e, EditKind::Division, std::move(b), std::move(a), false)
    {
    }
};

// Scrolling on or off, with the rotating slots it resets.
class ToggleScrollingCommand final : public PanelEditCommand {
  public:
    ToggleScrollingCommand(TFme_Painel& e, EditorSnapshot b, EditorSnapshot a)
        : PanelEditCommand(e, EditKind::Scrolling, std::move(b), std::move(a), false)
    {
    }
};

// The current slot cleared on every panel, the later slots moved down.
class ClearSlotCommand final : public PanelEditCommand {
  public:
    ClearSlotCommand(TFme_Painel& e, EditorSnapshot b, EditorSnapshot a)
        : PanelEditCommand(e, EditKind::ClearSlot, std::move(b), std::move(a), false)
    {
    }
};

// Clicks on the time arrows in a row are one step.
class ChangeExposureTimeCommand final : public PanelEditCommand {
  public:
    ChangeExposureTimeCommand(TFme_Painel& e, EditorSnapshot b, EditorSnapshot a)
        : PanelEditCommand(e, EditKind::ExposureTime, std::move(b), std::move(a), true)
    {
    }
};

// The model list and the rows and columns arrows; arrow clicks in a row are
// one step.
class ResizePanelCommand final : public PanelEditCommand {
  public:
    ResizePanelCommand(TFme_Painel& e, EditorSnapshot b, EditorSnapshot a)
        : PanelEditCommand(e, EditKind::PanelSize, std::move(b), std::move(a), true)
    {
    }
};

class DepartureTimeCommand final : public PanelEditCommand {
  public:
    DepartureTimeCommand(TFme_Painel& e, EditorSnapshot b, EditorSnapshot a)
        : PanelEditCommand(e, EditKind::DepartureTime, std::move(b), std::move(a), false)
    {
    }
};

class PastePanelCommand final : public PanelEditCommand {
  public:
    PastePanelCommand(TFme_Painel& e, EditorSnapshot b, EditorSnapshot a)
        : PanelEditCommand(e, EditKind::PastePanel, std::move(b), std::move(a), false)
    {
    }
};
