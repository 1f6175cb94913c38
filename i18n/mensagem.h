#pragma once

#include <string>

// The message boxes the system puts before the user. The core asks through
// these static operations; whoever shows the boxes (the designer's Qt layer,
// a test's fake, the command line) installs a host that answers them.
//
// With no host installed nothing is shown and every call answers 2, as a box
// closed by its close control would: a question nobody saw is never taken as
// a "yes" (the controller-file writer does not overwrite a file unasked).
//
// Texts here are Windows-1252 bytes; the message text is already localized by
// the caller, and the title suffixes and button captions come from the
// language texts.
class TMensagem {
  public:
    // Kinds of message.
    static constexpr int kAviso = 0;
    static constexpr int kErro = 1;
    static constexpr int kInformacao = 2;
    static constexpr int kConfirmacao = 3;
    static constexpr int kPersonalizada = 4;

    // Button set bits, in the order the buttons stand in the box.
    static constexpr unsigned kSim = 1u << 0;
    static constexpr unsigned kNao = 1u << 1;
    static constexpr unsigned kOk = 1u << 2;
    static constexpr unsigned kCancelar = 1u << 3;
    static constexpr unsigned kAbortar = 1u << 4;
    static constexpr unsigned kRepetir = 1u << 5;
    static constexpr unsigned kIgnorar = 1u << 6;
    static constexpr unsigned kTodos = 1u << 7;
    static constexpr unsigned kNaoParaTodos = 1u << 8;
    static constexpr unsigned kSimParaTodos = 1u << 9;
    static constexpr unsigned kAjuda = 1u << 10;
    static constexpr int kQuantidadeBotoes = 11;

    // Result codes.
    static constexpr int kResultadoNenhum = 0;
    static constexpr int kResultadoOk = 1;
    static constexpr int kResultadoCancelar = 2;
    static constexpr int kResultadoAbortar = 3;
    static constexpr int kResultadoRepetir = 4;
    static constexpr int kResultadoIgnorar = 5;
    static constexpr int kResultadoSim = 6;
    static constexpr int kResultadoNao = 7;
    static constexpr int kResultadoTodos = 8;
    static constexpr int kResultadoNaoParaTodos = 9;
    static constexpr int kResultadoSimParaTodos = 10;

    class Hospedeiro {
      public:
        virtual ~Hospedeiro() = default;
        virtual int Dialogo(const std::string& texto, int tipo, unsigned botoes, int contextoAjuda,
                            int resultadoPadrao, bool localizar) = 0;
    };
    // Installs the host (not owned); nullptr removes it.
    static void DefinirHospedeiro(Hospedeiro* hospedeiro);
    static Hospedeiro* HospedeiroAtual() noexcept;

    // Installs a host for its lifetime and puts the previous one back.
    class HospedeiroNoEscopo final {
      public:
        explicit HospedeiroNoEscopo(Hospedeiro& hospedeiro);
        ~HospedeiroNoEscopo();
        HospedeiroNoEscopo(const HospedeiroNoEscopo&) = delete;
        HospedeiroNoEscopo& operator=(const HospedeiroNoEscopo&) = delete;

      private:
        Hospedeiro* mAnterior;
    };

    static int Dialogo(const std::string& texto, int tipo, unsigned botoes, int contextoAjuda,
                       int resultadoPadrao, bool localizar);
    static void Mostrar(const std::string& texto, int tipo);
    static void Informar(const std::string& texto);
    static int Perguntar(const std::string& texto, int tipo, unsigned botoes, int resultadoPadrao);
    static int MostrarBotoes(const std::string& texto, int tipo, unsigned botoes);

    // What every host shows the same way.

    // "Paineis Eletrônicos Orvane", the title of every box.
    static std::string TituloAplicacao();
    // " ( Aviso )" and the like for kinds 0 to 3, in the current language;
    // empty for any other kind.
    static std::string SufixoTitulo(int tipo);
    // The box title: the application title, followed by the kind's suffix
    // when localized.
    static std::string Titulo(int tipo, bool localizar);
    // The caption of button `bit` in the current language ("&Sim"); empty where the
    // toolkit's caption stays (OK, No to all, Yes to all).
    static std::string LegendaLocalizada(int bit);
    // The result code of button `bit`; 0 for Help, which closes nothing.
    static int ResultadoDoBotao(int bit);
    // The button Enter presses before any default result applies: OK, else
    // Yes, else the first of the set; -1 for an empty set.
    static int BotaoEnter(unsigned botoes);
    // The button Escape presses: Cancel, else No, else OK; -1 when the set
    // has none of them (Escape then does nothing).
    static int BotaoEscape(unsigned botoes);
    // The button that gets the focus: the one whose result code is the
    // default result, else the one Enter presses.
    static int BotaoFocado(unsigned botoes, int resultadoPadrao);
};
