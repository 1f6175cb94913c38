#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "painel.h"
#include "tabela.h"
#include "tipofonte.h"
#include "usertext.h"

// Builds the controller file (".ovn") that the sign controller loads from the
// pen drive: one panel record per address, filled by the export, encoded
// into data blocks and written in one pass. Lives for one export.
class TGeracaoArquivo final {
  public:
    // Header size; the offset tables follow it.
    static constexpr int kTamanhoCabecalho = 75;
    // The header gives the file's length in four bytes: no file is longer,
    // and the inspector reads no longer one.
    static constexpr std::uint64_t kMaiorArquivo = 0xFFFFFFFF;
    // The largest panel the header can describe: one byte of columns, and
    // the two bytes of a column's LEDs.
    static constexpr int kMaiorColunas = 0xFF;
    static constexpr int kMaiorLinhas = 16;

    // What keeps a panel out of the file: extras without a destination to
    // size it, or a size the header cannot hold. `motivo` says it; the
    // check of a project reports the same.
    enum class ProblemaPainel { Nenhum, SemDestino, Linhas, Colunas };
    struct VerificacaoPainel {
        ProblemaPainel problema = ProblemaPainel::Nenhum;
        platform::UserText motivo;
    };
    static VerificacaoPainel VerificarPainel(int endereco, int linhas, int colunas,
                                             bool temDestinos, bool temExtras);

    TGeracaoArquivo() { Limpar(); }

    void Limpar();
    void DefinirArquivo(const std::string& arquivo) { mArquivo = arquivo; }
    void DefinirFormato(int formato) noexcept { mFormato = formato; }
    // The panel record of an address 1..16, created empty on first use.
    TPainel& Painel(int endereco);

    // Writes the file through a temporary beside it, renamed into place when
    // whole. Asks before replacing an existing file; false when the user
    // declines (nothing written, nothing said). Raises platform::UserError
    // for a missing name, a value the file cannot hold, or a write failure.
    bool Gravar();
    // The bytes Gravar writes.
    std::string Montar();

    void MontarDestinos(TPainel& painel);
    void MontarExtras(TPainel& painel);
    void MontarFontes(TPainel& painel);
    // 1-based place of the font in the font list, appended when new.
    int IndiceFonte(TTipoFonte fonte);

    int MaiorDestino() const noexcept { return mMaiorDestino; }
    int MaiorExtra() const noexcept { return mMaiorExtra; }
    const std::vector<int>& Fontes() const noexcept { return mFontes; }

  private:
    void LimparBlocos();
    TPainel* PrimeiroPainel() const;
    void VerificarMaiorNumero(const TPainel& painel, int maior) const;

    std::vector<int> mFontes;
    std::vector<std::unique_ptr<TPainel>> mPaineis; // in order of creation
    int mFormato = 0;
    std::string mArquivo;
    std::vector<TTabela> mBlocosDestinos;
    std::vector<TTabela> mBlocosExtras;
    std::vector<TTabela> mTabelasFontes;
    int mMaiorDestino = 0;
    int mMaiorExtra = 0;
};
