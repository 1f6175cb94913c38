#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A profile file as the desktop's private-profile functions keep it: sections
// and keys compared without regard to case, values read trimmed and without a
// matching pair of surrounding quotes, an existing key rewritten in its own
// line, a new key added at the end of its section, CR LF line ends, bytes kept
// as they are (Windows-1252).
//
// The object reads the file once when it is made; writes change that copy and
// reach the disk with UpdateFile(), or at once through the one-shot helpers
// below. A write that cannot be done raises WriteError ("Unable to write to
// <path>"), and never leaves a truncated file behind.
//
// A missing file reads as empty. A file that is there but cannot be read (a
// folder, a FIFO, no permission, more than kMaxBytes) raises ReadError: it is
// never taken for an empty file, so nothing is written over it.
class IniFile final {
  public:
    // Far above a font file holding every glyph of every font (about 80 KiB).
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

    explicit IniFile(std::string path);

    const std::string& Path() const noexcept { return mPath; }

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    bool SectionExists(std::string_view section) const;
    // Key names of a section, in file order.
    std::vector<std::string> ReadSection(std::string_view section) const;

    // Every key line in file order, with the section it stands in and its
    // cleaned value; lines before the first section header are unreachable
    // and left out.
    struct Entry {
        std::string section;
        std::string key;
        std::string value;
        // False for keys under a repeated header: reads see only the first.
        bool firstSection = true;
    };
    std::vector<Entry> Entries() const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    bool Modified() const noexcept { return mModified; }
    // Writes the file if anything changed.
    void UpdateFile();

    // The trimming and quote rule applied to raw values.
    static std::string CleanValue(std::string_view raw);

  private:
    // Index of the section's header line, or -1.
    long FindSection(std::string_view section) const;
    // Index of the key's line inside the section starting at `header`, or -1.
    long FindKey(long header, std::string_view key) const;

    std::string mPath;
    std::vector<std::string> mLines;
    bool mModified = false;
};

// One-shot forms: open, read or write, close.
std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view defaultValue);
void WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

} // namespace platform
