#pragma once

#include <string>
#include <vector>

namespace testsupport {

// A fresh folder under /tmp, removed with everything in it at the end.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return mPath; }
    std::string File(const std::string& name) const { return mPath + "/" + name; }

  private:
    std::string mPath;
};

// Points the program folder (where the INI files live) at a fresh temporary
// folder for its lifetime. Every test process starts with one already.
class ScopedProgramDirectory {
  public:
    ScopedProgramDirectory();
    ~ScopedProgramDirectory();
    const std::string& Path() const { return mDir.Path(); }
    std::string File(const std::string& name) const { return mDir.File(name); }

  private:
    TempDir mDir;
};

std::string ReadFile(const std::string& path);
// Whether `text` holds `piece` anywhere.
bool Has(const std::string& text, const std::string& piece);
void WriteFile(const std::string& path, const std::string& bytes);

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs letreiro-cli (the build's binary, from $LETREIRO_CLI) with the given
// arguments, in English ("--lang en") unless they choose a language. With `programDir` set, a copy
// of the binary runs from that folder, so that it reads the INI files placed there. A run that does
// not end within a minute is stopped (status 124).
CliResult RunCli(const std::vector<std::string>& args, const std::string& programDir = {});
// The same in the language the language file chooses (no --lang added).
CliResult RunCliInLanguageOfFile(const std::vector<std::string>& args,
                                 const std::string& programDir = {});

// The same as a user without privileges (nobody) when the tests run as
// root, so that files root keeps to itself are out of its reach; as the
// test's own user otherwise. Folders and files it needs must be open to it.
CliResult RunCliAsAnotherUser(const std::vector<std::string>& args, const std::string& programDir);
bool RunningAsRoot();

} // namespace testsupport
