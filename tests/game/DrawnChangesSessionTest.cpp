// A scripted session across the game's own scenes, drawn by the host only where frames changed and,
// beside it, whole by a second renderer: every one of its 600 frames must be the same, pixel for pixel.
// The scenes are built from the English layout tables and the play field: the main menu with its
// buttons pressed, level 1 dragged, wheel-zoomed, with finds and their number pops, misses, and the
// results table's rows coming in one by one, and the more-games window opening.
#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UILayoutFixture.h"
#include "engine/interface/OMoreGames.h"
#include "engine/interface/elements/OButton.h"
#include "main/objects/ogame/OGField.h"
#include "main/objects/ogame/OGGame.h"
#include "main/objects/olevels/OEmbedsLevels.h"
#include "main/objects/sendreceive/OReceiver.h"
#include "rt/HeadlessHost.h"
#include "rt/Renderer.h"
#include "rt/Stage.h"

namespace {

// Small enough that 600 frames drawn twice take seconds, also under the sanitizers.
constexpr int WIDTH = 480, HEIGHT = 300;
constexpr int SESSION_FRAMES = 600;

class DrawnChangesSession : public UILayoutFixture {
protected:
    void SetUp() override {
        UILayoutFixture::SetUp();
        OpenStage(WIDTH, HEIGHT);
    }
    void TearDown() override {
        if (game) game->Free();
        game.reset();
        UILayoutFixture::TearDown();
    }
    void CloseAll() {
        for (auto& owner : owners) {
            layer->removeChild(owner.get());
            owner->Free();
        }
        owners.clear();
    }

    // Runs frames, each compared with the same stage drawn whole.
    void Frames(int count) {
        for (int i = 0; i < count && framesRun < SESSION_FRAMES; ++i) {
            host->runFrames(1);
            ++framesRun;
            whole.render(host->stage(), reference);
            if (!SameAsReference() && differing++ == 0) KeepFirstDifference();
        }
    }
    bool SameAsReference() const {
        rt::PixelView drawn = host->frame().pixels(), expected = reference.pixels();
        for (int y = 0; y < HEIGHT; ++y) {
            if (std::memcmp(drawn.row(y), expected.row(y), std::size_t(WIDTH) * 4) != 0) return false;
        }
        return true;
    }
    void KeepFirstDifference() {
        std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
        const std::string prefix = ZORBINTH_ARTEFACTS_DIR "/drawn-changes-frame-" + std::to_string(framesRun);
        host->writeSnapshot(prefix + "-changes.png");
        cairo_surface_write_to_png(reference.surface(), (prefix + "-whole.png").c_str());
        rt::PixelView drawn = host->frame().pixels(), expected = reference.pixels();
        int left = WIDTH, top = HEIGHT, right = -1, bottom = -1;
        std::uint32_t drawnPixel = 0, expectedPixel = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                if (drawn.row(y)[x] == expected.row(y)[x]) continue;
                if (right < 0) drawnPixel = drawn.row(y)[x], expectedPixel = expected.row(y)[x];
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        ADD_FAILURE() << "frame " << framesRun << " differs from the whole frame between (" << left << ", " << top
                      << ") and (" << right << ", " << bottom << "), first " << std::hex << drawnPixel << " for "
                      << expectedPixel << std::dec << "; see " << prefix << "-*.png";
    }

    static rt::Point Centre(const rt::DisplayObject& object) {
        rt::Rectangle box = object.getBounds(object.stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void Drag(rt::Point from, rt::Point by, int steps) {
        host->mouseDown(from);
        for (int step = 1; step <= steps; ++step) {
            host->mouseMove({from.x + by.x * step / steps, from.y + by.y * step / steps});
            Frames(1);
        }
        host->mouseUp({from.x + by.x, from.y + by.y});
        Frames(1);
    }

    void MainMenu() {
        UI::OWMenu[0].asArray().set(4, SStrings::getString("strWelcome") + "   PLAYER12345");
        auto menu = Show(UI::OWMenu);
        Frames(30);
        int pressed = 0;
        for (const auto& [name, elements] : menu->fields) {
            for (const auto& element : elements) {
                auto button = std::dynamic_pointer_cast<OButton>(element);
                if (!button || !button->visible() || pressed == 4) continue;
                ++pressed;
                rt::Point at = Centre(*button);
                host->mouseMove(at);
                host->mouseDown(at);
                Frames(12);
                host->mouseUp(at);
                Frames(12);
            }
        }
        EXPECT_GT(pressed, 0);
        Frames(150 - framesRun);
        CloseAll();
    }

    void LevelOne() {
        const double margin = (WIDTH / OGlobal::Scale() - 800) / 2;
        game = std::make_unique<OGGame>(OEmbedsLevels::LEVELS()[0], 300, &receiver, 600 + 2 * margin, 600);
        OGField& field = *game->Field();
        host->stage().addChild(game->Field());
        Frames(10);
        const rt::Point middle{WIDTH / 2.0, HEIGHT / 2.0};
        host->mouseWheel(middle, 2);
        Frames(20);
        Drag(middle, {-60, -25}, 20);
        Frames(10);
        host->mouseWheel({middle.x - 40, middle.y + 20}, 3);
        Frames(10);
        host->mouseWheel(middle, -1);
        Frames(10);
        Drag({middle.x - 30, middle.y}, {45, 30}, 15);
        // Finds, each with its number's pop flying off, and a miss on the bare picture.
        auto& mask = static_cast<rt::DisplayObjectContainer&>(
            *static_cast<rt::DisplayObjectContainer&>(*field.getChildAt(0)).getChildAt(1));
        for (int index : {31, 0, 5, 12}) {
            auto shape = mask.getChildByName("n" + std::to_string(index + 1));
            if (!shape) continue;
            const rt::Rectangle found = shape->getBounds(&field);
            field.OnClickToIndex(index, found.x + found.width / 2, found.y + found.height / 2);
            Frames(25);
        }
        host->click({10, 10});
        Frames(30);
        Frames(450 - framesRun);
        host->stage().removeChild(game->Field().get());
        game->Free();
        game.reset();
    }

    void Results() {
        UI::OWResultsLevelScore[1].asArray().set(5, "1450");
        UI::OWResultsTotalScore[1].asArray().set(5, "1686");
        auto results = Show(UI::OWResults);
        results->PosCenter();
        Frames(5);
        for (int i = 0; i < results->numChildren(); ++i) {
            OIObject::SetDisplayVisible(*results->getChildAt(i), true);
            Frames(6);
        }
        Frames(530 - framesRun);
        CloseAll();
    }

    // The more-games window without the ad service, as it opens offline with nothing cached: its panel
    // comes in and its strip is dragged.
    void MoreGames() {
        auto window = New<OMoreGames>("Vandrel Numbers");
        host->stage().addChild(window);
        Frames(30);
        const rt::Point middle{WIDTH / 2.0, HEIGHT / 2.0};
        Drag(middle, {-80, 0}, 10);
        Frames(SESSION_FRAMES - framesRun);
        host->stage().removeChild(window.get());
        window->Free();
    }

    OReceiver receiver;
    std::unique_ptr<OGGame> game;
    rt::Renderer whole;
    rt::BitmapData reference{WIDTH, HEIGHT, false, 0};
    int framesRun = 0;
    int differing = 0;
};

TEST_F(DrawnChangesSession, EveryFrameDrawnWhereItChangedIsTheWholeFrame) {
    MainMenu();
    LevelOne();
    Results();
    MoreGames();
    EXPECT_EQ(framesRun, SESSION_FRAMES);
    EXPECT_EQ(differing, 0);
    // The host did leave out frames in which nothing changed.
    EXPECT_LT(host->framesPresented(), SESSION_FRAMES);
}

}  // namespace
