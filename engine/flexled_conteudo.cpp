// The panel content stream: the cells and the typed characters of a matrix
// as one line of text, "row-column-T|...(row-column-char-font|...)".
#include "flexled.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

#include "erroconteudo.h"

namespace {

void AcrescentarNumero(std::string& texto, int valor)
{
    char digitos[12];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos, valor).ptr;
    texto.append(digitos, fim);
}

bool VazioAposAparar(const std::string& texto)
{
    return texto.find_first_not_of(' ') == std::string::npos;
}

const char* NomeCampo(int campo)
{
    return campo == 1 ? "row" : "column";
}

// Far beyond any panel or scrolling text, and far enough below the 32-bit
// limit that a glyph's end column or last row is always a number.
constexpr std::int64_t kMaiorPosicao = 1 << 20;

// Reads one row or column number a digit at a time, refusing anything that
// is not a digit or lies beyond kMaiorPosicao.
class LeitorNumero {
  public:
    void Reiniciar() noexcept { mValor = 0; }
    int Valor() const noexcept { return static_cast<int>(mValor); }

    void Acrescentar(char c, int campo, int registro, std::size_t posicao)
    {
        if (c < '0' || c > '9') {
            throw ErroConteudo("Content text: \"" + std::string(1, c) + "\" is not a digit, in the "
                               + NomeCampo(campo) + " of record " + std::to_string(registro)
                               + " (byte " + std::to_string(posicao + 1) + ")");
        }
        mValor = mValor * 10 + (c - '0');
        if (mValor > kMaiorPosicao) {
            throw ErroConteudo("Content text: the " + std::string(NomeCampo(campo)) + " of record "
                               + std::to_string(registro) + " is too large (byte "
                               + std::to_string(posicao + 1) + "; the highest is "
                               + std::to_string(kMaiorPosicao) + ")");
        }
    }

  private:
    std::int64_t mValor = 0;
};

} // namespace

std::string TFlexLed::GerarConteudo(int linhas, int colunas)
{
    std::string texto;
    const int ultimaColuna = mRolagem == tsNenhum ? colunas : MaiorColunaCriada() - 1;
    if (ultimaColuna > 0 && linhas > 0) {
        // A large project writes millions of records: each goes straight
        // into room measured beforehand, its row taken from a table.
        std::vector<std::string> linhasEscritas;
        std::size_t porColuna = 0;
        for (int linha = 1; linha <= linhas; ++linha) {
            linhasEscritas.push_back("|" + std::to_string(linha) + "-");
            porColuna += linhasEscritas.back().size() + 3; // "-T" and a digit at least
        }
        std::size_t tamanho = 0;
        for (long long casas = 1, ate = 9;; ++casas, ate = ate * 10 + 9) {
            const long long ultima = std::min<long long>(ultimaColuna, ate);
            const long long primeira = ate / 10 + 1;
            tamanho += static_cast<std::size_t>(ultima - primeira + 1)
                       * (porColuna + static_cast<std::size_t>(linhas * (casas - 1)));
            if (ultima == ultimaColuna) {
                break;
            }
        }
        // The first record has no separator before it; the character
        // records follow in the same room (a record takes at most 24 bytes).
        texto.reserve(tamanho + 1 + mTexto.size() * 24);
        texto.resize(tamanho - 1);
        char* p = texto.data();
        bool primeiro = true;
        char coluna[12];
        for (int c = 1; c <= ultimaColuna; ++c) {
            const char* fim = std::to_chars(coluna, coluna + sizeof coluna, c).ptr;
            const std::size_t casas = static_cast<std::size_t>(fim - coluna);
            for (int linha = 1; linha <= linhas; ++linha) {
                const std::string& inicio = linhasEscritas[static_cast<std::size_t>(linha - 1)];
                const std::size_t pular = primeiro ? 1 : 0;
                primeiro = false;
                std::memcpy(p, inicio.data() + pular, inicio.size() - pular);
                p += inicio.size() - pular;
                std::memcpy(p, coluna, casas);
                p += casas;
                *p++ = '-';
                *p++ = Led(linha, c, true)->Acesa() ? 'T' : 'F';
            }
        }
    }
    if (!mTexto.empty()) {
        if (!VazioAposAparar(texto)) {
            texto += '(';
        }
        for (std::size_t k = 0; k < mTexto.size(); ++k) {
            const TCfgChar& registro = mTexto[k];
            if (k > 0) {
                texto += '|';
            }
            AcrescentarNumero(texto, registro.Linha);
            texto += '-';
            AcrescentarNumero(texto, registro.Coluna);
            texto += '-';
            texto += registro.Caractere;
            texto += '-';
            texto += CodigoFonte(registro.Fonte);
            if (registro.Horario) {
                texto += '"';
            }
        }
        texto += ')';
    }
    return texto;
}

std::optional<std::string> TFlexLed::SalvarNoStream(int linhas, int colunas)
{
    std::string texto = GerarConteudo(linhas, colunas);
    if (texto.empty()) {
        return std::nullopt;
    }
    return texto;
}

std::string TFlexLed::LerTextoDoStream(const std::optional<std::string>& stream)
{
    return stream ? *stream : std::string();
}

void TFlexLed::CarregarDoStream(const std::optional<std::string>& stream)
{
    if (stream) {
        CarregarConteudo(*stream);
    }
}

void TFlexLed::CarregarConteudo(std::string_view conteudo)
{
    int campo = 1;
    LeitorNumero linha;
    LeitorNumero coluna;
    bool linhaLida = false;
    bool acesa = false;
    bool temCaractere = false;
    char caractere = 0;
    std::string codigo;
    bool horario = false;
    bool noGrupo = false;
    int maiorColuna = 0;
    int registro = 1;

    auto limpar = [&] {
        campo = 1;
        linha.Reiniciar();
        coluna.Reiniciar();
        linhaLida = false;
        acesa = false;
        temCaractere = false;
        caractere = 0;
        codigo.clear();
        horario = false;
    };
    auto gravarLed = [&] {
        if (linhaLida) {
            Led(linha.Valor(), coluna.Valor(), true)->SetAcesa(acesa);
        }
    };
    // A text may hold many character records: each finds the record at its
    // place through a map instead of a scan, and each glyph's width is read
    // from the font file once per reading.
    std::unordered_map<std::uint64_t, int> registroNoLugar;
    auto lugar = [](int l, int c) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(l)) << 32)
               | static_cast<std::uint32_t>(c);
    };
    for (std::size_t k = 0; k < mTexto.size(); ++k) {
        registroNoLugar.emplace(lugar(mTexto[k].Linha, mTexto[k].Coluna), static_cast<int>(k));
    }
    std::map<std::pair<TTipoFonte, unsigned char>, int> larguras;
    auto larguraDoGlifo = [&larguras](TTipoFonte fonte, unsigned char c, int altura) {
        const auto [onde, novo] = larguras.emplace(std::make_pair(fonte, c), 0);
        if (novo) {
            std::string glifo;
            onde->second = LerGlifo(fonte, c, glifo) ? ColunasGlifo(glifo, altura) : 0;
        }
        return onde->second;
    };
    auto gravarCaractere = [&] {
        if (!linhaLida || !temCaractere) {
            return;
        }
        const TTipoFonte fonte = FonteDoCodigo(codigo);
        int altura = 0;
        AlturaFonte(fonte, altura);
        const int largura = larguraDoGlifo(fonte, static_cast<unsigned char>(caractere), altura);
        const auto [achado, novo] = registroNoLugar.emplace(lugar(linha.Valor(), coluna.Valor()),
                                                            static_cast<int>(mTexto.size()));
        const int onde = achado->second;
        if (novo) {
            TCfgChar registroNovo;
            registroNovo.Ordem = static_cast<int>(mTexto.size()) + 1;
            mTexto.push_back(registroNovo);
        }
        TCfgChar& r = mTexto[static_cast<std::size_t>(onde)];
        r.Caractere = caractere;
        r.Fonte = fonte;
        r.Horario = horario;
        r.Altura = altura;
        r.Largura = largura;
        r.Linha = linha.Valor();
        r.Coluna = coluna.Valor();
        maiorColuna = std::max(maiorColuna, r.Coluna);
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
            codigo += c;
        }
    }
    // A group cut short (as older clipped texts were) still gives its last
    // character.
    if (noGrupo) {
        gravarCaractere();
    } else {
        gravarLed();
    }
    mColunaCursor = maiorColuna;
}

namespace {

struct Cabecalho {
    bool completo = false; // row and column were both read
    int linha = 0;
    int coluna = 0;
    std::size_t resto = 0; // index just after the column's "-"
};

// The "row-column-" that opens a record standing at [inicio, fim).
Cabecalho LerCabecalho(std::string_view texto, std::size_t inicio, std::size_t fim, int registro)
{
    Cabecalho cabecalho;
    LeitorNumero numeros[2];
    int campo = 1;
    for (std::size_t p = inicio; p < fim; ++p) {
        if (texto[p] == '-') {
            if (++campo == 3) {
                cabecalho.completo = true;
                cabecalho.linha = numeros[0].Valor();
                cabecalho.coluna = numeros[1].Valor();
                cabecalho.resto = p + 1;
                return cabecalho;
            }
            continue;
        }
        numeros[campo - 1].Acrescentar(texto[p], campo, registro, p);
    }
    return cabecalho;
}

// Where a character record starting at `p` ends: at the "|" or ")" after
// it, the byte after the column's "-" being the character whatever it is.
std::size_t FimDoCaractere(std::string_view texto, std::size_t p)
{
    int campo = 1;
    for (; p < texto.size(); ++p) {
        const char c = texto[p];
        if (campo == 3) {
            campo = 4; // the character itself; a "-" after it opens field 4
            continue;
        }
        if (c == '|' || c == ')') {
            break;
        }
        if (c == '-' && campo < 3) {
            ++campo;
        }
    }
    return p;
}

} // namespace

std::string TFlexLed::RecortarConteudo(int linhas, int colunaLimite, std::string_view conteudo)
{
    std::string saida;
    saida.reserve(conteudo.size());
    int registro = 1;
    std::size_t p = 0;
    while (p < conteudo.size()) {
        const char c = conteudo[p];
        if (c == '|' || c == ')') {
            saida += c;
            ++p;
            ++registro;
            continue;
        }
        if (c == '(') {
            // The group is rebuilt from the characters kept, and left out
            // when none is: it always closes, so the text reads back whole
            // and the LED records of a text after it still count.
            std::string grupo;
            ++p;
            ++registro;
            while (p < conteudo.size() && conteudo[p] != ')') {
                if (conteudo[p] == '|') {
                    ++p;
                    ++registro;
                    continue;
                }
                const std::size_t fim = FimDoCaractere(conteudo, p);
                const Cabecalho cabecalho = LerCabecalho(conteudo, p, fim, registro);
                if (cabecalho.completo && cabecalho.linha <= linhas
                    && cabecalho.coluna < colunaLimite) {
                    if (!grupo.empty()) {
                        grupo += '|';
                    }
                    grupo.append(conteudo.substr(p, fim - p));
                }
                p = fim;
            }
            if (p < conteudo.size()) {
                ++p; // the ")"
                ++registro;
            }
            if (!grupo.empty()) {
                saida += '(';
                saida += grupo;
                saida += ')';
            }
            continue;
        }
        std::size_t fim = p;
        while (fim < conteudo.size() && conteudo[fim] != '|' && conteudo[fim] != '('
               && conteudo[fim] != ')') {
            ++fim;
        }
        const Cabecalho cabecalho = LerCabecalho(conteudo, p, fim, registro);
        if (cabecalho.completo && (cabecalho.linha > linhas || cabecalho.coluna >= colunaLimite)) {
            saida.append(conteudo.substr(p, cabecalho.resto - p));
            saida += 'F';
        } else {
            saida.append(conteudo.substr(p, fim - p));
        }
        p = fim;
    }
    return saida;
}
