#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every keyed text of the program with its Portuguese, Spanish and English
// defaults, gathered in one table so that a window asks by key alone and the
// default of the current language goes to TIdiomas::LerTexto. The texts are
// the product's own, typos included: users' language files already hold them.
// All texts are Windows-1252 bytes.

// Where two windows look one key up with different defaults, the window's
// own defaults are kept: the first one stored wins in the user's file, as it
// always has. A variant without a row of its own uses the common one.
enum class VarianteTexto {
    Comum,
    ListaDestinos, // the destination list frame showing destinations
    ListaExtras,   // the same frame showing extra messages
    Composicao,    // the free panel composition window (keys of the panel picker)
};

// The text of `chave` in the current language. A key outside the table is
// a programming error and raises std::out_of_range.
std::string Texto(std::string_view chave, VarianteTexto variante = VarianteTexto::Comum);

// The same, for a default that ends in a value known only at run time (the
// screen size after "Software executado em resolução de ").
std::string TextoComplementado(std::string_view chave, std::string_view complemento);

// The default of `chave` in language `idioma` (0 Portuguese, 1 Spanish,
// 2 English; any other code is Portuguese).
std::string TextoPadrao(std::string_view chave, int idioma,
                        VarianteTexto variante = VarianteTexto::Comum);

// The title of the destination grid's column for field `campo`: looked up
// under campo + "_PRINCIPAL", whose default is the text of the field's own
// key (the position caption of ROTULO1 ... ROTULO16), empty for other fields.
std::string TituloColunaGrade(std::string_view campo);

// One row of the table, in UTF-8 as the source holds it.
struct EntradaTexto {
    const char* chave;
    VarianteTexto variante;
    const char* padrao[3];
};
const std::vector<EntradaTexto>& TabelaTextos();
// The rows of undo, the recent projects and the buttons' hints, kept apart;
// TabelaTextos holds them too.
const std::vector<EntradaTexto>& TabelaTextosEdicao();
// The rows of the designer's command line, kept apart; TabelaTextos holds them too.
const std::vector<EntradaTexto>& TabelaTextosPrograma();
// The messages of the core and of letreiro-cli (textos_tabela_mensagens.cpp).
const std::vector<EntradaTexto>& TabelaTextosMensagens();
// The messages of the imports, pictures and content texts
// (textos_tabela_importacao.cpp).
const std::vector<EntradaTexto>& TabelaTextosImportacao();
// The designer's own window texts (textos_tabela_janelas.cpp).
const std::vector<EntradaTexto>& TabelaTextosJanelas();
