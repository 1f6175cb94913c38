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

namespace gtfs {
namespace {

constexpr std::size_t kPieceSize = 1 << 16;
// The files a feed's reader opens, where it looks for the feed.
const char* const kFeedFiles[] = {"routes.txt", "trips.txt", "agency.txt"};

std::string ZipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::string Lower(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return text;
}

// "a, b and 3 more": what a message lists of the names found.
std::string NameList(const std::vector<std::string>& names)
{
    constexpr std::size_t kListed = 12;
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < kListed; ++i) {
        list += (i == 0 ? "" : ", ") + names[i];
    }
    if (names.size() > kListed) {
        list += " and " + std::to_string(names.size() - kListed) + " more";
    }
    return names.empty() ? std::string("nothing") : list;
}

std::string DuplicateMessage(const std::string& path, const std::string& entry)
{
    return path + " is a damaged zip file: it has the entry " + entry
           + " twice (a duplicate entry), so which one is the feed's is not known";
}

// A name the zip's list holds twice, which the strict opening refuses as
// an inconsistency; empty when there is none.
std::string DuplicateEntry(const std::string& path)
{
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!zip) {
        return {};
    }
    std::set<std::string> seen;
    std::string twice;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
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
    return platform::ReadFileHead(path, 4, head, size) && head == std::string("PK\x03\x04", 4);
}

} // namespace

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
    if (stat(mPath.c_str(), &st) != 0) {
        throw platform::UserError(errno == ENOENT
                                      ? mPath + " does not exist"
                                      : "cannot open " + mPath + ": " + std::strerror(errno));
    }
    if (S_ISDIR(st.st_mode)) {
        return;
    }
    // A FIFO or a device would keep the zip reader waiting or reading for ever.
    platform::RegularFileExists(mPath);
    int code = 0;
    zip_t* zip = zip_open(mPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip) {
        if (code == ZIP_ER_NOZIP && StartsAsZip(mPath)) {
            throw platform::UserError(mPath
                                      + " is a truncated zip file: its list of entries, "
                                        "at the end, is missing; copy it again");
        }
        if (code == ZIP_ER_NOZIP) {
            throw platform::UserError(mPath + " is neither a zip file nor a folder");
        }
        if (code == ZIP_ER_INCONS || code == ZIP_ER_EXISTS) {
            const std::string twice = DuplicateEntry(mPath);
            if (!twice.empty() || code == ZIP_ER_EXISTS) {
                throw platform::UserError(
                    DuplicateMessage(mPath, twice.empty() ? "of one name" : twice));
            }
        }
        if (code == ZIP_ER_INCONS || code == ZIP_ER_CRC || code == ZIP_ER_ZLIB) {
            throw platform::UserError(mPath + " is a damaged zip file (" + ZipErrorText(code)
                                      + "); copy it again");
        }
        throw platform::UserError("cannot open " + mPath + " as a zip file: " + ZipErrorText(code));
    }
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
    if (roots.size() > 1) {
        throw platform::UserError(mPath + " holds several feeds (routes.txt in "
                                  + NameList({roots.begin(), roots.end()})
                                  + "); unzip it and give the folder of one of them");
    }
    if (roots.empty()) {
        std::vector<std::string> otherCase;
        for (const std::string& name : names) {
            const std::string base = name.substr(name.find_last_of('/') + 1);
            const std::string lower = Lower(base);
            if ((lower == "routes.txt" || lower == "trips.txt") && base != lower) {
                otherCase.push_back(name);
            }
        }
        if (!otherCase.empty()) {
            throw platform::UserError(mPath + ": the feed has no routes.txt; it holds "
                                      + NameList(otherCase)
                                      + ": a feed's file names are in lower case, at the top of "
                                        "the zip or in one folder");
        }
        throw platform::UserError(mPath + ": the feed has no routes.txt; the zip holds "
                                  + NameList(names));
    }
    archive.root = *roots.begin();
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        const std::string entry = name ? name : "";
        if (entry.size() <= archive.root.size()
            || entry.compare(0, archive.root.size(), archive.root) != 0) {
            continue;
        }
        const std::string file = entry.substr(archive.root.size());
        if (std::find(std::begin(kFeedFiles), std::end(kFeedFiles), file) == std::end(kFeedFiles)) {
            continue;
        }
        if (!archive.files.emplace(file, static_cast<zip_uint64_t>(i)).second) {
            throw platform::UserError(DuplicateMessage(mPath, entry));
        }
    }
}

bool FeedFiles::Has(const std::string& file) const
{
    if (mArchive) {
        return mArchive->files.count(file) > 0;
    }
    // A folder, FIFO or device of that name is named as such, not missing.
    return platform::RegularFileExists(PathOf(file));
}

std::string FeedFiles::PathOf(const std::string& file) const
{
    const std::string root = mArchive ? mArchive->root : std::string();
    return mPath + (!mPath.empty() && mPath.back() == '/' ? "" : "/") + root + file;
}

std::string FeedFiles::MissingFile(const std::string& file) const
{
    std::vector<std::string> names;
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
        if (Lower(name) == file) {
            otherCase.push_back(name);
        }
    }
    if (!otherCase.empty()) {
        return mPath + ": the feed has no " + file + "; it holds " + NameList(otherCase)
               + ": a feed's file names are in lower case";
    }
    return mPath + ": the feed has no " + file
           + (mArchive ? std::string() : "; the folder holds " + NameList(names));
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
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            total += static_cast<std::uint64_t>(in.gcount());
            if (total > kMaxFeedFileBytes) {
                throw platform::UserError(PathOf(file) + " has more than "
                                          + std::to_string(kMaxFeedFileBytes >> 20)
                                          + " MiB, the most a feed's file may have");
            }
            if (in.gcount() > 0) {
                piece(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
            }
        }
        if (!in.eof()) {
            throw platform::UserError(PathOf(file) + ": cannot be read");
        }
        return;
    }
    const zip_uint64_t index = mArchive->files.at(file);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(mArchive->zip, index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)
        && st.size > kMaxFeedFileBytes) {
        throw platform::UserError(
            PathOf(file) + " unpacks to " + std::to_string(st.size) + " bytes, more than the "
            + std::to_string(kMaxFeedFileBytes >> 20) + " MiB a feed's file may have");
    }
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> member(
        zip_fopen_index(mArchive->zip, index, 0), zip_fclose);
    if (!member) {
        throw platform::UserError(PathOf(file) + ": the zip file is damaged ("
                                  + zip_strerror(mArchive->zip) + "); copy it again");
    }
    // What the reader makes of the bytes counts only when they are whole: a
    // member damaged early unpacks to nonsense before its check fails at
    // the end, so an error from the reader waits for that check.
    std::exception_ptr readerError;
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(member.get(), buffer.data(), buffer.size());
        if (got < 0) {
            throw platform::UserError(PathOf(file) + ": the zip file is damaged ("
                                      + zip_file_strerror(member.get()) + "); copy it again");
        }
        if (got == 0) {
            break;
        }
        total += static_cast<std::uint64_t>(got);
        if (total > kMaxFeedFileBytes) {
            throw platform::UserError(PathOf(file) + " unpacks to more than "
                                      + std::to_string(kMaxFeedFileBytes >> 20)
                                      + " MiB, the most a feed's file may have");
        }
        if (!readerError) {
            try {
                piece(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
            } catch (...) {
                readerError = std::current_exception();
            }
        }
    }
    if (readerError) {
        std::rethrow_exception(readerError);
    }
}

} // namespace gtfs
