#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The designer's own settings, kept in CONFIG_EDITOR.INI beside the
// executable: the LED size of the panels (the zoom) and the projects opened
// or saved last. A value that is missing or not understood is the default;
// a file that cannot be written raises platform::WriteError.
class EditorSettings final {
  public:
    static std::string FilePath();

    // The editor keeps the size within its bounds; `standard` when none is kept.
    static int LedSize(int standard);
    static void SetLedSize(int pixels);

    static constexpr std::size_t kRecentCount = 5;
    // The newest first, at most kRecentCount, each once.
    static std::vector<std::string> RecentProjects();
    static void AddRecentProject(const std::string& path);
};
