#pragma once

#include <string>

// The message boxes the system puts before the user. The core asks through
// these static operations; whoever shows the boxes (the designer's Qt layer,
// a test's fake, the command line) installs a host that answers them.
class TMensagem {
public:
    // Kinds of message.
    static constexpr int kAviso = 0;
    static constexpr int kErro = 1;
    static constexpr int kInformacao = 2;
    static constexpr int kConfirmacao = 3;
    static constexpr int kPersonalizada = 4;

    // Button set bits.
    static constexpr unsigned kSim = 1u << 0;
    static constexpr unsigned kNao = 1u << 1;
    static constexpr unsigned kOk = 1u << 2;
    static constexpr unsigned kCancelar = 1u << 3;

    // Result codes.
    static constexpr int kResultadoOk = 1;
    static constexpr int kResultadoCancelar = 2;
    static constexpr int kResultadoSim = 6;
    static constexpr int kResultadoNao = 7;

    class Hospedeiro {
    public:
        virtual ~Hospedeiro() = default;
        virtual int Dialogo(const std::string& texto, int tipo, unsigned botoes, int contextoAjuda,
                            int resultadoPadrao, bool localizar) = 0;
    };
    // Installs the host (not owned); nullptr removes it.
    static void DefinirHospedeiro(Hospedeiro* hospedeiro);

    static int Dialogo(const std::string& texto, int tipo, unsigned botoes, int contextoAjuda,
                       int resultadoPadrao, bool localizar);
    static void Mostrar(const std::string& texto, int tipo);
    static void Informar(const std::string& texto);
    static int Perguntar(const std::string& texto, int tipo, unsigned botoes, int resultadoPadrao);
    static int MostrarBotoes(const std::string& texto, int tipo, unsigned botoes);
};
