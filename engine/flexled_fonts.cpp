#include "flexled.h"
#include "fontfilesnapshot.h"
#include "pendingglyphs.h"

#include <array>
#include <ctime>
#include <memory>
#include <sys/stat.h>
#include <unordered_map>
#include <unordered_set>

#include "glyphart.h"
#include "inifile.h"
#include "programdir.h"

namespace {

struct FonteCatalogo {
    const char* nome;
    int altura;
    int largura;
};

constexpr std::array<FonteCatalogo, kUltimaFonte + 1> kCatalogo = {{
    {"", 0, 0},
    {"Lumivaria 5x5", 5, 5},
    {"Lumivaria 6x5", 6, 5},
    {"Lumivaria 6x6", 6, 6},
    {"Lumivaria 8x4", 8, 4},
    {"Lumivaria 8x5", 8, 5},
    {"Lumivaria 8x6", 8, 6},
    {"Lumivaria 8x7", 8, 7},
    {"Lumivaria 11x6", 11, 6},
    {"Lumivaria 11x8", 11, 8},
    {"Lumivaria 13x7", 13, 7},
    {"Lumivaria 13x8", 13, 8},
    {"Lumivaria 13x9", 13, 9},
    {"Lumivaria 16x7", 16, 7},
    {"", 0, 0},
    {"", 0, 0},
}};

const FonteCatalogo& Catalogo(TTipoFonte fonte)
{
    const auto index = static_cast<size_t>(fonte);
    return index < kCatalogo.size() ? kCatalogo[index] : kCatalogo[0];
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// What a file looked like when it was last read: size, identity and time.
// File times tick in steps of a few milliseconds, so an edit made in the
// same step as the read would keep size and time: until the file is older
// than that step, it never counts as unchanged.
class FileStamp {
  public:
    // True when `path` is the same file as when it was taken, unchanged.
    bool Matches(const std::string& path, const struct stat& st) const
    {
        return mTaken && !mRacy && path == mPath && st.st_size == mStat.st_size
               && st.st_ino == mStat.st_ino && st.st_dev == mStat.st_dev
               && st.st_mtim.tv_sec == mStat.st_mtim.tv_sec
               && st.st_mtim.tv_nsec == mStat.st_mtim.tv_nsec;
    }
    void Take(const std::string& path, const struct stat& st)
    {
        mPath = path;
        mStat = st;
        mTaken = true;
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const double age = static_cast<double>(now.tv_sec - st.st_mtim.tv_sec)
                           + static_cast<double>(now.tv_nsec - st.st_mtim.tv_nsec) / 1e9;
        mRacy = age < 0.05;
    }
    void Forget() { mTaken = false; }

  private:
    bool mTaken = false;
    bool mRacy = false;
    std::string mPath;
    struct stat mStat {};
};

// The font file parsed once and served until its size, time or identity
// changes, so that a hand edit is seen at the next character typed without
// reading the whole file at every key press.
class FontFileCache {
  public:
    bool Lookup(const std::string& path, const std::string& section, const std::string& key,
                std::string& value)
    {
        return Refresh(path) && Find(section, key, value);
    }

    // Brings the copy up to the file; false when there is no file. While a
    // snapshot is held, the file is looked at once and then trusted.
    bool Refresh(const std::string& path)
    {
        if (mHeld > 0 && mSeenWhileHeld && path == mSeenPath) {
            return mPresentWhileHeld;
        }
        struct stat st {};
        const bool present = stat(path.c_str(), &st) == 0;
        if (!present) {
            mStamp.Forget();
        } else if (!mStamp.Matches(path, st)) {
            Load(path, st);
        }
        if (mHeld > 0) {
            mSeenWhileHeld = true;
            mSeenPath = path;
            mPresentWhileHeld = present;
        }
        return present;
    }

    void Hold() noexcept { ++mHeld; }
    void Release() noexcept
    {
        if (--mHeld == 0) {
            mSeenWhileHeld = false;
            mCompleteWhileHeld = false;
            mGlyphs.clear();
        }
    }
    // The file was written by this process: the next look-up reads it.
    void FileWritten() noexcept
    {
        mSeenWhileHeld = false;
        mCompleteWhileHeld = false;
        mGlyphs.clear();
    }

    // While a snapshot holds the file, each glyph asked for is kept as its
    // look-up ended, by font and character: typing a list asks for the same
    // few again and again.
    struct GlyphLookUp {
        bool found;
        std::string glifo;
    };
    const GlyphLookUp* HeldGlyph(const std::string& path, int key) const
    {
        if (mHeld == 0 || !mSeenWhileHeld || path != mSeenPath) {
            return nullptr;
        }
        const auto it = mGlyphs.find(key);
        return it == mGlyphs.end() ? nullptr : &it->second;
    }
    void KeepGlyph(const std::string& path, int key, bool found, const std::string& glifo)
    {
        if (mHeld > 0 && mSeenWhileHeld && path == mSeenPath) {
            mGlyphs[key] = {found, glifo};
        }
    }
    // The file holds every default glyph; while a snapshot is held, that is
    // trusted without looking again.
    void FoundComplete(const std::string& path)
    {
        mCompleteWhileHeld = mHeld > 0;
        mCompletePath = path;
    }
    bool CompleteWhileHeld(const std::string& path) const
    {
        return mHeld > 0 && mCompleteWhileHeld && path == mCompletePath;
    }

    // A value of the copy as it stands.
    bool Find(const std::string& section, const std::string& key, std::string& value) const
    {
        const auto s = mValues.find(Lower(section));
        if (s == mValues.end()) {
            return false;
        }
        const auto k = s->second.find(Lower(key));
        if (k == s->second.end()) {
            return false;
        }
        value = k->second;
        return true;
    }

  private:
    void Load(const std::string& path, const struct stat& st)
    {
        mValues.clear();
        mGlyphs.clear();
        for (auto& entry : platform::IniFile(path).Entries()) {
            // As in the file layer, only the first section of a name counts
            // and the first line of a key wins (emplace keeps the first).
            if (!entry.firstSection) {
                continue;
            }
            auto& keys = mValues[Lower(entry.section)];
            keys.emplace(Lower(entry.key), std::move(entry.value));
        }
        mStamp.Take(path, st);
    }

    FileStamp mStamp;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> mValues;
    int mHeld = 0;
    bool mSeenWhileHeld = false;
    bool mCompleteWhileHeld = false;
    std::string mCompletePath;
    bool mPresentWhileHeld = false;
    std::string mSeenPath;
    std::unordered_map<int, GlyphLookUp> mGlyphs;
};

FontFileCache& Cache()
{
    static FontFileCache cache;
    return cache;
}

bool IsBlank(std::string_view text)
{
    for (char c : text) {
        if (c != ' ' && c != '\t') {
            return false;
        }
    }
    return true;
}

} // namespace

std::string TFlexLed::CaminhoFontes()
{
    return platform::ProgramDirectory() + "FONTES17.INI";
}

bool TFlexLed::AlturaFonte(TTipoFonte fonte, int& altura)
{
    altura = Catalogo(fonte).altura;
    return altura != 0;
}

bool TFlexLed::LarguraFonte(TTipoFonte fonte, int& largura)
{
    largura = Catalogo(fonte).largura;
    return largura != 0;
}

bool TFlexLed::NomeFonte(TTipoFonte fonte, std::string& nome)
{
    nome = Catalogo(fonte).nome;
    return !IsBlank(nome);
}

std::string TFlexLed::CodigoFonte(TTipoFonte fonte)
{
    const int index = static_cast<int>(fonte);
    return index >= 1 && index <= kUltimaFonteUsavel ? std::to_string(index) : std::string();
}

TTipoFonte TFlexLed::FonteDoCodigo(std::string_view codigo)
{
    // One or two digits without a leading zero: every character record of a
    // text is read through here.
    if (codigo.empty() || codigo.size() > 2 || codigo[0] == '0') {
        return tfNenhum;
    }
    int valor = 0;
    for (char c : codigo) {
        if (c < '0' || c > '9') {
            return tfNenhum;
        }
        valor = valor * 10 + (c - '0');
    }
    return valor <= kUltimaFonteUsavel ? static_cast<TTipoFonte>(valor) : tfNenhum;
}

int TFlexLed::CodigoFonteNumerico(TTipoFonte fonte)
{
    const std::string codigo = CodigoFonte(fonte);
    return codigo.empty() ? 0 : std::stoi(codigo);
}

bool TFlexLed::LerGlifo(TTipoFonte fonte, unsigned char caractere, std::string& glifo)
{
    if (const std::string* pendente = PendingGlyphs::Find(fonte, caractere)) {
        glifo = *pendente;
        return !IsBlank(glifo);
    }
    const std::string caminho = CaminhoFontes();
    const int chave = static_cast<int>(fonte) * 256 + caractere;
    if (const auto* guardado = Cache().HeldGlyph(caminho, chave)) {
        glifo = guardado->glifo;
        return guardado->found;
    }
    glifo.clear();
    std::string secao;
    bool achado =
        NomeFonte(fonte, secao) && Cache().Lookup(caminho, secao, std::to_string(caractere), glifo);
    if (!achado) {
        glifo.clear();
    }
    achado = achado && !IsBlank(glifo);
    Cache().KeepGlyph(caminho, chave, achado, glifo);
    return achado;
}

void TFlexLed::LerGlifos(std::unordered_map<int, std::string>& glifos)
{
    // One look at the file for the whole set: a redraw asks for every
    // glyph of the text at once.
    const bool existe = Cache().Refresh(CaminhoFontes());
    for (auto& [chave, glifo] : glifos) {
        glifo.clear();
        if (const std::string* pendente = PendingGlyphs::Find(
                static_cast<TTipoFonte>(chave / 256), static_cast<unsigned char>(chave % 256))) {
            if (!IsBlank(*pendente)) {
                glifo = *pendente;
            }
            continue;
        }
        std::string secao;
        if (!existe || !NomeFonte(static_cast<TTipoFonte>(chave / 256), secao)
            || !Cache().Find(secao, std::to_string(chave % 256), glifo) || IsBlank(glifo)) {
            glifo.clear();
        }
    }
}

int TFlexLed::ColunasGlifo(std::string_view glifo, int altura)
{
    if (altura <= 0) {
        return 0;
    }
    return static_cast<int>(glifo.size() / static_cast<size_t>(altura));
}

bool TFlexLed::CentralizarGlifo(TTipoFonte fonte, std::string_view glifo, bool completar,
                                std::string& resultado, int& colunas)
{
    int largura = 0;
    int altura = 0;
    resultado.clear();
    colunas = 0;
    if (!LarguraFonte(fonte, largura)) {
        return false;
    }
    AlturaFonte(fonte, altura);
    colunas = ColunasGlifo(glifo, altura);
    if (!completar || colunas >= largura) {
        resultado = std::string(glifo);
        return true;
    }
    const int falta = largura - colunas;
    const std::string branco(static_cast<size_t>(altura), '0');
    for (int i = 0; i < (falta + 1) / 2; ++i) {
        resultado += branco;
    }
    resultado += glifo;
    for (int i = 0; i < falta / 2; ++i) {
        resultado += branco;
    }
    colunas = largura;
    return true;
}

void TFlexLed::GravarFontesPadrao()
{
    // A matrix is made for every panel shown or typed, and the file is
    // complete after the first time: while it stays the file this process
    // last completed, there is nothing to read or write.
    const std::string caminho = CaminhoFontes();
    if (Cache().CompleteWhileHeld(caminho)) {
        return;
    }
    static FileStamp completo;
    struct stat st {};
    if (stat(caminho.c_str(), &st) == 0 && completo.Matches(caminho, st)) {
        Cache().FoundComplete(caminho);
        return;
    }
    platform::IniFile arquivo(caminho);
    std::unordered_map<std::string, std::unordered_set<std::string>> existentes;
    for (const auto& entry : arquivo.Entries()) {
        if (entry.firstSection) {
            existentes[Lower(entry.section)].insert(Lower(entry.key));
        }
    }
    // The two unused 16-row fonts have no section, so nothing of theirs is
    // written; the file holds the thirteen fonts the user can pick.
    for (int f = 1; f <= kUltimaFonte; ++f) {
        const auto fonte = static_cast<TTipoFonte>(f);
        std::string secao;
        if (!NomeFonte(fonte, secao)) {
            continue;
        }
        auto& chaves = existentes[Lower(secao)];
        for (const auto& padrao : DefaultGlyphs(fonte)) {
            const std::string chave = std::to_string(padrao.code);
            if (chaves.insert(chave).second) {
                arquivo.WriteString(secao, chave, padrao.glyph);
            }
        }
    }
    arquivo.UpdateFile();
    Cache().FileWritten();
    if (stat(caminho.c_str(), &st) == 0) {
        completo.Take(caminho, st);
        Cache().FoundComplete(caminho);
    } else {
        completo.Forget();
    }
}

FontFileSnapshot::FontFileSnapshot() noexcept
{
    Cache().Hold();
}

FontFileSnapshot::~FontFileSnapshot()
{
    Cache().Release();
}

void FontFileWritten() noexcept
{
    Cache().FileWritten();
}

namespace {
const PendingGlyphs* gPendingGlyphs = nullptr;
} // namespace

PendingGlyphs::PendingGlyphs(const std::unordered_map<int, std::string>& glyphs) noexcept
    : mGlyphs(glyphs), mOuter(gPendingGlyphs)
{
    gPendingGlyphs = this;
}

PendingGlyphs::~PendingGlyphs()
{
    gPendingGlyphs = mOuter;
}

const std::string* PendingGlyphs::Find(TTipoFonte font, unsigned char character) noexcept
{
    if (!gPendingGlyphs) {
        return nullptr;
    }
    const auto it = gPendingGlyphs->mGlyphs.find(static_cast<int>(font) * 256 + character);
    return it == gPendingGlyphs->mGlyphs.end() ? nullptr : &it->second;
}
