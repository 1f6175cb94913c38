// Undo in the panel editor: snapshots of the matrices and slot records taken
// around each edit the user makes, pushed as a command of the edit's kind,
// and put back when the command is undone or redone.
#include <QUndoStack>
#include <algorithm>

#include "aosair.h"
#include "flexled.h"
#include "ledmatrixwidget.h"
#include "paneleditcommand.h"
#include "tfme_painel.h"
#include "tfme_rotativo.h"

namespace {

// The piece kept from before when nothing in it changed, so that snapshots
// taken one after another share what they have in common.
template <typename T, typename Same>
std::shared_ptr<const T> Reaproveitar(T novo, const std::shared_ptr<const T>* anterior, Same mesmo)
{
    // A piece with no match in the previous snapshot, such as a panel or slot record that has just
    // appeared, gets a new copy; an equal piece hands back the old pointer, so unchanged matrices
    // are not copied again for each entry in the history.
    if (anterior && mesmo(**anterior, novo)) {
        return *anterior;
    }
    return std::make_shared<const T>(std::move(novo));
}

} // namespace

// Captures every property that RestaurarMatriz sets back, including the cursor and the first
// column shown; the position's matrix must exist, which ParaCadaMatriz guarantees.
MatrixSnapshot TFme_Painel::RetratoMatriz(const Posicao& posicao) const
{
    const TFlexLed& m = posicao.matriz->Matriz();
    MatrixSnapshot retrato;
    retrato.painel = posicao.painel;
    retrato.linhas = m.NroLinhas();
    retrato.colunas = m.NroColunas();
    retrato.fonte = m.FonteUtilizada();
    retrato.corLed = m.CorLed();
    retrato.corLedNaDivisao = m.CorLedNaDivisao();
    retrato.corFundo = m.CorFundo();
    retrato.divisao = m.DivisaoNaColuna();
    retrato.rolagem = m.Rolagem();
    retrato.alinhamento = m.Alinhamento();
    retrato.colunaCursor = m.ColunaCursor();
    retrato.linhaCursor = m.LinhaCursor();
    retrato.colunaInicial = m.ColunaInicial();
    retrato.conteudo = m.GerarConteudoAceso();
    return retrato;
}

EditorSnapshot TFme_Painel::Retrato()
{
    EditorSnapshot retrato;
    retrato.slotAtual = mFmeRotativo->SlotAtual();
    retrato.painelAtivo = mPainelAtivo;
    // Matrices are matched to the previous snapshot by panel number, and slot records by panel and
    // number; mUltimoRetrato is replaced only after the new snapshot is complete.
    const EditorSnapshot& antes = mUltimoRetrato;
    ParaCadaMatriz([&](Posicao& p) {
        const auto anterior = std::find_if(antes.matrizes.begin(), antes.matrizes.end(),
                                           [&](const auto& m) { return m->painel == p.painel; });
        retrato.matrizes.push_back(
            Reaproveitar(RetratoMatriz(p), anterior == antes.matrizes.end() ? nullptr : &*anterior,
                         [](const MatrixSnapshot& a, const MatrixSnapshot& b) { return a == b; }));
    });
    for (const auto& registro : mFmeRotativo->Registros()) {
        const auto anterior =
            std::find_if(antes.registros.begin(), antes.registros.end(), [&](const auto& r) {
                return r->Painel == registro->Painel && r->Numero == registro->Numero;
            });
        retrato.registros.push_back(
            Reaproveitar(*registro, anterior == antes.registros.end() ? nullptr : &*anterior,
                         [](const TCfgRotativo& a, const TCfgRotativo& b) { return a == b; }));
    }
    // Each snapshot becomes the base for sharing in the next one, whether it is taken before an
    // edit, after it, or by Restaurar.
    mUltimoRetrato = retrato;
    return retrato;
}

void TFme_Painel::RestaurarMatriz(TFlexLed& m, const MatrixSnapshot& retrato)
{
    // The size changes only when it differs, and the content is loaded after the size, colours,
    // division, scrolling, alignment and font are set; the cursor and first column come last
    // because they point into the loaded content.
    m.Limpar();
    if (m.NroLinhas() != retrato.linhas) {
        m.SetNroLinhas(retrato.linhas);
    }
    if (m.NroColunas() != retrato.colunas) {
        m.SetNroColunas(retrato.colunas);
    }
    m.DefinirCores(retrato.corLedNaDivisao, retrato.corLed, retrato.corFundo);
    m.SetDivisaoNaColuna(retrato.divisao);
    m.SetRolagem(retrato.rolagem);
    m.SetAlinhamento(retrato.alinhamento);
    m.SetFonteUtilizada(retrato.fonte);
    m.CarregarConteudo(retrato.conteudo);
    m.PosicionarCursor(retrato.colunaCursor, retrato.linhaCursor);
    m.DefinirColunaInicial(retrato.colunaInicial);
}

void TFme_Painel::Restaurar(const EditorSnapshot& retrato)
{
    // Anything the restore triggers that goes through Editar is absorbed here instead of pushing a
    // command of its own.
    HistoricoSuspenso suspenso(*this);
    {
        // Loading fires the focus handler; the tools are bound once, at the end.
        const bool vincular = VincularFerramentas;
        VincularFerramentas = false;
        const AoSair religar([this, vincular] { VincularFerramentas = vincular; });
        // Only matrices that differ from the current state are rebuilt: undoing a keystroke on
        // panel 2 of three present panels reloads panel 2 alone.
        const EditorSnapshot agora = Retrato();
        for (const auto& alvo : retrato.matrizes) {
            const auto posicao =
                std::find_if(mPosicoes.begin(), mPosicoes.end(),
                             [&](const Posicao& p) { return p.painel == alvo->painel; });
            // A snapshot entry for a position that has no matrix now is skipped.
            if (posicao == mPosicoes.end() || !posicao->matriz) {
                continue;
            }
            const MatrixSnapshot* atual = agora.Matrix(alvo->painel);
            if (!atual || !(*atual == *alvo)) {
                RestaurarMatriz(posicao->matriz->Matriz(), *alvo);
                posicao->matriz->update();
            }
        }
        // Slot records are always replaced as a whole, together with the current slot and the
        // active panel.
        std::vector<TCfgRotativo> registros;
        registros.reserve(retrato.registros.size());
        for (const auto& registro : retrato.registros) {
            registros.push_back(*registro);
        }
        mPainelAtivo = retrato.painelAtivo;
        mFmeRotativo->DefinirRegistros(std::move(registros), retrato.slotAtual, mPainelAtivo);
    }
    // Runs after VincularFerramentas is back to its old value, but still while the history is
    // suspended.
    Focar();
    Organizar();
    mUltimoRetrato = retrato;
    AtualizarMarcasSlots();
}

// Every ComecarEdicao is paired with a TerminarEdicao, even when the edit throws, so the nesting
// depth stays balanced.
void TFme_Painel::Editar(EditKind tipo, const std::function<void()>& edicao)
{
    ComecarEdicao(tipo);
    try {
        edicao();
    } catch (...) {
        TerminarEdicao();
        throw;
    }
    TerminarEdicao();
}

void TFme_Painel::ComecarEdicao(EditKind tipo)
{
    // Only the outermost call sets the kind and takes the before snapshot, so a paste inside a
    // typed edit is recorded under the outer kind.
    if (mProfundidadeEdicao++ > 0) {
        return;
    }
    mTipoEdicao = tipo;
    // Decided once for each outermost edit: recording needs a history and no active suspension.
    mGravandoEdicao = mHistorico && mSuspensoes == 0;
    if (mGravandoEdicao) {
        mAntesDaEdicao = Retrato();
    }
}

void TFme_Painel::TerminarEdicao()
{
    // An end without a matching start is ignored, and inner ends only lower the depth.
    if (mProfundidadeEdicao == 0 || --mProfundidadeEdicao > 0) {
        return;
    }
    // The slot marks are refreshed after every outermost edit, whether it is recorded or not.
    AtualizarMarcasSlots();
    if (!mGravandoEdicao || !mHistorico) {
        return;
    }
    EditorSnapshot depois = Retrato();
    // When SameWork finds the two snapshots alike, for example after a pencil stroke that lit
    // nothing new, no command is pushed; otherwise the undo stack takes ownership of the released
    // command.
    if (!depois.SameWork(mAntesDaEdicao)) {
        mHistorico->push(
            NewPanelEditCommand(*this, mTipoEdicao, std::move(mAntesDaEdicao), std::move(depois))
                .release());
    }
}
