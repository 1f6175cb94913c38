#include "contentbits.h"

namespace {

// Digits from `p`, leaving `p` after them; false when there are none.
bool PularDigitos(const char* s, std::size_t n, std::size_t& p) noexcept
{
    const std::size_t inicio = p;
    while (p < n && static_cast<unsigned char>(s[p] - '0') <= 9) {
        ++p;
    }
    return p > inicio;
}

// A plain LED record from `p`, "row-column-state": its state byte's place,
// or `n` when the text does not hold one there. Read byte by byte, such a
// record gives its one bit and leaves the reading where it started.
std::size_t EstadoDeRegistroSimples(const char* s, std::size_t n, std::size_t p) noexcept
{
    if (!PularDigitos(s, n, p) || p == n || s[p] != '-') {
        return n;
    }
    ++p;
    if (!PularDigitos(s, n, p) || p == n || s[p] != '-') {
        return n;
    }
    ++p;
    if (p == n || s[p] == '(' || s[p] == '|' || s[p] == '-') {
        return n;
    }
    return p;
}

} // namespace

void ContentBits::Add(std::string_view texto)
{
    const char* s = texto.data();
    const std::size_t n = texto.size();
    std::size_t p = 0;
    while (p < n) {
        if (!mNoGrupo && mCampo == 1) {
            // Plain records, and the "|" after each, go without the byte-by-
            // byte reading below.
            for (std::size_t estado; (estado = EstadoDeRegistroSimples(s, n, p)) != n;) {
                mBits.PushBack(s[estado] == 'T');
                p = estado + 1;
                if (p < n && s[p] == '|') {
                    ++p;
                }
            }
            if (p == n) {
                break;
            }
        }
        // An LED record ends with its state letter, so the record is counted
        // there; the next text of a run may follow with no separator at all.
        const char c = s[p++];
        if (mNoGrupo) {
            // The first byte of a character record's third field is the
            // character itself, even ")" or "|", as the reader takes it.
            if (mCampo == 3 && !mTemCaractere) {
                mTemCaractere = true;
            } else if (c == ')') {
                mNoGrupo = false;
                mCampo = 1;
            } else if (c == '|') {
                mCampo = 1;
                mTemCaractere = false;
            } else if (c == '-' || c == '"') {
                ++mCampo;
            }
            continue;
        }
        switch (c) {
        case '(':
            mNoGrupo = true;
            mCampo = 1;
            mTemCaractere = false;
            break;
        case '|':
            mCampo = 1;
            break;
        case '-':
            ++mCampo;
            break;
        default:
            if (mCampo >= 3) {
                mBits.PushBack(c == 'T');
                mCampo = 1;
            }
            break;
        }
    }
}
