// Typing a character the panel's font has no glyph for: nothing is typed,
// and the status bar says which character and which font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include "designerfixture.h"
#include "inifile.h"

namespace {

// A glyph for the font's height: one lit column and a blank one.
std::string TwoColumnGlyph(int height)
{
    return std::string(static_cast<std::size_t>(height), '1')
           + std::string(static_cast<std::size_t>(height), '0');
}

std::string Section(TTipoFonte font)
{
    std::string name;
    TFlexLed::NomeFonte(font, name);
    return name;
}

} // namespace

TEST(MissingGlyph, TheStatusBarNamesTheCharacterAndTheFontInEachLanguage)
{
    const struct {
        int idioma;
        const char* said; // UTF-8
    } cases[] = {
        {0, "A fonte Lumivaria 8x7 não tem 'Ú'"},
        {1, "La fuente Lumivaria 8x7 no tiene 'Ú'"},
        {2, "The font Lumivaria 8x7 has no 'Ú'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idioma);
        Designer d({{PanelPosition::F, 8, 80}}, c.idioma);
        d.Matriz(1).SetFonteUtilizada(tfLumivaria8x7);
        platform::IniFile fonts(TFlexLed::CaminhoFontes());
        fonts.WriteString("Lumivaria 8x7", "218", "");
        fonts.UpdateFile();

        d.Digitar(1, QString::fromUtf8("GRAJAÚ"));
        EXPECT_EQ(d.Matriz(1).Rotulo(), "GRAJA");
        EXPECT_EQ(d.janela.PainelStatus(1)->text(), QString::fromUtf8(c.said));
    }
}

TEST(MissingGlyph, EveryWindows1252CharacterTypedReachesTheMatrixAsItsCode)
{
    // Keys from a UTF-8 keyboard: the typographic signs are typed as their
    // one-byte codes, and a character the code page lacks is not typed at
    // all, though '?' has a glyph here.
    Designer d({{PanelPosition::F, 8, 80}});
    const TTipoFonte font = d.Matriz(1).FonteUtilizada();
    int height = 0;
    TFlexLed::AlturaFonte(font, height);
    platform::IniFile fonts(TFlexLed::CaminhoFontes());
    for (int code : {0x80, 0x93, 0x94, 0xAA, 0x96, 0x97, 0x85, int('?')}) {
        fonts.WriteString(Section(font), std::to_string(code), TwoColumnGlyph(height));
    }
    fonts.UpdateFile();

    // QTest types Latin-1 only: the other keys are sent as a keyboard
    // sends them, a key press carrying its text.
    LedMatrixWidget& widget = *d.Editor().Matriz(1);
    d.Digitar(1, QString());
    for (const QChar c : QString::fromUtf8("€“ª–—…”→")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
    }
    EXPECT_EQ(d.Matriz(1).Rotulo(), "\x80\x93\xAA\x96\x97\x85\x94");
}
