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
        throw ErroConteudo(
            platform::UserText("CONTEUDO_NAO_E_DIGITO", {platform::Cp1252Text(Mostrado(c)),
                                                         Nome(campo), registro, posicao + 1}));
    }
    [[noreturn, gnu::cold, gnu::noinline]] static void GrandeDemais(int campo, int registro,
                                                                    std::size_t posicao)
    {
        throw ErroConteudo(platform::UserText("CONTEUDO_GRANDE_DEMAIS",
                                              {Nome(campo), registro, posicao + 1, Maior(campo)}));
    }
    static platform::UserText Nome(int campo)
    {
        return platform::UserText(campo == 1 ? "CONTEUDO_LINHA" : "CONTEUDO_COLUNA");
    }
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

// A plain LED record, "row-column-state" ended by "|" or by the end of the
// text: nearly every record of a stored text. `fim` is where the next record
// starts (past the "|"), `separado` whether a "|" ended it. Anything else (a
// group, a missing or long number, a second state byte) is not plain, and
// the byte-by-byte reading takes it, with its messages.
struct LedSimples {
    RegistroLed led;
    std::size_t fim;
    bool separado;
};

namespace detalhe {

// At most `casas` digits from `p`, leaving `p` after them; false when there
// are none or more than that.
[[gnu::always_inline]] inline bool LerCasas(const char* s, std::size_t n, std::size_t& p, int casas,
                                            int& valor) noexcept
{
    int lidas = 0;
    int v = 0;
    while (p < n) {
        const auto digito = static_cast<unsigned char>(s[p] - '0');
        if (digito > 9 || lidas == casas) {
            break;
        }
        v = v * 10 + digito;
        ++lidas;
        ++p;
    }
    valor = v;
    return lidas > 0 && (p == n || static_cast<unsigned char>(s[p] - '0') > 9);
}

inline bool Separador(char c) noexcept
{
    return c == '(' || c == ')' || c == '|' || c == '-' || c == '"';
}

} // namespace detalhe

// Six row digits and four column digits stay below the highest row and
// column, so a plain record never needs their checks.
[[gnu::always_inline]] inline bool LerLedSimples(std::string_view conteudo, std::size_t p,
                                                 LedSimples& lido) noexcept
{
    const char* s = conteudo.data();
    const std::size_t n = conteudo.size();
    if (!detalhe::LerCasas(s, n, p, 6, lido.led.linha) || p == n || s[p] != '-') {
        return false;
    }
    ++p;
    if (!detalhe::LerCasas(s, n, p, 4, lido.led.coluna) || p == n || s[p] != '-') {
        return false;
    }
    ++p;
    if (p == n || detalhe::Separador(s[p])) {
        return false;
    }
    lido.led.acesa = s[p] == 'T';
    ++p;
    if (p == n) {
        lido.fim = p;
        lido.separado = false;
        return true;
    }
    if (s[p] != '|') {
        return false;
    }
    lido.fim = p + 1;
    lido.separado = true;
    return true;
}

// Where a reading starts: the text before it was read already and ended
// with a whole plain record (or is empty), so the reading goes on there.
struct Inicio {
    std::size_t posicao = 0;
    int registro = 1; // the number of the record that starts there
};

// Reads the plain LED records at the start of a text, handing each to
// `aoLed`; gives where the first other record starts (the text's size when
// there is none), for Ler to go on from.
template <typename AoLed> Inicio LerInicioSimples(std::string_view conteudo, AoLed&& aoLed)
{
    Inicio inicio;
    LedSimples simples;
    while (LerLedSimples(conteudo, inicio.posicao, simples)) {
        aoLed(simples.led);
        inicio.registro += simples.separado ? 1 : 0;
        inicio.posicao = simples.fim;
    }
    return inicio;
}

// Reads a content text in one pass and hands each record to `aoLed` or
// `aoCaractere` as it is committed, in text order. Throws ErroConteudo on a
// row or column that is not a number; the records handed over before it
// stay handed over. `Atalho` lets plain LED records skip the byte-by-byte
// reading, which gives them the same records; a check of that compares the
// two.
template <bool Atalho = true, typename AoLed, typename AoCaractere>
void Ler(std::string_view conteudo, AoLed&& aoLed, AoCaractere&& aoCaractere, Inicio inicio = {})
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
    int registro = inicio.registro;
    // A record starts here with nothing read of it, outside any group.
    bool inicioDeRegistro = true;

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
        inicioDeRegistro = !noGrupo;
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

    std::size_t p = inicio.posicao;
    while (p < conteudo.size()) {
        if constexpr (Atalho) {
            if (inicioDeRegistro) {
                LedSimples simples;
                while (LerLedSimples(conteudo, p, simples)) {
                    aoLed(simples.led);
                    registro += simples.separado ? 1 : 0;
                    p = simples.fim;
                }
                inicioDeRegistro = false;
                if (p == conteudo.size()) {
                    break;
                }
            }
        }
        const char c = conteudo[p];
        if (noGrupo && campo == 3 && !temCaractere) {
            // Whatever byte opens the third field is the character itself,
            // so "-", "|", "(", ")" and the quote read back as typed.
            caractere = c;
            temCaractere = true;
            ++p;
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
        ++p;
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
