// What the engine must survive from outside: keys that would take the text
// off the panel.
#include <gtest/gtest.h>

#include "fontfixture.h"
#include "keyscript.h"
#include "matrixfixture.h"
#include "testsupport.h"

namespace {

constexpr TTipoFonte F8 = tfLumivaria8x7;

class BadInput : public ::testing::Test {
  protected:
    void SetUp() override { WriteStandardFixture(); }
    testsupport::ScopedProgramDirectory dir;
};

// Keys that would take the text off the panel: a row above row 1 or a
// column left of column 1 cannot be written to the content stream, whose
// numbers have no sign, so such a text would read back different.
TEST_F(BadInput, KeysKeepTheTextOnThePanel)
{
    struct Case {
        const char* keys;
        bool scroll;
        const char* records;
        int cursorRow;
        int beeps;
    };
    const Case cases[] = {
        {"AB{Left}{Up}C", true, "A:1:1:8 C:1:9:8 B:1:17:8", 1, 1},
        {"AB{Left}{Up}C", false, "A:1:1:8 C:1:9:8 B:1:17:8", 1, 1},
        {"A{Up}{Up}B", true, "A:1:1:8 B:1:9:8", 1, 2},
        // Narrowing counts the columns given up on the first line against
        // the second, whose first character has none to give.
        {"AB{Wider}{Enter}C{Narrower}", false, "A:1:1:8 B:1:9:8 C:10:1:8", 10, 0},
        {"ABC{Wider}{Enter}D{Narrower}", true, "A:1:1:8 B:1:9:8 C:1:17:8 D:10:1:8", 10, 0},
        // Down one row at a time starts a line inside the first one's band;
        // a character typed and deleted before the first line's text leaves
        // the lower line where it was.
        {"{Font:1}B{Down}{Down}{Down}C{Home}A{Backspace}", false, "B:1:1:4 C:4:5:4", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Panel p(18, 40, F8, c.scroll);
        p.m->AtivarDigitacao();
        PlayKeys(*p.m, c.keys);
        EXPECT_EQ(Records(*p.m), c.records);
        EXPECT_EQ(p.m->LinhaCursor(), c.cursorRow);
        EXPECT_EQ(p.host.beeps, c.beeps);

        const std::string text = p.m->GerarConteudo(18, 40);
        Panel again(18, 40, F8, c.scroll);
        again.m->CarregarConteudo(text);
        EXPECT_TRUE(again.m->GerarConteudo(18, 40) == text)
            << "the content text reads back different";
        EXPECT_EQ(Records(*again.m), c.records);
    }
}

} // namespace
