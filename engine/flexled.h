#pragma once

#include <string>
#include <string_view>

#include "tipofonte.h"

// The LED matrix of one panel.
class TFlexLed {
public:
    // ---- Glyph fonts: stateless, need no matrix -------------------------

    // Full path of the font file beside the executable.
    static std::string CaminhoFontes();
    static bool AlturaFonte(TTipoFonte fonte, int& altura);
    static bool LarguraFonte(TTipoFonte fonte, int& largura);
    static bool NomeFonte(TTipoFonte fonte, std::string& nome);
    // "1".."13", or empty for the fonts without a section.
    static std::string CodigoFonte(TTipoFonte fonte);
    // Exactly "1".."13" give a font; any other text gives tfNenhum.
    static TTipoFonte FonteDoCodigo(std::string_view codigo);
    // The font's text code as a number, 0 when it has none (FONTE_HORARIO).
    static int CodigoFonteNumerico(TTipoFonte fonte);
    // The glyph string of a Windows-1252 character code, as stored; found
    // when it is not blank.
    static bool LerGlifo(TTipoFonte fonte, unsigned char caractere, std::string& glifo);
    // Complete columns of a glyph string: floor(length / height).
    static int ColunasGlifo(std::string_view glifo, int altura);
    // Pads a glyph with blank columns to the font's nominal width, an odd
    // extra column on the left; false for a font without a width.
    static bool CentralizarGlifo(TTipoFonte fonte, std::string_view glifo, bool completar,
                                 std::string& resultado, int& colunas);
    // Writes every default key missing from the font file; user edits stay.
    static void GravarFontesPadrao();

    // ---- Content stream, stateless ------------------------------------

    // One '1' or '0' per LED record of a content text (or of several texts
    // written one after another), in record order; character groups skipped.
    static std::string ConteudoParaBits(std::string_view conteudo);
};
