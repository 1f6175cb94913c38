#include "contentbits.h"
#include "flexled.h"

std::string TFlexLed::ConteudoParaBits(std::string_view conteudo)
{
    ContentBits bits;
    bits.Reserve(conteudo.size());
    bits.Add(conteudo);
    return bits.Take();
}
