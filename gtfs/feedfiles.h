#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace gtfs {

// The files of a transit feed, in a zip file or a folder. A file is read in
// pieces, so a feed's large files never sit in memory whole; the files the
// importer does not need are never opened.
class FeedFiles final {
  public:
    // Raises the user's error when the path does not exist, or names a file
    // that is not a zip file.
    explicit FeedFiles(std::string path);
    ~FeedFiles();
    FeedFiles(const FeedFiles&) = delete;
    FeedFiles& operator=(const FeedFiles&) = delete;

    bool Has(const std::string& file) const;

    // How messages name a file of the feed: "feed.zip/routes.txt".
    std::string PathOf(const std::string& file) const;

    // Hands the file's bytes to `piece` in order; raises the user's error
    // when the file is missing or cannot be read to its end.
    void Read(const std::string& file, const std::function<void(std::string_view)>& piece) const;

  private:
    struct Archive;

    std::string mPath;
    std::unique_ptr<Archive> mArchive; // null for a folder
};

} // namespace gtfs
