/*
 * Builds the field lists of the destination table and the label table as FieldDef vectors, in the
 * order their columns take. Each call builds a new vector, so a caller can adjust what it gets, as
 * the data module's tables do with their own copies.
 */
#include "destinationfields.h"

#include "panelposition.h"

namespace store {

// Appends the decimal number with no separator or padding, so "ROTULO" and 12 give "ROTULO12".
std::string NumberedField(const std::string& name, int number)
{
    return name + std::to_string(number);
}

std::vector<FieldDef> DestinationTableFields()
{
    std::vector<FieldDef> fields;
    FieldDef vehicle = IntegerField("TIPOONIBUS", "Tipo de Onibus");
    vehicle.defaultValue = std::int32_t{1};
    fields.push_back(vehicle);
    fields.push_back(IntegerField("PAINEL"));
    fields.push_back(BooleanField("EXTRA"));
    FieldDef label = TextField("ROTULO", kTextFieldSize, "R\xF3tulo");
    // ROTULO is marked calculated; the data module's calc function fills it by joining the slot
    // labels.
    label.calculated = true;
    fields.push_back(label);
    fields.push_back(IntegerField("NRO_DESTINO", "N\xFAmero"));
    fields.push_back(IntegerField("NRO_LINHAS"));
    fields.push_back(IntegerField("NRO_COLUNAS"));
    fields.push_back(IntegerField("COR_DIVISAO"));
    fields.push_back(IntegerField("COR_PADRAO"));
    fields.push_back(IntegerField("COR_FUNDO"));
    fields.push_back(IntegerField("DIV_COLUNA"));
    fields.push_back(BooleanField("DIV_LINHA"));
    // Slots are added from kSlotCount down to 1, so with 8 slots CONFIG_PAINEL8 comes before
    // CONFIG_PAINEL1. Each slot adds five columns, 40 in all.
    for (int slot = kSlotCount; slot >= 1; --slot) {
        const std::string n = std::to_string(slot);
        fields.push_back(BlobField("CONFIG_PAINEL" + n, "Config do Painel " + n));
        fields.push_back(IntegerField("SENTIDO_ROTATIVO" + n, "Sentido do Rotativo " + n));
        fields.push_back(IntegerField("TPO_ROTATIVO" + n, "Tempo do Rotativo " + n));
        fields.push_back(IntegerField("NRO_ROTATIVO" + n, "N\xBA do Rotativo " + n));
        fields.push_back(TextField("ROTULO" + n, kTextFieldSize));
    }
    fields.push_back(BooleanField("NOVO"));
    fields.push_back(IntegerField("ROTATIVO"));
    fields.push_back(BooleanField("ROLAGEM"));
    fields.push_back(IntegerField("FONTE_HORARIO"));
    fields.push_back(IntegerField("POSXINICIAL"));
    fields.push_back(IntegerField("POSXFINAL"));
    fields.push_back(IntegerField("POSYINICIAL"));
    fields.push_back(IntegerField("POSYFINAL"));
    fields.push_back(IntegerField("TAMANHO_MENSAGEM"));
    return fields;
}

std::vector<FieldDef> LabelTableFields()
{
    std::vector<FieldDef> fields;
    fields.push_back(IntegerField("NRO_DESTINO", "N\xBA Destino"));
    for (PanelPosition position : AllPanelPositions()) {
        // Every position other than F, L and T keeps this default title.
        const char* title = "Frontal Aux.";
        switch (position) {
        case PanelPosition::F:
            title = "Frontal";
            break;
        case PanelPosition::L:
            title = "Lateral";
            break;
        case PanelPosition::T:
            title = "Traseiro";
            break;
        default:
            break;
        }
        // Column names come from LabelColumnOfPanel(PanelNumber(position)), the same call the
        // listing reader and PutLabel make, so all three name the same columns.
        fields.push_back(
            TextField(LabelColumnOfPanel(PanelNumber(position)), kTextFieldSize, title));
    }
    fields.push_back(BooleanField("EXTRA"));
    return fields;
}

} // namespace store
