#pragma once

// The kinds of edit the panel editor can undo, each with the key of the
// name the undo and redo entries show for it.
enum class EditKind {
    Typing,       // typed keys, a run of them being one step
    PencilStroke, // LEDs drawn from a press of the button to its release
    Alignment,
    Spacing,
    Font,
    Colours,
    Division,
    Scrolling,
    ClearSlot,
    ExposureTime,
    PanelSize,
    DepartureTime, // the departure-time field typed on an extra message
    PastePanel,
};

constexpr const char* EditKindTextKey(EditKind kind) noexcept
{
    switch (kind) {
    case EditKind::Typing:
        return "EDICAO_DIGITACAO_PRINCIPAL";
    case EditKind::PencilStroke:
        return "EDICAO_DESENHO_PRINCIPAL";
    case EditKind::Alignment:
        return "EDICAO_ALINHAMENTO_PRINCIPAL";
    case EditKind::Spacing:
        return "EDICAO_ESPACAMENTO_PRINCIPAL";
    case EditKind::Font:
        return "EDICAO_FONTE_PRINCIPAL";
    case EditKind::Colours:
        return "EDICAO_CORES_PRINCIPAL";
    case EditKind::Division:
        return "EDICAO_DIVISAO_PRINCIPAL";
    case EditKind::Scrolling:
        return "EDICAO_ROLAGEM_PRINCIPAL";
    case EditKind::ClearSlot:
        return "EDICAO_LIMPAR_PRINCIPAL";
    case EditKind::ExposureTime:
        return "EDICAO_TEMPO_PRINCIPAL";
    case EditKind::PanelSize:
        return "EDICAO_TAMANHO_PRINCIPAL";
    case EditKind::DepartureTime:
        return "EDICAO_HORARIO_PRINCIPAL";
    case EditKind::PastePanel:
        return "EDICAO_COLAR_PRINCIPAL";
    }
    return "EDICAO_DIGITACAO_PRINCIPAL";
}
