#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "flexledtipos.h"
#include "tcfgrotativo.h"
#include "tipofonte.h"

// One matrix as undo keeps it: its size and settings, its cursor and view,
// and what it shows as a content text of its lit cells and characters.
struct MatrixSnapshot {
    int painel = 0;
    int linhas = 0;
    int colunas = 0;
    TTipoFonte fonte = tfNenhum;
    TCor corLed = 0;
    TCor corLedNaDivisao = 0;
    TCor corFundo = 0;
    int divisao = 0;
    TRolagem rolagem = tsNenhum;
    TAlinhamento alinhamento = taLeftJustify;
    int colunaCursor = 1;
    int linhaCursor = 1;
    int colunaInicial = 1;
    std::string conteudo;

    // Everything but the cursor and the view: what storing would keep.
    bool SameWork(const MatrixSnapshot& o) const;
    bool operator==(const MatrixSnapshot& o) const;
};

// The whole panel editor at one moment: every present matrix, every slot
// record and which slot and panel are current. Pieces that did not change
// between two snapshots are shared, so a long history of edits keeps one
// copy of each panel it did not touch.
struct EditorSnapshot {
    int slotAtual = 1;
    int painelAtivo = 0;
    std::vector<std::shared_ptr<const MatrixSnapshot>> matrizes; // in position order
    std::vector<std::shared_ptr<const TCfgRotativo>> registros;  // in the records' order

    // Whether the other was taken with nothing changed in between: the very
    // same pieces.
    bool SamePieces(const EditorSnapshot& o) const;
    // Whether the work differs: content, settings, slot records; moving a
    // cursor changes no work.
    bool SameWork(const EditorSnapshot& o) const;
    const MatrixSnapshot* Matrix(int painel) const;
    // Bytes of the pieces not yet in `counted`, which then holds them.
    std::size_t BytesNotIn(std::unordered_set<const void*>& counted) const;
};
