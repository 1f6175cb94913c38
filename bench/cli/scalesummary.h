#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report of the scale benchmark, followed by the figures a
// fleet operator asks about: each command's median time and peak memory by
// project size, how they grow with the number of destinations, and how
// they compare with reading the same file through sqlite3 and with the
// program's start-up.
class ScaleSummary final : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // Prints the tables; sizes in the order given.
    void PrintTables(const std::vector<int>& sizes) const;

  private:
    struct Figure {
        double seconds = 0;
        double peakMegabytes = 0;
        double fileMegabytes = 0;
    };
    const Figure* Find(const std::string& command, int size) const;

    // "import/1000" and so on: the median of the repetitions, or the one run.
    std::map<std::string, Figure> mFigures;
};
