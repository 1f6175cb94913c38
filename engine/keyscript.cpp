/*
 * Plays a key script into a matrix. PlayKeys first turns the whole script into a list of steps and
 * then runs them in order, so a bad brace or an unknown command throws before any key reaches the
 * matrix. A plain character is checked against the current font's glyphs when its step runs. Text
 * in braces names a key, the time, a spacing change, an alignment or a font, and a doubled brace
 * stands for a literal brace.
 */
#include "keyscript.h"

#include <functional>
#include <vector>

#include "flexled.h"

namespace {

using Passo = std::function<void(TFlexLed&)>;

// Wraps a key code as a step that presses it on whichever matrix the step runs against.
Passo Tecla(int codigo)
{
    return [codigo](TFlexLed& m) { m.TeclaPressionada(codigo, false); };
}

// Matches the brace text exactly and with case: the key names first, then the named commands, then
// "Font:N". Any other text throws TECLAS_DESCONHECIDA with the text as written.
Passo Comando(const std::string& nome)
{
    static const struct {
        const char* nome;
        int tecla;
    } kTeclas[] = {
        {"Home", kTeclaHome},     {"End", kTeclaEnd},
        {"Left", kTeclaLeft},     {"Right", kTeclaRight},
        {"Up", kTeclaUp},         {"Down", kTeclaDown},
        {"Enter", kTeclaEnter},   {"Backspace", kTeclaBackspace},
        {"Delete", kTeclaDelete},
    };
    for (const auto& t : kTeclas) {
        if (nome == t.nome) {
            return Tecla(t.tecla);
        }
    }
    if (nome == "Time") {
        return [](TFlexLed& m) { m.InserirHorario(); };
    }
    if (nome == "Wider") {
        // The largest created column is read when the step runs, not when the script is parsed, so
        // text typed earlier in the same script counts.
        return [](TFlexLed& m) { m.AumentarDistancia(1, m.MaiorColunaCriada()); };
    }
    if (nome == "Narrower") {
        return [](TFlexLed& m) { m.DiminuirDistancia(1, m.MaiorColunaCriada()); };
    }
    if (nome == "AlignLeft") {
        return [](TFlexLed& m) { m.SetAlinhamento(taLeftJustify); };
    }
    if (nome == "AlignRight") {
        return [](TFlexLed& m) { m.SetAlinhamento(taRightJustify); };
    }
    if (nome == "AlignCenter") {
        return [](TFlexLed& m) { m.SetAlinhamento(taCenter); };
    }
    // Takes one or two decimal digits, so std::stoi cannot throw here. "Font:7" selects font 7,
    // while "Font:", "Font:x", "Font:123" or a number above kUltimaFonte throw an error naming the
    // command and kUltimaFonte.
    if (nome.rfind("Font:", 0) == 0) {
        const std::string numero = nome.substr(5);
        int fonte = -1;
        if (!numero.empty() && numero.size() <= 2
            && numero.find_first_not_of("0123456789") == std::string::npos) {
            fonte = std::stoi(numero);
        }
        if (fonte < 0 || fonte > kUltimaFonte) {
            throw KeyScriptError(platform::UserText("TECLAS_FONTE_INVALIDA",
                                                    {platform::Cp1252Text(nome), kUltimaFonte}));
        }
        return [fonte](TFlexLed& m) { m.SetFonteUtilizada(static_cast<TTipoFonte>(fonte)); };
    }
    throw KeyScriptError(platform::UserText("TECLAS_DESCONHECIDA", {platform::Cp1252Text(nome)}));
}

// The font is read when the step runs, so an earlier Font: step in the same script applies. The
// lambda holds a reference to the report, which is valid because PlayKeys runs every step before
// it returns. A Plain choice types the replacement text letter by letter; a LeftOut choice still
// types the original character. The report is called for both choices, and only when it is set.
Passo Caractere(char c, const MissingGlyphReport& semGlifo)
{
    return [c, &semGlifo](TFlexLed& m) {
        const TTipoFonte fonte = m.FonteUtilizada();
        const TypedForm forma = FormInFont(static_cast<unsigned char>(c), [fonte](unsigned char k) {
            std::string glifo;
            return TFlexLed::LerGlifo(fonte, k, glifo);
        });
        if (forma.choice == GlyphChoice::Plain) {
            if (semGlifo) {
                semGlifo({c, forma.choice, forma.text});
            }
            for (char letra : forma.text) {
                m.CaracterePressionado(letra);
            }
            return;
        }
        if (forma.choice == GlyphChoice::LeftOut && semGlifo) {
            semGlifo({c, forma.choice, {}});
        }
        m.CaracterePressionado(c);
    };
}

} // namespace

void PlayKeys(TFlexLed& matriz, std::string_view script, const MissingGlyphReport& semGlifo,
              CursorTimer temporizador)
{
    std::vector<Passo> passos;
    for (std::size_t p = 0; p < script.size(); ++p) {
        const char c = script[p];
        // "{{" types '{' and "}}" types '}'; each pair is consumed as one step.
        if ((c == '{' || c == '}') && p + 1 < script.size() && script[p + 1] == c) {
            passos.push_back(Caractere(c, semGlifo));
            ++p;
        } else if (c == '{') {
            // A command runs up to the first '}', so its text cannot contain one.
            const std::size_t fim = script.find('}', p);
            if (fim == std::string_view::npos) {
                throw KeyScriptError(platform::UserText("TECLAS_CHAVE_SEM_FECHAR"));
            }
            passos.push_back(Comando(std::string(script.substr(p + 1, fim - p - 1))));
            p = fim;
        } else if (c == '}') {
            throw KeyScriptError(platform::UserText("TECLAS_CHAVE_SEM_ABRIR"));
        } else {
            passos.push_back(Caractere(c, semGlifo));
        }
    }
    // A step that throws stops the rest of the script, and the steps already run stay applied to
    // the matrix.
    for (const auto& passo : passos) {
        passo(matriz);
        if (temporizador == CursorTimer::BetweenKeys) {
            // What the 200 ms timer does in text mode: keep the cursor in range.
            matriz.PosicionarCursor(matriz.ColunaCursor(), matriz.LinhaCursor());
        }
    }
}
