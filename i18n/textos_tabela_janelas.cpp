#include "textos.h"

namespace {

using V = VarianteTexto;

// The designer's own texts that the other tables do not hold yet: captions,
// popups, headers and message boxes of the windows.
// Key, variant, then the Portuguese, Spanish and English defaults (UTF-8),
// with %1 ... %9 where a message's arguments go; "\r\n" breaks a line.
// clang-format off
const std::vector<EntradaTexto> kTabelaJanelas = {
    // The message boxes: the kind after the application title, between
    // " ( " and " )", and the buttons ("&" marks the accelerator).
    {"CAIXA_TITULO_AVISO", V::Comum, {"Aviso", "Advertencia", "Warning"}},
    {"CAIXA_TITULO_ERRO", V::Comum, {"Erro", "Error", "Error"}},
    {"CAIXA_TITULO_INFORMACAO", V::Comum, {"Informação", "Información", "Information"}},
    {"CAIXA_TITULO_CONFIRMACAO", V::Comum, {"Confirmação", "Confirmación", "Confirmation"}},
    {"CAIXA_BOTAO_SIM", V::Comum, {"&Sim", "&Sí", "&Yes"}},
    {"CAIXA_BOTAO_NAO", V::Comum, {"&Não", "&No", "&No"}},
    {"CAIXA_BOTAO_CANCELAR", V::Comum, {"&Cancelar", "&Cancelar", "&Cancel"}},
    {"CAIXA_BOTAO_ABORTAR", V::Comum, {"&Abortar", "&Abortar", "&Abort"}},
    {"CAIXA_BOTAO_REPETIR", V::Comum, {"&Repetir", "&Reintentar", "&Retry"}},
    {"CAIXA_BOTAO_IGNORAR", V::Comum, {"&Ignorar", "&Omitir", "&Ignore"}},
    {"CAIXA_BOTAO_TODOS", V::Comum, {"&Todos", "&Todos", "&All"}},
    {"CAIXA_BOTAO_AJUDA", V::Comum, {"A&juda", "A&yuda", "&Help"}},

    // The destination grid's popup; its insert entries share the keys of
    // the undo steps they make.
    {"EXCLUIR_DESTINO_PRINCIPAL", V::Comum,
     {"Excluir este Destino", "Eliminar este Destino", "Delete this Route"}},

    // The panel editor's popup; the key follows after a tab.
    {"ALINHA_ESQUERDA_PAINEL", V::Comum, {"Alinha Esquerda", "Alinear a la Izquierda", "Align Left"}},
    {"ALINHA_CENTRO_PAINEL", V::Comum, {"Alinha Centro", "Centrar", "Centre"}},
    {"ALINHA_DIREITA_PAINEL", V::Comum, {"Alinha Direita", "Alinear a la Derecha", "Align Right"}},
    {"LIMPAR_ROTATIVO", V::Comum, {"Limpar", "Limpiar", "Clear"}},

    // The grid's column titles where the full caption does not fit: the
    // position in short, with its first address; the full caption is the
    // column's hint.
    {"ROTULO1_CURTO", V::Comum, {"Fr (1)", "Fr (1)", "Fr (1)"}},
    {"ROTULO2_CURTO", V::Comum, {"Lat (2)", "Lat (2)", "Side (2)"}},
    {"ROTULO3_CURTO", V::Comum, {"Tras (3)", "Tras (3)", "Rear (3)"}},
    {"ROTULO4_CURTO", V::Comum, {"Aux (4)", "Aux (4)", "Aux (4)"}},
    {"ROTULO6_CURTO", V::Comum, {"LA1 (6)", "LA1 (6)", "SA1 (6)"}},
    {"ROTULO8_CURTO", V::Comum, {"LA2 (8)", "LA2 (8)", "SA2 (8)"}},
    {"ROTULO10_CURTO", V::Comum, {"LA3 (10)", "LA3 (10)", "SA3 (10)"}},
    {"ROTULO12_CURTO", V::Comum, {"LA4 (12)", "LA4 (12)", "SA4 (12)"}},
    {"ROTULO14_CURTO", V::Comum, {"I1 (14)", "I1 (14)", "I1 (14)"}},
    {"ROTULO15_CURTO", V::Comum, {"I2 (15)", "I2 (15)", "I2 (15)"}},
    {"ROTULO16_CURTO", V::Comum, {"I3 (16)", "I3 (16)", "I3 (16)"}},

    // Step 1's note on the screen, made anew from the screen the window is
    // on: %1 x %2 its size, and then the system the program runs on.
    {"RESOLUCAO_TELA_TIPOBUS", V::Comum,
     {"Software executado em resolução de %1x%2", "Software ejecutado en resolución de %1x%2",
      "Software running at a resolution of %1x%2"}},
    {"SISTEMA_TIPOBUS", V::Comum, {"compatível com %1", "Compatible con %1", "Compatible with %1"}},

    // Step 2 on the vehicle picture: the hotspots' hints and the side's
    // addresses beside them.
    {"DICA_FRONTAL_ONIBUS", V::Comum, {"Frontal", "Frontal", "Front"}},
    {"DICA_AUXILIAR_ONIBUS", V::Comum, {"Frontal Auxiliar", "Frontal Auxiliar", "Front Auxiliary"}},
    {"DICA_TRASEIRO_ONIBUS", V::Comum, {"Traseiro", "Trasero", "Rear"}},
    {"DICA_LATERAL_ONIBUS", V::Comum, {"Lateral", "Lateral", "Side"}},
    {"ENDERECOS_LATERAL_ONIBUS", V::Comum, {"(2 e 5)", "(2 y 5)", "(2 and 5)"}},

    // Step 2 as a free composition: one row per position, and its buttons.
    {"COMPOSICAO_FRONTAL", V::Comum, {"Frontal", "Frontal", "Front"}},
    {"COMPOSICAO_LATERAL", V::Comum, {"Lateral", "Lateral", "Side"}},
    {"COMPOSICAO_TRASEIRO", V::Comum, {"Traseiro", "Trasero", "Rear"}},
    {"COMPOSICAO_AUXILIAR", V::Comum, {"Auxiliar", "Auxiliar", "Auxiliary"}},
    {"COMPOSICAO_LATERAL_AUX1", V::Comum, {"Lateral Auxiliar 1", "Lateral Auxiliar 1", "Side Auxiliary 1"}},
    {"COMPOSICAO_LATERAL_AUX2", V::Comum, {"Lateral Auxiliar 2", "Lateral Auxiliar 2", "Side Auxiliary 2"}},
    {"COMPOSICAO_LATERAL_AUX3", V::Comum, {"Lateral Auxiliar 3", "Lateral Auxiliar 3", "Side Auxiliary 3"}},
    {"COMPOSICAO_LATERAL_AUX4", V::Comum, {"Lateral Auxiliar 4", "Lateral Auxiliar 4", "Side Auxiliary 4"}},
    {"COMPOSICAO_INTERNO1", V::Comum, {"Interno 1", "Interior 1", "Inside 1"}},
    {"COMPOSICAO_INTERNO2", V::Comum, {"Interno 2", "Interior 2", "Inside 2"}},
    {"COMPOSICAO_INTERNO3", V::Comum, {"Interno 3", "Interior 3", "Inside 3"}},
    {"COMPOSICAO_MARCAR_TODOS", V::Comum, {"Marcar Todos", "Marcar Todos", "Select All"}},
    {"COMPOSICAO_DESMARCAR_TODOS", V::Comum, {"Desmarcar Todos", "Desmarcar Todos", "Clear All"}},
};

// Defaults these windows showed before, Portuguese left in the Spanish and
// English texts and a misspelling. A language file that stored one of them
// as it was shown gets the present default instead; a text a user wrote
// differs from these and stays.
const std::vector<PadraoAntigo> kPadroesAntigos = {
    {"ROTULO2", 1, "Lateral (Posiciónes:2 e 5)"},
    {"ROTULO2", 2, "Lateral (Positions:2 e 5)"},
    {"ROTULO3", 1, "Traseiro (Posición:3)"},
    {"ROTULO3", 2, "Traseiro (Position:3)"},
    {"ROTULO6", 1, "Lateral Aux 1 (Posiciónes:6 e 7)"},
    {"ROTULO6", 2, "Lateral Aux 1 (Positions:6 e 7)"},
    {"ROTULO8", 1, "Lateral Aux 2 (Posiciónes:8 e 9)"},
    {"ROTULO8", 2, "Lateral Aux 2 (Positions:8 e 9)"},
    {"ROTULO10", 1, "Lateral Aux 3 (Posiciónes:10 e 11)"},
    {"ROTULO10", 2, "Lateral Aux 3 (Positions:10 e 11)"},
    {"ROTULO12", 1, "Lateral Aux 4 (Posiciónes:12 e 13)"},
    {"ROTULO12", 2, "Lateral Aux 4 (Positions:12 e 13)"},
    // The grid's titles default to the captions above and are stored
    // under their own keys.
    {"ROTULO2_PRINCIPAL", 1, "Lateral (Posiciónes:2 e 5)"},
    {"ROTULO2_PRINCIPAL", 2, "Lateral (Positions:2 e 5)"},
    {"ROTULO3_PRINCIPAL", 1, "Traseiro (Posición:3)"},
    {"ROTULO3_PRINCIPAL", 2, "Traseiro (Position:3)"},
    {"ROTULO6_PRINCIPAL", 1, "Lateral Aux 1 (Posiciónes:6 e 7)"},
    {"ROTULO6_PRINCIPAL", 2, "Lateral Aux 1 (Positions:6 e 7)"},
    {"ROTULO8_PRINCIPAL", 1, "Lateral Aux 2 (Posiciónes:8 e 9)"},
    {"ROTULO8_PRINCIPAL", 2, "Lateral Aux 2 (Positions:8 e 9)"},
    {"ROTULO10_PRINCIPAL", 1, "Lateral Aux 3 (Posiciónes:10 e 11)"},
    {"ROTULO10_PRINCIPAL", 2, "Lateral Aux 3 (Positions:10 e 11)"},
    {"ROTULO12_PRINCIPAL", 1, "Lateral Aux 4 (Posiciónes:12 e 13)"},
    {"ROTULO12_PRINCIPAL", 2, "Lateral Aux 4 (Positions:12 e 13)"},
    {"REMOVE_DESTINO_PRINCIPAL", 1, "Remover Destino"},
    {"SALVA_DESTINO_PRINCIPAL", 1, "Salvar Destino"},
    {"SLV_EXTRA", 1, "Guarde Extra"},
    {"SLV_DESTINO2", 1, "Guarde Destino"},
    {"SLV_DESTINO2", 2, "Save Destino"},
    {"RMV_DESTINO", 2, "Remove Destino"},
    {"MSG_GRAVA_FAT32", 1,
     "RECORDATORIOS:\r\n1. O PENDRIVE debe ser exclusivo para este uso.\r\n2. Compruebe que la unidad USB está formateado como FAT32."},
    {"MSG_GRAVA_FAT32", 2,
     "REMINDERS:\r\n1. O PENDRIVE must be unique for this use.\r\n2. Check that the USB drive is formatted like FAT32."},
    {"BACK_SELECION", 1, "ATENÇÃO:\r\nAbierto a guardar el archivo?"},
    {"SALVA_HD_PRINCIPAL", 1, "Salvar en el HD"},
    {"GRAV_PEN_PRINCIPAL", 1, "Gravar en el PenDrive"},
    {"PASSO2_ONIBUS", 1, "Paso 2: Composição de Paineis Eletrônicos"},
    {"PASSO2_ONIBUS", 2, "Step 2: Composição de Paineis Eletrônicos"},
    {"AUXILIAR_ONIBUS", 2, "Auxiliar (4)"},
    {"LATERAL_ONIBUS", 1, "Lateral (2 e 5)"},
    {"LATERAL_ONIBUS", 2, "Lateral (2 e 5)"},
    {"FROTAL_ONIBUS", 2, "Frontal (1)"},
    {"TRAS_ONIBUS", 2, "Tras (3)"},
};
// clang-format on

} // namespace

const std::vector<EntradaTexto>& TabelaTextosJanelas()
{
    return kTabelaJanelas;
}

const std::vector<PadraoAntigo>& TabelaPadroesAntigos()
{
    return kPadroesAntigos;
}
