#include "feedfiles.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <vector>
#include <zip.h>

#include "usererror.h"

namespace gtfs {
namespace {

constexpr std::size_t kPieceSize = 1 << 16;

std::string ZipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

} // namespace

struct FeedFiles::Archive {
    zip_t* zip = nullptr;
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
    int code = 0;
    zip_t* zip = zip_open(mPath.c_str(), ZIP_RDONLY, &code);
    if (!zip) {
        throw platform::UserError(code == ZIP_ER_NOZIP
                                      ? mPath + " is neither a zip file nor a folder"
                                      : "cannot open " + mPath
                                            + " as a zip file: " + ZipErrorText(code));
    }
    mArchive = std::make_unique<Archive>();
    mArchive->zip = zip;
}

FeedFiles::~FeedFiles() = default;

bool FeedFiles::Has(const std::string& file) const
{
    if (mArchive) {
        return zip_name_locate(mArchive->zip, file.c_str(), 0) >= 0;
    }
    struct stat st {};
    return stat(PathOf(file).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FeedFiles::PathOf(const std::string& file) const
{
    return mPath + (!mPath.empty() && mPath.back() == '/' ? "" : "/") + file;
}

void FeedFiles::Read(const std::string& file,
                     const std::function<void(std::string_view)>& piece) const
{
    if (!Has(file)) {
        throw platform::UserError(mPath + ": the feed has no " + file);
    }
    std::vector<char> buffer(kPieceSize);
    if (!mArchive) {
        std::ifstream in(PathOf(file), std::ios::binary);
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            if (in.gcount() > 0) {
                piece(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
            }
        }
        if (!in.eof()) {
            throw platform::UserError(PathOf(file) + ": cannot be read");
        }
        return;
    }
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> member(
        zip_fopen(mArchive->zip, file.c_str(), 0), zip_fclose);
    if (!member) {
        throw platform::UserError(PathOf(file)
                                  + ": cannot be read: " + zip_strerror(mArchive->zip));
    }
    for (;;) {
        const zip_int64_t got = zip_fread(member.get(), buffer.data(), buffer.size());
        if (got < 0) {
            throw platform::UserError(PathOf(file)
                                      + ": cannot be read: " + zip_file_strerror(member.get()));
        }
        if (got == 0) {
            return;
        }
        piece(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
}

} // namespace gtfs
