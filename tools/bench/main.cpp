// build/bench: the game's speed and memory in a real window, each figure beside its floor from the same run.
//     bench [launch|opening|frames|rest|memory]
// It needs a display of at least 2048 by 1536, such as: xvfb-run -s "-screen 0 2048x1536x24" build/bench
#include "app/levels.h"
#include "engine/application.h"
#include "engine/platform/desktop.h"
#include "engine/platform/mixer.h"
#include "tests/support/players.h"
#include "tools/bench/measured_window.h"

#include <SDL.h>
#include <fstream>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

using namespace cuddleton;
using namespace cuddleton::test;

namespace {

MeasuredWindow& window() {
    // The cast is unchecked and holds only while a Game made with in_a_window is running.
    return static_cast<MeasuredWindow&>(*director().view());
}

void use_real_devices(Platform& platform, Size size) {
    platform.speaker = open_speaker(platform.assets_folder);
    // The size is captured by value, because the view is opened after this function has returned.
    platform.open_view = [size](const std::string& name, const SurfaceAttributes& attributes) {
        return std::make_unique<MeasuredWindow>(name, size, attributes);
    };
}

PuppetOptions in_a_window(Size size) {
    return {.adapt_platform = [size](Platform& platform) { use_real_devices(platform, size); }};
}

double peak_megabytes() {
    // VmHWM is the highest resident memory the process has had, in kilobytes. It does not fall
    // when memory is given back.
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void row(const std::string& what, double figure, double floor, const char* unit, const std::string& remark = "") {
    // The ratio is figure to floor: 30 ms beside a floor of 20 ms prints x1.50.
    std::printf("%-34s %8.1f %-2s  floor %8.1f %-2s  x%.2f  %s\n", what.c_str(), figure, unit, floor, unit,
                figure / floor, remark.c_str());
    std::fflush(stdout);
}

/// A program beside this one, started afresh.
struct Child {
    explicit Child(std::vector<std::string> words) {
        words[0] = assets_beside_program().parent_path() / words[0];
        // These pointers reach into `words`, which stays alive until the program has been spawned.
        // The list must end with a null pointer.
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its writing end, or reading would never come to an end after the
        // child has exited.
        close(ends[1]);
        output = fdopen(ends[0], "r");
    }
    // A copy would wait for the same process and close the same stream twice.
    Child(const Child&) = delete;
    ~Child() {
        // Waits before closing the stream, so a child that is still printing does not lose its
        // reader.
        waitpid(process, nullptr, 0);
        std::fclose(output);
    }

    double next_number() const {
        double number = 0;
        // Blocks until the child has printed a number, which is what lets measure_launch use it as
        // a stopwatch signal.
        if (std::fscanf(output, "%lf", &number) != 1) throw std::runtime_error("a measuring program failed");
        return number;
    }

    pid_t process = 0;
    std::FILE* output = nullptr;
};

std::vector<std::string> command(const char* program, Size size, const std::string& last) {
    // Three words after the program's name give argc == 4, by which main knows that it runs as a
    // child.
    return {program, std::to_string(int(size.width)), std::to_string(int(size.height)), last};
}

std::vector<std::string> bare_command(Size size) {
    return command("bench_bare", size,
                   assets_beside_program() / (size == design_size ? "." : "2x") / "main_screen_bg.png");
}

void measure_launch(Size size) {
    std::vector<double> game, bare;
    const auto until_first_word = [](const std::vector<std::string>& words) {
        // Lives outside the timed part, because its destructor waits for the child to exit and
        // that must not count as launch time.
        std::optional<Child> child;
        return milliseconds([&] { child.emplace(words).next_number(); });
    };
    // Game and floor take turns, so a slow spell of the machine touches both. Of 15 sorted times,
    // index 7 is the median.
    for (int run = 0; run < 15; ++run) {
        game.push_back(until_first_word(command("bench", size, "launch")));
        bare.push_back(until_first_word(bare_command(size)));
    }
    std::ranges::sort(game);
    std::ranges::sort(bare);
    row("launch to the drawn title", game[7], bare[7], "ms", "(goal x1.3)");
}

void measure_opening(Size size, int level) {
    std::vector<std::pair<double, double>> runs;
    while (runs.size() < 5) {
        Game game(in_a_window(size));
        game.open_level_choice();
        // Draws the level choice first, so that its pictures are not charged to the level.
        director().draw();
        // A child takes longer to choose than the sounds take to load.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // From here on the list gathers only what the opening loads. The floor is the time
        // bench_bare needs to decode those same pictures.
        window().pictures_loaded.clear();
        const double opening = milliseconds([level] {
            director().replace(level_scene(level));
            director().run_frame();
            director().draw();
        });
        std::vector<std::string> decoding{"bench_bare", "decode"};
        for (const std::string& picture : window().pictures_loaded) decoding.push_back(window().path_of(picture));
        runs.emplace_back(opening, Child(decoding).next_number());
    }
    // Pairs sort by opening time, so the median run at index 2 keeps the floor that was measured
    // with it.
    std::ranges::sort(runs);
    row("level " + std::to_string(level) + ": opening to first frame", runs[2].first, runs[2].second, "ms",
        "(goal x1)");
}

/// How much there is to draw: the points covered, and something for each quad.
float weight_of(const std::vector<Quad>& quads) {
    float weight = 0;
    // A quad of 100 by 100 points weighs 500 + 10000 = 10500. The absolute value serves mirrored
    // quads, and one larger than the screen counts as one full screen.
    for (const Quad& quad : quads) weight += 500 + std::min(std::abs(quad.placement.determinant()), 1024.0f * 768);
    return weight;
}

/// Plays a level through, always in the same way, and calls `each_frame` with the time of each of its updates.
void play_through(Size size, int level, const std::function<void(std::size_t frame, double update)>& each_frame) {
    Game game(in_a_window(size));
    game.open_level(level);
    std::size_t frame = 0;
    game.puppet.options.frame_runner = [&] {
        const int loads = assets().loads();
        const double update = milliseconds([] { director().run_frame(); });
        // Frames that load something are neither reported nor numbered. The numbers of two plays
        // match only if both skip the same frames.
        if (assets().loads() == loads) each_frame(frame++, update);
    };
    // A play that got stuck or loaded in the middle of a scene would give figures that mean
    // nothing, so it ends the benchmark.
    if (!finish_level(game, level) || !game.late_loads().empty()) throw std::runtime_error("stuck, or loading late");
}

void measure_busiest_frame(Size size, int level) {
    std::vector<float> weights;
    std::vector<double> updates;
    // The first play only weighs the frames, without drawing them. The second draws and times the
    // one that weighed most.
    play_through(size, level, [&](std::size_t, double update) {
        updates.push_back(update);
        weights.push_back(weight_of(window().list_quads()));
    });

    const auto busiest = static_cast<std::size_t>(std::ranges::max_element(weights) - weights.begin());
    double drawing = 0, bare = 0;
    std::size_t quads = 0;
    play_through(size, level, [&](std::size_t frame, double update) {
        // The better of two plays, so that a moment in which the machine was busy elsewhere does not count.
        updates[frame] = std::min(updates[frame], update);
        if (frame != busiest) return;
        drawing = milliseconds([] { director().draw(); }, 31);
        quads = window().list_quads().size();
        bare = window().bare_frame_milliseconds();
    });
    char remark[100];
    std::snprintf(remark, sizeof remark, "(goal x1.5) %zu quads; worst update %.3f ms (goal 0.5)", quads,
                  std::ranges::max(updates));
    // The figure adds the busiest frame's own update to its drawing. The worst update in the
    // remark may belong to another frame.
    row("level " + std::to_string(level) + ": busiest frame", drawing + updates[busiest], bare, "ms", remark);
}

void measure_memory() {
    const double bare = Child(bare_command(design_size)).next_number() / 1024;
    // The cycles run in a fresh process, because peak memory never falls and would otherwise
    // include what earlier measurements used.
    const Child game(command("bench", design_size, "cycles"));
    for (int cycle = 1; cycle <= 5; ++cycle) {
        // The child prints two numbers for each cycle, first the peak in megabytes and then the
        // allocated kilobytes. They must be read in that order.
        const double peak = game.next_number();
        row("peak memory after cycle " + std::to_string(cycle), peak, bare, "MB",
            "+" + std::to_string(std::lround(peak - bare)) + " MB (goal +80); allocated at its end " +
                std::to_string(std::lround(game.next_number())) + " kB");
    }
}

void measure_rest() {
    const Game game(in_a_window(design_size));
    director().draw();
    const auto thread_seconds = [] {
        timespec time{};
        // Counts the processor time of the calling thread alone, so time spent asleep or in other
        // threads is left out.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    const auto push = [](Uint32 type, Uint8 what) {
        SDL_Event event{type};
        event.window.event = what;
        SDL_PushEvent(&event);
    };
    // The starting time is taken while the callback is being set up, and the callback reads the
    // clock again after 3 s of game time.
    director().running_scene()->after(3, [&, start = thread_seconds()] {
        std::printf("title without vsync: %d frames in 3 s of game time, main thread busy for %.2f s\n",
                    window().frames_drawn, thread_seconds() - start);
        window().frames_drawn = -1; // this one is still to be drawn
        push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    });
    // Quits by real time from a thread of its own, independent of the game's clock: 6 s less the
    // first 3 leaves about 3 s minimised. The thread is joined when this function ends.
    const std::jthread closer([&] {
        std::this_thread::sleep_for(std::chrono::seconds(6));
        push(SDL_QUIT, 0);
    });
    run_in_real_time();
    std::printf("minimised for about 3 s: %d frames\n", window().frames_drawn);
}

/// As the desktop program does it.
void launch_and_say_so(Size size) {
    app_init(nullptr);
    Runtime runtime(desktop_platform(assets_beside_program(), size, 1));
    runtime.launch();
    director().run_frame();
    director().draw();
    // next_number in the parent waits for any number; its value is not used. The flush matters,
    // since output to a pipe is otherwise held back until the program exits.
    std::puts("1");
    std::fflush(stdout);
}

void play_cycles_and_tell_peaks(Size size) {
    Game game(in_a_window(size));
    game.puppet.options.frame_runner = [&game, frame = 0]() mutable {
        director().run_frame();
        // Drawing one frame in twenty keeps the pictures in use while the levels run through
        // quickly.
        if (++frame % 20 == 0) director().draw();
        // Otherwise the list of events would grow with every cycle and show up as memory of the
        // game.
        game.forget_events();
    };
    game.open_level(1);
    for (int cycle = 1; cycle <= 5; ++cycle) {
        for (int level = 1; level <= level_count; ++level) {
            if (!finish_level(game, level)) throw std::runtime_error("stuck");
            // Long enough for the loading screen to count to the end and open the next level.
            // After the last level the first follows, so the next cycle needs no open_level.
            game.wait(12.5);
        }
        // Adds the heap blocks in use to those mapped directly. Unlike the peak this can fall, so
        // growth from cycle to cycle points to memory that is kept.
        const auto heap = mallinfo2();
        std::printf("%f %zu\n", peak_megabytes(), (heap.uordblks + heap.hblkhd) / 1024);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) try {
    // Set before SDL starts, and inherited by the children. Vsync is forced off, while an audio
    // driver that the caller has chosen is left alone.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc == 4) {
        const Size size{std::stof(argv[1]), std::stof(argv[2])};
        (argv[3] == std::string("launch") ? launch_and_say_so : play_cycles_and_tell_peaks)(size);
        return 0;
    }
    // With no argument every figure is wanted, and argv[1] is not looked at.
    const auto wanted = [&](const std::string& figure) { return argc == 1 || argv[1] == figure; };
    for (const Size size : {Size{2048, 1536}, design_size}) {
        std::printf("%g x %g\n", size.width, size.height);
        if (wanted("launch")) measure_launch(size);
        for (int level = 1; level <= level_count && wanted("opening"); ++level) measure_opening(size, level);
        for (int level = 1; level <= level_count && wanted("frames"); ++level) measure_busiest_frame(size, level);
    }
    if (wanted("rest")) measure_rest();
    if (wanted("memory")) measure_memory();
} catch (const std::exception& error) {
    // In a child this ends the output early, and the parent then reports that a measuring program
    // failed.
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
