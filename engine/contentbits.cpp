#include "contentbits.h"

void ContentBits::Add(std::string_view texto)
{
    // An LED record ends with its state letter, so the record is counted
    // there; the next text of a run may follow with no separator at all.
    for (char c : texto) {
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
                mBits += c == 'T' ? '1' : '0';
                mCampo = 1;
            }
            break;
        }
    }
}
