#include "contentbits.h"
#include "flexled.h"

// Reads the whole text through one ContentBits, reserved from the text's length, then takes its
// bits.
LedBits TFlexLed::ConteudoParaLeds(std::string_view conteudo)
{
    ContentBits bits;
    bits.Reserve(conteudo.size());
    bits.Add(conteudo);
    return bits.Take();
}

std::string TFlexLed::ConteudoParaBits(std::string_view conteudo)
{
    return ConteudoParaLeds(conteudo).Texto();
}
