#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "usertext.h"

namespace gtfs {

// The most bytes one file of a feed may unpack to: a large city's trips.txt
// has tens of megabytes.
inline constexpr std::uint64_t kMaxFeedFileBytes = std::uint64_t{512} << 20;

// The files of a transit feed, in a zip file or a folder. A file is read in
// pieces, so a feed's large files never sit in memory whole; the files the
// importer does not need are never opened.
class FeedFiles final {
  public:
    // Raises the user's error when the path does not exist, or names a file
    // that is not a zip file (platform::ReadError for a FIFO or a device).
    explicit FeedFiles(std::string path);
    ~FeedFiles();
    FeedFiles(const FeedFiles&) = delete;
    FeedFiles& operator=(const FeedFiles&) = delete;

    // False when the feed has no such file; in a folder, one that is there
    // but no regular file this process can read raises platform::ReadError.
    bool Has(const std::string& file) const;

    // How messages name a file of the feed: "feed.zip/routes.txt".
    std::string PathOf(const std::string& file) const;

    // Hands the file's bytes to `piece` in order; raises the user's error
    // when the file is missing or cannot be read to its end.
    void Read(const std::string& file, const std::function<void(std::string_view)>& piece) const;

  private:
    struct Archive;
    void FindFeed();
    // The message for a file the feed lacks, with what it holds instead.
    platform::UserText MissingFile(const std::string& file) const;

    std::string mPath;
    std::unique_ptr<Archive> mArchive; // null for a folder
};

} // namespace gtfs
