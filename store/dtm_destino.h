#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fieldref.h"
#include "memtable.h"
#include "projectfile.h"

// What opening a number before another takes from the active panel's matrix.
struct TMatrizAtiva {
    int painel = 1; // the position's panel number
    std::int32_t corFundo = 0;
    std::int32_t corLed = 0;
    std::int32_t corLedNaDivisao = 0;
    std::int32_t divisaoNaColuna = 0;
};

// The data module of the destination list: the destination table, whose rows
// hold every panel of every destination and extra, and the label table
// derived from it, one row per number. It keeps the two consistent, keeps
// the numbers of a kind contiguous, and shows one kind at a time.
class TDtm_Destino final {
  public:
    TDtm_Destino();
    ~TDtm_Destino();
    TDtm_Destino(const TDtm_Destino&) = delete;
    TDtm_Destino& operator=(const TDtm_Destino&) = delete;

    store::MemTable& Cds_DestinosExtras() noexcept { return mDestinos; }
    store::MemTable& Cds_Rotulos() noexcept { return mRotulos; }
    const store::MemTable& Cds_DestinosExtras() const noexcept { return mDestinos; }
    const store::MemTable& Cds_Rotulos() const noexcept { return mRotulos; }

    // A blank name makes an empty table, an existing file is loaded, a
    // missing one leaves the table closed. True when the table is open.
    bool AbrirTabela(const std::string& fileName);
    void Fechar();

    bool ModoExtra() const noexcept { return mModoExtra; }
    // Shows the other kind; the caller rebuilds the labels.
    void DefinirExtra(bool extra);
    void MontarRotulos(bool force);

    bool TemDados() const noexcept;
    bool TemRegistroAtual(bool checkEnd) const noexcept;
    void Primeiro();
    void Proximo();

    store::FieldRef Campo(const std::string& name);
    store::FieldRef CampoNumerado(const std::string& name, int number);
    store::FieldRef CampoBlob(const std::string& name, int number);

    bool Editar();
    bool Gravar();
    bool NovaLinha(int painel);
    int UltimoDestino(int painel);
    bool InserirDestino(const TMatrizAtiva& matriz, int numero);
    bool RemoverDestino();

    // Whole numbers of the shown kind, as the list's commands and their undo
    // need them. The labels are rebuilt after each.
    // The rows of the number, every panel's, as stored.
    std::vector<store::MemTable::Values> LinhasDoNumero(int numero) const;
    // The rows of the number become `linhas` (none: the number has no rows).
    void TrocarLinhasDoNumero(int numero, const std::vector<store::MemTable::Values>& linhas);
    // A number put in before the others: the numbers from `numero` on move
    // up by one and `linhas` become its rows. FecharNumero undoes it: the
    // rows of `numero` go and the later numbers move down by one.
    void AbrirNumero(int numero, const std::vector<store::MemTable::Values>& linhas);
    void FecharNumero(int numero);

    // The size a position's panel has is the same in every number: these
    // read and set it on the rows of both kinds, contents untouched.
    struct RowSize {
        bool extra = false;
        int number = 0;
        int rows = 0;
        int columns = 0;
        bool operator==(const RowSize& o) const noexcept
        {
            return extra == o.extra && number == o.number && rows == o.rows && columns == o.columns;
        }
    };
    // Every row of `painel`, of both kinds, in table order.
    std::vector<RowSize> PanelRowSizes(int painel) const;
    // Each row of `painel` named in `sizes` (by kind and number) takes its size.
    void SetPanelRowSizes(int painel, const std::vector<RowSize>& sizes);

    void GuardarPosicao();
    void RestaurarPosicao();

    // Writes the project file; false when no file of that name exists
    // afterwards. A failed write raises and leaves the table as it was.
    // `progress` hears how far the writing and the reading back have got,
    // the rows counted twice.
    bool SalvarArquivo(const std::string& fileName,
                       const store::ProjectFile::Progress& progress = {});
    // Opens a project file only to look at it, as the command line's list,
    // render and listing do: only the rows `wanted` accepts keep their
    // content streams, so a large project costs little memory. Such a table
    // must never be saved. `seen` is handed the streams of the other rows
    // as they are read. False for a missing file.
    bool OpenForLooking(const std::string& fileName,
                        const store::ProjectFile::ContentWanted& wanted,
                        const store::ProjectFile::ContentSeen& seen = {});
    // Writes the project file as SalvarArquivo does, for a caller that is
    // done with the table: nothing is read back, so the table keeps nulls
    // that the file turns into 0 and false. `contents` gives the content
    // streams the table does not hold itself.
    void WriteProjectFile(const std::string& fileName,
                          const store::ProjectFile::ContentSource& contents = {});
    // Replaces the rows by the file's; false for a missing file. A file that
    // is not a project raises and leaves the table as it was.
    bool CarregarArquivo(const std::string& fileName);
    // The stored fields that the file opened last has no column for: its
    // rows hold them as null (0, false) until the next save writes them.
    const std::vector<std::string>& ColunasAusentes() const noexcept { return mColunasAusentes; }

  private:
    bool IsCurrentKind(const store::MemTable::Values& row, int extraField) const;
    void ApplyKindFilters();
    void SincronizarRotulo();
    void PutLabel(const store::MemTable::Values& row);
    void RebuildLabels(bool addEmptyNumber);
    void LoadRows(const std::string& fileName, const store::ProjectFile::ContentWanted& wanted = {},
                  const store::ProjectFile::ContentSeen& seen = {});
    // The visible rows that may belong to the panel: with the index on,
    // exactly its rows of the shown kind.
    std::pair<int, int> LinhasDoPainel(int painel);
    // The numbers of the shown kind from `desde` on move by `passo`; the
    // labels are left to the caller.
    void DeslocarNumeros(int desde, int passo);
    void ApagarLinhasDoNumero(int numero);
    void AcrescentarLinhas(const std::vector<store::MemTable::Values>& linhas);

    store::MemTable mDestinos;
    store::MemTable mRotulos;
    // Where the label sync finds its fields, looked up once.
    struct LabelFields {
        int numero;
        int extra;
        int painel;
        int rotulo;
        int rotuloNumero;
        int rotuloExtra;
    };
    const LabelFields mCampos;
    bool mModoExtra = false;
    bool mSyncArmed = true;
    std::vector<std::string> mColunasAusentes;
    store::MemTable::Bookmark mSavedPosition = 0;
    bool mPositionSaved = false;
};
