#pragma once

#include <string>

namespace platform {

// Where the program keeps its settings and finds its data. There are two
// places, chosen by one rule (ChooseProgramFolders):
// - the portable folder: the INI files and the vehicle pictures lie beside
//   the executable, as they always have;
// - an installed copy (PREFIX/bin with PREFIX/share/letreiro beside it): the
//   pictures and the default INI files come from PREFIX/share/letreiro, and
//   the user's own INI files live in the user's configuration folder
//   ($XDG_CONFIG_HOME/letreiro, else ~/.config/letreiro), copied from the
//   defaults the first time each one is missing there.
struct ProgramFolders {
    std::string settings; // the INI files, with a trailing '/'
    std::string data;     // the vehicle pictures, with a trailing '/'
    std::string defaults; // the INI files copied into `settings`; empty when portable
};

// The INI files the program reads and writes; the installed defaults of
// these are copied into the user's folder.
extern const char* const kSettingsFiles[4];

// The rule itself, for the executable's folder and the user's configuration
// home (XDG_CONFIG_HOME as the environment gives it, and HOME). The folder
// is portable when it holds one of the INI files, or when it could hold
// them and no installed data folder lies beside it.
ProgramFolders ChooseProgramFolders(const std::string& executableDirectory,
                                    const std::string& xdgConfigHome, const std::string& home);

// The user's configuration folder of the program by the XDG rule:
// XDG_CONFIG_HOME/letreiro when that is an absolute path, else
// HOME/.config/letreiro. With a trailing '/'.
std::string UserConfigDirectory(const std::string& xdgConfigHome, const std::string& home);

// Copies into `folders.settings` each INI file of `folders.defaults` that
// the settings folder lacks, creating the folder. Nothing happens for a
// portable folder. A file that cannot be copied is left for the program to
// write afresh, as on a first start.
void PrepareSettingsFolder(const ProgramFolders& folders);

// Folder of the settings files, with a trailing '/': the font, language,
// grid and editor files live there. The first call chooses the folders for
// the running executable and prepares the user's folder.
std::string ProgramDirectory();
// Folder of the vehicle pictures, with a trailing '/'.
std::string DataDirectory();
// The executable's own folder, with a trailing '/'.
std::string ExecutableDirectory();

// Makes the user's configuration folder the one the designer's toolkit
// names, before the first ProgramDirectory(); the core's rule gives the
// same folder, the toolkit just has the last word in the designer.
void SetUserConfigDirectory(const std::string& directory);

// Points ProgramDirectory and DataDirectory at another folder, as a
// portable one (tests use a fresh temporary folder each); an empty path
// goes back to the executable's own folders.
void SetProgramDirectory(const std::string& directory);

} // namespace platform
