/*
 * Gives each cell look a square picture that is drawn once. Picture packs the look and size into a
 * two-part key and returns the last answer again when the key repeats; otherwise it finds the
 * picture in the map or draws and stores it. Returned references stay good, since std::map never
 * moves its elements on insertion.
 */
#include "ledpicturecache.h"

#include <QPainter>

#include "ledpaint.h"

namespace {

// Every field that changes the picture, packed without loss.
std::pair<std::uint64_t, std::uint64_t> ChaveDe(const AparenciaLed& a, int tamanho)
{
    // A dark LED's colour is dropped, so dark cells that differ only in LED colour share one
    // picture.
    const std::uint64_t led = a.acesa ? (a.corLed & 0xFFFFFFu) : 0;
    const std::uint64_t grade = a.grade ? (a.corGrade & 0xFFFFFFu) | (1u << 24) : 0;
    const std::uint64_t primeiro = (static_cast<std::uint64_t>(a.fundo & 0xFFFFFFu) << 24) | led;
    const std::uint64_t segundo =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(tamanho)) << 26)
        | (a.acesa ? (1u << 25) : 0u) | grade;
    return {primeiro, segundo};
}

} // namespace

const QImage& LedPictureCache::Picture(const AparenciaLed& aparencia)
{
    // Edges are inclusive: a square from 0 to 6 is 7 pixels wide.
    const int tamanho = aparencia.quadrado.direita - aparencia.quadrado.esquerda + 1;
    const Chave chave = ChaveDe(aparencia, tamanho);
    if (mUltima && chave == mUltimaChave) {
        return *mUltima;
    }
    auto it = mPictures.find(chave);
    if (it == mPictures.end()) {
        it = mPictures.emplace(chave, Draw(aparencia, tamanho)).first;
    }
    mUltimaChave = chave;
    mUltima = &it->second;
    return it->second;
}

QImage LedPictureCache::Draw(const AparenciaLed& a, int tamanho)
{
    QImage figura(tamanho, tamanho, QImage::Format_RGB32);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing, false);
    PaintLed(p, QRectF(0, 0, tamanho, tamanho), a, 1);
    return figura;
}
