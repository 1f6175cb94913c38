// How letreiro-cli scales with the number of destinations. Builds the
// projects of 1,000, 2,000, 4,000 and 9,999 destinations from a generated
// route list, runs every command on them as a user would (a child process
// per run) and reports its time and peak memory, then the growth with the
// size and the ratios to `sqlite3 P.ov1 "select * from Cds_DestinosExtras"`.
//
//   build/bin/bench_scale
//   LETREIRO_SCALE_SIZES=1000,2000 LETREIRO_SCALE_REPETITIONS=1 build/bin/bench_scale
//
// Each figure is the median of LETREIRO_SCALE_REPETITIONS runs (3 unless set).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <unistd.h>

#include "benchsupport.h"
#include "childrun.h"
#include "sampleroutelist.h"
#include "scalesummary.h"

namespace {

namespace fs = std::filesystem;

// Every generated route list has six extra destinations, whatever its size.
constexpr int kExtras = 6;

// Splits a comma-separated list, so 1000,2000 gives two sizes. An empty variable gives none, and
// an empty or non-numeric item makes stoi throw.
std::vector<int> Sizes()
{
    std::vector<int> sizes;
    const char* text = std::getenv("LETREIRO_SCALE_SIZES");
    std::stringstream list(text ? text : "1000,2000,4000,9999");
    for (std::string item; std::getline(list, item, ',');) {
        sizes.push_back(std::stoi(item));
    }
    return sizes;
}

int Repetitions()
{
    const char* text = std::getenv("LETREIRO_SCALE_REPETITIONS");
    // Zero, a negative value or unreadable text becomes 1, because atoi gives 0 for text it cannot
    // read.
    return text ? std::max(1, std::atoi(text)) : 3;
}

// A copy of the build's letreiro-cli in the benchmark's own program folder,
// so the font and language files it writes are its own.
const std::string& Cli()
{
    static const std::string path = [] {
        // The built program is found beside this benchmark's own executable through
        // /proc/self/exe, a Linux path.
        const fs::path built = fs::read_symlink("/proc/self/exe").parent_path() / "letreiro-cli";
        const std::string copy = BenchProgramDirectory() + "/letreiro-cli";
        fs::copy_file(built, copy, fs::copy_options::overwrite_existing);
        return copy;
    }();
    return path;
}

std::string InFolder(const std::string& name, int size)
{
    // For example, InFolder("routes", 2000) gives the program folder followed by /routes-2000.
    return BenchProgramDirectory() + "/" + name + "-" + std::to_string(size);
}

std::string RouteList(int size)
{
    const std::string path = InFolder("routes", size) + ".csv";
    // The route list is generated once per size and reused by every later import of that size.
    if (!fs::exists(path)) {
        std::ofstream(path, std::ios::binary) << sampleroutes::RouteListCsv(size, kExtras);
    }
    return path;
}

std::string Project(int size)
{
    return InFolder("project", size) + ".ov1";
}

double Megabytes(const std::string& path)
{
    return static_cast<double>(fs::file_size(path)) / (1024.0 * 1024.0);
}

void Import(int size)
{
    // The old project file goes first, so the import starts from nothing. A nonzero exit throws
    // with the child's error output.
    fs::remove(Project(size));
    const ChildRun run = RunChild(Cli(), {"import", RouteList(size), "-o", Project(size)});
    if (run.status != 0) {
        throw std::runtime_error("import failed: " + run.errors);
    }
}

// The project of that size, imported once when no benchmark made it yet.
const std::string& EnsureProject(int size)
{
    static std::map<int, std::string> made;
    // Each size's path is remembered. A project deleted since then, for example by the import
    // benchmark's prepare step, is imported again.
    if (!made.count(size) || !fs::exists(made[size])) {
        Import(size);
        made[size] = Project(size);
    }
    return made[size];
}

std::string Sqlite3()
{
    // Only these two paths are tried; an empty result makes the sqlite3 benchmark skip.
    for (const char* candidate : {"/usr/bin/sqlite3", "/usr/local/bin/sqlite3"}) {
        if (access(candidate, X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

// One command on the project of `size`: `prepare` runs untimed before each run.
// An exit status up to `highestNormal` is a normal end (check ends in 1 when
// it finds warnings only).
void Measure(benchmark::State& state, const std::string& program,
             const std::function<std::vector<std::string>()>& args, const std::string& file,
             const std::function<void()>& prepare = {}, int highestNormal = 0)
{
    // Iterations(1) is set at registration, so each repetition runs this body once.
    for (auto _ : state) {
        if (prepare) {
            prepare();
        }
        // Manual timing uses only the child's run.seconds, so prepare and any import EnsureProject
        // does inside args() add nothing to the figure.
        const ChildRun run = RunChild(program, args());
        // A negative status or one above highestNormal stops the benchmark, reporting the status
        // and the child's error output.
        if (run.status < 0 || run.status > highestNormal) {
            state.SkipWithError(("exit " + std::to_string(run.status) + ": " + run.errors).c_str());
            break;
        }
        state.SetIterationTime(run.seconds);
        // peak_MB is overwritten on each run, so it holds the figure of the last run.
        state.counters["peak_MB"] = run.peakMegabytes;
    }
    // file_MB is the size of the given file after the runs. Every size benchmark passes the
    // project here, so for export and listing it is the project's size, not their output's.
    if (!file.empty() && fs::exists(file)) {
        state.counters["file_MB"] = Megabytes(file);
    }
}

void RegisterSize(int size)
{
    const std::string n = std::to_string(size);
    std::vector<benchmark::internal::Benchmark*> all;
    // The import benchmark removes the project before each run, so every run writes a new file.
    all.push_back(benchmark::RegisterBenchmark(("import/" + n).c_str(), [size](auto& state) {
        Measure(
            state, Cli(),
            [size] {
                return std::vector<std::string>{"import", RouteList(size), "-o", Project(size)};
            },
            Project(size), [size] { fs::remove(Project(size)); });
    }));
    all.push_back(benchmark::RegisterBenchmark(("list/" + n).c_str(), [size](auto& state) {
        Measure(
            state, Cli(),
            [size] {
                return std::vector<std::string>{"list", EnsureProject(size)};
            },
            Project(size));
    }));
    all.push_back(benchmark::RegisterBenchmark(("render/" + n).c_str(), [size](auto& state) {
        Measure(
            state, Cli(),
            [size] {
                // The middle destination is rendered: (9999 + 1) / 2 = 5000, and (1000 + 1) / 2 =
                // 500.
                return std::vector<std::string>{"render", EnsureProject(size), "--number",
                                                std::to_string((size + 1) / 2)};
            },
            Project(size));
    }));
    all.push_back(benchmark::RegisterBenchmark(("check/" + n).c_str(), [size](auto& state) {
        Measure(
            state, Cli(),
            [size] {
                return std::vector<std::string>{"check", EnsureProject(size)};
            },
            Project(size), {}, 1);
    }));
    all.push_back(benchmark::RegisterBenchmark(("export/" + n).c_str(), [size](auto& state) {
        // Output names carry the size, so sizes never overwrite each other's files. Each output is
        // removed before its run.
        const std::string out = InFolder("PAINEL", size) + ".ovn";
        Measure(
            state, Cli(),
            [size, out] {
                return std::vector<std::string>{"export", EnsureProject(size), "-o", out};
            },
            Project(size), [out] { fs::remove(out); });
    }));
    all.push_back(benchmark::RegisterBenchmark(("listing/" + n).c_str(), [size](auto& state) {
        const std::string out = InFolder("listing", size) + ".pdf";
        Measure(
            state, Cli(),
            [size, out] {
                return std::vector<std::string>{"listing", EnsureProject(size), "-o", out};
            },
            Project(size), [out] { fs::remove(out); });
    }));
    all.push_back(
        benchmark::RegisterBenchmark(("sqlite3_select/" + n).c_str(), [size](auto& state) {
            const std::string sqlite = Sqlite3();
            if (sqlite.empty()) {
                // The empty loop still passes through the state's run loop, which ends at once
                // after SkipWithError.
                state.SkipWithError("no sqlite3 program (Debian package sqlite3)");
                for (auto _ : state) {
                }
                return;
            }
            Measure(
                state, sqlite,
                [size] {
                    // sqlite3 gets the database file and the query as its two arguments; this is
                    // the baseline the summary compares against.
                    return std::vector<std::string>{EnsureProject(size),
                                                    "select * from Cds_DestinosExtras"};
                },
                Project(size));
        }));
    for (auto* benchmark : all) {
        // Every benchmark of a size runs one iteration per repetition under manual time. Only
        // aggregates are reported when there is more than one repetition.
        benchmark->Iterations(1)
            ->Repetitions(Repetitions())
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->ReportAggregatesOnly(Repetitions() > 1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Any argument that benchmark::Initialize did not take ends the program with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const std::vector<int> sizes = Sizes();
    // startup/0 times --help with no project, which gives the fixed cost of starting the program.
    // It takes at least three repetitions even when fewer are asked for.
    benchmark::RegisterBenchmark("startup/0",
                                 [](auto& state) {
                                     Measure(state, Cli(),
                                             [] { return std::vector<std::string>{"--help"}; }, {});
                                 })
        ->Iterations(1)
        ->Repetitions(std::max(3, Repetitions()))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->ReportAggregatesOnly(true);
    // Sizes are registered after startup. Within each size the order is import, list, render,
    // check, export, listing and sqlite3.
    for (int size : sizes) {
        RegisterSize(size);
    }
    // The summary reporter collects every result, so PrintTables can lay out the growth and the
    // ratios after all the runs.
    ScaleSummary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    summary.PrintTables(sizes);
    benchmark::Shutdown();
    return 0;
}
