/*
 * Opens a transit feed given as a folder or a zip file and hands its files out in pieces. The
 * constructor stats the path: a folder leaves the archive null, so later calls read from disk,
 * while anything else is opened as a zip and each libzip failure code becomes its own user
 * message. FindFeed then picks the single folder in the zip that holds routes.txt and indexes the
 * three feed files below it. Has, PathOf, MissingFile and Read all go through that root, and every
 * failure they report is a platform::UserError.
 */
#include "feedfiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <exception>
#include <fstream>
#include <map>
#include <set>
#include <sys/stat.h>
#include <vector>
#include <zip.h>

#include "readfile.h"
#include "usererror.h"
#include "usertext.h"

namespace gtfs {
namespace {

using platform::UserText;
using platform::Utf8Text;

// Read hands the callback at most this many bytes (65536) at a time, from one buffer allocated per
// call.
constexpr std::size_t kPieceSize = 1 << 16;
// The files a feed's reader opens, where it looks for the feed.
const char* const kFeedFiles[] = {"routes.txt", "trips.txt", "agency.txt"};

// The zip_error_t lives only for this call: it is initialised from the code, its text is copied
// out, and it is finalised.
std::string ZipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Folds only ASCII A to Z, so "Routes.TXT" becomes "routes.txt" while every other byte, UTF-8
// included, is kept as it is.
std::string Lower(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return text;
}

// "a, b and 3 more": what a message lists of the names found.
platform::TextArgument NameList(const std::vector<std::string>& names)
{
    // Example: 15 names give the first 12 joined by commas, and the message gets 3 for the rest.
    constexpr std::size_t kListed = 12;
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < kListed; ++i) {
        list += (i == 0 ? "" : ", ") + names[i];
    }
    if (names.empty()) {
        return UserText("GTFS_LISTA_VAZIA");
    }
    if (names.size() > kListed) {
        return UserText("GTFS_LISTA_E_MAIS", {Utf8Text(list), names.size() - kListed});
    }
    return Utf8Text(list);
}

UserText DuplicateMessage(const std::string& path, const platform::TextArgument& entry)
{
    return UserText("GTFS_ZIP_ENTRADA_DUPLICADA", {Utf8Text(path), entry});
}

// A name the zip's list holds twice, which the strict opening refuses as
// an inconsistency; empty when there is none.
std::string DuplicateEntry(const std::string& path)
{
    // This open has no consistency check, so a zip that the strict open refused can still be
    // listed; when even this fails, the empty result sends the caller to a generic message.
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!zip) {
        return {};
    }
    std::set<std::string> seen;
    std::string twice;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    // The loop stops at the first name inserted twice, and entries without a name are skipped.
    for (zip_int64_t i = 0; i < count && twice.empty(); ++i) {
        const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (name && !seen.insert(name).second) {
            twice = name;
        }
    }
    zip_discard(zip);
    return twice;
}

bool StartsAsZip(const std::string& path)
{
    std::string head;
    std::uint64_t size = 0;
    // Only the first four bytes are read; the caller uses the answer to tell a file that begins as
    // a zip but is not recognised as one from a file that never was a zip.
    return platform::ReadFileHead(path, 4, head, size) && head == std::string("PK\x03\x04", 4);
}

} // namespace

// Owns the open zip handle. Because mArchive is a member, this destructor still discards the
// handle when FindFeed throws from the constructor.
struct FeedFiles::Archive {
    zip_t* zip = nullptr;
    std::string root;                          // the folder in the zip that holds the feed
    std::map<std::string, zip_uint64_t> files; // the feed's files by name, below `root`
    ~Archive()
    {
        if (zip) {
            zip_discard(zip);
        }
    }
};

FeedFiles::FeedFiles(std::string path) : mPath(std::move(path))
{
    struct stat st {};
    // A missing path and one that cannot be examined get different messages, the second with the
    // system's reason.
    if (stat(mPath.c_str(), &st) != 0) {
        throw platform::UserError(
            errno == ENOENT
                ? UserText("GTFS_NAO_EXISTE", {Utf8Text(mPath)})
                : UserText("GTFS_NAO_ABRE", {Utf8Text(mPath), Utf8Text(std::strerror(errno))}));
    }
    // A folder leaves mArchive null, and that is what makes Has, PathOf and Read work on disk
    // files.
    if (S_ISDIR(st.st_mode)) {
        return;
    }
    // A FIFO or a device would keep the zip reader waiting or reading for ever.
    platform::RegularFileExists(mPath);
    int code = 0;
    // ZIP_CHECKCONS makes libzip check the archive's consistency, which is how a name held twice
    // shows up as ZIP_ER_INCONS.
    zip_t* zip = zip_open(mPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip) {
        if (code == ZIP_ER_NOZIP && StartsAsZip(mPath)) {
            throw platform::UserError(UserText("GTFS_ZIP_TRUNCADO", {Utf8Text(mPath)}));
        }
        if (code == ZIP_ER_NOZIP) {
            throw platform::UserError(UserText("GTFS_NEM_ZIP_NEM_PASTA", {Utf8Text(mPath)}));
        }
        // The duplicate check comes before the damage message so that a repeated name is named;
        // ZIP_ER_EXISTS with no repeated name found still gets the duplicate message, with a
        // generic entry text.
        if (code == ZIP_ER_INCONS || code == ZIP_ER_EXISTS) {
            const std::string twice = DuplicateEntry(mPath);
            if (!twice.empty() || code == ZIP_ER_EXISTS) {
                throw platform::UserError(DuplicateMessage(
                    mPath, twice.empty() ? platform::TextArgument(UserText("GTFS_ZIP_DE_UM_NOME"))
                                         : platform::TextArgument(Utf8Text(twice))));
            }
        }
        // The remaining consistency, CRC and inflate failures are reported as damage, with
        // libzip's own text.
        if (code == ZIP_ER_INCONS || code == ZIP_ER_CRC || code == ZIP_ER_ZLIB) {
            throw platform::UserError(
                UserText("GTFS_ZIP_DANIFICADO", {Utf8Text(mPath), Utf8Text(ZipErrorText(code))}));
        }
        throw platform::UserError(
            UserText("GTFS_ZIP_NAO_ABRE", {Utf8Text(mPath), Utf8Text(ZipErrorText(code))}));
    }
    // The handle is stored before FindFeed runs, so any refusal there still releases it.
    mArchive = std::make_unique<Archive>();
    mArchive->zip = zip;
    FindFeed();
}

FeedFiles::~FeedFiles() = default;

// The feed's files sit at the top of the zip, or in one folder of it, as a
// zip made of the folder holds them. Several feeds, or only names in other
// case, are named with what the zip holds.
void FeedFiles::FindFeed()
{
    Archive& archive = *mArchive;
    const zip_int64_t count = zip_get_num_entries(archive.zip, 0);
    std::vector<std::string> names;
    std::set<std::string> roots;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name) {
            continue;
        }
        const std::string entry = name;
        names.push_back(entry);
        // Example: "feed/routes.txt" gives root "feed/" and "routes.txt" gives "", while
        // "a/b/routes.txt" gives "a/b/", which has a slash before its end and is dropped.
        const auto slash = entry.find_last_of('/');
        if (entry.substr(slash == std::string::npos ? 0 : slash + 1) == "routes.txt") {
            const std::string root = slash == std::string::npos ? "" : entry.substr(0, slash + 1);
            // Only the top and one folder below it: "../" or deeper is no feed of this zip.
            if (root.empty()
                || (root.find('/') == root.size() - 1 && root != "../" && root != "./")) {
                roots.insert(root);
            }
        }
    }
    // Example: roots "" and "feed/" are refused together, with both named.
    if (roots.size() > 1) {
        throw platform::UserError(UserText(
            "GTFS_VARIOS_FEEDS", {Utf8Text(mPath), NameList({roots.begin(), roots.end()})}));
    }
    if (roots.empty()) {
        std::vector<std::string> otherCase;
        for (const std::string& name : names) {
            // When there is no slash, npos plus one wraps to 0, so the whole name is taken.
            const std::string base = name.substr(name.find_last_of('/') + 1);
            const std::string lower = Lower(base);
            // Only routes.txt and trips.txt are looked for in other case, because roots is empty
            // only when routes.txt is missing.
            if ((lower == "routes.txt" || lower == "trips.txt") && base != lower) {
                otherCase.push_back(name);
            }
        }
        if (!otherCase.empty()) {
            throw platform::UserError(
                UserText("GTFS_SEM_ROUTES_MAIUSCULAS", {Utf8Text(mPath), NameList(otherCase)}));
        }
        throw platform::UserError(
            UserText("GTFS_SEM_ROUTES_NO_ZIP", {Utf8Text(mPath), NameList(names)}));
    }
    // From here on there is exactly one root.
    archive.root = *roots.begin();
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        const std::string entry = name ? name : "";
        // The folder's own entry and names outside the root are skipped; deeper names keep a slash
        // and so match no entry of kFeedFiles.
        if (entry.size() <= archive.root.size()
            || entry.compare(0, archive.root.size(), archive.root) != 0) {
            continue;
        }
        const std::string file = entry.substr(archive.root.size());
        if (std::find(std::begin(kFeedFiles), std::end(kFeedFiles), file) == std::end(kFeedFiles)) {
            continue;
        }
        // A feed file listed twice below the root is refused with its full entry name.
        if (!archive.files.emplace(file, static_cast<zip_uint64_t>(i)).second) {
            throw platform::UserError(DuplicateMessage(mPath, Utf8Text(entry)));
        }
    }
}

bool FeedFiles::Has(const std::string& file) const
{
    if (mArchive) {
        // In a zip, only the names in kFeedFiles can ever be present.
        return mArchive->files.count(file) > 0;
    }
    // A folder, FIFO or device of that name is named as such, not missing.
    return platform::RegularFileExists(PathOf(file));
}

std::string FeedFiles::PathOf(const std::string& file) const
{
    const std::string root = mArchive ? mArchive->root : std::string();
    // Example: "feed.zip", root "gtfs/" and "routes.txt" give "feed.zip/gtfs/routes.txt"; a
    // trailing slash on mPath is not doubled.
    return mPath + (!mPath.empty() && mPath.back() == '/' ? "" : "/") + root + file;
}

platform::UserText FeedFiles::MissingFile(const std::string& file) const
{
    std::vector<std::string> names;
    // For a zip, opendir fails on the file, so names stays empty and only the plain missing-file
    // message can result.
    if (DIR* dir = opendir(mPath.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> otherCase;
    for (const std::string& name : names) {
        // Collects names that differ from the wanted file only by case.
        if (Lower(name) == file) {
            otherCase.push_back(name);
        }
    }
    if (!otherCase.empty()) {
        return UserText("GTFS_SEM_ARQUIVO_MAIUSCULAS",
                        {Utf8Text(mPath), Utf8Text(file), NameList(otherCase)});
    }
    if (mArchive) {
        return UserText("GTFS_SEM_ARQUIVO", {Utf8Text(mPath), Utf8Text(file)});
    }
    return UserText("GTFS_SEM_ARQUIVO_NA_PASTA",
                    {Utf8Text(mPath), Utf8Text(file), NameList(names)});
}

void FeedFiles::Read(const std::string& file,
                     const std::function<void(std::string_view)>& piece) const
{
    if (!Has(file)) {
        throw platform::UserError(MissingFile(file));
    }
    std::vector<char> buffer(kPieceSize);
    if (!mArchive) {
        std::ifstream in(PathOf(file), std::ios::binary);
        std::uint64_t total = 0;
        // The byte count grows before the limit check, so a file of exactly the limit passes, and
        // a piece that goes past it is refused before it is handed over.
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            total += static_cast<std::uint64_t>(in.gcount());
            if (total > kMaxFeedFileBytes) {
                throw platform::UserError(UserText(
                    "GTFS_ARQUIVO_GRANDE", {Utf8Text(PathOf(file)), kMaxFeedFileBytes >> 20}));
            }
            if (in.gcount() > 0) {
                piece(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
            }
        }
        // Leaving the loop without reaching end of file means a read error, not a short file.
        if (!in.eof()) {
            throw platform::UserError(UserText("GTFS_ARQUIVO_ILEGIVEL", {Utf8Text(PathOf(file))}));
        }
        return;
    }
    // at() finds the name, since Has has just confirmed it.
    const zip_uint64_t index = mArchive->files.at(file);
    zip_stat_t st;
    zip_stat_init(&st);
    // The declared unpacked size is checked before any unpacking; when it is absent, the count in
    // the loop still enforces the limit.
    if (zip_stat_index(mArchive->zip, index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)
        && st.size > kMaxFeedFileBytes) {
        throw platform::UserError(
            UserText("GTFS_DESCOMPACTADO_GRANDE",
                     {Utf8Text(PathOf(file)), st.size, kMaxFeedFileBytes >> 20}));
    }
    // The unique_ptr closes the member on every exit, throws included.
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> member(
        zip_fopen_index(mArchive->zip, index, 0), zip_fclose);
    if (!member) {
        throw platform::UserError(
            UserText("GTFS_ZIP_MEMBRO_DANIFICADO",
                     {Utf8Text(PathOf(file)), Utf8Text(zip_strerror(mArchive->zip))}));
    }
    // What the reader makes of the bytes counts only when they are whole: a
    // member damaged early unpacks to nonsense before its check fails at
    // the end, so an error from the reader waits for that check.
    std::exception_ptr readerError;
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(member.get(), buffer.data(), buffer.size());
        if (got < 0) {
            throw platform::UserError(
                UserText("GTFS_ZIP_MEMBRO_DANIFICADO",
                         {Utf8Text(PathOf(file)), Utf8Text(zip_file_strerror(member.get()))}));
        }
        if (got == 0) {
            break;
        }
        total += static_cast<std::uint64_t>(got);
        if (total > kMaxFeedFileBytes) {
            throw platform::UserError(UserText("GTFS_DESCOMPACTADO_PASSA",
                                               {Utf8Text(PathOf(file)), kMaxFeedFileBytes >> 20}));
        }
        // After the callback's first exception, the rest is still unpacked so that the member's
        // own check runs, but no more pieces are handed over.
        if (!readerError) {
            try {
                piece(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
            } catch (...) {
                readerError = std::current_exception();
            }
        }
    }
    // The reader's error surfaces only once the whole member has unpacked without error; a damaged
    // member is reported as damage instead.
    if (readerError) {
        std::rethrow_exception(readerError);
    }
}

} // namespace gtfs
