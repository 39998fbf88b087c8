// Frames of the game's own screens on the headless host with the shipped data, at 1280 x 800, 1920 x 1080
// and 3840 x 2160 (--size=WxH picks one), each frame a whole pass of the host (the game's frame logic,
// then what changed redrawn), against one plain full-frame blit of the same size measured in the same
// run; the times of the start to the main menu and of a level to its first frame; and the longest frame
// of each screen change a player makes. Ends with one "figure: <scene>-<W>x<H> = <ratio>" line per
// scene, the ratio being the scene's median time over the blit's median time, and one "time:
// longest-<change>-<W>x<H> = <ms>" line per change, the median over a few journeys.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BlitBaseline.h"
#include "Preloader.h"
#include "UI.h"
#include "Zorbinth.h"
#include "engine/core/OSupportSystem.h"
#include "engine/interface/elements/OButton.h"
#include "engine/interface/elements/OListBox.h"
#include "main/objects/SButtonBitmap.h"
#include "main/objects/ogame/OGGame.h"
#include "main/objects/olevels/OEmbedsLevels.h"
#include "main/objects/olevels/OLLevels.h"
#include "main/windows/OWGame.h"
#include "main/windows/OWLanguage.h"
#include "main/windows/OWMenu.h"
#include "main/windows/OWOptions.h"
#include "main/windows/OWResults.h"
#include "main/windows/WindowFlow.h"
#include "rt/Files.h"
#include "rt/filters/FilterChain.h"
#include "rt/Fonts.h"
#include "rt/HeadlessHost.h"
#include "rt/Keyboard.h"
#include "rt/NetworkInterfaces.h"
#include "rt/Stage.h"
#include "rt/System.h"
#include "rt/Trace.h"
#include "support/ProgramStatics.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Size {
    int width, height;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The whole program on the headless host, as a player starts it: the shipped data, a storage folder of
// its own holding a saved player, English, no network. Each scene is reached the way a player reaches
// it, and each step runs frames of the host (the game's frame logic, then what changed redrawn) until
// the screen it waits for is there. The longest frame of the steps run since it was last read is kept.
class GameScenes {
public:
    explicit GameScenes(Size size) : size_(size), storage_(makeStorage()) {
        rt::files::setRoots(ZORBINTH_DATA_DIR, storage_);
        rt::System::install(std::make_unique<rt::FakeSystemSource>());
        rt::NetworkInterfaces::install(std::make_unique<rt::FakeNetworkInterfaces>());
        rt::Fonts::registerDirectory(ZORBINTH_DATA_DIR "/fonts");
        resetProgramStatics(ZORBINTH_DATA_DIR);
        rt::forgetRememberedFilters();  // a new program remembers nothing
        savePlayer(ZORBINTH_DATA_DIR, "PLAYER", 0, "en", "en");
    }
    ~GameScenes() {
        preloader_.reset();
        host.reset();
        resetProgramStatics(ZORBINTH_DATA_DIR);
        rt::System::reset();
        rt::NetworkInterfaces::install(rt::makeDesktopNetworkInterfaces());
        std::filesystem::remove_all(storage_);
    }

    // From the start, through the logo show, to the first frame of the main menu with nothing moving.
    OWMenu& mainMenu() {
        startToMenu();
        frames(120);  // every opening animation done
        return *menu();
    }
    // A second of the main menu, as a player looks at it before pressing Play.
    void lookAtMenu() { pacedFrames(60); }
    // Starts the program and runs to the first frame of the main menu.
    void startToMenu() {
        host = std::make_unique<rt::HeadlessHost>(size_.width, size_.height);
        host->setWaitsForCopies(false);  // as the real window
        host->start([this](rt::Application& application) {
            preloader_ = std::make_shared<Preloader>();
            application.stage().setColor(0x1B2838);  // as the program's
            application.stage().addChild(preloader_);
        });
        frame();
        longest_ = 0;  // the program's first frame, the logo's set-up, is its start, not a change
        runUntil([this] { return menu() != nullptr; });
    }
    // From the main menu, the play button pressed, to the first frame of the level's picture with its
    // start banner; the instructions that a first level shows first are closed as soon as they show.
    void playToLevel() {
        root()->prMenuItem(UI::miGameMP);
        root()->CurrentWindow()->prVisible(false);
        runUntil([this] {
            OWGame* screen = game();
            if (screen && screen->State() == OWGame::stGoToPlay && screen->iInfo) screen->iInfo->prVisible(false);
            return screen && screen->State() >= OWGame::stStart;
        });
    }
    // Past the level-start banner to the goal, shown a second.
    void toGoal() {
        runUntil([this] { return game()->State() == OWGame::stShowGoal; });
        frames(60);
    }
    // The tap that starts the play, and a second of it.
    void startPlay() {
        host->click({100, 100});
        runUntil([this] { return game()->State() == OWGame::stPlay; });
        frames(60);
    }
    // Level 1 in play: past the level-start banner and the goal.
    OWGame& levelOne() {
        mainMenu();
        playToLevel();
        toGoal();
        startPlay();
        return *game();
    }
    // Every item tapped at its centre, as a player would; the level completes.
    void findAll() {
        const auto& items = OEmbedsLevels::LEVELS()[OLLevels::pictureIndex(game()->iLevelVal)][2].asArray().items;
        for (const rt::Value& row : items) {
            if (game()->State() != OWGame::stPlay) break;
            auto shape = find(*game()->iGame->Field(), row[1].toString());
            if (!shape) continue;
            rt::Rectangle box = shape->getBounds(shape->stage());
            rt::Point at{box.x + box.width / 2, box.y + box.height / 2};
            host->mouseDown(at);
            frames(3);
            host->mouseUp(at);
            frames(24);  // the field's resolution delay
        }
        runUntil([this] { return game()->State() == OWGame::stLevelComplete; });
    }
    // A second of the level complete, the tap to the results and their whole reveal.
    void toResults() {
        frames(60);
        host->click({100, 100});
        runUntil([this] { return game()->State() == OWGame::stShowResults; });
        frames(OWResults::REVEAL_MS * OWResults::REVEAL_TICKS * 60 / 1000 + 60);
    }
    // The results' first button: the next level to its goal.
    void nextLevel() {
        auto* results = dynamic_cast<OWResults*>(game()->iInfo.get());
        frameAfter([&] { results->OnPress(nullptr, results->iButtons.at(0)); });
        toGoal();
    }
    // A wheel zoom of a few frames, then the frames in which it settles: only these count as longest.
    void zoom(double notches) {
        rt::Point at{size_.width / 2.0, size_.height / 2.0};
        for (int frame = 0; frame < 6; ++frame) {
            host->mouseWheel(at, notches / 6);
            frames(1);
        }
        longest_ = 0;
        frames(30);
    }
    // The More Games window opened from the main menu, shown a second, and closed.
    void moreGames() {
        tap(menu()->iMoreGames);
        frames(60);
        host->keyDown(rt::Keyboard::BACK);
        host->keyUp(rt::Keyboard::BACK);
        frames(60);
    }
    // Options opened, the language window, German chosen: the main menu again, settled.
    void switchLanguage() {
        tap(menu()->iOptions);
        runUntil([this] { return current<OWOptions>() != nullptr; });
        frames(30);
        tap(current<OWOptions>()->iLanguageChange);
        runUntil([this] { return current<OWLanguage>() != nullptr; });
        frames(30);
        auto* language = current<OWLanguage>();
        language->iListBox->prCurrentInd(1);
        frameAfter([&] { language->OnPress(nullptr, WindowFlow::Sender(language->btnChange)); });
        runUntil([this] { return menu() != nullptr; });
        frames(120);
    }
    // The results dialog above the main menu, its rows not yet in.
    void openResults() {
        results_ = New<OWResults>();
        root()->LayerWindow()->addChild(results_);
    }
    void closeResults() {
        if (!results_) return;
        results_->Free();
        if (results_->parent()) results_->parent()->removeChild(results_.get());
        results_.reset();
    }
    // The longest frame since the last reading, in milliseconds.
    double takeLongest() { return std::exchange(longest_, 0); }

    std::unique_ptr<rt::HeadlessHost> host;

private:
    static std::filesystem::path makeStorage() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorbinth-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("game_bench: no storage folder");
            std::exit(1);
        }
        return pattern;
    }
    static std::shared_ptr<rt::DisplayObject> find(rt::DisplayObject& object, const std::string& name) {
        auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object);
        for (int i = 0; container && i < container->numChildren(); ++i) {
            auto child = container->getChildAt(i);
            if (child->name() == name) return child;
            if (auto found = find(*child, name)) return found;
        }
        return nullptr;
    }
    Zorbinth* root() const { return preloader_ ? preloader_->application().get() : nullptr; }
    template <class Window>
    Window* current() const {
        return root() ? dynamic_cast<Window*>(root()->CurrentWindow().get()) : nullptr;
    }
    OWMenu* menu() const { return current<OWMenu>(); }
    OWGame* game() const {
        const auto& layer = root()->LayerWindow();
        for (int i = 0; layer && i < layer->numChildren(); ++i) {
            if (auto* screen = dynamic_cast<OWGame*>(layer->getChildAt(i).get())) return screen;
        }
        return nullptr;
    }
    // A press and release at the control's centre; an image button reports it a second later, a second
    // of the display's.
    void tap(const std::shared_ptr<rt::DisplayObject>& control) {
        rt::Rectangle box = control->getBounds(control->stage());
        host->click({box.x + box.width / 2, box.y + box.height / 2});
        dynamic_cast<SButtonBitmap*>(control.get()) ? pacedFrames(70) : frames(1);
    }
    void frame() {
        const auto start = Clock::now();
        host->runFrames(1);
        longest_ = std::max(longest_, msSince(start));
    }
    // A press handled as a pass handles it, timed with the frame that follows.
    template <class Press>
    void frameAfter(Press press) {
        const auto start = Clock::now();
        press();
        host->runFrames(1);
        longest_ = std::max(longest_, msSince(start));
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    // Frames at the display's pace, 60 a second, where a player waits on the screen: the work the
    // program does meanwhile on its worker threads has the time it would have.
    void pacedFrames(int count) {
        const auto start = Clock::now();
        for (int i = 1; i <= count; ++i) {
            frame();
            std::this_thread::sleep_until(start + i * std::chrono::microseconds(16667));
        }
    }
    // A minute of the program's own time at most; a scene that never comes ends the bench.
    template <class Done>
    void runUntil(Done done) {
        for (int count = 0; !done(); ++count) {
            if (count == 3600) {
                std::fprintf(stderr, "game_bench: the scene never came\n");
                std::exit(1);
            }
            frame();
        }
    }

    rt::TraceCapture trace_;  // the program's diagnostics (no network here) kept off the bench's output
    Size size_;
    std::filesystem::path storage_;
    std::shared_ptr<Preloader> preloader_;
    std::shared_ptr<OWResults> results_;
    double longest_ = 0;
};

void menuIdle(benchmark::State& state, Size size) {
    GameScenes scenes(size);
    scenes.mainMenu();
    for (auto _ : state) scenes.host->runFrames(1);
}

void menuAnimating(benchmark::State& state, Size size) {
    GameScenes scenes(size);
    OButton& play = *scenes.mainMenu().iPlayOnlineStrategy;
    int frame = 0;
    for (auto _ : state) {
        // Pressed and released in turn, so that the press and release animators always run; set on the
        // button itself, since a press through the pointer starts the game.
        if (frame % 8 == 0) play.prPress(true);
        if (frame % 8 == 4) play.prPress(false);
        ++frame;
        scenes.host->runFrames(1);
    }
}

// Drags of 4 px a frame, at the steps scaled with the stage, so that each size pans the same picture area.
void levelPan(benchmark::State& state, Size size) {
    GameScenes scenes(size);
    scenes.levelOne();
    rt::Point at{size.width / 2.0, size.height / 2.0};
    scenes.host->mouseWheel(at, 2);  // zoomed in, so that there is room to drag
    scenes.host->runFrames(30);
    scenes.host->mouseDown(at);
    scenes.host->runFrames(1);
    const double step = 4.0 * size.height / 800;
    int frame = 0;
    for (auto _ : state) {
        double dx = frame++ % 60 < 30 ? -step : step;
        at = {at.x + dx, at.y + dx / 2};
        scenes.host->mouseMove(at);
        scenes.host->runFrames(1);
    }
}

void levelZoom(benchmark::State& state, Size size) {
    GameScenes scenes(size);
    scenes.levelOne();
    rt::Point at{size.width / 2.0, size.height / 2.0};
    int frame = 0;
    for (auto _ : state) {
        scenes.host->mouseWheel(at, frame++ % 20 < 10 ? 0.5 : -0.5);
        scenes.host->runFrames(1);
    }
}

void resultsRows(benchmark::State& state, Size size) {
    GameScenes scenes(size);
    scenes.mainMenu();
    // Every row in takes the reveal ticks; then the dialog is made again, outside the timing.
    constexpr int framesPerDialog = OWResults::REVEAL_MS * OWResults::REVEAL_TICKS * 60 / 1000;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % framesPerDialog == 0) {
            state.PauseTiming();
            scenes.closeResults();
            scenes.openResults();
            state.ResumeTiming();
        }
        scenes.host->runFrames(1);
    }
}

// Each time a new program: from the host made to the first main-menu frame, the logo show included.
void startToMenu(benchmark::State& state, Size size) {
    for (auto _ : state) {
        GameScenes scenes(size);
        const auto start = Clock::now();
        scenes.startToMenu();
        state.SetIterationTime(msSince(start) / 1000);
    }
}

// Each time a new program at its main menu: from play pressed to the first frame of the level.
void levelReady(benchmark::State& state, Size size) {
    for (auto _ : state) {
        GameScenes scenes(size);
        scenes.mainMenu();
        const auto start = Clock::now();
        scenes.playToLevel();
        state.SetIterationTime(msSince(start) / 1000);
    }
}

// The screen changes of one player's journey, in order, each with the longest frame it took.
using Journey = std::map<std::string, double>;

Journey journey(Size size) {
    Journey longest;
    {
        GameScenes scenes(size);
        scenes.mainMenu();
        scenes.lookAtMenu();
        longest["logo-to-menu"] = scenes.takeLongest();
        scenes.playToLevel();
        scenes.toGoal();
        longest["menu-to-goal"] = scenes.takeLongest();
        scenes.startPlay();
        longest["tap-starts-play"] = scenes.takeLongest();
        scenes.zoom(3);
        longest["zoom-settles"] = scenes.takeLongest();
        scenes.zoom(-3);  // the whole picture again, every item in view
        scenes.findAll();
        scenes.takeLongest();
        scenes.toResults();
        longest["complete-to-results"] = scenes.takeLongest();
        scenes.nextLevel();
        longest["results-to-next-level"] = scenes.takeLongest();
    }
    GameScenes scenes(size);
    scenes.mainMenu();
    scenes.lookAtMenu();
    scenes.takeLongest();
    scenes.moreGames();
    longest["more-games"] = scenes.takeLongest();
    scenes.switchLanguage();
    longest["language-switch"] = scenes.takeLongest();
    return longest;
}

// The median over a few journeys of each change's longest frame.
Journey medianJourney(Size size, int journeys) {
    std::map<std::string, std::vector<double>> all;
    for (int i = 0; i < journeys; ++i) {
        for (auto [change, ms] : journey(size)) all[change].push_back(ms);
    }
    Journey median;
    for (auto& [change, times] : all) {
        std::sort(times.begin(), times.end());
        median[change] = times[times.size() / 2];
    }
    return median;
}

struct Scene {
    const char* figure;
    void (*run)(benchmark::State&, Size);
};
constexpr Scene scenes[] = {{"menu-idle", menuIdle},     {"menu-animating", menuAnimating},
                            {"level-pan", levelPan},     {"level-zoom", levelZoom},
                            {"results-rows", resultsRows}};
constexpr Scene starts[] = {{"start-to-menu", startToMenu}, {"level-ready", levelReady}};

void measured(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->MinTime(0.1)->Repetitions(9)->ReportAggregatesOnly(true);
}
// One start per iteration, the whole program made anew.
void started(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
}

void registerSize(Size size) {
    const std::string suffix = "-" + size.name();
    measured(benchmark::RegisterBenchmark(("blit" + suffix).c_str(), [size](benchmark::State& state) {
        bench::blitFrameOfSize(state, size.width, size.height);
    }));
    for (const Scene& scene : scenes) {
        measured(benchmark::RegisterBenchmark((scene.figure + suffix).c_str(), scene.run, size));
    }
    for (const Scene& scene : starts) {
        started(benchmark::RegisterBenchmark((scene.figure + suffix).c_str(), scene.run, size));
    }
}

// The sizes asked for by --size=WxH, or all three.
std::vector<Size> sizesFrom(int& argc, char** argv) {
    std::vector<Size> sizes;
    for (int i = 1; i < argc; ++i) {
        Size size{};
        if (std::sscanf(argv[i], "--size=%dx%d", &size.width, &size.height) != 2) continue;
        if (size.width > 0 && size.height > 0) sizes.push_back(size);
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        --i;
    }
    if (sizes.empty()) sizes = {{1280, 800}, {1920, 1080}, {3840, 2160}};
    return sizes;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::vector<Size> sizes = sizesFrom(argc, argv);
    for (Size size : sizes) registerSize(size);
    benchmark::Initialize(&argc, argv);
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::puts("");  // the console reporter ends its table inside a colour sequence
    constexpr int journeys = 3;
    for (Size size : sizes) {
        const std::string suffix = "-" + size.name();
        double blit = reporter.medians["blit" + suffix];
        if (blit <= 0) continue;
        // Only the scenes that ran (--benchmark_filter may leave some out).
        for (const Scene& scene : scenes) {
            if (double ms = reporter.medians[scene.figure + suffix]; ms > 0) {
                std::printf("figure: %s%s = %.3f\n", scene.figure, suffix.c_str(), ms / blit);
            }
        }
        for (const Scene& scene : starts) {
            if (double ms = reporter.medians[scene.figure + suffix]; ms > 0) {
                std::printf("time: %s%s = %.1f ms\n", scene.figure, suffix.c_str(), ms);
                std::printf("figure: %s%s = %.1f\n", scene.figure, suffix.c_str(), ms / blit);
            }
        }
        for (auto [change, ms] : medianJourney(size, journeys)) {
            std::printf("time: longest-%s%s = %.1f\n", change.c_str(), suffix.c_str(), ms);
        }
        std::fflush(stdout);
    }
    return 0;
}
