#pragma once

// The designer's main window as a user meets it after the start-up wizard,
// with message boxes and file dialogs answered from a script, and helpers
// that read back what the destination table holds.
#include <QString>
#include <QTest>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "dtm_destino.h"
#include "flexled.h"
#include "ledmatrixwidget.h"
#include "mensagem.h"
#include "qtext.h"
#include "testsupport.h"
#include "textos.h"
#include "tfme_destinos.h"
#include "tfme_painel.h"
#include "tfrm_principal.h"

class QPushButton;
class TFrm_Verificacao;

// Answers the message boxes from a script and remembers their texts; an
// unscripted question is answered Yes, anything else OK.
class Respostas final : public TMensagem::Hospedeiro {
  public:
    int Dialogo(const std::string& texto, int, unsigned botoes, int, int, bool) override
    {
        textos.push_back(texto);
        if (observar) {
            observar(texto);
        }
        if (!fila.empty()) {
            const int resposta = fila.front();
            fila.pop_front();
            return resposta;
        }
        return (botoes & TMensagem::kSim) ? TMensagem::kResultadoSim : TMensagem::kResultadoOk;
    }
    bool Mostrou(const char* chave) const
    {
        for (const std::string& texto : textos) {
            if (texto == Texto(chave)) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> textos;
    std::deque<int> fila;
    std::function<void(const std::string&)> observar;
};

struct Posicao {
    PanelPosition posicao;
    int linhas;
    int colunas;
};

// The main window after the start-up wizard chose the panels; file dialogs
// answer from `caminhos` (an empty one is a cancelled dialog).
class Designer {
  public:
    // idioma: the language picked by a flag in the wizard's first step.
    explicit Designer(const std::vector<Posicao>& paineis, int idioma = 0);

    TFme_Painel& Editor() { return *janela.Editor(); }
    TFme_Destinos& Lista() { return *janela.Fme_Destinos(); }
    TDtm_Destino& Dados() { return Lista().Dados(); }
    TFlexLed& Matriz(int painel) { return Editor().Matriz(painel)->Matriz(); }

    // A click at the panel's right end, then the keys.
    void Digitar(int painel, const QString& texto);
    void Clicar(QPushButton* botao);
    void SalvarDestino() { Clicar(Lista().Btn_SalvarDestino()); }
    // Selects a row of the grid and opens it as a double click does.
    void CarregarNumero(int linha);

    // The check's window is shown, not run modally: `verificar` plays on it
    // (by default "Gravar assim mesmo" when offered, else "Voltar"), and
    // its title is kept in `verificacoes`.
    std::function<void(TFrm_Verificacao&)> verificar;
    std::vector<QString> verificacoes;

    testsupport::ScopedProgramDirectory pasta;
    Respostas respostas;
    TMensagem::HospedeiroNoEscopo escopo;
    TFrm_Principal janela;
    std::deque<std::string> caminhos;
    bool encerrado = false;
};

// Every stored row of the table, of both kinds, by (extra, panel, number).
using Chave = std::tuple<bool, int, int>;
std::map<Chave, store::MemTable::Values> Linhas(const TDtm_Destino& dados);
store::Value Campo(const TDtm_Destino& dados, const store::MemTable::Values& linha,
                   const char* campo);
// An integer field; -1 when it is empty.
std::int32_t Inteiro(const TDtm_Destino& dados, const store::MemTable::Values& linha,
                     const char* campo);
bool Nulo(const TDtm_Destino& dados, const store::MemTable::Values& linha, const char* campo);

// Plays a script on a panel as the user would: plain characters and {Right},
// {Home} go to the matrix, {F5} to {F8} to the window.
void Teclar(Designer& d, int painel, const QString& roteiro);

// The characters of one line never share a column and never leave the panel.
void ConferirLinha(const TFlexLed& m);
