/*
 * Compares snapshots of the panel editor and measures their memory. A MatrixSnapshot's equality
 * splits into its work (size, settings, content) and its cursor and view. An EditorSnapshot can be
 * compared either by the identity of its shared pieces (SamePieces) or by the work inside them
 * (SameWork). BytesNotIn adds up memory across many snapshots, and a set held by the caller stops
 * a shared piece from being counted twice.
 */
#include "editorsnapshot.h"

#include <algorithm>

bool MatrixSnapshot::SameWork(const MatrixSnapshot& o) const
{
    return painel == o.painel && linhas == o.linhas && colunas == o.colunas && fonte == o.fonte
           && corLed == o.corLed && corLedNaDivisao == o.corLedNaDivisao && corFundo == o.corFundo
           && divisao == o.divisao && rolagem == o.rolagem && alinhamento == o.alinhamento
           && conteudo == o.conteudo;
}

bool MatrixSnapshot::operator==(const MatrixSnapshot& o) const
{
    return SameWork(o) && colunaCursor == o.colunaCursor && linhaCursor == o.linhaCursor
           && colunaInicial == o.colunaInicial;
}

bool EditorSnapshot::SamePieces(const EditorSnapshot& o) const
{
    // Comparing vectors of shared_ptr compares the pointers, not what they point to, so two
    // snapshots with equal but separately built pieces are not the same pieces.
    return slotAtual == o.slotAtual && painelAtivo == o.painelAtivo && matrizes == o.matrizes
           && registros == o.registros;
}

bool EditorSnapshot::SameWork(const EditorSnapshot& o) const
{
    // Equal pointers skip the deep comparison. Matrices are compared without their cursor, and
    // records with their own ==. The four-iterator std::equal returns false when the counts
    // differ. slotAtual and painelAtivo take no part here.
    auto mesmaMatriz = [](const auto& a, const auto& b) { return a == b || a->SameWork(*b); };
    auto mesmoRegistro = [](const auto& a, const auto& b) { return a == b || *a == *b; };
    return std::equal(matrizes.begin(), matrizes.end(), o.matrizes.begin(), o.matrizes.end(),
                      mesmaMatriz)
           && std::equal(registros.begin(), registros.end(), o.registros.begin(), o.registros.end(),
                         mesmoRegistro);
}

// A linear search by panel number, returning nullptr when no present matrix has that number.
const MatrixSnapshot* EditorSnapshot::Matrix(int painel) const
{
    for (const auto& m : matrizes) {
        if (m->painel == painel) {
            return m.get();
        }
    }
    return nullptr;
}

std::size_t EditorSnapshot::BytesNotIn(std::unordered_set<const void*>& counted) const
{
    // sizeof(front()) is not evaluated, so it is fine on an empty vector. Capacity is used rather
    // than size because that is what the vector holds allocated.
    std::size_t bytes = sizeof(EditorSnapshot) + matrizes.capacity() * sizeof(matrizes.front())
                        + registros.capacity() * sizeof(registros.front());
    for (const auto& m : matrizes) {
        // insert().second is true only the first time a piece is seen, so a matrix shared by ten
        // snapshots is counted once across all of them.
        if (counted.insert(m.get()).second) {
            bytes += sizeof(MatrixSnapshot) + m->conteudo.capacity();
        }
    }
    for (const auto& r : registros) {
        if (counted.insert(r.get()).second) {
            bytes += sizeof(TCfgRotativo) + r->Rotulo.capacity()
                     + (r->Conteudo ? r->Conteudo->capacity() : 0);
        }
    }
    return bytes;
}
