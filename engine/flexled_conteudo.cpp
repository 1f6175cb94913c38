// The panel content stream: the cells and the typed characters of a matrix
// as one line of text, "row-column-T|...(row-column-char-font|...)".
#include "flexled.h"
#include "glyphart.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "fitrules.h"
#include "leitorconteudo.h"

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

// What the reader refuses is never written: a text that would name a row
// or column beyond them is refused as it is made.
void ConferirPosicao(int linha, int coluna)
{
    using leitorconteudo::kMaiorLinha;
    if (linha < 0 || linha > kMaiorLinha || coluna < 0 || coluna > kMaiorColunaTexto) {
        throw ErroConteudo(platform::UserText("CONTEUDO_POSICAO_FORA",
                                              {linha, coluna, kMaiorLinha, kMaiorColunaTexto}));
    }
}

} // namespace

PackedContent TFlexLed::EmpacotarConteudo(int linhas, int colunas)
{
    int ultimaColuna = colunas;
    if (mRolagem != tsNenhum) {
        // Painting makes the cells of the view, which may reach past the
        // longest text; past it no cell may be lit.
        ultimaColuna = std::min(MaiorColunaCriada() - 1, kMaiorColunaTexto);
        // A text read back keeps the width it was read with: the view and
        // the cursor of the active panel make cells past it, which would
        // store an unchanged text one blank column longer.
        if (mColunasLidas > 0 && UltimaColunaAcesa() <= mColunasLidas
            && std::all_of(mTexto.begin(), mTexto.end(),
                           [this](const TCfgChar& r) { return r.Coluna <= mColunasLidas; })) {
            ultimaColuna = std::min(mColunasLidas, kMaiorColunaTexto);
        }
        if (UltimaColunaAcesa() > kMaiorColunaTexto) {
            throw ErroConteudo(platform::UserText("CONTEUDO_ACESA_ALEM_DA_ROLAGEM",
                                                  {UltimaColunaAcesa(), kMaiorColunaTexto}));
        }
    }
    // The last cell written stays within the reader's limits; a matrix
    // without cells writes none.
    ConferirPosicao(std::max(linhas, 0), std::max(ultimaColuna, 0));
    for (const TCfgChar& registro : mTexto) {
        ConferirPosicao(registro.Linha, registro.Coluna);
    }
    PackedContent conteudo(linhas, ultimaColuna);
    if (ultimaColuna > 0 && linhas > 0) {
        for (int c = 1; c <= ultimaColuna; ++c) {
            for (int linha = 1; linha <= linhas; ++linha) {
                if (Led(linha, c, true)->Acesa()) {
                    conteudo.Acender(linha, c);
                }
            }
        }
    }
    std::string registros;
    EscreverCaracteres(registros);
    conteudo.SetCaracteres(std::move(registros));
    return conteudo;
}

std::string TFlexLed::GerarConteudo(int linhas, int colunas)
{
    return EmpacotarConteudo(linhas, colunas).Text();
}

std::string TFlexLed::GerarConteudoAceso() const
{
    // In column then row order, whatever order the cells were made in, so
    // that two matrices that look the same give the same text.
    std::vector<std::pair<int, int>> acesas;
    for (const TLed& led : mLeds.Cells()) {
        if (led.Acesa()) {
            acesas.emplace_back(led.Coluna, led.Linha);
        }
    }
    std::sort(acesas.begin(), acesas.end());
    std::string texto;
    for (const auto& [coluna, linha] : acesas) {
        if (!texto.empty()) {
            texto += '|';
        }
        AcrescentarNumero(texto, linha);
        texto += '-';
        AcrescentarNumero(texto, coluna);
        texto += "-T";
    }
    AcrescentarCaracteres(texto);
    return texto;
}

void TFlexLed::AcrescentarCaracteres(std::string& texto) const
{
    if (!mTexto.empty()) {
        if (!VazioAposAparar(texto)) {
            texto += '(';
        }
        EscreverCaracteres(texto);
        texto += ')';
    }
}

void TFlexLed::EscreverCaracteres(std::string& texto) const
{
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
    int maiorColuna = 0;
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
    leitorconteudo::Ler(
        conteudo,
        [this](const leitorconteudo::RegistroLed& led) {
            Led(led.linha, led.coluna, true)->SetAcesa(led.acesa);
            mColunasLidas = std::max(mColunasLidas, led.coluna);
        },
        [&](const leitorconteudo::RegistroCaractere& lido) {
            const TTipoFonte fonte = FonteDoCodigo(lido.codigoFonte);
            int altura = 0;
            AlturaFonte(fonte, altura);
            const int largura =
                larguraDoGlifo(fonte, static_cast<unsigned char>(lido.caractere), altura);
            const auto [achado, novo] = registroNoLugar.emplace(lugar(lido.linha, lido.coluna),
                                                                static_cast<int>(mTexto.size()));
            if (novo) {
                TCfgChar registroNovo;
                registroNovo.Ordem = static_cast<int>(mTexto.size()) + 1;
                mTexto.push_back(registroNovo);
            }
            TCfgChar& r = mTexto[static_cast<std::size_t>(achado->second)];
            r.Caractere = lido.caractere;
            r.Fonte = fonte;
            r.Horario = lido.horario;
            r.Altura = altura;
            r.Largura = largura;
            r.Linha = lido.linha;
            r.Coluna = lido.coluna;
            maiorColuna = std::max(maiorColuna, r.Coluna);
        });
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
    leitorconteudo::LeitorNumero numeros[2];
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

std::string TFlexLed::ClipToWholeCharacters(int linhas, int colunas, std::string_view conteudo)
{
    struct Caractere {
        leitorconteudo::RegistroCaractere registro;
        std::string codigoFonte;
    };
    std::vector<leitorconteudo::RegistroLed> leds;
    std::vector<Caractere> caracteres;
    leitorconteudo::Ler(
        conteudo, [&leds](const leitorconteudo::RegistroLed& led) { leds.push_back(led); },
        [&caracteres](const leitorconteudo::RegistroCaractere& lido) {
            caracteres.push_back(Caractere{lido, std::string(lido.codigoFonte)});
        });

    // The cells the glyphs of the characters left out light, found as
    // drawing them finds them: a drawn LED among them where the glyph is
    // dark stays.
    std::set<std::pair<int, int>> apagadas;
    std::string grupo;
    for (const Caractere& c : caracteres) {
        const leitorconteudo::RegistroCaractere& r = c.registro;
        const TTipoFonte fonte = FonteDoCodigo(c.codigoFonte);
        int altura = 0;
        AlturaFonte(fonte, altura);
        std::string glifo;
        const int largura = LerGlifo(fonte, static_cast<unsigned char>(r.caractere), glifo)
                                ? ColunasGlifo(glifo, altura)
                                : 0;
        const bool cabe = fitrules::GlyphFitsRows(r.linha, std::max(altura, 1), linhas)
                          && fitrules::GlyphFitsColumns(0, r.coluna, std::max(largura, 1), colunas);
        if (!cabe) {
            const std::vector<int> colunasDesenho = GlyphColumnOffsets(glifo, altura);
            for (std::size_t k = 0; k < glifo.size() && altura > 0; ++k) {
                if (glifo[k] == '1') {
                    apagadas.emplace(
                        r.linha + static_cast<int>(k % static_cast<std::size_t>(altura)),
                        r.coluna + colunasDesenho[k / static_cast<std::size_t>(altura)]);
                }
            }
            continue;
        }
        if (!grupo.empty()) {
            grupo += '|';
        }
        AcrescentarNumero(grupo, r.linha);
        grupo += '-';
        AcrescentarNumero(grupo, r.coluna);
        grupo += '-';
        grupo += r.caractere;
        grupo += '-';
        grupo += c.codigoFonte;
        if (r.horario) {
            grupo += '"';
        }
    }

    std::string saida;
    saida.reserve(conteudo.size());
    for (const leitorconteudo::RegistroLed& led : leds) {
        const bool fora = led.linha > linhas || led.coluna > colunas;
        const bool apagada = apagadas.count({led.linha, led.coluna}) > 0;
        if (!saida.empty()) {
            saida += '|';
        }
        AcrescentarNumero(saida, led.linha);
        saida += '-';
        AcrescentarNumero(saida, led.coluna);
        saida += '-';
        saida += led.acesa && !fora && !apagada ? 'T' : 'F';
    }
    if (!grupo.empty()) {
        saida += '(';
        saida += grupo;
        saida += ')';
    }
    return saida;
}
