/*
 * Reads rows of the destination table for the export. CamposExportados looks up each needed
 * column's index by name once. LinhaExportada then reads a row's values through those indexes, and
 * a value of the wrong type reads as 0, false or no text. Preencher copies a row's fields into a
 * destination or extra record, and the caller fills in the content.
 */
#include "linhaexportada.h"

#include "destinos.h"
#include "extras.h"
#include "flexled.h"
#include "sentido.h"

using store::NumberedField;

CamposExportados::CamposExportados(const store::MemTable& tabela)
    : painel(tabela.RequireField("PAINEL")), extra(tabela.RequireField("EXTRA")),
      numero(tabela.RequireField("NRO_DESTINO")), novo(tabela.RequireField("NOVO")),
      rotulo(tabela.RequireField("ROTULO")), linhas(tabela.RequireField("NRO_LINHAS")),
      colunas(tabela.RequireField("NRO_COLUNAS")), tempo(tabela.RequireField("TPO_ROTATIVO1")),
      sentido(tabela.RequireField("SENTIDO_ROTATIVO1")),
      tamanho(tabela.RequireField("TAMANHO_MENSAGEM")),
      posXInicial(tabela.RequireField("POSXINICIAL")), posXFinal(tabela.RequireField("POSXFINAL")),
      posYInicial(tabela.RequireField("POSYINICIAL")), posYFinal(tabela.RequireField("POSYFINAL")),
      fonteHorario(tabela.RequireField("FONTE_HORARIO")), rolagem(tabela.RequireField("ROLAGEM"))
{
    // Slot numbers start at 1 and array places at 0, so conteudo[0] holds the CONFIG_PAINEL1
    // column.
    for (int slot = 1; slot <= store::kSlotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        conteudo[i] = tabela.RequireField(NumberedField("CONFIG_PAINEL", slot));
        tempos[i] = tabela.RequireField(NumberedField("TPO_ROTATIVO", slot));
    }
}

int LinhaExportada::Inteiro(int campo) const
{
    // Any value that is not an integer, null included, reads as 0.
    const auto* valor = std::get_if<std::int32_t>(&Valor(campo));
    return valor ? *valor : 0;
}

bool LinhaExportada::Logico(int campo) const
{
    // Only a stored true gives true; null or any other type reads as false.
    const auto* valor = std::get_if<bool>(&Valor(campo));
    return valor && *valor;
}

bool LinhaExportada::Nulo(int campo) const
{
    return store::IsNull(Valor(campo));
}

bool LinhaExportada::Exportada() const
{
    // A null number keeps the row out, even though Numero() would read it as 0.
    return !Logico(mCampos.novo) && std::holds_alternative<std::int32_t>(Valor(mCampos.numero));
}

const std::string* LinhaExportada::Conteudo(int slot) const
{
    // The slot must be 1..kSlotCount. The result is nullptr when the slot's value is not a string,
    // null included.
    return std::get_if<std::string>(&Valor(mCampos.conteudo[static_cast<std::size_t>(slot - 1)]));
}

std::string LinhaExportada::ConteudoDosSlots() const
{
    // The streams are copied once, straight into room measured beforehand.
    std::size_t tamanho = 0;
    // The first pass only adds up the sizes. For example, slots 1 and 3 holding 10 and 5 bytes
    // reserve 15, and slot 3's bytes then follow slot 1's directly.
    for (int slot = 1; slot <= store::kSlotCount; ++slot) {
        if (const std::string* stream = Conteudo(slot)) {
            tamanho += stream->size();
        }
    }
    std::string conteudo;
    conteudo.reserve(tamanho);
    for (int slot = 1; slot <= store::kSlotCount; ++slot) {
        if (const std::string* stream = Conteudo(slot)) {
            conteudo += *stream;
        }
    }
    return conteudo;
}

TTipoFonte LinhaExportada::FonteHorario() const
{
    // The integer code goes to FonteDoCodigo as its decimal text; a non-integer value gives
    // tfNenhum.
    const auto* codigo = std::get_if<std::int32_t>(&Valor(mCampos.fonteHorario));
    return codigo ? TFlexLed::FonteDoCodigo(std::to_string(*codigo)) : tfNenhum;
}

template <typename Registro> void LinhaExportada::PreencherComum(Registro& registro) const
{
    // The last slot that has a stream counts the rotating texts, an empty
    // slot before it included.
    registro.QtdeRotativos = 1;
    // Streams in slots 1 and 3 give 3, and slot 2 is counted though empty. A row with no stream
    // keeps 1.
    for (int slot = 1; slot <= store::kSlotCount; ++slot) {
        if (Conteudo(slot)) {
            registro.QtdeRotativos = slot;
        }
    }
    const auto* rotulo = std::get_if<std::string>(&Valor(mCampos.rotulo));
    // A label that is not a string becomes an empty label.
    registro.Rotulo = rotulo ? *rotulo : std::string();
    registro.TempoExposicao = Inteiro(mCampos.tempo);
    registro.TamanhoMensagem = Inteiro(mCampos.tamanho);
    registro.PosXInicial = Inteiro(mCampos.posXInicial);
    registro.PosXFinal = Inteiro(mCampos.posXFinal);
    registro.PosYInicial = Inteiro(mCampos.posYInicial);
    registro.PosYFinal = Inteiro(mCampos.posYFinal);
}

void LinhaExportada::Preencher(TDestinos& destino) const
{
    // The direction goes first: a still destination clears its area.
    destino.DefinirSentido(RolagemDoCodigoArquivo(Inteiro(mCampos.sentido)));
    PreencherComum(destino);
}

void LinhaExportada::Preencher(TExtras& extra) const
{
    PreencherComum(extra);
    // The direction is set after the common fields. A departure-time font then overrides whatever
    // direction code the row stores.
    extra.Sentido = RolagemDoCodigoArquivo(Inteiro(mCampos.sentido));
    extra.FonteHorario = FonteHorario();
    if (extra.FonteHorario != tfNenhum) {
        extra.Sentido = tsHorario;
    }
}
