#include "glyphimport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H
#include FT_BITMAP_H
#include FT_MODULE_H
#include FT_TRUETYPE_TABLES_H

#include "cp1252.h"
#include "flexled.h"
#include "plainform.h"
#include "readfile.h"

namespace {

// FreeType's heap, counted: a file declaring glyphs or tables of absurd
// sizes makes an allocation fail instead of taking the machine's memory.
class CappedMemory final {
  public:
    CappedMemory()
    {
        mRecord.user = this;
        mRecord.alloc = &Alloc;
        mRecord.free = &Free;
        mRecord.realloc = &Realloc;
    }
    FT_Memory Get() noexcept { return &mRecord; }
    bool Exceeded() const noexcept { return mExceeded; }

  private:
    // Each block carries its size in front, kept aligned for any type.
    static constexpr size_t kHeader = alignof(std::max_align_t);

    static CappedMemory& Of(FT_Memory memory) { return *static_cast<CappedMemory*>(memory->user); }

    static void* Alloc(FT_Memory memory, long size)
    {
        auto& self = Of(memory);
        if (size <= 0) {
            return nullptr;
        }
        const auto bytes = static_cast<size_t>(size);
        if (bytes > kMaxImportMemory - self.mUsed) {
            self.mExceeded = true;
            return nullptr;
        }
        auto* block = static_cast<unsigned char*>(std::malloc(bytes + kHeader));
        if (!block) {
            self.mExceeded = true;
            return nullptr;
        }
        std::memcpy(block, &bytes, sizeof bytes);
        self.mUsed += bytes;
        return block + kHeader;
    }

    static void Free(FT_Memory memory, void* pointer)
    {
        if (!pointer) {
            return;
        }
        auto* block = static_cast<unsigned char*>(pointer) - kHeader;
        size_t bytes = 0;
        std::memcpy(&bytes, block, sizeof bytes);
        Of(memory).mUsed -= bytes;
        std::free(block);
    }

    static void* Realloc(FT_Memory memory, long, long newSize, void* pointer)
    {
        if (!pointer) {
            return Alloc(memory, newSize);
        }
        auto& self = Of(memory);
        auto* block = static_cast<unsigned char*>(pointer) - kHeader;
        size_t bytes = 0;
        std::memcpy(&bytes, block, sizeof bytes);
        const auto wanted = static_cast<size_t>(newSize > 0 ? newSize : 0);
        if (wanted > bytes && wanted - bytes > kMaxImportMemory - self.mUsed) {
            self.mExceeded = true;
            return nullptr;
        }
        auto* grown = static_cast<unsigned char*>(std::realloc(block, wanted + kHeader));
        if (!grown) {
            self.mExceeded = true;
            return nullptr;
        }
        std::memcpy(grown, &wanted, sizeof wanted);
        self.mUsed = self.mUsed - bytes + wanted;
        return grown + kHeader;
    }

    FT_MemoryRec_ mRecord{};
    size_t mUsed = 0;
    bool mExceeded = false;
};

// One library and one face, released in order whatever happens.
class FreeTypeFace final {
  public:
    FreeTypeFace()
    {
        if (FT_New_Library(mMemory.Get(), &mLibrary) != 0) {
            mLibrary = nullptr;
            return;
        }
        FT_Add_Default_Modules(mLibrary);
    }
    ~FreeTypeFace()
    {
        if (mFace) {
            FT_Done_Face(mFace);
        }
        if (mLibrary) {
            FT_Done_Library(mLibrary);
        }
    }
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    FT_Library Library() const noexcept { return mLibrary; }
    FT_Face& Face() noexcept { return mFace; }
    bool OutOfMemory() const noexcept { return mMemory.Exceeded(); }

  private:
    CappedMemory mMemory; // outlives the library
    FT_Library mLibrary = nullptr;
    FT_Face mFace = nullptr;
};

using platform::TextArgument;

[[noreturn]] void Fail(const std::string& key, std::vector<TextArgument> args)
{
    throw FontImportError(platform::UserText(key, std::move(args)));
}

TextArgument Shown(const std::string& name)
{
    return platform::Utf8Text(name);
}

// Whether the first bytes are those of a font format FreeType reads (a
// compressed file may be a PCF): such a file that FreeType cannot open is
// damaged rather than no font at all.
bool LooksLikeFont(std::string_view head)
{
    for (std::string_view signature :
         {std::string_view("\0\1\0\0", 4), std::string_view("OTTO"), std::string_view("true"),
          std::string_view("typ1"), std::string_view("ttcf"), std::string_view("wOFF"),
          std::string_view("STARTFONT"), std::string_view("\1fcp"), std::string_view("\x1f\x8b"),
          std::string_view("\x80\x01"), std::string_view("%!")}) {
        if (head.substr(0, signature.size()) == signature) {
            return true;
        }
    }
    return false;
}

[[noreturn]] void FailOpening(const FreeTypeFace& session, FT_Error error, const std::string& name,
                              std::string_view head = {})
{
    if (session.OutOfMemory() || error == FT_Err_Out_Of_Memory || error == FT_Err_Bbx_Too_Big
        || error == FT_Err_Array_Too_Large) {
        Fail("IMPORTAR_GRANDE_FONTES",
             {Shown(name), platform::Cp1252Text(platform::ByteCount(kMaxImportMemory))});
    }
    if (!LooksLikeFont(head)) {
        Fail("IMPORTAR_NAO_E_FONTE_FONTES", {Shown(name)});
    }
    Fail("IMPORTAR_DANIFICADO_FONTES", {Shown(name)});
}

// The lit pixels of the glyph in the slot, each as its column from the
// pen's position and its row above the baseline (0: the row standing on it).
struct DrawnGlyph {
    // A glyph that fits a font has at most the pixels of its widest glyph;
    // a larger one is only measured.
    static constexpr size_t kMaxKept = 2 * FontGlyphs::kMaxValueLength;

    int advance = 0;
    std::vector<std::pair<int, int>> lit; // column, row above the baseline
    bool any = false;
    int minColumn = 0, maxColumn = 0, minRow = 0, maxRow = 0;

    void Light(int column, int row)
    {
        if (!any) {
            minColumn = maxColumn = column;
            minRow = maxRow = row;
            any = true;
        }
        minColumn = std::min(minColumn, column);
        maxColumn = std::max(maxColumn, column);
        minRow = std::min(minRow, row);
        maxRow = std::max(maxRow, row);
        if (lit.size() < kMaxKept) {
            lit.emplace_back(column, row);
        }
    }
};

bool Draw(FreeTypeFace& session, unsigned long codePoint, DrawnGlyph& drawn)
{
    FT_Face face = session.Face();
    if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
        return false;
    }
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP) {
        return false;
    }
    drawn = DrawnGlyph();
    // A file may declare any advance; far beyond what a font file holds is
    // as good as too wide.
    drawn.advance = static_cast<int>((std::clamp<FT_Pos>(slot->advance.x, 0, 1 << 26) + 32) / 64);
    // A glyph without pixels (a space, or a bitmap glyph whose file gives
    // no rows) has its advance only.
    if (!slot->bitmap.buffer || slot->bitmap.rows == 0 || slot->bitmap.width == 0) {
        return true;
    }
    FT_Bitmap gray;
    FT_Bitmap_Init(&gray);
    if (FT_Bitmap_Convert(session.Library(), &slot->bitmap, &gray, 1) != 0) {
        FT_Bitmap_Done(session.Library(), &gray);
        return false;
    }
    // A pixel is lit from half of the greys up (1 of 2 for a one-colour
    // bitmap).
    const int threshold = std::max(1, (gray.num_grays + 1) / 2);
    const int pitch = gray.pitch;
    const unsigned char* origin =
        pitch < 0 ? gray.buffer + static_cast<long>(-pitch) * (static_cast<long>(gray.rows) - 1)
                  : gray.buffer;
    for (unsigned row = 0; row < gray.rows; ++row) {
        const unsigned char* line = origin + static_cast<long>(row) * pitch;
        for (unsigned column = 0; column < gray.width; ++column) {
            if (line[column] >= threshold) {
                drawn.Light(slot->bitmap_left + static_cast<int>(column),
                            slot->bitmap_top - 1 - static_cast<int>(row));
            }
        }
    }
    FT_Bitmap_Done(session.Library(), &gray);
    return true;
}

// Rows from the top lit pixel of 'H' to its bottom one at the size set now;
// 0 without an 'H'.
int CapRows(FreeTypeFace& session)
{
    DrawnGlyph h;
    if (FT_Get_Char_Index(session.Face(), 'H') == 0 || !Draw(session, 'H', h) || !h.any) {
        return 0;
    }
    return h.maxRow - h.minRow + 1;
}

int StrikeSize(const FT_Bitmap_Size& strike)
{
    return strike.y_ppem > 0 ? static_cast<int>((strike.y_ppem + 32) >> 6) : strike.height;
}

// The size whose capitals come closest to the target's from below: one as
// tall as them (the nearest to `guess` of those), else the tallest shorter
// one, else the first of `sizes` (the smallest), whose glyphs will not fit.
struct SizeTried {
    int index;
    int size;
    int cap;
};
const SizeTried& Closest(const std::vector<SizeTried>& sizes, int target, int guess)
{
    const SizeTried* best = &sizes.front();
    auto rank = [&](const SizeTried& s) {
        // Lower is better: as tall, then shorter (taller capitals better),
        // then taller than the target.
        const int group = s.cap == target ? 0 : s.cap < target ? 1 : 2;
        const int within = group == 0 ? std::abs(s.size - guess) : group == 1 ? target - s.cap : 0;
        return std::make_pair(group, within);
    };
    for (const auto& s : sizes) {
        if (rank(s) < rank(*best)) {
            best = &s;
        }
    }
    return *best;
}

// A bitmap font: the strike asked for, or the one whose capitals fit the
// target's best.
void ChooseStrike(FreeTypeFace& session, const ImportRequest& request, const std::string& name,
                  ImportReport& report)
{
    FT_Face face = session.Face();
    std::vector<SizeTried> strikes;
    std::string sizes;
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
        const int size = StrikeSize(face->available_sizes[i]);
        sizes += (sizes.empty() ? "" : ", ") + std::to_string(size);
        if (request.pixelSize > 0 && size != request.pixelSize
            && face->available_sizes[i].height != request.pixelSize) {
            continue;
        }
        if (FT_Select_Size(face, i) != 0) {
            continue;
        }
        const int cap = CapRows(session);
        strikes.push_back({i, size, cap > 0 ? cap : face->available_sizes[i].height});
    }
    if (strikes.empty() && request.pixelSize > 0) {
        Fail("IMPORTAR_TAMANHO_BITMAP_FONTES",
             {Shown(name), request.pixelSize, platform::Cp1252Text(sizes)});
    }
    if (strikes.empty()) {
        FailOpening(session, 0, name);
    }
    std::sort(strikes.begin(), strikes.end(),
              [](const SizeTried& a, const SizeTried& b) { return a.cap < b.cap; });
    const SizeTried& chosen = Closest(strikes, report.targetCapHeight, 0);
    if (FT_Select_Size(face, chosen.index) != 0) {
        FailOpening(session, 0, name);
    }
    report.pixelSize = chosen.size;
    report.capHeight = CapRows(session);
}

// An outline font: the size asked for, or the one whose hinted 'H' is as
// tall as the target's capitals.
void ChooseOutlineSize(FreeTypeFace& session, const ImportRequest& request, const std::string& name,
                       ImportReport& report)
{
    FT_Face face = session.Face();
    auto setSize = [&](int pixels) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0) {
            FailOpening(session, 0, name);
        }
    };
    int size = request.pixelSize;
    if (size <= 0) {
        // The first guess from the capitals' height in font units, then the
        // sizes around it drawn as they will be, hinting and all.
        double capUnits = 0;
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        if (os2 && os2->version >= 2 && os2->version != 0xFFFF && os2->sCapHeight > 0) {
            capUnits = os2->sCapHeight;
        } else if (FT_Get_Char_Index(face, 'H') != 0
                   && FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0
                   && face->glyph->metrics.horiBearingY > 0) {
            capUnits = static_cast<double>(face->glyph->metrics.horiBearingY);
        } else {
            capUnits = 0.7 * face->ascender;
        }
        const double unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 1000;
        const int target = report.targetCapHeight;
        const double estimate = capUnits > 0 ? target * unitsPerEm / capUnits : target;
        const int guess = static_cast<int>(
            std::lround(std::clamp(estimate, 1.0, static_cast<double>(kMaxImportPixelSize))));
        std::vector<SizeTried> tried;
        for (int s = std::max(1, guess - 3); s <= std::min(kMaxImportPixelSize, guess + 3); ++s) {
            setSize(s);
            tried.push_back({0, s, CapRows(session)});
        }
        size = Closest(tried, target, guess).size;
    }
    setSize(size);
    report.pixelSize = size;
    report.capHeight = CapRows(session);
}

// The Windows-1252 characters asked for, each once, in order.
std::vector<unsigned char> Asked(const ImportRequest& request)
{
    if (request.characters.empty()) {
        // The soft hyphen is never typed: a glyph for it would not be seen.
        std::vector<unsigned char> all = PrintableCharacters();
        all.erase(std::remove(all.begin(), all.end(), kSoftHyphen), all.end());
        return all;
    }
    std::vector<unsigned char> asked;
    std::array<bool, 256> seen{};
    for (unsigned char c : request.characters) {
        if (!seen[c]) {
            seen[c] = true;
            asked.push_back(c);
        }
    }
    return asked;
}

// The glyph placed in the target's rows, its capitals' baseline on the
// font's; TooTall when a lit pixel falls outside them.
void Place(const DrawnGlyph& drawn, const FontGuides& guides, FontGlyphs& target,
           ImportedGlyph& glyph)
{
    int minColumn = 0;
    int maxColumn = drawn.advance - 1;
    if (drawn.any) {
        minColumn = std::min(minColumn, drawn.minColumn);
        maxColumn = std::max(maxColumn, drawn.maxColumn);
        // Rows counted down from the top: the baseline row less the height.
        glyph.rowsAbove = std::max(0, drawn.maxRow - guides.baselineRow);
        glyph.rowsBelow = std::max(0, guides.baselineRow - drawn.minRow - (guides.height - 1));
    }
    if (glyph.rowsAbove > 0 || glyph.rowsBelow > 0) {
        glyph.outcome = ImportOutcome::TooTall;
        return;
    }
    const long width = static_cast<long>(maxColumn) - minColumn + 1;
    glyph.columns = static_cast<int>(std::min<long>(width, 1L << 30));
    if (width > target.MaxColumns()) {
        glyph.outcome = ImportOutcome::Refused;
        glyph.problem = GlyphProblem::WiderThanFile;
        return;
    }
    GlyphPicture picture(guides.height, static_cast<int>(width));
    for (const auto& [column, row] : drawn.lit) {
        picture.Set(guides.baselineRow - row, column - minColumn, true);
    }
    glyph.problem = target.Set(glyph.character, picture);
    if (glyph.problem != GlyphProblem::None) {
        glyph.outcome = ImportOutcome::Refused;
        return;
    }
    glyph.outcome = ImportOutcome::Taken;
    glyph.picture = std::move(picture);
}

ImportReport ImportFromFace(FreeTypeFace& session, const std::string& name, FontGlyphs& target,
                            const ImportRequest& request)
{
    FT_Face face = session.Face();
    ImportReport report;
    report.familyName = face->family_name ? face->family_name : "";
    report.styleName = face->style_name ? face->style_name : "";
    const FontGuides guides = GuidesOf(target.Font());
    report.targetCapHeight = guides.capHeight;

    // Characters are found by their Unicode code points; a file whose
    // glyphs are numbered some other way cannot be matched with them.
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        const char* encoding = nullptr;
        const char* registry = nullptr;
        std::string charset = "?";
        if (FT_Get_BDF_Charset_ID(face, &encoding, &registry) == 0 && registry && encoding) {
            charset = std::string(registry) + "-" + encoding;
        }
        Fail("IMPORTAR_SEM_UNICODE_FONTES", {Shown(name), platform::Cp1252Text(charset)});
    }

    if (FT_IS_SCALABLE(face)) {
        report.outline = true;
        ChooseOutlineSize(session, request, name, report);
    } else if (face->num_fixed_sizes > 0) {
        ChooseStrike(session, request, name, report);
    } else {
        Fail("IMPORTAR_DANIFICADO_FONTES", {Shown(name)});
    }

    const std::vector<unsigned char> asked = Asked(request);
    bool anyInFile = false;
    for (unsigned char character : asked) {
        ImportedGlyph glyph;
        glyph.character = character;
        const char32_t codePoint = platform::Cp1252ToCodePoint(character);
        const bool inFile = FT_Get_Char_Index(face, codePoint) != 0;
        anyInFile = anyInFile || inFile;
        DrawnGlyph drawn;
        if (target.Has(character) && !request.replace) {
            glyph.outcome = ImportOutcome::AlreadyPresent;
        } else if (!inFile) {
            glyph.outcome = ImportOutcome::Absent;
        } else if (!Draw(session, codePoint, drawn)) {
            if (session.OutOfMemory()) {
                Fail("IMPORTAR_GRANDE_FONTES",
                     {Shown(name), platform::Cp1252Text(platform::ByteCount(kMaxImportMemory))});
            }
            glyph.outcome = ImportOutcome::Refused;
        } else {
            Place(drawn, guides, target, glyph);
        }
        report.glyphs.push_back(std::move(glyph));
    }
    if (!anyInFile) {
        Fail("IMPORTAR_SEM_CARACTERES_FONTES", {Shown(name)});
    }
    return report;
}

} // namespace

int ImportReport::Count(ImportOutcome outcome) const
{
    return static_cast<int>(
        std::count_if(glyphs.begin(), glyphs.end(),
                      [&](const ImportedGlyph& g) { return g.outcome == outcome; }));
}

ImportReport ImportGlyphs(const std::string& path, const std::string& shownName, FontGlyphs& target,
                          const ImportRequest& request)
{
    if (!platform::RegularFileExists(path)) {
        Fail("IMPORTAR_NAO_ENCONTRADO_FONTES", {Shown(shownName)});
    }
    FreeTypeFace session;
    if (!session.Library()) {
        FailOpening(session, FT_Err_Out_Of_Memory, shownName);
    }
    const FT_Error error = FT_New_Face(session.Library(), path.c_str(), 0, &session.Face());
    if (error != 0) {
        session.Face() = nullptr;
        std::string head;
        std::uint64_t size = 0;
        platform::ReadFileHead(path, 16, head, size);
        FailOpening(session, error, shownName, head);
    }
    return ImportFromFace(session, shownName, target, request);
}

ImportReport ImportGlyphsFromBytes(std::string_view bytes, const std::string& shownName,
                                   FontGlyphs& target, const ImportRequest& request)
{
    FreeTypeFace session;
    if (!session.Library()) {
        FailOpening(session, FT_Err_Out_Of_Memory, shownName);
    }
    const FT_Error error =
        FT_New_Memory_Face(session.Library(), reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &session.Face());
    if (error != 0) {
        session.Face() = nullptr;
        FailOpening(session, error, shownName, bytes.substr(0, 16));
    }
    return ImportFromFace(session, shownName, target, request);
}
