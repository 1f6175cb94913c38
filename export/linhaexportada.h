#pragma once

#include <array>
#include <string>

#include "destinationfields.h"
#include "memtable.h"
#include "tipofonte.h"

class TDestinos;
class TExtras;

// The fields of the destination table that go into the controller file,
// found by name once per walk rather than once per row.
struct CamposExportados final {
    explicit CamposExportados(const store::MemTable& tabela);

    int painel, extra, numero, novo, rotulo, linhas, colunas, tempo, sentido, tamanho;
    int posXInicial, posXFinal, posYInicial, posYFinal, fonteHorario, rolagem;
    std::array<int, store::kSlotCount> conteudo{}; // CONFIG_PAINEL1 .. 8
    std::array<int, store::kSlotCount> tempos{};   // TPO_ROTATIVO1 .. 8
};

// One row of the destination table as the export reads it: null integers
// read as 0, null Booleans as false. Everything that fills the export's
// records from a row lives here, so that the check of a project reads a row
// as the export does.
class LinhaExportada final {
  public:
    LinhaExportada(const CamposExportados& campos, const store::MemTable::Values& valores)
        : mCampos(campos), mValores(valores)
    {
    }

    int Inteiro(int campo) const;
    bool Logico(int campo) const;
    bool Nulo(int campo) const;
    const CamposExportados& Campos() const noexcept { return mCampos; }
    const store::MemTable::Values& Valores() const noexcept { return mValores; }

    // Placeholders and rows without a number stay out of the file.
    bool Exportada() const;
    bool Extra() const { return Logico(mCampos.extra); }
    int Painel() const { return Inteiro(mCampos.painel); }
    int Numero() const { return Inteiro(mCampos.numero); }
    // The stream of a rotating slot 1..8, or none.
    const std::string* Conteudo(int slot) const;
    // The streams of the slots that have one, one after another in slot order.
    std::string ConteudoDosSlots() const;
    // The departure-time font, tfNenhum when the row has none.
    TTipoFonte FonteHorario() const;

    // A record's fields from the row, all but its content.
    void Preencher(TDestinos& destino) const;
    void Preencher(TExtras& extra) const;

  private:
    const store::Value& Valor(int campo) const { return mValores[static_cast<std::size_t>(campo)]; }
    template <typename Registro> void PreencherComum(Registro& registro) const;

    const CamposExportados& mCampos;
    const store::MemTable::Values& mValores;
};
