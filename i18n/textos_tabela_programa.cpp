/*
 * Supplies the command-line texts of the designer in three languages, held in one table built at
 * namespace scope and handed out by reference through TabelaTextosPrograma. Every entry uses the
 * Comum variant. The usage text lines its second line up under the program name. The English
 * prefix "Usage: " is seven characters, so that line starts with seven spaces, while "Uso: " is
 * five characters and takes five spaces. The two error texts end in a colon and hold no %1, so no
 * argument is placed inside them.
 */
#include "textos.h"

namespace {

using V = VarianteTexto;

// The designer's command line: what `letreiro --help` prints and what a file
// given there that cannot be opened is told. Key, variant, then the
// Portuguese, Spanish and English defaults (UTF-8); "\r\n" breaks a line.
// The help is also the source of the manual page, so its headings end in
// ':' and stand alone on their lines.
// clang-format off
const std::vector<EntradaTexto> kTabelaPrograma = {
    {"USO_PRINCIPAL", V::Comum,
     {"Uso: letreiro [PROJETO.ov1]\r\n     letreiro --help | --version",
      "Uso: letreiro [PROYECTO.ov1]\r\n     letreiro --help | --version",
      "Usage: letreiro [PROJECT.ov1]\r\n       letreiro --help | --version"}},
    {"AJUDA_PRINCIPAL", V::Comum,
     {"Projeta o que os letreiros eletrônicos de LED de um ônibus mostram e grava o arquivo do "
      "controlador para o pen drive. Com um arquivo de projeto, abre-o logo, como \"Abrir Arquivo "
      "Existente\"; um arquivo que não pode ser aberto é informado e a seleção do veículo vem em seguida.\r\n"
      "\r\n"
      "Opções:\r\n"
      "    --help     este texto\r\n"
      "    --version  a versão do programa\r\n"
      "\r\n"
      "Estado de saída:\r\n"
      "    0  o programa terminou normalmente\r\n"
      "    1  a janela não pôde ser criada (o arquivo de idiomas não pode ser lido)\r\n"
      "    2  uma opção desconhecida ou mais de um arquivo\r\n"
      "\r\n"
      "Arquivos:\r\n"
      "    FONTES17.INI, IDIOMAS93.INI, CONFIG_GRIDS.INI, CONFIG_EDITOR.INI\r\n"
      "        as fontes, os textos dos idiomas, as larguras das grades e as preferências do editor: "
      "ao lado do programa numa pasta portátil; numa cópia instalada em ~/.config/letreiro/ "
      "($XDG_CONFIG_HOME/letreiro/), copiados de PREFIXO/share/letreiro/ na primeira vez\r\n"
      "    URBANO.JPG, ZENO.JPG, RODOVIARIO.JPG, DOUBLE.JPG, VENTOR.JPG, BRISCA.JPG\r\n"
      "        as figuras dos veículos: ao lado do programa, ou em PREFIXO/share/letreiro/",
      "Diseña lo que muestran los letreros electrónicos de LED de un autobús y graba el archivo del "
      "controlador para el pen drive. Con un archivo de proyecto, lo abre enseguida, como \"Abrir Archivo "
      "Existente\"; un archivo que no se puede abrir se informa y sigue la selección del vehículo.\r\n"
      "\r\n"
      "Opciones:\r\n"
      "    --help     este texto\r\n"
      "    --version  la versión del programa\r\n"
      "\r\n"
      "Estado de salida:\r\n"
      "    0  el programa terminó normalmente\r\n"
      "    1  no se pudo crear la ventana (el archivo de idiomas no se puede leer)\r\n"
      "    2  una opción desconocida o más de un archivo\r\n"
      "\r\n"
      "Archivos:\r\n"
      "    FONTES17.INI, IDIOMAS93.INI, CONFIG_GRIDS.INI, CONFIG_EDITOR.INI\r\n"
      "        las fuentes, los textos de los idiomas, los anchos de las rejillas y las preferencias "
      "del editor: junto al programa en una carpeta portátil; en una copia instalada en "
      "~/.config/letreiro/ ($XDG_CONFIG_HOME/letreiro/), copiados de PREFIJO/share/letreiro/ la primera vez\r\n"
      "    URBANO.JPG, ZENO.JPG, RODOVIARIO.JPG, DOUBLE.JPG, VENTOR.JPG, BRISCA.JPG\r\n"
      "        las figuras de los vehículos: junto al programa, o en PREFIJO/share/letreiro/",
      "Designs what the LED destination signs of a bus show and writes the controller file for "
      "the pen drive. Given a project file, opens it at once, as \"Open Existing File\" does; a "
      "file that cannot be opened is named and the vehicle selection follows.\r\n"
      "\r\n"
      "Options:\r\n"
      "    --help     this text\r\n"
      "    --version  the program's version\r\n"
      "\r\n"
      "Exit status:\r\n"
      "    0  the program ended normally\r\n"
      "    1  the window could not be made (the language file cannot be read)\r\n"
      "    2  an unknown option or more than one file\r\n"
      "\r\n"
      "Files:\r\n"
      "    FONTES17.INI, IDIOMAS93.INI, CONFIG_GRIDS.INI, CONFIG_EDITOR.INI\r\n"
      "        the fonts, the language texts, the grid widths and the editor's settings: beside "
      "the program in a portable folder; for an installed copy in ~/.config/letreiro/ "
      "($XDG_CONFIG_HOME/letreiro/), copied from PREFIX/share/letreiro/ the first time\r\n"
      "    URBANO.JPG, ZENO.JPG, RODOVIARIO.JPG, DOUBLE.JPG, VENTOR.JPG, BRISCA.JPG\r\n"
      "        the vehicle pictures: beside the program, or in PREFIX/share/letreiro/"}},
    {"ARGUMENTO_INVALIDO_PRINCIPAL", V::Comum,
     {"opção desconhecida ou arquivo a mais:", "opción desconocida o archivo de más:",
      "unknown option or one file too many:"}},
    {"ARQUIVO_NAO_ENCONTRADO_PRINCIPAL", V::Comum,
     {"O arquivo não foi encontrado:", "No se encontró el archivo:", "The file was not found:"}},
};
// clang-format on

} // namespace

// Returns a reference, not a copy, to a vector that lives for the whole run, so a caller may keep
// the reference without owning anything. Each call returns the same four entries in table order.
// In the help text, the option names are padded to one width so their descriptions line up:
// "--help" plus five spaces and "--version" plus two spaces are both eleven characters.
const std::vector<EntradaTexto>& TabelaTextosPrograma()
{
    return kTabelaPrograma;
}
