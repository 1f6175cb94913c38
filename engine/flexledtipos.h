#pragma once

#include <cstdint>

// What the pointer does over the matrix.
enum TModo { ModoGrafico = 0, ModoTexto = 1, ModoSimulador = 2, ModoMarcacao = 3 };

// Any value but tsNenhum lets the text run past the panel's width.
enum TRolagem {
    tsNenhum = 0,
    tsDireita = 1,
    tsEsquerda = 2,
    tsCima = 3,
    tsBaixo = 4,
    tsHorario = 5
};

enum TAlinhamento { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// The longest scrolling text, in columns, and so the highest column a
// content text may name: typing stops there, reading refuses a column beyond
// it and writing never goes past it. The controller file gives a scrolling
// text's size in two bytes, at two bytes a column on a 16-row panel.
constexpr int kMaiorColunaTexto = 32767;

// Colours are 0x00BBGGRR, red in the low byte.
using TCor = std::uint32_t;

constexpr TCor kCorAmarela = 0x0000FFFF;
constexpr TCor kCorBranca = 0x00FFFFFF;
constexpr TCor kCorVerde = 0x0000FF00;
constexpr TCor kCorVermelha = 0x000000FF;
constexpr TCor kCorAzul = 0x00FF0000;
constexpr TCor kCorPreta = 0x00000000;
constexpr TCor kCorPrata = 0x00C0C0C0;
constexpr TCor kCorAgua = 0x00FFFF00;
constexpr TCor kCorFucsia = 0x00FF00FF;

// A rectangle in pixels, right and bottom inclusive.
struct Retangulo {
    int esquerda = 0;
    int topo = 0;
    int direita = 0;
    int base = 0;

    bool Contem(int x, int y) const noexcept
    {
        return x >= esquerda && x <= direita && y >= topo && y <= base;
    }
    bool operator==(const Retangulo& o) const noexcept
    {
        return esquerda == o.esquerda && topo == o.topo && direita == o.direita && base == o.base;
    }
};

// A straight line drawn over the cells, from (x1, y1) to (x2, y2).
struct Traco {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    TCor cor = 0;

    bool operator==(const Traco& o) const noexcept
    {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && cor == o.cor;
    }
};
