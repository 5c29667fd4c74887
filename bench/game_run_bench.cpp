// Whole headless game runs, one popshop process per iteration, timed from launch to exit: the
// start-up alone (--frames 0), 1000 frames on the title, and 1000 frames of a script that starts
// the game and walks the footer's tabs from the kitchen frame. Counters: milliseconds per frame
// averaged over the run (start-up included) and the process's peak memory. The goal is 0.5 ms a
// frame or less with start-up and memory as they were. POPSHOP=PATH runs another build's binary
// (to compare before and after a change).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr long kFrames = 1000;

std::string Binary() {
    const char* other = std::getenv("POPSHOP");
    return other && *other ? other : std::string(POPSHOP_BINARY_DIR) + "/popshop";
}

// A folder of its own for each benchmark's saves and script, gone when the benchmark ends.
class WorkFolder {
public:
    explicit WorkFolder(const std::string& name)
        : path_(fs::temp_directory_path() / ("popshop_game_run_bench_" + std::to_string(::getpid()) + "_" + name)) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~WorkFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct Outcome {
    bool ok = false;
    double seconds = 0;
    long peakKiB = 0;
};

// Runs popshop with the arguments (output dropped) and waits for it.
Outcome Launch(const std::vector<std::string>& args) {
    std::vector<std::string> argv{Binary()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Outcome outcome;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, cargv[0], &files, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return outcome;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return outcome;
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.peakKiB = usage.ru_maxrss;
    outcome.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome;
}

void RunGame(benchmark::State& state, const std::string& name, long frames, const std::string& script) {
    WorkFolder folder(name);
    std::vector<std::string> args{"--headless", "--frames", std::to_string(frames), "--data-dir",
                                  (folder.path() / "data").string()};
    if (!script.empty()) {
        fs::path file = folder.path() / "script.txt";
        std::ofstream(file) << script;
        args.insert(args.end(), {"--script", file.string()});
    }
    double seconds = 0;
    long peakKiB = 0;
    for (auto _ : state) {
        Outcome run = Launch(args);
        if (!run.ok) {
            state.SkipWithError(("popshop did not finish cleanly: " + Binary()).c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
        seconds += run.seconds;
        peakKiB = std::max(peakKiB, run.peakKiB);
    }
    const double runs = static_cast<double>(state.iterations());
    if (frames > 0) state.counters["ms_per_frame"] = seconds * 1000.0 / (runs * static_cast<double>(frames));
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}

void BM_StartUpAndStop(benchmark::State& state) { RunGame(state, "start", 0, ""); }
BENCHMARK(BM_StartUpAndStop)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TitleFor1000Frames(benchmark::State& state) { RunGame(state, "title", kFrames, ""); }
BENCHMARK(BM_TitleFor1000Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

// The title's tap, then the footer's tabs in turn every 50 frames (frame pixels of 540 x 960).
std::string FooterTour() {
    const int tabs[] = {138, 226, 314, 402, 50};  // field, shop, sale, tanks, kitchen
    std::string script = "frame 140 tap 270 480\n";
    int i = 0;
    for (long frame = 200; frame < kFrames; frame += 50, ++i)
        script += "frame " + std::to_string(frame) + " tap " + std::to_string(tabs[i % 5]) + " 897\n";
    return script;
}

void BM_FooterTourFor1000Frames(benchmark::State& state) { RunGame(state, "tour", kFrames, FooterTour()); }
BENCHMARK(BM_FooterTourFor1000Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
