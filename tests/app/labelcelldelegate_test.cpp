/*
 * Checks how LabelCellDelegate paints a label value: the value is split at '|' into bracketed
 * pieces, and each piece gets a colour by its position. The fixture puts one label row in a table
 * bound to a LabelTableModel. Desenhar paints model index (0,0) into a bare image. ConferirPedacos
 * works out which pixel columns each piece should cover and checks every inked pixel against that
 * layout. Other cases compare a null label, and a column that is not a label, with a plain
 * QStyledItemDelegate.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <vector>

#include "destinationfields.h"
#include "labelcelldelegate.h"
#include "labeltablemodel.h"
#include "memtable.h"
#include "testsupport.h"

namespace {

const QColor kFundo(255, 255, 255);

// One label row in a table of its own, shown through the grid's model.
class LabelCell : public ::testing::Test {
  protected:
    // The table is opened and linked before the column is added, and Linha appends only to this
    // open table.
    LabelCell() : mTabela(store::kLabelTableName, store::LabelTableFields())
    {
        mTabela.Open();
        mModelo.Ligar(&mTabela);
        mModelo.AdicionarColuna("ROTULO1", "F");
    }

    // Post commits the row so the model can show it when Desenhar paints row 0.
    void Linha(const store::Value& rotulo)
    {
        mTabela.Append();
        mTabela.Set("NRO_DESTINO", std::int32_t{1});
        mTabela.Set("EXTRA", false);
        mTabela.Set("ROTULO1", rotulo);
        mTabela.Post();
    }

    // The same font is used for painting and for measuring in ConferirPedacos, so measured widths
    // match drawn ones.
    static QFont Fonte()
    {
        QFont fonte(QStringLiteral("DejaVu Sans"), 8);
        // Exact colours: no blended edge pixels.
        fonte.setStyleStrategy(QFont::NoAntialias);
        return fonte;
    }

    // The Base colour equals the fill, so any pixel that is not kFundo was inked by the delegate.
    QImage Desenhar(QAbstractItemDelegate& delegate)
    {
        QImage imagem(700, 17, QImage::Format_RGB32);
        imagem.fill(kFundo);
        QStyleOptionViewItem opcao;
        opcao.rect = imagem.rect();
        opcao.font = Fonte();
        opcao.palette.setColor(QPalette::Base, kFundo);
        opcao.palette.setColor(QPalette::Text, Qt::black);
        opcao.state = QStyle::State_Enabled;
        QPainter pintor(&imagem);
        pintor.setFont(opcao.font);
        delegate.paint(&pintor, opcao, mModelo.index(0, 0));
        return imagem;
    }

    store::MemTable mTabela;
    LabelTableModel mModelo;
};

QRgb Rgb(int r, int g, int b)
{
    // Alpha is masked off so these constants compare equal to pixels masked the same way in
    // ConferirPedacos.
    return qRgb(r, g, b) & 0xFFFFFF;
}

const QRgb kPreto = Rgb(0, 0, 0);
const QRgb kVerde = Rgb(0, 128, 0);
const QRgb kLaranja = Rgb(255, 181, 106);
const QRgb kMarrom = Rgb(128, 0, 0);
const QRgb kPrata = Rgb(192, 192, 192);
const QRgb kAzulCeu = Rgb(166, 202, 240);
const QRgb kLima = Rgb(0, 255, 0);

struct Pedaco {
    const char* texto;
    QRgb cor;
};

// Where each bracketed piece must stand: seven pixels after the cell's left
// edge or the previous piece. Every inked pixel must lie in a piece and
// carry its colour, and every piece must be inked.
void ConferirPedacos(const QImage& imagem, const QFont& fonte, const std::vector<Pedaco>& pedacos)
{
    const QFontMetrics metricas(fonte);
    // dono[x] holds the index of the piece owning pixel column x, or -1 for the gaps.
    std::vector<int> dono(static_cast<std::size_t>(imagem.width()), -1);
    int x = 0;
    for (std::size_t i = 0; i < pedacos.size(); ++i) {
        // Example: if "[A]" is 20 px wide, piece 0 owns x 7 to 26 and the next piece starts at x
        // 34.
        const int largura =
            metricas.horizontalAdvance("[" + QString::fromUtf8(pedacos[i].texto) + "]");
        // Clamped to the image width so a long label cannot index past dono.
        for (int c = x + 7; c < x + 7 + largura && c < imagem.width(); ++c) {
            dono[static_cast<std::size_t>(c)] = static_cast<int>(i);
        }
        x += largura + 7;
    }
    std::vector<bool> pintado(pedacos.size(), false);
    for (int c = 0; c < imagem.width(); ++c) {
        for (int y = 0; y < imagem.height(); ++y) {
            const QRgb cor = imagem.pixel(c, y) & 0xFFFFFF;
            if (cor == (kFundo.rgb() & 0xFFFFFF)) {
                continue;
            }
            const int i = dono[static_cast<std::size_t>(c)];
            // An ASSERT failure returns from this function, so the remaining pixels are not
            // checked.
            ASSERT_GE(i, 0) << "ink outside the pieces at x " << c;
            ASSERT_EQ(cor, pedacos[static_cast<std::size_t>(i)].cor)
                << "piece " << i + 1 << " at x " << c;
            pintado[static_cast<std::size_t>(i)] = true;
        }
    }
    for (std::size_t i = 0; i < pedacos.size(); ++i) {
        EXPECT_TRUE(pintado[i]) << "piece " << i + 1 << " is not drawn";
    }
}

TEST_F(LabelCell, EachPieceIsDrawnInItsSlotColour)
{
    const struct {
        const char* rotulo;
        std::vector<Pedaco> pedacos;
    } casos[] = {
        {"A||B", {{"A", kPreto}, {"B", kVerde}}},
        {"|X", {{"X", kPreto}}},
        {"A| |B", {{"A", kPreto}, {" B", kVerde}}},
        {"CENTRO|VIA NORTE", {{"CENTRO", kPreto}, {"VIA NORTE", kVerde}}},
        {"1|2|3|4|5|6|7|8|9|10",
         {{"1", kPreto},
          {"2", kVerde},
          {"3", kLaranja},
          {"4", kMarrom},
          {"5", kPrata},
          {"6", kAzulCeu},
          {"7", kLaranja},
          {"8", kLima},
          {"9", kLima},
          {"10", kLima}}},
    };
    // Per the cases: empty pieces take no colour slot, the seventh piece repeats orange, and the
    // eighth onward are all lime.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.rotulo);
        // Each case reopens the table before adding its row, because Desenhar always paints row 0.
        mTabela.Close();
        mTabela.Open();
        Linha(std::string(caso.rotulo));
        LabelCellDelegate delegate;
        ConferirPedacos(Desenhar(delegate), Fonte(), caso.pedacos);
    }
}

// A whitespace-only piece is joined to the front of the next piece. Blank pieces with nothing
// after them vanish, so an empty or all-blank label gives no pieces, while the trailing space of
// "B " is kept.
TEST_F(LabelCell, BlankPiecesJoinTheNextOne)
{
    const struct {
        const char* rotulo;
        QStringList pedacos;
    } casos[] = {
        {"A| |B", {"A", " B"}},   {"| |  |", {}}, {"A|B ", {"A", "B "}}, {"", {}},
        {"A|\t|B", {"A", "\tB"}},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(LabelCellDelegate::Pedacos(QString::fromUtf8(caso.rotulo)), caso.pedacos)
            << caso.rotulo;
    }
}

TEST_F(LabelCell, ANullLabelLeavesTheCellAsTheGridDrewIt)
{
    Linha(store::Value{});
    LabelCellDelegate delegate;
    QStyledItemDelegate comum;
    // Pixel-for-pixel equality with the stock delegate means a null label adds nothing.
    EXPECT_EQ(Desenhar(delegate), Desenhar(comum));
}

TEST_F(LabelCell, OtherColumnsAreDrawnPlain)
{
    // After ManterColunas(0), column 0 is NRO_DESTINO, so the painted cell is not a label cell.
    mModelo.ManterColunas(0);
    mModelo.AdicionarColuna("NRO_DESTINO", "N");
    Linha(std::string("A|B"));
    LabelCellDelegate delegate;
    QStyledItemDelegate comum;
    EXPECT_EQ(Desenhar(delegate), Desenhar(comum));
}

} // namespace
