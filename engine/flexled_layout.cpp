// The character records: finding them, drawing them, deleting, alignment,
// spacing and the departure-time field.
#include "flexled.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace {

bool NaFaixa(const TCfgChar& registro, int primeira, int ultima)
{
    return registro.Linha <= ultima && registro.LinhaFinal() >= primeira;
}

bool Contem(const TCfgChar& registro, int coluna, int linha)
{
    return registro.Linha <= linha && linha <= registro.LinhaFinal() && registro.Coluna <= coluna
           && coluna < registro.ColunaFinal();
}

int MenorDeDois(int a, int b)
{
    return std::min(a, b);
}

int MaiorDeDois(int a, int b)
{
    return std::max(a, b);
}

// The smallest or largest of one measure over the departure-time
// characters; 0 when there are none.
template <typename Medida, typename Escolha>
int ExtremoDoHorario(const TTextoDigitado& texto, Medida medida, Escolha escolha)
{
    std::optional<int> valor;
    for (const auto& registro : texto) {
        if (registro.Horario) {
            valor = valor ? escolha(*valor, medida(registro)) : medida(registro);
        }
    }
    return valor.value_or(0);
}

} // namespace

int TFlexLed::AlturaAtual() const
{
    int h = 0;
    AlturaFonte(mFonte, h);
    return h;
}

const TCfgChar* TFlexLed::UltimoDaFaixa(int linha, int altura) const
{
    const TCfgChar* ultimo = nullptr;
    for (const auto& registro : mTexto) {
        if (NaFaixa(registro, linha, linha + altura - 1)
            && (ultimo == nullptr || registro.ColunaFinal() > ultimo->ColunaFinal())) {
            ultimo = &registro;
        }
    }
    return ultimo;
}

const TCfgChar* TFlexLed::PrimeiroDaFaixa(int linha, int altura) const
{
    const TCfgChar* primeiro = nullptr;
    for (const auto& registro : mTexto) {
        if (NaFaixa(registro, linha, linha + altura - 1)
            && (primeiro == nullptr || registro.Coluna < primeiro->Coluna)) {
            primeiro = &registro;
        }
    }
    return primeiro;
}

int TFlexLed::IndiceQueContem(int coluna, int linha) const
{
    for (std::size_t k = 0; k < mTexto.size(); ++k) {
        if (Contem(mTexto[k], coluna, linha)) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

int TFlexLed::AlvoNaFaixa(int primeira, int ultima, int coluna) const
{
    int alvo = -1;
    for (std::size_t k = 0; k < mTexto.size(); ++k) {
        const TCfgChar& registro = mTexto[k];
        if (NaFaixa(registro, primeira, ultima) && registro.Coluna <= coluna
            && coluna < registro.ColunaFinal()) {
            alvo = static_cast<int>(k);
        }
    }
    return alvo;
}

int TFlexLed::RegistroEm(int linha, int coluna) const
{
    for (std::size_t k = 0; k < mTexto.size(); ++k) {
        if (mTexto[k].Linha == linha && mTexto[k].Coluna == coluna) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

void TFlexLed::RecalcularOrdemNoCursor()
{
    const int i = IndiceQueContem(mColunaCursor, mLinhaCursor);
    mOrdemNoCursor = i < 0 ? 0 : mTexto[static_cast<std::size_t>(i)].Ordem;
}

void TFlexLed::ApagarCelulas(const TCfgChar& registro)
{
    for (int coluna = registro.Coluna; coluna < registro.ColunaFinal(); ++coluna) {
        for (int linha = registro.Linha; linha <= registro.LinhaFinal(); ++linha) {
            Led(linha, coluna, true)->SetAcesa(false);
        }
    }
}

std::pair<int, int> TFlexLed::DesenharGlifo(const std::string& glifo, int altura, int linha,
                                            int coluna)
{
    if (altura <= 0) {
        return {0, coluna};
    }
    int colunas = 0;
    int j = 0;
    for (char c : glifo) {
        Led(linha + j, coluna, true)->SetAcesa(c == '1');
        if (++j == altura) {
            j = 0;
            ++colunas;
            // A column ending in '2' is drawn over by the next one.
            if (c != '2') {
                ++coluna;
            }
        }
    }
    return {colunas, coluna};
}

void TFlexLed::RenderizarTodos()
{
    RenderizarSe([](const TCfgChar&) { return true; });
}

void TFlexLed::RenderizarArea(const CelulasAlteradas& area)
{
    if (area.linha2 < area.linha1) {
        return;
    }
    RenderizarSe([&area](const TCfgChar& registro) { return area.Cruza(registro); });
}

void TFlexLed::RenderizarSe(const std::function<bool(const TCfgChar&)>& desenhar)
{
    // The font file cannot change during one pass: read each glyph once.
    auto chaveDe = [](const TCfgChar& registro) {
        return static_cast<int>(registro.Fonte) * 256
               + static_cast<unsigned char>(registro.Caractere);
    };
    std::vector<const TCfgChar*> registros;
    std::unordered_map<int, std::string> glifos;
    for (const auto& registro : mTexto) {
        if (desenhar(registro)) {
            registros.push_back(&registro);
            glifos.emplace(chaveDe(registro), std::string());
        }
    }
    if (registros.empty()) {
        return;
    }
    LerGlifos(glifos);
    for (const TCfgChar* p : registros) {
        const TCfgChar& registro = *p;
        const auto it = glifos.find(chaveDe(registro));
        if (it->second.empty()) {
            continue; // its glyph has gone from the font file: cells stay
        }
        int h = 0;
        AlturaFonte(registro.Fonte, h);
        DesenharGlifo(it->second, h, registro.Linha, registro.Coluna);
    }
}

void TFlexLed::Excluir(int indice)
{
    const TCfgChar alvo = mTexto[static_cast<std::size_t>(indice)];
    const int b = alvo.Linha;
    const int c = alvo.LinhaFinal();
    CelulasAlteradas area;
    area.Incluir(alvo);
    ApagarCelulas(alvo);
    for (std::size_t k = static_cast<std::size_t>(indice) + 1; k < mTexto.size(); ++k) {
        TCfgChar& registro = mTexto[k];
        registro.Ordem -= 1;
        // A record reaching above and below the deleted one keeps its place,
        // and so does one starting left of its end: typing did not push it,
        // and moving it would take it left of column 1.
        const bool comecaDentro = registro.Linha >= b && registro.Linha <= c;
        const bool terminaDentro = registro.LinhaFinal() >= b && registro.LinhaFinal() <= c;
        if ((comecaDentro || terminaDentro) && registro.Coluna >= alvo.ColunaFinal()) {
            area.Incluir(registro);
            ApagarCelulas(registro);
            registro.Coluna -= alvo.Largura;
            area.Incluir(registro);
        }
    }
    mTexto.erase(mTexto.begin() + indice);
    // Only the cells the deleted and the moved records left or took; the
    // characters before them stay drawn as they are.
    RenderizarArea(area);
}

void TFlexLed::Alinhar()
{
    if (mRolagem != tsNenhum) {
        return;
    }
    DesenharCursor(false, false);
    const int d = mDivisao;
    const int r = mLinhaCursor;
    const bool direita = d > 0 && mColunaCursor > d;
    auto daLinha = [&](const TCfgChar& registro) {
        if (registro.Linha > r || registro.LinhaFinal() < r) {
            return false;
        }
        if (d <= 0) {
            return true;
        }
        return direita ? registro.Coluna >= d : registro.Coluna <= d;
    };
    int largura = 0;
    for (const auto& registro : mTexto) {
        if (daLinha(registro)) {
            largura += registro.Largura;
        }
    }
    int inicio = 1;
    switch (mAlinhamento) {
    case taCenter:
        if (d <= 0) {
            inicio = (mNroColunas - largura) / 2 + 1;
        } else if (direita) {
            inicio = d + (mNroColunas - d - largura) / 2 + 1;
        } else {
            inicio = (d - largura) / 2 + 1;
        }
        break;
    case taRightJustify:
        // The left part's line ends at the division, as the right part's
        // ends at the panel's edge.
        inicio = d > 0 && !direita ? d - largura : mNroColunas - largura;
        break;
    case taLeftJustify:
        inicio = direita ? d : 1;
        break;
    }
    // A line wider than the panel starts at column 1: the content stream
    // has no room for a column below 1.
    inicio = std::max(inicio, 1);
    if (!LinhaCabeEm(inicio, daLinha)) {
        Bipe();
        DesenharCursor(mFaseCursor, false);
        return;
    }
    for (auto& registro : mTexto) {
        if (daLinha(registro)) {
            ApagarCelulas(registro);
            registro.Coluna = inicio;
            inicio = registro.ColunaFinal();
        }
    }
    mColunaCursor = inicio;
    RenderizarTodos();
    DesenharCursor(mFaseCursor, false);
}

// Whether the records of the line, laid one after another from `inicio`,
// stay on the panel and clear of every character that keeps its place. A
// line wider than the whole panel may still start at column 1.
bool TFlexLed::LinhaCabeEm(int inicio, const std::function<bool(const TCfgChar&)>& daLinha) const
{
    int coluna = inicio;
    for (const auto& movido : mTexto) {
        if (!daLinha(movido)) {
            continue;
        }
        const int fim = coluna + movido.Largura;
        if (inicio > 1 && fim - 1 > mNroColunas) {
            return false;
        }
        for (const auto& fixo : mTexto) {
            if (!daLinha(fixo) && NaFaixa(fixo, movido.Linha, movido.LinhaFinal())
                && fixo.Coluna < fim && coluna < fixo.ColunaFinal()) {
                return false;
            }
        }
        coluna = fim;
    }
    return true;
}

void TFlexLed::AumentarDistancia(int colunaInicial, int colunaFinal)
{
    int deslocamento = 1;
    bool algum = false;
    for (std::size_t k = 0; k < mTexto.size(); ++k) {
        TCfgChar& registro = mTexto[k];
        if (registro.Coluna < colunaInicial || registro.ColunaFinal() > colunaFinal) {
            continue;
        }
        algum = true;
        // Stop short of the panel's right edge.
        if (UltimaColunaAcesa() >= mNroColunas - 3) {
            continue;
        }
        ApagarCelulas(registro);
        if (k > 0) {
            registro.Coluna += deslocamento;
            ++deslocamento;
        }
        if (k + 1 < mTexto.size()) {
            registro.Largura += 1;
        }
    }
    // Cleared records are drawn again even when the range left out the last
    // one, so no character vanishes from the panel.
    if (algum) {
        RenderizarTodos();
        Alinhar();
        IrParaFim();
    }
}

void TFlexLed::DiminuirDistancia(int colunaInicial, int colunaFinal)
{
    // Each character wider than its glyph gives up one column, and moves
    // left by the columns given up before it in the text: the exact reverse
    // of a widening. It never moves onto a character to its left on the
    // same rows, so lines typed in between cannot make characters overlap.
    const TTextoDigitado antes = mTexto;
    int deslocamento = 0;
    bool algum = false;
    for (std::size_t k = 0; k < mTexto.size(); ++k) {
        TCfgChar& registro = mTexto[k];
        if (registro.Coluna < colunaInicial || registro.ColunaFinal() > colunaFinal) {
            continue;
        }
        algum = true;
        ApagarCelulas(registro);
        // Characters given up on other lines count too, but never push one
        // off the panel's first column.
        int limite = std::max(1, registro.Coluna - deslocamento);
        for (std::size_t o = 0; o < mTexto.size(); ++o) {
            const TCfgChar& outro = mTexto[o];
            if (o == k || !NaFaixa(outro, registro.Linha, registro.LinhaFinal())
                || antes[o].ColunaFinal() > antes[k].Coluna) {
                continue;
            }
            limite = std::max(limite, outro.ColunaFinal());
        }
        registro.Coluna = std::min(limite, antes[k].Coluna);
        std::string glifo;
        if (LerGlifo(registro.Fonte, static_cast<unsigned char>(registro.Caractere), glifo)
            && registro.Largura > ColunasGlifo(glifo, registro.Altura)) {
            registro.Largura -= 1;
            ++deslocamento;
        }
    }
    if (algum) {
        RenderizarTodos();
        Alinhar();
        IrParaFim();
    }
}

TTipoFonte TFlexLed::FonteHorario() const
{
    const TCfgChar* primeiro = nullptr;
    for (const auto& registro : mTexto) {
        if (registro.Horario && (primeiro == nullptr || registro.Coluna < primeiro->Coluna)) {
            primeiro = &registro;
        }
    }
    return primeiro ? primeiro->Fonte : tfNenhum;
}

int TFlexLed::HorarioColunaInicial() const
{
    return ExtremoDoHorario(
        mTexto, [](const TCfgChar& r) { return r.Coluna; }, MenorDeDois);
}

int TFlexLed::HorarioColunaFinal() const
{
    return ExtremoDoHorario(
        mTexto, [](const TCfgChar& r) { return r.ColunaFinal(); }, MaiorDeDois);
}

int TFlexLed::HorarioLinhaInicial() const
{
    return ExtremoDoHorario(
        mTexto, [](const TCfgChar& r) { return r.Linha; }, MenorDeDois);
}

int TFlexLed::HorarioLinhaFinal() const
{
    return ExtremoDoHorario(
        mTexto, [](const TCfgChar& r) { return r.LinhaFinal(); }, MaiorDeDois);
}
