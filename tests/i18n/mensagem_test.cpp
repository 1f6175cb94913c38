/*
 * Tests TMensagem, which routes message boxes to an installed host. It covers the short calls'
 * fixed arguments, the answer when no host is installed, titles and button captions in each
 * language, and which button Enter, Escape and the focus land on for a set of button bits.
 * HospedeiroGravador records every request in order and answers each with one set result.
 * TIdiomas::DefinirIdioma stores the language, so the button test sets Portuguese back at its end;
 * the last test checks where ErrorReportText adds a full stop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cp1252.h"
#include "errorreport.h"
#include "idiomas.h"
#include "mensagem.h"

namespace {

// Answers every box with a set result and remembers what was asked.
class HospedeiroGravador : public TMensagem::Hospedeiro {
  public:
    // One recorded request, holding every argument Dialogo received.
    struct Chamada {
        std::string texto;
        int tipo;
        unsigned botoes;
        int contextoAjuda;
        int resultadoPadrao;
        bool localizar;
    };
    int Dialogo(const std::string& texto, int tipo, unsigned botoes, int contextoAjuda,
                int resultadoPadrao, bool localizar) override
    {
        chamadas.push_back({texto, tipo, botoes, contextoAjuda, resultadoPadrao, localizar});
        return resposta;
    }
    std::vector<Chamada> chamadas;
    // The answer to every box; Sim differs from the kResultadoCancelar given with no host, so the
    // two cases can be told apart.
    int resposta = TMensagem::kResultadoSim;
};

TEST(Mensagem, TheShortFormsReachTheHostWithTheirFixedArguments)
{
    HospedeiroGravador host;
    TMensagem::HospedeiroNoEscopo instalado(host);

    TMensagem::Mostrar("nota", 3);
    TMensagem::Informar("info");
    EXPECT_EQ(TMensagem::Perguntar("pergunta", 3, 11, 6), TMensagem::kResultadoSim);
    EXPECT_EQ(TMensagem::MostrarBotoes("botoes", 0, 3), TMensagem::kResultadoSim);
    EXPECT_EQ(TMensagem::Dialogo("cru", 4, 8, 5, 2, false), TMensagem::kResultadoSim);

    struct Esperado {
        const char* texto;
        int tipo;
        unsigned botoes;
        int contextoAjuda;
        int resultadoPadrao;
        bool localizar;
    };
    // Expected requests in call order. The short forms all send help context 0 and localizar true.
    // Mostrar and Informar add buttons 4, Informar with type 2, and Perguntar keeps its type,
    // buttons and default 6. Only Dialogo passes every argument through.
    const Esperado esperados[] = {
        {"nota", 3, 4, 0, 0, true},   {"info", 2, 4, 0, 0, true}, {"pergunta", 3, 11, 0, 6, true},
        {"botoes", 0, 3, 0, 0, true}, {"cru", 4, 8, 5, 2, false},
    };
    ASSERT_EQ(host.chamadas.size(), std::size(esperados));
    for (size_t i = 0; i < host.chamadas.size(); ++i) {
        const auto& c = host.chamadas[i];
        const auto& e = esperados[i];
        EXPECT_EQ(c.texto, e.texto);
        EXPECT_EQ(c.tipo, e.tipo) << e.texto;
        EXPECT_EQ(c.botoes, e.botoes) << e.texto;
        EXPECT_EQ(c.contextoAjuda, e.contextoAjuda) << e.texto;
        EXPECT_EQ(c.resultadoPadrao, e.resultadoPadrao) << e.texto;
        EXPECT_EQ(c.localizar, e.localizar) << e.texto;
    }
}

TEST(Mensagem, WithoutAHostNothingIsAgreedTo)
{
    ASSERT_EQ(TMensagem::HospedeiroAtual(), nullptr);
    // With no host, questions and button boxes answer kResultadoCancelar, never Sim.
    EXPECT_EQ(TMensagem::Perguntar("Sobrescrever?", 3, 3, 6), TMensagem::kResultadoCancelar);
    EXPECT_EQ(TMensagem::MostrarBotoes("ok", 2, 4), TMensagem::kResultadoCancelar);

    HospedeiroGravador host;
    {
        TMensagem::HospedeiroNoEscopo instalado(host);
        EXPECT_EQ(TMensagem::HospedeiroAtual(), &host);
    }
    EXPECT_EQ(TMensagem::HospedeiroAtual(), nullptr) << "the scope puts the previous host back";
}

TEST(Mensagem, TitlesCarryTheKindInTheLanguageWhenLocalized)
{
    // Each title is the application name in Windows-1252, plus the kind in parentheses when one
    // applies.
    const std::string app = platform::Utf8ToCp1252("Paineis Eletrônicos Orvane");
    struct Case {
        int idioma;
        int tipo;
        bool localizar;
        const char* sufixo;
    };
    // Types 0 to 3 get a suffix in the current language. Any other type, or localizar false,
    // leaves the name bare, as in idioma 2, tipo 3, false.
    const Case cases[] = {
        {0, 0, true, " ( Aviso )"},
        {0, 1, true, " ( Erro )"},
        {0, 2, true, " ( Informação )"},
        {0, 3, true, " ( Confirmação )"},
        {1, 0, true, " ( Advertencia )"},
        {1, 3, true, " ( Confirmación )"},
        {2, 1, true, " ( Error )"},
        {2, 2, true, " ( Information )"},
        {0, 4, true, ""},
        {1, 5, true, ""},
        {2, -1, true, ""},
        {2, 3, false, ""},
    };
    for (const auto& c : cases) {
        TIdiomas::DefinirIdioma(c.idioma);
        EXPECT_EQ(TMensagem::Titulo(c.tipo, c.localizar), app + platform::Utf8ToCp1252(c.sufixo))
            << c.idioma << " " << c.tipo << " " << c.localizar;
    }
}

TEST(Mensagem, ButtonsKeepTheirResultsAndSpeakTheLanguage)
{
    struct Case {
        int bit;
        int resultado;
        const char* legenda[3];
    };
    // Bit n of a button set gives a dialog result and a caption. Bits 2, 8 and 9 have a result but
    // an empty caption, while bits 10 and 11 give result 0.
    const Case cases[] = {
        {0, 6, {"&Sim", "&Sí", "&Yes"}},
        {1, 7, {"&Não", "&No", "&No"}},
        {2, 1, {"", "", ""}},
        {3, 2, {"&Cancelar", "&Cancelar", "&Cancel"}},
        {4, 3, {"&Abortar", "&Abortar", "&Abort"}},
        {5, 4, {"&Repetir", "&Reintentar", "&Retry"}},
        {6, 5, {"&Ignorar", "&Omitir", "&Ignore"}},
        {7, 8, {"&Todos", "&Todos", "&All"}},
        {8, 9, {"", "", ""}},
        {9, 10, {"", "", ""}},
        {10, 0, {"A&juda", "A&yuda", "&Help"}},
        {11, 0, {"", "", ""}},
    };
    for (int idioma = 0; idioma < 3; ++idioma) {
        TIdiomas::DefinirIdioma(idioma);
        for (const auto& c : cases) {
            // The result does not depend on the language; only the caption does.
            EXPECT_EQ(TMensagem::ResultadoDoBotao(c.bit), c.resultado) << c.bit;
            EXPECT_EQ(TMensagem::LegendaLocalizada(c.bit),
                      platform::Utf8ToCp1252(c.legenda[idioma]))
                << idioma << " " << c.bit;
        }
    }
    // The language stays stored after the test, so Portuguese is put back.
    TIdiomas::DefinirIdioma(0);
}

TEST(Mensagem, EnterEscapeAndFocusFollowTheSetAndTheDefault)
{
    struct Case {
        unsigned botoes;
        int resultadoPadrao;
        int enter;
        int escape;
        int focado;
    };
    // Each expected value is a bit number of the set, or -1 for none. For example, 11 = 1 + 2 + 8
    // holds Yes, No and Cancel (bits 0, 1, 3), so Enter is 0, Escape is 3, and default 7, No's
    // result, focuses bit 1.
    const Case cases[] = {
        {11, 6, 0, 3, 0},                     // Yes, No, Cancel with Yes
        {11, 7, 0, 3, 1},   {11, 0, 0, 3, 0}, // 0 leaves the toolkit's choice
        {3, 7, 0, 1, 1},                      // Yes, No with No: Escape presses No too
        {3, 2, 0, 1, 0},   // a default no button returns keeps the toolkit's choice
        {4, 0, 2, 2, 2},   // OK alone
        {5, 6, 2, 2, 0},   // OK wins Enter over Yes, the default still takes the focus
        {1, 0, 0, -1, 0},  // Yes alone: Escape does nothing
        {48, 0, 4, -1, 4}, // Abort, Retry: the first button
        {0, 6, -1, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TMensagem::BotaoEnter(c.botoes), c.enter) << c.botoes;
        EXPECT_EQ(TMensagem::BotaoEscape(c.botoes), c.escape) << c.botoes;
        EXPECT_EQ(TMensagem::BotaoFocado(c.botoes, c.resultadoPadrao), c.focado)
            << c.botoes << " " << c.resultadoPadrao;
    }
}

TEST(ErrorReport, AFullStopIsAddedAfterTextsEndingAboveIt)
{
    struct Case {
        const char* texto;
        const char* mostrado;
    };
    // The last byte's value decides. A stop follows '/', a digit, ':', '?', letters and accented
    // letters, but not '.', '!', ')', '-' or a blank, which all lie at or below '.'. An empty text
    // stays empty.
    const Case cases[] = {
        {"Gravação realizada.", "Gravação realizada."},
        {"Selecione um itinerário", "Selecione um itinerário."},
        {"Nenhum destino até", "Nenhum destino até."}, // an accented last byte sorts high
        {"Versão:", "Versão:."},
        {"Continuar?", "Continuar?."},
        {"Painel 16", "Painel 16."},
        {"caminho/", "caminho/."},
        {"Erro!", "Erro!"},
        {"(Posição:1)", "(Posição:1)"},
        {"termina com branco ", "termina com branco "},
        {"hífen-", "hífen-"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorReportText(platform::Utf8ToCp1252(c.texto)),
                  platform::Utf8ToCp1252(c.mostrado))
            << c.texto;
    }
    const ErrorReport erro(platform::Utf8ToCp1252("Selecione um itinerário"));
    EXPECT_EQ(erro.what(), platform::Utf8ToCp1252("Selecione um itinerário"))
        << "the rule applies where the report is shown, not to the text carried";
}

} // namespace
