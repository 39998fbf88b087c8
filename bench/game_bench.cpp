// Frames of the game's own screens on the headless host at 1280 x 800 with the shipped data, each frame
// a whole pass of the host (the game's frame logic, then what changed redrawn), against one plain
// full-frame blit measured in the same run; and the times of the start to the main menu and of a level
// to its first frame. Ends with one "figure: <name> = <ratio>" line per scene, the ratio being the
// scene's median time over the blit's median time; the two times also print in milliseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BlitBaseline.h"
#include "Preloader.h"
#include "UI.h"
#include "Zorbinth.h"
#include "engine/interface/elements/OButton.h"
#include "main/windows/OWGame.h"
#include "main/windows/OWMenu.h"
#include "main/windows/OWResults.h"
#include "rt/Files.h"
#include "rt/Fonts.h"
#include "rt/HeadlessHost.h"
#include "rt/NetworkInterfaces.h"
#include "rt/Stage.h"
#include "rt/System.h"
#include "rt/Trace.h"
#include "support/ProgramStatics.h"

namespace {

using bench::stageHeight;
using bench::stageWidth;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The whole program on the headless host, as a player starts it: the shipped data, a storage folder of
// its own holding a saved player, English, no network. Each scene is reached the way a player reaches
// it, and each step runs frames of the host (the game's frame logic, then what changed redrawn) until
// the screen it waits for is there.
class GameScenes {
public:
    GameScenes() : storage_(makeStorage()) {
        rt::files::setRoots(ZORBINTH_DATA_DIR, storage_);
        rt::System::install(std::make_unique<rt::FakeSystemSource>());
        rt::NetworkInterfaces::install(std::make_unique<rt::FakeNetworkInterfaces>());
        rt::Fonts::registerDirectory(ZORBINTH_DATA_DIR "/fonts");
        resetProgramStatics(ZORBINTH_DATA_DIR);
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
        host->runFrames(120);  // every opening animation done
        return *menu();
    }
    // Starts the program and runs to the first frame of the main menu.
    void startToMenu() {
        host = std::make_unique<rt::HeadlessHost>(stageWidth, stageHeight);
        host->start([this](rt::Application& application) {
            preloader_ = std::make_shared<Preloader>();
            application.stage().setColor(0x1B2838);  // as the program's
            application.stage().addChild(preloader_);
        });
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
    // Level 1 in play: past the level-start banner and the goal.
    OWGame& levelOne() {
        mainMenu();
        playToLevel();
        runUntil([this] { return game()->State() == OWGame::stShowGoal; });
        host->runFrames(60);
        host->click({100, 100});
        runUntil([this] { return game()->State() == OWGame::stPlay; });
        host->runFrames(60);
        return *game();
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
    Zorbinth* root() const { return preloader_ ? preloader_->application().get() : nullptr; }
    OWMenu* menu() const {
        return root() ? dynamic_cast<OWMenu*>(root()->CurrentWindow().get()) : nullptr;
    }
    OWGame* game() const {
        const auto& layer = root()->LayerWindow();
        for (int i = 0; layer && i < layer->numChildren(); ++i) {
            if (auto* screen = dynamic_cast<OWGame*>(layer->getChildAt(i).get())) return screen;
        }
        return nullptr;
    }
    // A minute of the program's own time at most; a scene that never comes ends the bench.
    template <class Done>
    void runUntil(Done done) {
        for (int frame = 0; !done(); ++frame) {
            if (frame == 3600) {
                std::fprintf(stderr, "game_bench: the scene never came\n");
                std::exit(1);
            }
            host->runFrames(1);
        }
    }

    rt::TraceCapture trace_;  // the program's diagnostics (no network here) kept off the bench's output
    std::filesystem::path storage_;
    std::shared_ptr<Preloader> preloader_;
    std::shared_ptr<OWResults> results_;
};

void BM_MenuIdle(benchmark::State& state) {
    GameScenes scenes;
    scenes.mainMenu();
    for (auto _ : state) scenes.host->runFrames(1);
}

void BM_MenuAnimating(benchmark::State& state) {
    GameScenes scenes;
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

void BM_LevelPan(benchmark::State& state) {
    GameScenes scenes;
    scenes.levelOne();
    rt::Point at{stageWidth / 2.0, stageHeight / 2.0};
    scenes.host->mouseWheel(at, 2);  // zoomed in, so that there is room to drag
    scenes.host->runFrames(30);
    scenes.host->mouseDown(at);
    scenes.host->runFrames(1);
    int frame = 0;
    for (auto _ : state) {
        double dx = frame++ % 60 < 30 ? -4 : 4;
        at = {at.x + dx, at.y + dx / 2};
        scenes.host->mouseMove(at);
        scenes.host->runFrames(1);
    }
}

void BM_LevelZoom(benchmark::State& state) {
    GameScenes scenes;
    scenes.levelOne();
    rt::Point at{stageWidth / 2.0, stageHeight / 2.0};
    int frame = 0;
    for (auto _ : state) {
        scenes.host->mouseWheel(at, frame++ % 20 < 10 ? 0.5 : -0.5);
        scenes.host->runFrames(1);
    }
}

void BM_ResultsRows(benchmark::State& state) {
    GameScenes scenes;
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
void BM_StartToMenu(benchmark::State& state) {
    for (auto _ : state) {
        GameScenes scenes;
        const auto start = Clock::now();
        scenes.startToMenu();
        state.SetIterationTime(msSince(start) / 1000);
    }
}

// Each time a new program at its main menu: from play pressed to the first frame of the level.
void BM_LevelReady(benchmark::State& state) {
    for (auto _ : state) {
        GameScenes scenes;
        scenes.mainMenu();
        const auto start = Clock::now();
        scenes.playToLevel();
        state.SetIterationTime(msSince(start) / 1000);
    }
}

void measured(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->MinTime(0.1)->Repetitions(9)->ReportAggregatesOnly(true);
}
BENCHMARK(bench::BM_FullFrameBlit)->Apply(measured);
BENCHMARK(BM_MenuIdle)->Apply(measured);
BENCHMARK(BM_MenuAnimating)->Apply(measured);
BENCHMARK(BM_LevelPan)->Apply(measured);
BENCHMARK(BM_LevelZoom)->Apply(measured);
BENCHMARK(BM_ResultsRows)->Apply(measured);
// One start per iteration, the whole program made anew.
void started(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_StartToMenu)->Apply(started);
BENCHMARK(BM_LevelReady)->Apply(started);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double blit = reporter.medians["bench::BM_FullFrameBlit"];
    if (blit <= 0) return 1;
    std::puts("");  // the console reporter ends its table inside a colour sequence
    for (auto [figure, name] : {std::pair{"menu-idle", "BM_MenuIdle"}, std::pair{"menu-animating", "BM_MenuAnimating"},
                                std::pair{"level-pan", "BM_LevelPan"}, std::pair{"level-zoom", "BM_LevelZoom"},
                                std::pair{"results-rows", "BM_ResultsRows"}}) {
        std::printf("figure: %s = %.3f\n", figure, reporter.medians[name] / blit);
    }
    for (auto [figure, name] :
         {std::pair{"start-to-menu", "BM_StartToMenu"}, std::pair{"level-ready", "BM_LevelReady"}}) {
        std::printf("time: %s = %.1f ms\n", figure, reporter.medians[name]);
        std::printf("figure: %s = %.1f\n", figure, reporter.medians[name] / blit);
    }
    return 0;
}
