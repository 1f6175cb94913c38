#pragma once

#include "tablecommand.h"

// One command class per command of the destination list; they differ in the
// name they show. Which table steps each takes is the operation's.

// "Salvar Destino": the editors stored into their number, the next one opened.
class StoreNumberCommand final : public TableCommand {
  public:
    explicit StoreNumberCommand(ProjectDocument& j) : TableCommand(j, "SALVA_DESTINO_PRINCIPAL") {}
};

// A new number before the selected one, the later ones renumbered.
class InsertNumberHereCommand final : public TableCommand {
  public:
    explicit InsertNumberHereCommand(ProjectDocument& j)
        : TableCommand(j, "COMANDO_INSERIR_AQUI_PRINCIPAL")
    {
    }
};

// A new number after the last, the editors empty on it.
class NewNumberAtEndCommand final : public TableCommand {
  public:
    explicit NewNumberAtEndCommand(ProjectDocument& j)
        : TableCommand(j, "COMANDO_NOVO_NO_FINAL_PRINCIPAL")
    {
    }
};

// "Remover Destino": the number and its rows gone, the later ones renumbered.
class RemoveNumberCommand final : public TableCommand {
  public:
    explicit RemoveNumberCommand(ProjectDocument& j) : TableCommand(j, "REMOVE_DESTINO_PRINCIPAL")
    {
    }
};

// A number loaded into the editors; undone, the editors show again what
// they showed, stored or not.
class LoadNumberCommand final : public TableCommand {
  public:
    explicit LoadNumberCommand(ProjectDocument& j) : TableCommand(j, "COMANDO_ABRIR_PRINCIPAL") {}
};

// The list switched between destinations and extras.
class SwitchKindCommand final : public TableCommand {
  public:
    explicit SwitchKindCommand(ProjectDocument& j)
        : TableCommand(j, "COMANDO_TROCAR_TIPO_PRINCIPAL")
    {
    }
};

// A position's panel size changed in every number of the project.
class ResizePanelCommand final : public TableCommand {
  public:
    explicit ResizePanelCommand(ProjectDocument& j)
        : TableCommand(j, "COMANDO_TAMANHO_PAINEL_PRINCIPAL")
    {
    }
};
