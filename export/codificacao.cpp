/*
 * Holds the byte-level pieces the block builders share: column counts, LED columns packed into one
 * or two bytes, and the fixed 12-byte label. It also holds CamposDoBloco, which checks each
 * integer against its width before appending it to the block's stream, and throws a user error
 * when the value does not fit.
 */
#include "codificacao.h"

#include <algorithm>

#include "funcaohexa.h"
#include "usererror.h"

namespace codificacao {

int BytesPorColuna(int linhas) noexcept
{
    // Rounds up: 8 rows give 1 byte, 9 give 2.
    return (linhas + 7) / 8;
}

void GravarColunas(std::string_view bits, int linhas, long long colunas, std::string& fluxo)
{
    const int bytes = BytesPorColuna(linhas);
    const std::size_t altura = static_cast<std::size_t>(linhas);
    for (long long v = 0; v < colunas; ++v) {
        std::uint32_t valor = 0;
        const std::size_t inicio = static_cast<std::size_t>(v) * altura;
        for (std::size_t i = inicio; i < inicio + altura && i < bits.size(); ++i) {
            // Each bit shifts in at the bottom, so a column's last bit lands in bit 0: 3 rows with
            // bits "101" make 5. A column wholly past the bits writes 0.
            valor = (valor << 1) | (bits[i] == '1' ? 1u : 0u);
        }
        TFuncaoHexa::GravarInteiro(valor, bytes, fluxo);
    }
}

void GravarColunas(const LedBits& bits, int linhas, long long colunas, std::string& fluxo)
{
    // As above: a column the bits end in holds only the bits there are.
    const int bytes = BytesPorColuna(linhas);
    const std::size_t altura = static_cast<std::size_t>(linhas);
    for (long long v = 0; v < colunas; ++v) {
        const std::size_t inicio = static_cast<std::size_t>(v) * altura;
        const std::size_t quantos =
            inicio < bits.size() ? std::min(altura, bits.size() - inicio) : 0;
        TFuncaoHexa::GravarInteiro(bits.Faixa(inicio, quantos), bytes, fluxo);
    }
}

long long ColunasDoBloco(bool movimento, long long tamanhoMensagem, int nroColunas,
                         int qtdeRotativos) noexcept
{
    const long long colunas =
        movimento ? tamanhoMensagem : static_cast<long long>(nroColunas) * qtdeRotativos;
    // A zero count, from an empty message or from no rotating texts, falls back to one panel
    // width.
    return colunas == 0 ? nroColunas : colunas;
}

void GravarRotulo(const std::string& rotulo, std::string& fluxo)
{
    bool vazio = true;
    for (char c : rotulo) {
        if (static_cast<unsigned char>(c) > ' ') {
            vazio = false;
            break;
        }
    }
    for (std::size_t i = 0; i < 12; ++i) {
        // A label of only spaces and controls writes 12 zeros; a longer label is cut at 12 bytes,
        // and a shorter one is padded with zeros.
        fluxo += !vazio && i < rotulo.size() ? rotulo[i] : '\0';
    }
}

void CamposDoBloco::Inteiro(long long valor, int largura, textosexportacao::Campo campo,
                            long long base)
{
    Escrever({campo, valor, largura, base});
}

void CamposDoBloco::Escrever(const camposbloco::CampoInteiro& campo)
{
    // Recusar throws, so a value that does not fit is never written; a field that is not written
    // is still checked.
    if (!campo.Cabe()) {
        Recusar(campo.campo, campo.valor, campo.base, campo.Maximo());
    }
    if (campo.gravado) {
        TFuncaoHexa::GravarInteiro(static_cast<std::uint64_t>(campo.valor - campo.base),
                                   campo.largura, mFluxo);
    }
}

void CamposDoBloco::Recusar(textosexportacao::Campo campo, long long valor, long long minimo,
                            long long maximo) const
{
    // The field's base is reported as the lowest value it can take.
    throw platform::UserError(textosexportacao::NaoGravado(textosexportacao::ValorNaoCabe(
        mEndereco, mRegistro, mNumero, campo, valor, minimo, maximo)));
}

} // namespace codificacao
