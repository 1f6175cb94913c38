// Draws the six vehicle pictures of the panel picker at 790 x 452. The
// hotspot places below are the picker's own (picture-area coordinates, the
// picture starting one pixel in), and every sign is drawn around its hotspot.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "vehicledrawing.h"

namespace {

constexpr QSize kTamanho(790, 452);

// The sign housing around a hotspot of the picker, a little larger than it.
QRectF Letreiro(int x, int y, int largura, int altura)
{
    // Moves the hotspot one pixel left into picture coordinates, then grows it 3 pixels on every
    // side: hotspot (630, 55, 77, 14) gives the housing (626, 52, 83, 20).
    return QRectF(x - 1 - 3, y - 3, largura + 6, altura + 6);
}

// A picture being drawn: `imagem` is declared before `p`, so the image already exists when the
// painter opens on it, and the sky background is painted on construction.
struct Imagem {
    QImage imagem{kTamanho, QImage::Format_RGB32};
    QPainter p;
    Imagem() : p(&imagem)
    {
        p.setRenderHint(QPainter::Antialiasing);
        DesenharFundo(p, kTamanho);
    }
};

// Quenta, Zeno Fasta and Vêntor: both sides, the front with its auxiliary
// sign, and the rear.
struct Urbano {
    // Body, stripe and detail colours, in that order.
    Pintura cor;
    QRectF ladoEsquerdo, ladoDireito; // bodies of the two side views
    // Top and bottom y of the window band, shared by both side views.
    double janelaTopo, janelaBase;
    QRectF lateral1, lateral; // hotspots of the side signs
    QRectF frente;            // front body
    double parabrisaTopo, parabrisaBase;
    // Hotspots of the front sign and of the small auxiliary sign below it.
    QRectF frontal, auxiliar;
    QRectF traseira; // rear body
    double vidroTraseiroTopo, vidroTraseiroBase;
    QRectF traseiro;
    // The roof seen from above.
    QRectF planta;
};

QRectF Sinal(const QRectF& hotspot)
{
    // Truncates the hotspot to whole pixels before making its housing.
    return Letreiro(static_cast<int>(hotspot.x()), static_cast<int>(hotspot.y()),
                    static_cast<int>(hotspot.width()), static_cast<int>(hotspot.height()));
}

QImage DesenharUrbano(const Urbano& u)
{
    Imagem img;
    QPainter& p = img.p;
    // The same radius rule as DesenharLateral, so the ground line meets the wheels' bottom: a
    // height of 104 gives 16.64, under the 22 cap.
    const double raio = std::min(u.ladoEsquerdo.height() * 0.16, 22.0);
    // One ground line and shadow span both side views, from the left body's left edge to the right
    // body's right edge.
    DesenharChao(p, u.ladoEsquerdo.bottom() + raio, u.ladoEsquerdo.left(), u.ladoDireito.right());
    // The left view faces left and the right view faces right, so together they show both sides of
    // the vehicle.
    VistaLateral esquerdo{u.ladoEsquerdo, false, u.janelaTopo, u.janelaBase};
    VistaLateral direito{u.ladoDireito, true, u.janelaTopo, u.janelaBase};
    DesenharLateral(p, esquerdo, u.cor);
    DesenharLateral(p, direito, u.cor);
    // Signs are drawn after the bodies so they sit on top of them.
    DesenharLetreiro(p, Sinal(u.lateral1), "CENTRO");
    DesenharLetreiro(p, Sinal(u.lateral), "CENTRO");

    // The front wheels reach 10 pixels below the body, so the ground sits there.
    DesenharChao(p, u.frente.bottom() + 10, u.frente.left(), u.frente.right());
    VistaFrontal frente{u.frente, u.parabrisaTopo, u.parabrisaBase};
    DesenharFrente(p, frente, u.cor);
    DesenharLetreiro(p, Sinal(u.frontal), "201 CENTRO");
    DesenharLetreiro(p, Sinal(u.auxiliar), "201");

    DesenharChao(p, u.traseira.bottom() + 10, u.traseira.left(), u.traseira.right());
    DesenharTraseira(p, u.traseira, u.vidroTraseiroTopo, u.vidroTraseiroBase, u.cor);
    DesenharLetreiro(p, Sinal(u.traseiro), "201");

    // false gives the city layout of the roof hatches.
    DesenharPlanta(p, u.planta, u.cor, false);
    return img.imagem;
}

QImage Quenta()
{
    // Values follow Urbano's field order.
    Urbano u{{QColor(246, 246, 244), QColor(20, 90, 180), QColor(150, 160, 172)},
             QRectF(14, 50, 274, 104),
             QRectF(298, 50, 274, 104),
             60,
             106,
             QRectF(202, 66, 59, 18),
             QRectF(453, 66, 59, 18),
             QRectF(598, 40, 144, 176),
             80,
             152,
             QRectF(630, 55, 77, 14),
             QRectF(620, 125, 49, 12),
             QRectF(598, 238, 144, 178),
             244,
             318,
             QRectF(681, 249, 26, 22),
             QRectF(20, 266, 552, 116)};
    return DesenharUrbano(u);
}

QImage Zeno()
{
    Urbano u{{QColor(250, 196, 40), QColor(210, 70, 20), QColor(120, 110, 100)},
             QRectF(14, 56, 274, 104),
             QRectF(298, 56, 274, 104),
             66,
             112,
             QRectF(165, 73, 59, 18),
             QRectF(416, 73, 59, 18),
             QRectF(604, 48, 145, 176),
             88,
             158,
             QRectF(639, 64, 77, 14),
             QRectF(633, 128, 49, 12),
             QRectF(604, 242, 145, 176),
             248,
             322,
             QRectF(692, 253, 26, 22),
             QRectF(20, 272, 552, 116)};
    return DesenharUrbano(u);
}

QImage Ventor()
{
    // The right side view is narrower (214 against 296) than the left.
    Urbano u{{QColor(60, 160, 90), QColor(240, 240, 240), QColor(40, 80, 60)},
             QRectF(14, 58, 296, 100),
             QRectF(318, 58, 214, 100),
             68,
             112,
             QRectF(207, 73, 59, 18),
             QRectF(354, 73, 59, 18),
             QRectF(560, 54, 135, 170),
             92,
             152,
             QRectF(590, 69, 77, 14),
             QRectF(583, 120, 49, 12),
             QRectF(560, 250, 135, 168),
             256,
             326,
             QRectF(641, 261, 26, 22),
             QRectF(20, 276, 500, 110)};
    return DesenharUrbano(u);
}

// The front-only models: a side view without signs, the front with its
// sign, and the plan.
QImage Brisca()
{
    Imagem img;
    QPainter& p = img.p;
    const Pintura cor{QColor(200, 40, 45), QColor(250, 250, 250), QColor(90, 30, 30)};
    // Side body bottom 210 plus wheel radius min(150 × 0.16, 22) = 22 gives 232; the front, 22 +
    // 200 + 10, lands on the same line.
    DesenharChao(p, 232, 16, 564);
    DesenharLateral(p, {QRectF(16, 60, 548, 150), true, 74, 140}, cor);
    DesenharChao(p, 232, 594, 745);
    DesenharFrente(p, {QRectF(594, 22, 151, 200), 62, 150}, cor);
    // This model has no auxiliary sign, so the hotspot goes straight to Letreiro.
    DesenharLetreiro(p, Letreiro(632, 37, 77, 14), "BRISCA 500");
    // Rear body bottom 250 + 168, plus the 10 pixels of wheel below it.
    DesenharChao(p, 428, 594, 745);
    DesenharTraseira(p, QRectF(594, 250, 151, 168), 258, 330, cor);
    DesenharPlanta(p, QRectF(16, 280, 548, 118), cor, false);
    return img.imagem;
}

QImage Rodoviario()
{
    Imagem img;
    QPainter& p = img.p;
    const Pintura cor{QColor(222, 226, 232), QColor(190, 30, 40), QColor(70, 76, 88)};
    // Body bottom 230 plus a wheel radius of 22 gives 252; the front ground 290 is 50 + 230 + 10.
    DesenharChao(p, 252, 14, 534);
    VistaLateral lado{QRectF(14, 80, 520, 150), true, 92, 150};
    // Highway layout: one door, a third wheel and wider panes.
    lado.rodoviario = true;
    DesenharLateral(p, lado, cor);
    DesenharChao(p, 290, 555, 715);
    DesenharFrente(p, {QRectF(555, 50, 160, 230), 70, 200}, cor);
    DesenharLetreiro(p, Letreiro(601, 98, 70, 20), "EXPRESSO");
    DesenharPlanta(p, QRectF(14, 300, 520, 110), cor, true);
    return img.imagem;
}

QImage Double()
{
    Imagem img;
    QPainter& p = img.p;
    const Pintura cor{QColor(40, 90, 170), QColor(245, 245, 245), QColor(25, 40, 70)};
    // Body bottom 276 plus the capped radius of 22 gives 298; the front ground 330 is 20 + 300 +
    // 10.
    DesenharChao(p, 298, 14, 624);
    VistaLateral lado{QRectF(14, 40, 610, 236), true, 160, 212};
    lado.rodoviario = true;
    // A second deck adds an upper band of windows on the side.
    lado.andares = 2;
    DesenharLateral(p, lado, cor);
    DesenharChao(p, 330, 652, 786);
    VistaFrontal frente{QRectF(652, 20, 134, 300), 132, 232};
    frente.andares = 2;
    // Upper windscreen from y 30 to 96, drawn only because andares is 2.
    frente.parabrisaSuperiorTopo = 30;
    frente.parabrisaSuperiorBase = 96;
    // This front's right edge is 786, and mirrors reach 18 pixels past the body, to 804, beyond
    // the 790-pixel picture.
    frente.espelhos = false;
    DesenharFrente(p, frente, cor);
    DesenharLetreiro(p, Letreiro(685, 104, 70, 20), "EXPRESSO");
    DesenharPlanta(p, QRectF(14, 336, 610, 100), cor, true);
    return img.imagem;
}

} // namespace

int main(int argc, char** argv)
{
    // Chooses offscreen only when the variable is empty or unset, so a platform the caller set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Built before the argument check; text and fonts in the drawings need the application.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vehiclepictures <folder>\n");
        return 2;
    }
    const QDir pasta(QString::fromLocal8Bit(argv[1]));
    // Each output file name paired with the function that draws it.
    const struct {
        const char* arquivo;
        QImage (*desenhar)();
    } figuras[] = {
        {"URBANO.JPG", Quenta},         {"ZENO.JPG", Zeno},
        {"VENTOR.JPG", Ventor},         {"BRISCA.JPG", Brisca},
        {"RODOVIARIO.JPG", Rodoviario}, {"DOUBLE.JPG", Double},
    };
    for (const auto& f : figuras) {
        const QString caminho = pasta.filePath(QString::fromLatin1(f.arquivo));
        // JPEG quality 92; the first failed write stops the run with 1, and files already written
        // stay.
        if (!f.desenhar().save(caminho, "JPG", 92)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(caminho));
            return 1;
        }
    }
    return 0;
}
