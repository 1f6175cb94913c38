/*
 * Decides once per run where the settings files and the vehicle pictures live, and serves those
 * folders to the rest of the program. ChooseProgramFolders applies the rule to an executable
 * folder and two environment values. RunningFolders calls it on first use, lets
 * SetUserConfigDirectory replace the user folder of an installed copy, and copies missing defaults
 * there through PrepareSettingsFolder. SetProgramDirectory overrides both answers at any time,
 * while SetUserConfigDirectory counts only before that first use.
 */
#include "programdir.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "readfile.h"
#include "savefile.h"

namespace platform {

const char* const kSettingsFiles[4] = {"FONTES17.INI", "IDIOMAS93.INI", "CONFIG_GRIDS.INI",
                                       "CONFIG_EDITOR.INI"};

namespace {

// The cap on reading one default file while it is copied.
constexpr std::size_t kLargestDefault = 16u << 20;

std::string WithSlash(std::string directory)
{
    if (directory.empty() || directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

bool IsDirectory(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// PREFIX/share/letreiro for an executable in PREFIX/bin.
std::string InstalledDataDirectory(const std::string& executableDirectory)
{
    return WithSlash(executableDirectory) + "../share/letreiro/";
}

// Creates the folder and its parents as `mkdir -p` does.
bool MakeDirectories(const std::string& directory)
{
    std::string path;
    // Each pass creates the prefix up to the next '/'; the empty prefix before a leading '/' is
    // skipped and an existing prefix (EEXIST) is accepted. For "/a/b/" the calls are "/a", "/a/b"
    // and "/a/b/".
    for (size_t start = 0; start <= directory.size();) {
        size_t end = directory.find('/', start);
        if (end == std::string::npos) {
            end = directory.size();
        }
        path = directory.substr(0, end);
        if (!path.empty() && mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
        start = end + 1;
    }
    // EEXIST is also set when a plain file holds the name, so the result comes from this final
    // check.
    return IsDirectory(directory);
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeDirectory()
{
    // HOME wins; the password database is asked only when HOME is empty or unset.
    std::string home = Environment("HOME");
    if (home.empty()) {
        if (const passwd* entry = getpwuid(getuid())) {
            home = entry->pw_dir ? entry->pw_dir : "";
        }
    }
    return home;
}

struct State {
    std::string overrideDirectory;
    std::string userConfigDirectory;
};

State& Current()
{
    static State state;
    return state;
}

// The folders of the running executable; they do not move while it runs.
const ProgramFolders& RunningFolders()
{
    // A function-local static is initialised once, on the first call, so later changes to
    // userConfigDirectory no longer apply.
    static const ProgramFolders folders = [] {
        ProgramFolders chosen = ChooseProgramFolders(
            ExecutableDirectory(), Environment("XDG_CONFIG_HOME"), HomeDirectory());
        // A non-empty `defaults` marks an installed copy; only then is the toolkit's folder used.
        if (!chosen.defaults.empty() && !Current().userConfigDirectory.empty()) {
            chosen.settings = Current().userConfigDirectory;
        }
        PrepareSettingsFolder(chosen);
        return chosen;
    }();
    return folders;
}

} // namespace

std::string UserConfigDirectory(const std::string& xdgConfigHome, const std::string& home)
{
    // A relative XDG_CONFIG_HOME is to be ignored, as the XDG rule says.
    if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/') {
        // "/x" gives "/x/letreiro/"; a relative value such as "cfg" falls back to HOME.
        return WithSlash(xdgConfigHome) + "letreiro/";
    }
    return WithSlash(home) + ".config/letreiro/";
}

ProgramFolders ChooseProgramFolders(const std::string& executableDirectory,
                                    const std::string& xdgConfigHome, const std::string& home)
{
    const std::string beside = WithSlash(executableDirectory);
    bool holdsSettings = false;
    for (const char* name : kSettingsFiles) {
        holdsSettings = holdsSettings || IsFile(beside + name);
    }
    const std::string installed = InstalledDataDirectory(beside);
    const bool isInstalled = IsDirectory(installed);
    // Portable when any INI file lies beside the executable, or when this process can write the
    // folder and no installed data folder exists. For example, /usr/bin with /usr/share/letreiro
    // and no INI files puts settings in the user folder and takes pictures and defaults from the
    // share folder.
    if (holdsSettings || (!isInstalled && access(beside.c_str(), W_OK) == 0)) {
        return {beside, beside, {}};
    }
    // A folder the user cannot write, with nothing installed beside it: the
    // settings still need a home, and the pictures stay where they are.
    const std::string settings = UserConfigDirectory(xdgConfigHome, home);
    if (!isInstalled) {
        return {settings, beside, {}};
    }
    return {settings, installed, installed};
}

void PrepareSettingsFolder(const ProgramFolders& folders)
{
    // Portable: there is nothing to create or copy.
    if (folders.defaults.empty() && folders.settings == folders.data) {
        return;
    }
    // Without defaults the folder is still created, but nothing is copied into it.
    if (!MakeDirectories(folders.settings) || folders.defaults.empty()) {
        return;
    }
    for (const char* name : kSettingsFiles) {
        const std::string target = folders.settings + name;
        const std::string source = folders.defaults + name;
        // An existing user file is never overwritten, and a default that is absent is skipped.
        if (IsFile(target) || !IsFile(source)) {
            continue;
        }
        try {
            // The language file, the largest, holds a few hundred short texts.
            std::string bytes;
            if (ReadRegularFile(source, kLargestDefault, bytes)) {
                WriteFileAtomically(target, bytes);
            }
        } catch (const UserError&) {
            // The program writes its own file there when it first needs it.
        }
    }
}

std::string ExecutableDirectory()
{
    char buffer[PATH_MAX];
    // readlink does not end the text with NUL, so `length` bounds it; "/opt/x/bin/prog" yields
    // "/opt/x/bin/", and a failure falls back to "./".
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) {
        return "./";
    }
    std::string path(buffer, static_cast<size_t>(length));
    return WithSlash(path.substr(0, path.find_last_of('/') + 1));
}

std::string ProgramDirectory()
{
    if (!Current().overrideDirectory.empty()) {
        return Current().overrideDirectory;
    }
    // Asked at every font look-up: the folders are chosen once.
    return RunningFolders().settings;
}

std::string DataDirectory()
{
    if (!Current().overrideDirectory.empty()) {
        return Current().overrideDirectory;
    }
    return RunningFolders().data;
}

void SetUserConfigDirectory(const std::string& directory)
{
    Current().userConfigDirectory = directory.empty() ? std::string() : WithSlash(directory);
}

void SetProgramDirectory(const std::string& directory)
{
    Current().overrideDirectory = directory.empty() ? std::string() : WithSlash(directory);
}

} // namespace platform
