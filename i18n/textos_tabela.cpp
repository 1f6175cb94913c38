/*
 * Holds the designer's window texts in one vector and offers, through TabelaTextos, that vector
 * joined with the other parts of the table, built once. Rows are grouped by window; where a key
 * has several rows they differ only in variant, and the Comum row serves any variant without one
 * of its own. So "NRO_DESTINO_PRINCIPAL" asked with ListaExtras gives "Nº Extra", while
 * ListaDestinos, having no row, gets the Comum "Nº Destino".
 */
#include "textos.h"

namespace {

using V = VarianteTexto;

// Key, variant, then the Portuguese, Spanish and English defaults (UTF-8).
// "\r\n" is a line break inside a message.
// clang-format off
const std::vector<EntradaTexto> kTabela = {
    // Panel position captions: grid column titles and panel editor captions.
    {"ROTULO1", V::Comum, {"Frontal (Endereço:1)", "Frontal (Posición:1)", "Frontal (Position:1)"}},
    {"ROTULO2", V::Comum, {"Lateral (Endereços:2 e 5)", "Lateral (Posiciones:2 y 5)", "Side (Positions:2 and 5)"}},
    {"ROTULO3", V::Comum, {"Traseiro (Endereço:3)", "Trasero (Posición:3)", "Rear (Position:3)"}},
    {"ROTULO4", V::Comum, {"Auxiliar (Endereço:4)", "Auxiliar (Posición:4)", "Auxiliar (Position:4)"}},
    {"ROTULO6", V::Comum, {"Lateral Aux 1 (Endereços:6 e 7)", "Lateral Aux 1 (Posiciones:6 y 7)", "Side Aux 1 (Positions:6 and 7)"}},
    {"ROTULO8", V::Comum, {"Lateral Aux 2 (Endereços:8 e 9)", "Lateral Aux 2 (Posiciones:8 y 9)", "Side Aux 2 (Positions:8 and 9)"}},
    {"ROTULO10", V::Comum, {"Lateral Aux 3 (Endereços:10 e 11)", "Lateral Aux 3 (Posiciones:10 y 11)", "Side Aux 3 (Positions:10 and 11)"}},
    {"ROTULO12", V::Comum, {"Lateral Aux 4 (Endereços:12 e 13)", "Lateral Aux 4 (Posiciones:12 y 13)", "Side Aux 4 (Positions:12 and 13)"}},
    {"ROTULO14", V::Comum, {"Interno 1 (Endereço:14)", "Interno 1 (Posición:14)", "Interno 1 (Position:14)"}},
    {"ROTULO15", V::Comum, {"Interno 2 (Endereço:15)", "Interno 2 (Posición:15)", "Interno 2 (Position:15)"}},
    {"ROTULO16", V::Comum, {"Interno 3 (Endereço:16)", "Interno 3 (Posición:16)", "Interno 3 (Position:16)"}},

    // LED colour names of the colour lists.
    {"COR_AMARELA", V::Comum, {"Amarelo", "Amarillo", "Yellow"}},
    {"COR_BRANCA", V::Comum, {"Branco", "Blanco", "White"}},
    {"COR_VERDE", V::Comum, {"Verde", "Verde", "Green"}},
    {"COR_VERMELHA", V::Comum, {"Vermelho", "Rojo", "Red"}},
    {"COR_AZUL", V::Comum, {"Azul", "Azul", "Blue"}},

    // Destination grid and its buttons (main window and destination list).
    {"NRO_DESTINO_PRINCIPAL", V::Comum, {"Nº Destino", "Nº Destino", "Nº Route"}},
    {"NRO_DESTINO_PRINCIPAL", V::ListaExtras, {"Nº Extra", "Nº Extra", "Nº Extra"}},
    {"REMOVE_DESTINO_PRINCIPAL", V::Comum, {"Remover Destino", "Eliminar Destino", "Remove Route"}},
    {"REMOVE_DESTINO_PRINCIPAL", V::ListaDestinos, {"Remover Destino", "Eliminar Destino", "Removing Route"}},
    {"REMOVE_DESTINO_PRINCIPAL", V::ListaExtras, {"Remover Destino", "Eliminar Destino", "Removing Route"}},
    {"HORA_SAIDA_PRINCIPAL", V::Comum, {"Horário de Saída", "Horario de Salida", "Departure Time"}},
    {"EXTRA_PRINCIPAL", V::Comum, {"Extra", "Extra", "Extra"}},
    {"DESTINO_PRINCIPAL", V::Comum, {"Destino", "Destino", "Route"}},
    {"SALVA_DESTINO_PRINCIPAL", V::Comum, {"Salvar Destino", "Guardar Destino", "Save Route"}},
    // Asked before the editors show something else while they hold work
    // that is not stored yet.
    {"DESTINO_NAO_SALVO_PRINCIPAL", V::Comum,
     {"ATENÇÃO:\r\nO Destino em edição tem alterações que não foram salvas.\r\nSalvar o Destino?",
      "ATENCIÓN:\r\nEl Destino en edición tiene cambios que no se guardaron.\r\n¿Guardar el Destino?",
      "WARNING:\r\nThe route being edited has changes that were not saved.\r\nSave the route?"}},
    {"EXTRA_NAO_SALVO_PRINCIPAL", V::Comum,
     {"ATENÇÃO:\r\nO Extra em edição tem alterações que não foram salvas.\r\nSalvar o Extra?",
      "ATENCIÓN:\r\nEl Extra en edición tiene cambios que no se guardaron.\r\n¿Guardar el Extra?",
      "WARNING:\r\nThe extra message being edited has changes that were not saved.\r\nSave the extra "
      "message?"}},
    {"SLV_EXTRA", V::Comum, {"Salvar Extra", "Guardar Extra", "Save Extra"}},
    {"RMV_EXTRA", V::Comum, {"Remover Extra", "Eliminar Extra", "Remove Extra"}},
    {"SLV_DESTINO2", V::Comum, {"Salvar Destino", "Guardar Destino", "Save Route"}},
    {"RMV_DESTINO", V::Comum, {"Remover Destino", "Eliminar Destino", "Remove Route"}},

    // Export to the pen drive.
    {"TITLE_SLV_PENDRIVE", V::Comum, {"Salvar no PenDrive...", "Guardar para PenDrive...", "Save to PenDrive..."}},
    {"FILTER_SLV_PENDRIVE", V::Comum,
     {"Arquivos PenDrive (*.ovn)|*.ovn|Todos os Arquivos (*.*)|*.*",
      "PenDrive Archivos (*.ovn)|*.ovn|Todos los Archivos (*.*)|*.*",
      "PenDrive Files (*.ovn)|*.ovn|All Files (*.*)|*.*"}},
    {"AVISO_DEST_NINFO", V::Comum,
     {"ATENÇÃO:\r\nArquivo não contém destinos informados.\r\nA geração do Arquivo não poderá ser realizada.",
      "ADVERTENCIA:\r\nEl archivo no contiene los objetivos de generación de archivos informados.\r\nA no se puede realizar.",
      "WARNING:\r\nFile does not contain targets informados.\r\nA generation File can not be performed."}},
    {"MSG_GRAVA_FAT32", V::Comum,
     {"LEMBRETES:\r\n1. O PENDRIVE deve ser exclusivo para este uso.\r\n2. Confira que o PENDRIVE esteja formatado tipo FAT32.",
      "RECORDATORIOS:\r\n1. El PENDRIVE debe ser exclusivo para este uso.\r\n2. Compruebe que la unidad USB está formateado como FAT32.",
      "REMINDERS:\r\n1. The PENDRIVE must be unique for this use.\r\n2. Check that the USB drive is formatted like FAT32."}},
    {"PERG_GRAVA_PENDRIVE", V::Comum,
     {"ATENÇÃO:\r\nGravar o Arquivo no PenDrive?", "RECORDATORIOS\r\nEscriba el PenDrive en el Archivo?",
      "NOTE\r\nWrite the PenDrive in Archive?"}},
    {"MSG_GRAVA_PENDRIVE", V::Comum,
     {"Salvando no PENDRIVE...aguarde.", "Guardando...PENDRIVE en espera.", "Saving...PENDRIVE in wait."}},
    {"AVISO_GRV_PENDRIVE_SUCESSO", V::Comum,
     {"O Arquivo foi gravado com sucesso!", "El archivo se ha guardado correctamente!",
      "The file was successfully saved!"}},

    // Panel editor frame.
    {"SIMULADOR_PRINCIPAL", V::Comum, {"Simulador", "Simulador", "Simulator"}},
    {"MODELO_PRINCIPAL", V::Comum, {"Modelo", "Modelo", "Model"}},
    {"LINCOL_PRINCIPAL", V::Comum, {"Linhas/Colunas", "Líneas/Columnas", "Lines/Columns"}},
    {"LIGASIMULADOR_PRINCIPAL", V::Comum, {"Liga Simulador", "Enciende Simulador", "Turn ON Simulator"}},
    {"DESLIGASIMULADOR_PRINCIPAL", V::Comum, {"Desliga Simulador", "Apaga Simulador", "Turn OFF Simulator"}},
    {"GRAVARANIMACAO_PRINCIPAL", V::Comum, {"Gravar Animação", "Grabar Animación", "Save Animation"}},

    // Rotating texts.
    {"PROXIMO_ROTATIVO", V::Comum, {"Próximo", "Próximo", "Next"}},
    {"ANTERIOR_ROTATIVO", V::Comum, {"Anterior", "Anterior", "Previous"}},
    {"TEMPO_ROTATIVO", V::Comum, {"Tempo", "Tiempo", "Time"}},
    {"TEXTO_ROTATIVO", V::Comum, {"Texto Rotativo", "Texto Rotativo", "Turning Text"}},
    {"TMP_EXP_TEXTO_ROTATIVO", V::Comum, {"Seg.", "Seg.", "Sec."}},

    // Tool frames: colours, font, graphics, scrolling.
    {"GRP_CORES_PRINCIPAL", V::Comum, {"Divisão de Coluna", "División de Columna", "Column Partition"}},
    {"HABILITAR_CORES", V::Comum, {"Habilitar", "Habilitar", "Enabling"}},
    {"DESABILITAR_CORES", V::Comum, {"Desabilitar", "Deshabilitar", "Disenabling"}},
    {"GRP_CORES2_PRINCIPAL", V::Comum, {"Cor do Led", "Color del Led", "Led Color"}},
    {"CORESQ_CORES", V::Comum, {"Esquerda:", "Izquierda:", "Left:"}},
    {"CORDIR_CORES", V::Comum, {"Direita:", "Derecha:", "Right:"}},
    {"COLUNA_CORES", V::Comum, {"Coluna", "Columna", "Column"}},
    {"FONTE_TEXTO", V::Comum, {"Fonte/Texto", "Fuente/Texto", "Font/Text"}},
    {"TITULO_GRAFICO", V::Comum, {"Gráficos", "Gráficos", "Charts"}},
    {"HABILITAR_GRAFICO", V::Comum, {"Habilitar", "Habilitar", "Enabling"}},
    {"DESABILITAR_GRAFICO", V::Comum, {"Desabilitar", "Deshabilitar", "Disenabling"}},
    {"GRUPO_ROLAGEM", V::Comum, {"Rolagem", "Desplazamiento", "Scrolling"}},
    {"HABILITAR_ROLAGEM", V::Comum, {"Habilitar", "Habilitar", "Enabling"}},
    {"DESAHABILITAR_ROLAGEM", V::Comum, {"Desabilitar", "Deshabilitar", "Disenabling"}},

    // Vehicle model window.
    {"TITULO_TIPOBUS", V::Comum, {"Paineis Eletrônicos Orvane", "Paneles Electrónicos Orvane", "Electronic Destination Orvane"}},
    {"ABRIR_ARQUIVO_TIPOBUS", V::Comum, {"Abrir Arquivo Existente", "Abrir Archivo Existente", "Open Existing File"}},
    {"PASSO1_TIPOBUS", V::Comum, {"Passo 1: Clique no Modelo", "Paso 1: Pulse en el Modelo", "Step 1: Click on the type"}},
    {"VERSAO_TIPOBUS", V::Comum, {"Versão: ", "Versión: ", "Version: "}},
    {"TELA1_TIPOBUS", V::Comum, {"Tela 1", "Pantalla 1", "Screen 1"}},
    {"BUS_QUENTA", V::Comum, {"Quenta - Urbano", "Quenta - Urbano", "Quenta – City/Commuter"}},
    {"BUS_ZENO_FASTA", V::Comum, {"Zeno Fasta - Urbano", "Zeno Fasta - Urbano", "Zeno Fasta – City/Commuter"}},
    {"BUS_TXMX", V::Comum, {"TX/MX R9 - Rodoviário", "TX/MX R9 - Interprovincial", "TX/MX R9 - Coach"}},
    {"BUS_R9RODOVIARIO", V::Comum, {"R9 - Rodoviário", "R9 - Interprovincial", "R9 - Coach"}},
    {"BUS_VENTOR", V::Comum, {"Vêntor Mini", "Vêntor Midi", "Vêntor Midi"}},
    {"BUS_BRISCA", V::Comum, {"Brisca", "Brisca", "Brisca"}},
    {"PAINEL_UNIT_TIPOBUS", V::Comum, {"Painel Unitário", "Panel Unitario", "Unitary Board"}},
    {"PAINEL_AVULSO_TIPOBUS", V::Comum, {"Compôr Paineis", "Componer los Paneles", "Compose Panels"}},
    {"RESOLUCAO2_TIPOBUS", V::Comum,
     {"resolução mínima indicada de 1024x768", "Resolución mínima indicada de 1024x768",
      "Minimum resolution indicated of 1024x768"}},

    // Panel picker on the vehicle picture, and the composition window.
    {"TITULO_ONIBUS", V::Comum, {"Paineis Eletrônicos Orvane", "Paneles Electrónicos Orvane", "Electronic Destination Orvane"}},
    {"TITULO_ONIBUS", V::Composicao, {"Paineis Eletrônicos Orvane", "Paneles Electrónicos Orvane", "Electronic Panels Orvane"}},
    {"VERSAO_ONIBUS", V::Comum, {"Versão: ", "Versión: ", "Version: "}},
    {"TELA2_ONIBUS", V::Comum, {"Tela 2", "Pantalla 2", "Screen 2"}},
    {"TELA2_ONIBUS", V::Composicao, {"Tela 2", "Form 2", "Form 2"}},
    {"PASSO2_ONIBUS", V::Comum,
     {"Passo 2: Clique sobre os Paineis Eletrônicos", "Paso 2: Pulse sobre los Paneles Electrónicos",
      "Step 2: Click on Electronic Board"}},
    {"PASSO2_ONIBUS", V::Composicao,
     {"Passo 2: Composição de Paineis Eletrônicos", "Paso 2: Composición de Paneles Electrónicos",
      "Step 2: Composition of Electronic Panels"}},
    {"AVANCAR_ONIBUS", V::Comum, {"Avançar", "Avanzar", "Forward"}},
    {"AVANCAR_ONIBUS", V::Composicao, {"Avançar", "Avance", "Advance"}},
    {"RETORNAR_ONIBUS", V::Comum, {"Voltar a Seleção", "Volver a la Selección", "Back and Selection"}},
    {"RETORNAR_ONIBUS", V::Composicao, {"Voltar a Seleção", "Volver a la Selección", "Back to Selection"}},
    {"AUXILIAR_ONIBUS", V::Comum, {"Auxiliar (4)", "Auxiliar (4)", "Aux (4)"}},
    {"LATERAL_ONIBUS", V::Comum, {"Lateral (2 e 5)", "Lateral (2 y 5)", "Side (2 and 5)"}},
    {"FROTAL_ONIBUS", V::Comum, {"Frontal (1)", "Frontal (1)", "Front (1)"}},
    {"TRAS_ONIBUS", V::Comum, {"Tras (3)", "Tras (3)", "Rear (3)"}},

    // Project lifecycle: progress texts, questions and notes.
    {"NOVO_PROJETO", V::Comum, {"Novo Arquivo...aguarde.", "Nuevo Archivo...espera.", "New File...Wait."}},
    {"ABRINDO_ARQ_PROJETO", V::Comum,
     {"Abrindo Arquivo...aguarde.", "Apertura de Archivos...Esperar.", "Opening File...Wait."}},
    {"SALVANDO_HD", V::Comum, {"Salvando no HD...aguarde.", "Ahorro de HD...espera.", "Saving in HD...Wait."}},
    {"IMPRIMINDO_PROJETO", V::Comum,
     {"Imprimindo Arquivo...Aguarde.", "impresión de archivos...Esperar.", "printing Files...Wait."}},
    {"ADD_PAINEL_ARQ", V::Comum,
     {"Adicionando Painel ao Arquivo...aguarde.", "Añadiendo el panel de archivos...esperar.",
      "Adding panel to File...wait."}},
    {"CARREGA_PAINEL", V::Comum, {"Carregando Painel...", "Cargando Paneles...", "Loading Destinations..."}},
    {"MODO_SIMULADOR_LIGADO", V::Comum,
     {"Modo Simulador Ligado.", "En el modo de simulación.", "Simulator Mode On."}},
    {"MSG_SLV_ARQUIVO_SUCESSO", V::Comum,
     {"O Arquivo foi salvo com sucesso!", "El archivo se ha guardado correctamente!",
      "The file was successfully saved!"}},
    {"FECHANDO_PROJETO", V::Comum,
     {"ATENÇÃO: Salvar o Arquivo Aberto?", "NOTA: Guarde el archivo abierto?", "NOTE: Save the file open?"}},
    {"SLV_ARQUIVO", V::Comum,
     {"ATENÇÃO: Salvar o Arquivo Aberto?", "NOTA: Guarde el archivo abierto?", "NOTE: Save the file open?"}},
    {"BACK_SELECION", V::Comum,
     {"ATENÇÃO:\r\nDeseja Salvar o Arquivo Aberto?", "ATENCIÓN:\r\n¿Desea guardar el archivo abierto?",
      "NOTE:\r\nOpen to save the file?"}},
    {"ADD_PAINEL_MSG1", V::Comum,
     {"Você está prestes a fechar o arquivo ou ainda poderá adicionar um novo painel (itinerário) ao "
      "arquivo, para isso selecione uma das opções apresentadas:",
      "Estás a punto de cerrar el archivo o puede agregar un nuevo panel (camino) para el archivo, "
      "seleccione a una de las opciones presentadas:",
      "You're about to close the file, or you can add a new panel (path) to the file, select it to one "
      "of the options presented:"}},
    {"ADD_PAINEL_MSG2", V::Comum, {"Selecione a Opção:", "Seleccione la opción:", "Select Option:"}},
    {"ADD_PAINEL_CLOSE", V::Comum, {"Fechar Arquivo", "Cerrar Archivo", "Close Archive"}},
    {"ADD_PAINEL_CANCEL", V::Comum, {"Cancelar", "Cancelar", "Cancel"}},
    {"ADD_PAINEL_ADD", V::Comum, {"Adicionar Painel", "Añadir panel", "Add Panel"}},

    // Editor and destination table binding: error reports.
    {"SLV_DESTINO", V::Comum,
     {"ATENÇÃO:\r\nOcorreu um problema ao selecionar o primeiro itinerário.",
      "ADVERTENCIA:\r\nSe produjo un problema al seleccionar la primera ruta.",
      "WARNING:\r\nA problem occurred when selecting the first route."}},
    {"INSERIRDESTINOFINAL", V::Comum,
     {"ATENÇÃO:\r\nOcorreu um problema ao selecionar o primeiro itinerário.",
      "ADVERTENCIA:\r\nSe produjo un problema al seleccionar la primera ruta.",
      "WARNING:\r\nA problem occurred when selecting the first route."}},

    // Main window.
    {"TITULO_PRINCIPAL", V::Comum, {"Paineis Eletrônicos Orvane", "Paneles Electrónicos Orvane", "Electronic Destination Orvane"}},
    {"SALVANDO_PRINCIPAL", V::Comum, {"Salvando...", "ahorro...", "Saving..."}},
    {"SALVA_HD_PRINCIPAL", V::Comum, {"Salvar no HD", "Guardar en el HD", "Saving into HD"}},
    {"IMPR_ARQ_PRINCIPAL", V::Comum, {"Imprimir Arquivo", "Imprimir Archivo", "Printing File"}},
    {"GRAV_PEN_PRINCIPAL", V::Comum, {"Gravar no PenDrive", "Grabar en el PenDrive", "Saving into Pen Drive"}},
    {"VOLTA_SEL_PRINCIPAL", V::Comum, {"Voltar a Seleção", "Volver a la Selección", "Back to selection"}},
    {"TELA3_PRINCIPAL", V::Comum, {"Tela 3", "Pantalla 3", "Screen 3"}},
    {"VERSAO_PRINCIPAL", V::Comum, {"Versão: ", "Versión: ", "Version: "}},
    {"SLV_TITULO_COMO", V::Comum, {"Salvar Arquivo Como...", "Archivo Guardar Como...", "Save File As..."}},
    {"SLV_TITULO", V::Comum, {"Salvar Arquivo...", "Archivo Guardar...", "Save File..."}},
    {"TITLE_ABR_ARQ", V::Comum, {"Abrir Arquivo...", "Abrir Archivo...", "Open File..."}},
    {"FILTER_ABR_ARQ", V::Comum,
     {"Tipo de Arquivo (*.ov1)|*.ov1|Todos os Arquivos (*.*)|*.*",
      "Tipo de Archivo (*.ov1)|*.ov1|Todos los Archivos (*.*)|*.*",
      "File Type (*.ov1)|*.ov1|All Files (*.*)|*.*"}},

    // The check of the project: its button and its window, also shown
    // before the pen-drive export.
    {"VERIFICAR_PRINCIPAL", V::Comum, {"Verificar Projeto", "Verificar Proyecto", "Check Project"}},
    {"NUMERO_ALEM_DO_LIMITE_PRINCIPAL", V::Comum,
     {"Um projeto guarda os números de 1 a 9999: este número não cabe nele. O que foi digitado continua nos painéis.",
      "Un proyecto guarda los números del 1 al 9999: este número no cabe en él. Lo escrito sigue en los paneles.",
      "A project holds the numbers 1 to 9999: this number does not fit in it. What was typed stays on the panels."}},
    {"MSG_VERIFICANDO_PRINCIPAL", V::Comum, {"Verificando o projeto...aguarde.", "Verificando el proyecto...espere.", "Checking the project...wait."}},
    {"TITULO_VERIFICACAO", V::Comum, {"Verificação do Projeto", "Verificación del Proyecto", "Project Check"}},
    {"ERRO_VERIFICACAO", V::Comum, {"erro", "error", "error"}},
    {"ERROS_VERIFICACAO", V::Comum, {"erros", "errores", "errors"}},
    {"AVISO_VERIFICACAO", V::Comum, {"aviso", "advertencia", "warning"}},
    {"AVISOS_VERIFICACAO", V::Comum, {"avisos", "advertencias", "warnings"}},
    {"COL_CODIGO_VERIFICACAO", V::Comum, {"Código", "Código", "Code"}},
    {"COL_NUMERO_VERIFICACAO", V::Comum, {"Número", "Número", "Number"}},
    {"COL_PAINEL_VERIFICACAO", V::Comum, {"Painel", "Panel", "Panel"}},
    {"COL_ROTATIVO_VERIFICACAO", V::Comum, {"Rotativo", "Rotativo", "Slot"}},
    {"COL_MENSAGEM_VERIFICACAO", V::Comum, {"Mensagem", "Mensaje", "Message"}},
    {"O_QUE_FAZER_VERIFICACAO", V::Comum, {"O que fazer:", "Qué hacer:", "What to do:"}},
    {"DICA_VERIFICACAO", V::Comum,
     {"Clique duas vezes numa linha para abrir o número no editor.",
      "Haga doble clic en una línea para abrir el número en el editor.",
      "Double-click a line to open the number in the editor."}},
    {"ERROS_GRAVACAO_VERIFICACAO", V::Comum,
     {"O arquivo não pode ser gravado enquanto o projeto tiver erros.",
      "El archivo no se puede grabar mientras el proyecto tenga errores.",
      "The file cannot be written while the project has errors."}},
    {"AVISOS_GRAVACAO_VERIFICACAO", V::Comum,
     {"O projeto tem avisos. Gravar o arquivo assim mesmo, ou voltar para corrigir?",
      "El proyecto tiene advertencias. ¿Grabar el archivo de todos modos, o volver para corregir?",
      "The project has warnings. Write the file anyway, or go back to fix them?"}},
    {"GRAVAR_ASSIM_VERIFICACAO", V::Comum, {"Gravar assim mesmo", "Grabar de todos modos", "Write anyway"}},
    {"VOLTAR_VERIFICACAO", V::Comum, {"Voltar", "Volver", "Go back"}},
    {"FECHAR_VERIFICACAO", V::Comum, {"Fechar", "Cerrar", "Close"}},
    {"SEM_ACHADOS_VERIFICACAO", V::Comum,
     {"O projeto não tem erros nem avisos.", "El proyecto no tiene errores ni advertencias.",
      "The project has no errors or warnings."}},

    // Listing preview.
    {"PREVIEW_HINT_ANT", V::Comum,
     {"Apresenta a página anterior do relatório.(PgUp)", "Muestra la página anterior del informe.(PgUp)",
      "Displays the previous page of the report. (PgUp)"}},
    {"PREVIEW_HINT_PRX", V::Comum,
     {"Apresenta a próxima página do relatório. (PgDown)", "Muestra la siguiente página del informe.(PgDown)",
      "Displays the next page of the report. (PgDown)"}},
    {"PREVIEW_HINT_ZIN", V::Comum,
     {"Aproxima Visualização permitindo ver mais detalhes do documento.",
      "Una vista más cercana para que pueda ver más detalles del documento.",
      "Closer view so you can see more details of the document."}},
    {"PREVIEW_HINT_ZOU", V::Comum,
     {"Afastar Visualização permitindo melhor todo documento.",
      "Retire cualquier documento que permita una mejor visión.", "Remove any document allowing a better view."}},
    {"PREVIEW_HINT_PDF", V::Comum,
     {"Salva Relatório em Formato PDF.", "Guardar informe en formato PDF.", "Save reports in PDF format."}},
    {"PREVIEW_HINT_PRINT", V::Comum,
     {"Envia as informações do relatório para a impressora selecionada.",
      "Envía la información del informe para la impresora seleccionada.",
      "Sends the report information for the selected printer."}},
    // Looked up in Portuguese and Spanish only; the English title is fixed
    // and is this default.
    {"PREVIEW_TITLE", V::Comum, {"Paineis Eletrônicos Orvane", "Paneles electrónicos Orvane", "Panels Electronic Orvane"}},
    // "Página 2 de 5": the lookup drops trailing blanks, so the caller puts
    // the blanks between the words and the numbers.
    {"PREVIEW1", V::Comum, {"Página", "Página", "Page"}},
    {"PREVIEW2", V::Comum, {"de", "de", "of"}},
};
// clang-format on

} // namespace

// Callers get a reference to one vector that lives until the program ends. Its order matters: the
// converted map in textos.cpp assigns row by row through operator[], so a row later here replaces
// an earlier row with the same key and variant, and a part appended later outranks kTabela.
const std::vector<EntradaTexto>& TabelaTextos()
{
    // A function-local static with a lambda initializer: the joined vector is built on the first
    // call, the language makes concurrent first calls wait for that one build, and later calls
    // skip the lambda.
    static const std::vector<EntradaTexto> todas = [] {
        // Works on a copy, so kTabela keeps only this file's rows; they come first in the result.
        std::vector<EntradaTexto> juntas = kTabela;
        // Pointers keep the parts from being copied into the initializer list. Calling each
        // accessor here builds its own vector first, and this order (Edicao, Programa, Mensagens,
        // Importacao, Janelas, TabelaTextosFontes) is the order of rows in the result.
        for (const auto* parte :
             {&TabelaTextosEdicao(), &TabelaTextosPrograma(), &TabelaTextosMensagens(),
              &TabelaTextosImportacao(), &TabelaTextosJanelas(), &TabelaTextosFontes()}) {
            // Each part is appended whole; nothing here removes a key that is repeated across
            // parts.
            juntas.insert(juntas.end(), parte->begin(), parte->end());
        }
        return juntas;
    }();
    return todas;
}
