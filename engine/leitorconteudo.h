#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "erroconteudo.h"
#include "flexledtipos.h"

// Reading a panel content stream record by record, without a matrix: the
// one pass that the matrix runs to load a text, and that the check of a
// project runs to look at every text of a project.
namespace leitorconteudo {

// Far beyond any panel's rows, and far enough below the 32-bit limit that a
// glyph's last row is always a number. Columns stop at the longest
// scrolling text.
inline constexpr std::int64_t kMaiorLinha = 1 << 20;

// One row or column number read a digit at a time, refusing anything that
// is not a digit or lies beyond the highest row or column.
class LeitorNumero final {
  public:
    void Reiniciar() noexcept { mValor = 0; }
    int Valor() const noexcept { return static_cast<int>(mValor); }

    // `campo` is 1 for the row, 2 for the column; `registro` counts the
    // records from 1 and `posicao` the bytes from 0, for the message.
    void Acrescentar(char c, int campo, int registro, std::size_t posicao)
    {
        const auto digito = static_cast<unsigned char>(c - '0');
        if (digito > 9) {
            NaoEDigito(c, campo, registro, posicao);
        }
        mValor = mValor * 10 + digito;
        if (mValor > Maior(campo)) {
            GrandeDemais(campo, registro, posicao);
        }
    }

  private:
    // The messages are built apart, so that reading a digit stays small
    // enough to be inlined in the reading loop.
    [[noreturn, gnu::cold, gnu::noinline]] static void NaoEDigito(char c, int campo, int registro,
                                                                  std::size_t posicao)
    {
        throw ErroConteudo("Content text: " + Mostrado(c) + " is not a digit, in the " + Nome(campo)
                           + " of record " + std::to_string(registro) + " (byte "
                           + std::to_string(posicao + 1) + ")");
    }
    [[noreturn, gnu::cold, gnu::noinline]] static void GrandeDemais(int campo, int registro,
                                                                    std::size_t posicao)
    {
        throw ErroConteudo("Content text: the " + Nome(campo) + " of record "
                           + std::to_string(registro) + " is too large (byte "
                           + std::to_string(posicao + 1) + "; the highest is "
                           + std::to_string(Maior(campo)) + ")");
    }
    static std::string Nome(int campo) { return campo == 1 ? "row" : "column"; }
    static std::int64_t Maior(int campo) { return campo == 1 ? kMaiorLinha : kMaiorColunaTexto; }
    // A control byte shows as its code: printed as it is, it would vanish
    // from the message or garble the terminal.
    static std::string Mostrado(char c)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            static const char kHex[] = "0123456789ABCDEF";
            return std::string("\"\\x") + kHex[byte >> 4] + kHex[byte & 0xF] + '"';
        }
        return "\"" + std::string(1, c) + "\"";
    }

    std::int64_t mValor = 0;
};

struct RegistroLed {
    int linha;
    int coluna;
    bool acesa;
};

struct RegistroCaractere {
    int linha;
    int coluna;
    char caractere;
    std::string_view codigoFonte; // "1".."13" for a font; anything else is none
    bool horario;
};

// Reads a content text in one pass and hands each record to `aoLed` or
// `aoCaractere` as it is committed, in text order. Throws ErroConteudo on a
// row or column that is not a number; the records handed over before it
// stay handed over.
template <typename AoLed, typename AoCaractere>
void Ler(std::string_view conteudo, AoLed&& aoLed, AoCaractere&& aoCaractere)
{
    int campo = 1;
    LeitorNumero linha;
    LeitorNumero coluna;
    bool linhaLida = false;
    bool acesa = false;
    bool temCaractere = false;
    char caractere = 0;
    // The font code is the run of bytes of field 4: nothing else can stand
    // between them without ending the field.
    std::size_t inicioCodigo = 0;
    std::size_t fimCodigo = 0;
    bool horario = false;
    bool noGrupo = false;
    int registro = 1;

    auto limpar = [&] {
        campo = 1;
        linha.Reiniciar();
        coluna.Reiniciar();
        linhaLida = false;
        acesa = false;
        temCaractere = false;
        caractere = 0;
        inicioCodigo = fimCodigo = 0;
        horario = false;
    };
    auto gravarLed = [&] {
        if (linhaLida) {
            aoLed(RegistroLed{linha.Valor(), coluna.Valor(), acesa});
        }
    };
    auto gravarCaractere = [&] {
        if (linhaLida && temCaractere) {
            aoCaractere(RegistroCaractere{linha.Valor(), coluna.Valor(), caractere,
                                          conteudo.substr(inicioCodigo, fimCodigo - inicioCodigo),
                                          horario});
        }
    };

    for (std::size_t p = 0; p < conteudo.size(); ++p) {
        const char c = conteudo[p];
        if (noGrupo && campo == 3 && !temCaractere) {
            // Whatever byte opens the third field is the character itself,
            // so "-", "|", "(", ")" and the quote read back as typed.
            caractere = c;
            temCaractere = true;
            continue;
        }
        if (c == ')') {
            if (noGrupo) {
                gravarCaractere();
            }
            limpar();
            ++registro;
        } else if (c == '(') {
            gravarLed();
            noGrupo = true;
            limpar();
            ++registro;
        } else if (c == '|') {
            if (noGrupo) {
                gravarCaractere();
            } else {
                gravarLed();
            }
            limpar();
            ++registro;
        } else if (c == '-') {
            ++campo;
        } else if (c == '"') {
            horario = true;
            ++campo;
        } else if (campo == 1) {
            linha.Acrescentar(c, campo, registro, p);
            linhaLida = true;
        } else if (campo == 2) {
            coluna.Acrescentar(c, campo, registro, p);
        } else if (campo == 3) {
            acesa = c == 'T';
        } else if (campo == 4 && noGrupo) {
            if (fimCodigo == 0) {
                inicioCodigo = p;
            }
            fimCodigo = p + 1;
        }
    }
    // A group cut short (as older clipped texts were) still gives its last
    // character.
    if (noGrupo) {
        gravarCaractere();
    } else {
        gravarLed();
    }
}

} // namespace leitorconteudo
