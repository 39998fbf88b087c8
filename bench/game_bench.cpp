// Frames of the game's own scenes on the headless host at 1280 x 800 with the shipped data, each frame
// a whole pass of the host (the game's frame logic, then what changed redrawn), against one plain
// full-frame blit measured in the same run. Ends with one "figure: <name> = <ratio>" line per scene,
// the ratio being the scene's median frame time over the blit's median time.
//
// The scenes are built in GameScenes below from the English layout tables and the play field
// directly. Once the main-menu and results windows and the in-game screen exist, build the scenes
// through them there, and add start-to-menu (start with a saved player to the first main-menu frame)
// and level-ready (play pressed to the first play frame) beside them, in milliseconds with their ratio.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "UI.h"
#include "engine/core/OFileSystemANDROID.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OSound.h"
#include "engine/display/OSprite.h"
#include "engine/interface/OIObject.h"
#include "engine/interface/elements/OButton.h"
#include "engine/utils/SStrings.h"
#include "main/objects/ogame/OGField.h"
#include "main/objects/ogame/OGGame.h"
#include "main/objects/olevels/OEmbedsLevels.h"
#include "main/objects/sendreceive/OReceiver.h"
#include "main/util/SConfig.h"
#include "rt/ArtRegistry.h"
#include "rt/Files.h"
#include "rt/Fonts.h"
#include "rt/HeadlessHost.h"
#include "rt/Stage.h"
#include "rt/Xml.h"

namespace {

constexpr int stageWidth = 1280, stageHeight = 800;

// A table built the way the layout tests build one: an owner that takes every field its rows name.
class TableOwner : public OIObject {
public:
    using OIObject::OIObject;
    std::vector<Element> buttons;

protected:
    bool BindField(std::string_view, std::size_t, const Element& element) override {
        if (std::dynamic_pointer_cast<OButton>(element)) buttons.push_back(element);
        return true;
    }
};

// The game's start-up, cut down to what the scenes need: the shipped data and English texts, a
// storage folder of its own, the registry and the layout set, and the headless host's stage.
class GameScenes {
public:
    GameScenes() : storage_(makeStorage()) {
        rt::files::setRoots(ZORBINTH_DATA_DIR, storage_);
        OFileSystem::init<OFileSystemANDROID>();
        OGlobal::AppName("Zorbinth");
        rt::Fonts::registerDirectory(ZORBINTH_DATA_DIR "/fonts");
        rt::ArtRegistry::instance().setArtDirectory(ZORBINTH_DATA_DIR "/art");
        SConfig::language = "en";
        SStrings::AddStrings(englishTexts());
        SConfig::list_language = {{"en", "", "English", "UI_EN"}};
        host = std::make_unique<rt::HeadlessHost>(stageWidth, stageHeight);
        host->stage().setColor(0x1B2838);
        OGlobal::prStage(host->application().stagePointer());
        OGlobal::Rescale(host->stage());
        UI::Init();
        OSound::SoundVolume(0);
        OSound::MusicVolume(0);
        UI::ReInit();
        layer_ = std::make_shared<OSprite>();
        OGlobal::Rescale(*layer_);
        host->stage().addChild(layer_);
    }
    ~GameScenes() {
        if (table_) table_->Free();
        if (game_) game_->Free();
        host.reset();
        std::filesystem::remove_all(storage_);
    }

    // The main menu, as its window patches and builds it.
    TableOwner& mainMenu() {
        UI::OWMenu[0].asArray().set(4, SStrings::getString("strWelcome") + "   PLAYER12345");
        return show(UI::OWMenu);
    }
    // The results table with its rows hidden, as the results dialog builds it before they come in.
    TableOwner& results() {
        UI::OWResultsLevelScore[1].asArray().set(5, "1450");
        UI::OWResultsTotalScore[1].asArray().set(5, "1686");
        TableOwner& owner = show(UI::OWResults);
        owner.PosCenter();
        for (int i = 0; i < owner.numChildren(); ++i) OIObject::SetDisplayVisible(*owner.getChildAt(i), false);
        return owner;
    }
    // Level 1 in play at the in-game screen's size and place.
    OGField& levelOne() {
        const double margin = (stageWidth / OGlobal::Scale() - 800) / 2;
        game_ = std::make_unique<OGGame>(OEmbedsLevels::LEVELS()[0], 300, &receiver_, 600 + 2 * margin, 600);
        host->stage().addChild(game_->Field());
        return *game_->Field();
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
    static rt::XmlNode englishTexts() {
        std::ifstream file(ZORBINTH_DATA_DIR "/localized/en/text.xml", std::ios::binary);
        std::stringstream content;
        content << file.rdbuf();
        rt::xml::setKeepWhitespace(true);
        auto document = rt::xml::parse(content.str());
        rt::xml::setKeepWhitespace(false);
        return document ? *document : rt::XmlNode();
    }
    TableOwner& show(const rt::Value& table) {
        table_ = New<TableOwner>(table);
        layer_->addChild(table_);
        return *table_;
    }

    std::filesystem::path storage_;
    std::shared_ptr<OSprite> layer_;
    std::shared_ptr<TableOwner> table_;
    OReceiver receiver_;
    std::unique_ptr<OGGame> game_;
};

rt::Point centre(const rt::DisplayObject& object) {
    rt::Rectangle box = object.getBounds(object.stage());
    return {box.x + box.width / 2, box.y + box.height / 2};
}

void BM_FullFrameBlit(benchmark::State& state) {
    rt::BitmapData source(stageWidth, stageHeight, false, 0xFF336699);
    rt::BitmapData frame(stageWidth, stageHeight, false, 0);
    cairo_t* cr = cairo_create(frame.surface());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    for (auto _ : state) {
        cairo_paint(cr);
        cairo_surface_flush(frame.surface());
    }
    cairo_destroy(cr);
}

void BM_MenuIdle(benchmark::State& state) {
    GameScenes scenes;
    scenes.mainMenu();
    scenes.host->runFrames(120);  // every opening animation done
    for (auto _ : state) scenes.host->runFrames(1);
}

void BM_MenuAnimating(benchmark::State& state) {
    GameScenes scenes;
    TableOwner& menu = scenes.mainMenu();
    scenes.host->runFrames(120);
    // The largest button: the one that starts a level.
    auto area = [](const auto& button) {
        rt::Rectangle box = button->getBounds(button->stage());
        return button->visible() ? box.width * box.height : 0;
    };
    auto play = std::max_element(menu.buttons.begin(), menu.buttons.end(),
                                 [&](const auto& a, const auto& b) { return area(a) < area(b); });
    if (play == menu.buttons.end() || area(*play) == 0) return state.SkipWithError("the menu shows no button");
    rt::Point at = centre(**play);
    int frame = 0;
    for (auto _ : state) {
        // Pressed and released in turn, so that the press and release animators always run.
        if (frame % 8 == 0) scenes.host->mouseDown(at);
        if (frame % 8 == 4) scenes.host->mouseUp(at);
        ++frame;
        scenes.host->runFrames(1);
    }
}

void BM_LevelPan(benchmark::State& state) {
    GameScenes scenes;
    scenes.levelOne();
    scenes.host->runFrames(30);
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
    scenes.host->runFrames(30);
    rt::Point at{stageWidth / 2.0, stageHeight / 2.0};
    int frame = 0;
    for (auto _ : state) {
        scenes.host->mouseWheel(at, frame++ % 20 < 10 ? 0.5 : -0.5);
        scenes.host->runFrames(1);
    }
}

void BM_ResultsRows(benchmark::State& state) {
    GameScenes scenes;
    TableOwner& results = scenes.results();
    scenes.host->runFrames(30);
    const int rows = results.numChildren();
    int frame = 0;
    for (auto _ : state) {
        // A row comes in every sixth frame; once all are in, they leave together and come in again.
        if (frame % 6 == 0) {
            int step = frame / 6 % (rows + 1);
            for (int i = 0; i < rows; ++i) {
                if (step == rows || i == step) OIObject::SetDisplayVisible(*results.getChildAt(i), step != rows);
            }
        }
        ++frame;
        scenes.host->runFrames(1);
    }
}

void measured(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->MinTime(0.1)->Repetitions(9)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_FullFrameBlit)->Apply(measured);
BENCHMARK(BM_MenuIdle)->Apply(measured);
BENCHMARK(BM_MenuAnimating)->Apply(measured);
BENCHMARK(BM_LevelPan)->Apply(measured);
BENCHMARK(BM_LevelZoom)->Apply(measured);
BENCHMARK(BM_ResultsRows)->Apply(measured);

// Prints as usual and keeps the median time of each benchmark.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.aggregate_name == "median") medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double blit = reporter.medians["BM_FullFrameBlit"];
    if (blit <= 0) return 1;
    for (auto [figure, name] : {std::pair{"menu-idle", "BM_MenuIdle"}, std::pair{"menu-animating", "BM_MenuAnimating"},
                                std::pair{"level-pan", "BM_LevelPan"}, std::pair{"level-zoom", "BM_LevelZoom"},
                                std::pair{"results-rows", "BM_ResultsRows"}}) {
        std::printf("figure: %s = %.3f\n", figure, reporter.medians[name] / blit);
    }
    return 0;
}
