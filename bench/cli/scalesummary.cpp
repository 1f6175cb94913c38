/*
 * Collects one Figure per benchmark name as the console reporter prints each batch, keeping only
 * single runs and median aggregates. It then prints three text tables from them: time and peak
 * memory per size, growth against the first size, and ratios against the sqlite3 and start-up
 * runs. Figures are keyed "command/size" and found by rebuilding that key. So ReportRuns must have
 * seen the runs before PrintTables is called, and sizes must not be empty.
 */
#include "scalesummary.h"

#include <cstdio>

namespace {

const char* const kCommands[] = {"import", "list", "render", "check", "export", "listing"};
// The commands that read a project and should cost no more than sqlite3
// reading it, plus the start-up.
const char* const kReaders[] = {"list", "render", "check", "export"};

// A missing counter reads as 0; a file_MB of 0 turns off the peak/file ratios.
double Counter(const benchmark::BenchmarkReporter::Run& run, const char* name)
{
    const auto found = run.counters.find(name);
    return found == run.counters.end() ? 0.0 : found->second.value;
}

} // namespace

void ScaleSummary::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) {
            continue;
        }
        // With repetitions, for example 5, only the median aggregate is kept; the five iteration
        // runs and the other aggregates are skipped.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!single && !median) {
            continue;
        }
        Figure figure;
        // Divided by 1000 as if the unit were milliseconds: 2500 becomes 2.5 s.
        figure.seconds = run.GetAdjustedRealTime() / 1000.0; // reported in milliseconds
        figure.peakMegabytes = Counter(run, "peak_MB");
        figure.fileMegabytes = Counter(run, "file_MB");
        // A later run with the same name replaces the earlier figure.
        mFigures[run.run_name.function_name] = figure;
    }
}

const ScaleSummary::Figure* ScaleSummary::Find(const std::string& command, int size) const
{
    // Find("list", 1000) looks up "list/1000"; start-up is looked up as "startup/0".
    const auto found = mFigures.find(command + "/" + std::to_string(size));
    return found == mFigures.end() ? nullptr : &found->second;
}

void ScaleSummary::PrintTables(const std::vector<int>& sizes) const
{
    const Figure* startup = Find("startup", 0);
    std::printf("\nMedian time (s) and peak memory (MB) by number of destinations\n");
    std::printf("%-8s %9s", "size", "file MB");
    for (const char* command : kCommands) {
        std::printf(" %18s", command);
    }
    std::printf(" %9s\n", "sqlite3");
    for (int size : sizes) {
        const Figure* file = Find("import", size);
        // The file size column comes from the import figure of that size, or prints 0.0 without
        // one.
        std::printf("%-8d %9.1f", size, file ? file->fileMegabytes : 0.0);
        for (const char* command : kCommands) {
            if (const Figure* f = Find(command, size)) {
                std::printf(" %8.2f s %5.0f MB", f->seconds, f->peakMegabytes);
            } else {
                std::printf(" %18s", "-");
            }
        }
        const Figure* sqlite = Find("sqlite3_select", size);
        std::printf(" %7.2f s\n", sqlite ? sqlite->seconds : 0.0);
    }
    if (startup) {
        std::printf("start-up (letreiro-cli --help): %.3f s, %.0f MB\n", startup->seconds,
                    startup->peakMegabytes);
    }

    std::printf("\nGrowth: time at each size / time at %d, beside the size ratio "
                "(linear: equal or lower)\n",
                sizes.front());
    for (const char* command : kCommands) {
        const Figure* first = Find(command, sizes.front());
        // Skipped when the first size has no positive time, so nothing divides by zero.
        if (!first || first->seconds <= 0) {
            continue;
        }
        std::printf("%-8s", command);
        for (int size : sizes) {
            if (const Figure* f = Find(command, size)) {
                // For example, 0.4 s at 1000 and 3.2 s at 10000 prints 8.00 x beside size 10.00 x.
                std::printf("  %d: %5.2f x (size %5.2f x)", size, f->seconds / first->seconds,
                            static_cast<double>(size) / sizes.front());
            }
        }
        std::printf("\n");
    }

    std::printf("\nRatios per size (goals: import <= 4 x list; readers <= 3 x (sqlite3 + "
                "start-up); peak <= 1.5 x file)\n");
    for (int size : sizes) {
        const Figure* import = Find("import", size);
        const Figure* list = Find("list", size);
        const Figure* sqlite = Find("sqlite3_select", size);
        std::printf("%d:", size);
        if (import && list && list->seconds > 0) {
            std::printf(" import/list %.2f;", import->seconds / list->seconds);
        }
        if (sqlite) {
            // For example, sqlite3 at 0.20 s plus start-up at 0.05 s gives 0.25, so a render
            // taking 0.60 s prints 2.40.
            const double floor = sqlite->seconds + (startup ? startup->seconds : 0.0);
            for (const char* command : kReaders) {
                if (const Figure* f = Find(command, size)) {
                    std::printf(" %s/(sqlite3+start-up) %.2f;", command, f->seconds / floor);
                }
            }
        }
        // Every command's peak is divided by the import figure's file size.
        if (import && import->fileMegabytes > 0) {
            std::printf(" peak/file:");
            for (const char* command : kCommands) {
                if (const Figure* f = Find(command, size)) {
                    std::printf(" %s %.2f", command, f->peakMegabytes / import->fileMegabytes);
                }
            }
        }
        std::printf("\n");
    }
}
