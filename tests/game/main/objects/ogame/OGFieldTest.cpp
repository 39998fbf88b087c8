// The play field driven by real input on the headless host: taps and their timing, finds and misses,
// drags, double taps, pinches, the wheel, zoom and alignment, and the record it writes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "FieldFixture.h"
#include "main/objects/ogame/OGField.h"
#include "main/objects/ogame/OGGame.h"
#include "main/objects/olevels/OEmbedsLevels.h"
#include "rt/HeadlessHost.h"
#include "rt/Stage.h"
#include "rt/TimerQueue.h"

namespace {

using rt::Point;

// A tall shape and a short one that overlaps it, on a 600 x 600 picture that fills a 600 x 600 view
// at the design scale 1, so that picture pixels are stage pixels.
const FixtureShape kTall{"n1", {100, 100, 100, 100}};
// The two boxes share x 150 to 200 and y 140 to 160. kOnBoth lies in that part, kOnTall in the
// tall shape alone, and kBare in neither.
const FixtureShape kShort{"n2", {150, 140, 150, 20}};
constexpr Point kOnTall{120, 120};
constexpr Point kOnBoth{175, 150};
constexpr Point kBare{400, 400};

using Commands = std::vector<std::string>;
// The number after RemoveObject is the row in the item list, so shape n1 is 0 and n2 is 1.
const Commands kFindTall{"RemoveObject 0", "CurrentObjectSound"};
const Commands kFindShort{"RemoveObject 1", "CurrentObjectSound"};
// A miss costs 10 of the 300 that Play gives the level, hence 290.
const Commands kMiss{"DecreaseTime 10", "ChangeTime 290", "WrongObjectSound"};
const Commands kNothing{};

}  // namespace

// Each test plays one level on a headless host with its own clock. UseHost must come before Play,
// which puts the field on that host's stage; the input helpers act at the clock's present moment,
// and time passes only through Wait or the host's run calls. Commands sent by the level collect in
// the fixture's log until take() empties it.
class OGFieldTest : public FieldFixture {
protected:
    OGFieldTest() {
        // The timer queue is one for the whole process, so timers left by an earlier test are
        // cleared before this one starts.
        rt::TimerQueue::instance().reset();
        UseHost(800, 600);
    }
    ~OGFieldTest() override {
        // The game is released while its host and OGlobal's stage are still there; the host itself
        // goes later, with the members.
        game.reset();
        OGlobal::prStage(nullptr);
    }

    // A headless host of that stage size, whose stage is OGlobal's with the design scale computed for it.
    void UseHost(int width, int height) {
        // A game in play belongs to the old host's stage, so it goes before that host is replaced.
        game.reset();
        host = std::make_unique<rt::HeadlessHost>(width, height);
        OGlobal::prStage(host->application().stagePointer());
        OGlobal::Rescale(host->stage());
    }

    // A level in play: its rules with a view of width x height design units, the field on the stage.
    OGField& Play(const rt::Value& level, double width = 600, double height = 600) {
        // Without this the new game would be built while the old one still exists, since the
        // assignment releases the old one last.
        game.reset();
        game = std::make_unique<OGGame>(level, 300, &receiver, width, height);
        host->stage().addChild(game->Field());
        // Commands sent while the level is set up are thrown away, so a test compares just what
        // its own input caused.
        take();
        return *game->Field();
    }
    OGField& PlayTallAndShort() { return Play(Level(600, 600, {kTall, kShort})); }

    OGField& Field() { return *game->Field(); }
    rt::DisplayObject& Layer() { return *Field().getChildAt(0); }
    // The layer holds the picture as its first child and the mask of item shapes as its second.
    // The field's own children are the layer and, above it, the pops.
    rt::DisplayObject& Picture() { return *static_cast<rt::DisplayObjectContainer&>(Layer()).getChildAt(0); }
    Point LayerAt() { return {Layer().x(), Layer().y()}; }

    std::int64_t Now() { return host->clock().nowMs(); }
    // Runs the host for that many ms: frames, and the timers due.
    void Wait(std::int64_t ms) { host->runUntil(Now() + ms); }
    // Input at the clock's present moment.
    void Press(Point at) { host->input().mouseDown(at); }
    void MoveTo(Point at) { host->input().mouseMove(at); }
    void Release(Point at) { host->input().mouseUp(at); }
    // The 50 ms hold is below both the 70 ms after which a drag may start and the 500 ms limit of
    // a tap.
    void Tap(Point at, std::int64_t holdMs = 50) { TapAndRelease(at, at, holdMs); }
    void TapAndRelease(Point press, Point release, std::int64_t holdMs) {
        Press(press);
        Wait(holdMs);
        Release(release);
    }

    std::unique_ptr<rt::HeadlessHost> host;
    // Members are destroyed in reverse order, so the game, declared after the host, goes first.
    std::unique_ptr<OGGame> game;
};

namespace {

TEST_F(OGFieldTest, ATapIsAReleaseWithinTheTimeAndDistanceAndResolvesAfterTheDelay) {
    struct Case {
        const char* what;
        Point press;
        std::int64_t holdMs;
        Point offset;
        Commands resolved;
    };
    // The distance limit holds for each axis by itself: 29 px on both axes is about 41 px along
    // the diagonal and is still a tap. Both limits are exclusive, so 500 ms or 30 px is too much.
    const Case cases[] = {
        {"item, 499 ms, 29 px", kOnTall, 499, {29, 29}, kFindTall},
        {"picture, 499 ms, 29 px", kBare, 499, {-29, 29}, kMiss},
        {"item, 500 ms", kOnTall, 500, {0, 0}, kNothing},
        {"picture, 500 ms", kBare, 500, {0, 0}, kNothing},
        {"item, 30 px down", kOnTall, 50, {0, 30}, kNothing},
        {"picture, 30 px left", kBare, 50, {-30, 0}, kNothing},
        {"picture, 30 px up", kBare, 50, {0, -30}, kNothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTallAndShort();
        TapAndRelease(c.press, c.press + c.offset, c.holdMs);
        // The result is due exactly iDelay after the release: nothing one millisecond earlier, and
        // the commands with the next one.
        Wait(OGField::iDelay - 1);
        EXPECT_EQ(take(), kNothing);
        Wait(1);
        EXPECT_EQ(take(), c.resolved);
        // The extra second shows that a tap is resolved once and that a refused one does not turn
        // up late.
        Wait(1000);
        EXPECT_EQ(take(), kNothing);
        EXPECT_EQ(Field().State(), OGField::stWaitClick);
    }
}

TEST_F(OGFieldTest, ASecondTapWithinTheDelayDecidesAlone) {
    PlayTallAndShort();
    Tap(kOnTall);
    Wait(100);
    Tap(kBare);
    Wait(1000);
    EXPECT_EQ(take(), kNothing) << "an item, then bare picture: neither a find nor a miss";

    // A fresh level keeps the first pair of taps from counting towards the second.
    PlayTallAndShort();
    Tap(kBare);
    const std::int64_t firstTapEnded = Now();
    Wait(100);
    Tap(kOnTall);
    host->runUntil(firstTapEnded + OGField::iDelay - 1);
    EXPECT_EQ(take(), kNothing);
    // The second tap does not restart the delay. The outcome comes iDelay after the first release,
    // though the second came at least 100 ms later.
    host->runUntil(firstTapEnded + OGField::iDelay);
    EXPECT_EQ(take(), kFindTall) << "bare picture, then an item: the find, on the first tap's timer, and no miss";
    Wait(1000);
    EXPECT_EQ(take(), kNothing);
}

TEST_F(OGFieldTest, ADoubleTapZoomsInAndBackOutAndFindsNothing) {
    OGField& field = PlayTallAndShort();
    ASSERT_EQ(field.GetScale(), 1);
    Tap(kOnTall);
    Wait(100);
    Tap(kOnTall);
    // The zoom changes on the second release itself, with no wait for the tap delay.
    EXPECT_EQ(field.GetScale(), OGField::LARGEST_ZOOM);
    // The pause separates the pairs, so the third tap starts a new double tap.
    Wait(600);
    Tap(kOnTall);  // the zoom kept the item under the pointer
    Wait(100);
    Tap(kOnTall);
    EXPECT_EQ(field.GetScale(), 1);
    Wait(1000);
    EXPECT_EQ(take(), kNothing);

    // A picture so small that its least zoom is above 1.5: that is also its largest.
    OGField& small = Play(Level(200, 200, {{"n1", {20, 20, 40, 40}}}));
    // 600 / 200 = 3 is the zoom at which the small picture fills the view, so a double tap has
    // nowhere to go.
    ASSERT_EQ(small.GetScale(), 3);
    Tap({300, 300});
    Wait(100);
    Tap({300, 300});
    EXPECT_EQ(small.GetScale(), 3);
}

TEST_F(OGFieldTest, TheDragStartsAfter70msAtTheFullOffsetAndStopsAtThePicturesEdges) {
    OGField& field = PlayTallAndShort();
    field.ScaleField(1.5);  // about (0, 0): the picture's 900 pixels from the view's corner
    ASSERT_EQ(LayerAt(), (Point{0, 0}));
    Press({300, 300});
    // One millisecond short of the delay a move leaves the layer where it is.
    Wait(OGField::DRAG_DELAY_MS - 1);
    MoveTo({250, 260});
    EXPECT_EQ(LayerAt(), (Point{0, 0}));
    Wait(1);
    MoveTo({250, 260});
    // The layer takes the whole distance from the press, 250 - 300 = -50 and 260 - 300 = -40,
    // including the part moved before the drag could start.
    EXPECT_EQ(LayerAt(), (Point{-50, -40}));
    MoveTo({-900, 900});
    // The 900 pixel picture in a 600 pixel view lets the layer lie between 600 - 900 = -300 and 0.
    // The offsets of -1200 and +600 are cut to those ends.
    EXPECT_EQ(LayerAt(), (Point{-300, 0}));
    Release({-900, 900});
    MoveTo({0, 0});  // released: no longer dragged
    EXPECT_EQ(LayerAt(), (Point{-300, 0}));
    Wait(1000);
    EXPECT_EQ(take(), kNothing);
}

TEST_F(OGFieldTest, OverlappingShapesGiveTheTapToTheShorterOneInAnyOrder) {
    // With both mask orders giving the same result, it is the height of the shapes that decides
    // and not which one lies on top.
    for (const auto& order : {std::vector{kTall, kShort}, std::vector{kShort, kTall}}) {
        SCOPED_TRACE(order.front().name + " first");
        Play(Level(600, 600, order));
        Tap(kOnBoth);
        Wait(1000);
        EXPECT_EQ(take(), kFindShort);
        Tap(kOnBoth);  // the short one has left: now the tall one takes it
        Wait(1000);
        EXPECT_EQ(take(), kFindTall);
    }
}

TEST_F(OGFieldTest, ATapOnAFlyingPopIsAMissEvenOverAnItem) {
    OGField& field = PlayTallAndShort();
    // The find is made directly, with its pop placed at kOnBoth, so the tap below hits the pop
    // while the short item is still there to be found underneath.
    field.OnClickToIndex(0, kOnBoth.x, kOnBoth.y);  // the tall item's pop, over the short one
    EXPECT_EQ(take(), kFindTall);
    // The short hold keeps the pop from flying away from under the pointer.
    Tap(kOnBoth, 20);
    Wait(1000);
    EXPECT_EQ(take(), kMiss);
}

TEST_F(OGFieldTest, ZoomingKeepsTheAnchorsPixelAndClampsToTheRange) {
    UseHost(1280, 800);  // design scale 4/3
    OGField& field = Play(Level(1200, 1200, {kTall}));
    // The least zoom fits the picture into the view: 600 / 1200 = 0.5.
    ASSERT_DOUBLE_EQ(field.GetScale(), 0.5);
    const Point anchor{600, 500};
    // The anchor is in picture pixels, so its place on the stage is read through the picture
    // before and after the zoom.
    field.SetTouchPos(anchor);
    const Point before = Picture().localToGlobal(anchor);
    field.ScaleField(1.2);
    EXPECT_DOUBLE_EQ(field.GetScale(), 1.2);
    const Point after = Picture().localToGlobal(anchor);
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    // The picture's own scale carries both factors, here 1.2 x 4/3 = 1.6, while GetScale leaves
    // the design scale out.
    EXPECT_DOUBLE_EQ(Picture().scaleX(), 1.2 * OGlobal::Scale());

    field.ScaleField(9);
    EXPECT_EQ(field.GetScale(), OGField::LARGEST_ZOOM);
    field.ScaleField(0.1);
    EXPECT_EQ(field.GetScale(), 0.5);
    // NaN compares false with everything and so can slip through a clamp made of comparisons; the
    // zoom must stay a usable number.
    field.ScaleField(std::nan(""));
    EXPECT_EQ(field.GetScale(), 0.5);
}

TEST_F(OGFieldTest, AtTheLeastZoomAWidePictureLiesOnTheBottomEdgeAndATallOneIsCentred) {
    struct Case {
        const char* what;
        int width, height;
        Point layer;
    };
    // At zoom 0.5 the wide picture is 600 x 300, so it starts at y = 600 - 300 = 300. The tall one
    // is 300 x 600 and is centred at x = (600 - 300) / 2 = 150.
    const Case cases[] = {
        {"wide", 1200, 600, {0, 300}},
        {"tall", 600, 1200, {150, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OGField& field = Play(Level(c.width, c.height, {kTall}));
        EXPECT_EQ(field.GetScale(), 0.5);
        EXPECT_EQ(LayerAt(), c.layer);
        // On the other axis the picture fills the view exactly, which leaves no room to move there
        // either.
        field.MoveField(60, -80);
        EXPECT_EQ(LayerAt(), c.layer) << "a picture that fits on an axis does not move on it";
    }
}

TEST_F(OGFieldTest, TheWheelZoomsAboutThePicturePixelUnderThePointer) {
    OGField& field = Play(Level(1200, 1200, {kTall}));
    const Point pointer{250, 200};
    const Point under = Picture().globalToLocal(pointer);
    host->mouseWheel(pointer, 2);
    Wait(1);
    // A wheel delta of 2 multiplies the zoom by the step twice.
    EXPECT_DOUBLE_EQ(field.GetScale(), 0.5 * OGField::WHEEL_ZOOM_STEP * OGField::WHEEL_ZOOM_STEP);
    const Point after = Picture().localToGlobal(under);
    EXPECT_NEAR(after.x, pointer.x, 1e-9);
    EXPECT_NEAR(after.y, pointer.y, 1e-9);
    // Forty steps back would go far below the least zoom, so the result is the limit itself.
    host->mouseWheel(pointer, -40);
    Wait(1);
    EXPECT_EQ(field.GetScale(), 0.5);

    field.ScaleField(1);
    Press(pointer);
    // 100 ms is past the drag delay, so the move below would drag the layer if the wheel had not
    // ended that.
    Wait(100);
    host->input().mouseWheel(pointer, 1);
    const Point zoomed = LayerAt();
    MoveTo(pointer + Point{-50, -50});  // the wheel ended the drag
    EXPECT_EQ(LayerAt(), zoomed);
    // By time and place this release would still make a tap. The wheel has dropped it, so neither
    // a find nor a miss may follow.
    Release(pointer);
    Wait(1000);
    EXPECT_EQ(take(), kNothing);
}

TEST_F(OGFieldTest, TwoFingersPinchAboutTheFirstAndEndTheDrag) {
    OGField& field = Play(Level(1200, 1200, {kTall}));
    auto& input = host->input();
    const Point first{200, 200};
    const Point under = Picture().globalToLocal(first);
    input.touchBegin(1, first);
    input.touchBegin(2, {300, 200});
    input.touchMove(2, {320, 200});
    // The zoom follows the ratio of the finger distances: 120 / 100 x 0.5 = 0.6.
    EXPECT_DOUBLE_EQ(field.GetScale(), 0.6);
    const Point after = Picture().localToGlobal(under);
    EXPECT_NEAR(after.x, first.x, 1e-9);
    EXPECT_NEAR(after.y, first.y, 1e-9);

    input.touchBegin(3, {500, 500});  // a third finger is not followed
    input.touchMove(3, {100, 500});
    EXPECT_DOUBLE_EQ(field.GetScale(), 0.6);

    input.touchEnd(2, {320, 200});
    input.touchEnd(3, {100, 500});
    // The wait goes past the drag delay, so it is the pinch and not a drag still waiting to start
    // that keeps the layer in place.
    Wait(100);
    const Point layer = LayerAt();
    input.touchMove(1, {150, 150});  // the finger still down no longer drags
    EXPECT_EQ(LayerAt(), layer);
    input.touchEnd(1, {150, 150});
    EXPECT_DOUBLE_EQ(field.GetScale(), 0.6);
}

TEST_F(OGFieldTest, AQuickPinchWhoseFirstFingerStaysOnAShapeIsATapOnIt) {
    OGField& field = PlayTallAndShort();
    auto& input = host->input();
    input.touchBegin(1, kOnTall);
    input.touchBegin(2, {400, 120});
    // The distance grows from 280 to 380, a zoom of about 1.36.
    input.touchMove(2, {500, 120});
    ASSERT_GT(field.GetScale(), 1);
    Wait(100);
    input.touchEnd(1, kOnTall);  // the zoom kept the shape under it
    input.touchEnd(2, {500, 120});
    // A pinch does not cancel the first finger's tap: it lasted 100 ms without moving, so it
    // resolves after the usual delay.
    Wait(OGField::iDelay);
    EXPECT_EQ(take(), kFindTall);
}

TEST_F(OGFieldTest, FingersThatStartTooCloseMakeNoPinch) {
    OGField& field = Play(Level(1200, 1200, {kTall}));
    auto& input = host->input();
    input.touchBegin(1, {200, 200});
    // The fingers start 3 px apart, and a ratio taken from so small a distance would leap with
    // every move. Spreading them later does not start the pinch either.
    input.touchBegin(2, {203, 200});
    input.touchMove(2, {400, 200});
    input.touchMove(1, {100, 200});
    EXPECT_EQ(field.GetScale(), 0.5);
}

TEST_F(OGFieldTest, TouchPointsWhoseEndWasNotSeenAreDropped) {
    OGField& field = Play(Level(1200, 1200, {kTall}));
    auto& input = host->input();
    auto& stage = host->stage();

    // A finger lifted while the field was off the stage.
    input.touchBegin(1, {200, 200});
    // Off the stage the field gets no end for finger 1. If it kept that point, finger 2 would
    // count as the second of a pinch.
    stage.removeChild(&field);
    input.touchEnd(1, {200, 200});
    stage.addChild(game->Field());
    input.touchBegin(2, {400, 200});
    input.touchMove(2, {600, 200});
    input.touchEnd(2, {600, 200});
    EXPECT_EQ(field.GetScale(), 0.5) << "a single finger after an unseen end is no pinch";

    // Fingers down when the focus goes.
    input.touchBegin(3, {200, 200});
    input.touchBegin(4, {300, 200});
    // Fingers 3 and 4 get no end either, and losing the focus must clear both.
    host->deactivate();
    host->activate();
    Wait(1);
    input.touchBegin(5, {400, 200});
    input.touchMove(5, {600, 200});
    EXPECT_EQ(field.GetScale(), 0.5);

    input.touchBegin(6, {500, 200});  // with the finger still down: a pinch from here
    // Finger 5 rests at x = 600, so finger 6 starts 100 away and ends 200 away, which doubles the
    // zoom from 0.5 to 1.
    input.touchMove(6, {400, 200});
    EXPECT_DOUBLE_EQ(field.GetScale(), 1.0);
}

TEST_F(OGFieldTest, FindsAreRecordedAndTheLastCompletesTheLevelBeforeItsSound) {
    OGField& field = PlayTallAndShort();
    int stateAtSound = -1;
    // This listener takes the place of the fixture's for the sound, which is why the log further
    // down has no CurrentObjectSound.
    receiver.AddListener(Command::CurrentObjectSound, [&](std::span<const rt::Value>) { stateAtSound = game->State(); });
    Wait(1234);
    field.OnClickToIndex(1, 10, 10);
    // The 1234 ms since the start are 4TA, A is the code of a find and B is index 1.
    EXPECT_EQ(field.iRecordString, "4TAAB");
    EXPECT_EQ(stateAtSound, OGGame::stWaitClick);
    Wait(62);
    field.OnClickToIndex(0, 10, 10);
    EXPECT_EQ(stateAtSound, OGGame::stLevelComplite);
    // The second delay counts from the first find: 62 ms is ABA, then code A and index A. The
    // completion follows at once with delay AAA and code B.
    EXPECT_EQ(field.iRecordString, "4TAAB" "ABAAA" "AAAB");
    EXPECT_EQ(game->prRecord(), field.iRecordString);
    EXPECT_EQ(take(), (Commands{"RemoveObject 1", "RemoveObject 0"}));
    EXPECT_EQ(field.GetPosClick(), (Point{10, 10}));

    // Neither call may score, so the total stays at two finds of 100.
    field.OnClickToIndex(0, 10, 10);  // found already
    field.OnClickToIndex(7, 10, 10);  // no such item
    EXPECT_EQ(game->Score(), 200);
}

TEST_F(OGFieldTest, APopNearTheTopEdgeFallsFirst) {
    struct Case {
        double y;
        int direction;  // +1 rises
    };
    // The limit is at y 50: a pop at 49 moves down by 4 in its first frame and one at 50 moves up
    // by 4, as y grows downwards.
    for (const Case c : {Case{49, -1}, Case{50, +1}}) {
        OGField& field = PlayTallAndShort();
        field.OnClickToIndex(0, 300, c.y);
        auto& pops = static_cast<rt::DisplayObjectContainer&>(*field.getChildAt(1));
        ASSERT_EQ(pops.numChildren(), 1);
        const double before = pops.getChildAt(0)->y();
        host->runFrames(1);
        EXPECT_DOUBLE_EQ(pops.getChildAt(0)->y(), before - 4 * c.direction) << "pressed at y " << c.y;
    }
}

TEST_F(OGFieldTest, WithItsInputSwitchedOffTheFieldIgnoresThePlayer) {
    OGField& field = PlayTallAndShort();
    // Both switches are needed: one covers the field itself, the other the objects inside it.
    field.setMouseEnabled(false);
    field.setMouseChildren(false);
    Tap(kOnTall);
    Wait(100);
    Tap(kOnTall);
    host->mouseWheel(kOnTall, 3);
    host->input().touchBegin(1, {200, 200});
    host->input().touchBegin(2, {300, 200});
    host->input().touchMove(2, {400, 200});
    host->input().touchEnd(1, {200, 200});
    host->input().touchEnd(2, {400, 200});
    Wait(1000);
    EXPECT_EQ(take(), kNothing);
    EXPECT_EQ(field.GetScale(), 1);

    field.setMouseEnabled(true);
    field.setMouseChildren(true);
    // The tap works at once, so nothing of the ignored taps and touches was remembered.
    Tap(kOnTall);
    Wait(1000);
    EXPECT_EQ(take(), kFindTall);
}

TEST_F(OGFieldTest, FreeingDropsThePendingTapAndTheInput) {
    PlayTallAndShort();
    // This reference keeps the field alive after the game is freed, so that its state can still be
    // read.
    const std::shared_ptr<OGField> field = game->Field();
    Tap(kBare);
    game->Free();
    // The tap on bare picture was still waiting and would have sent a miss within this second.
    Wait(1000);
    Tap(kOnTall);
    host->mouseWheel(kOnTall, 3);
    Wait(1000);
    EXPECT_EQ(take(), kNothing);
    EXPECT_EQ(field->numChildren(), 0);
    EXPECT_EQ(field->GetScale(), 1);
}

// Level 1 on a 16:10 stage at the in-game screen's size and place, zoomed in a little, a few frames
// after its number 32 was found: the yellow pop in flight above the picture.
TEST_F(OGFieldTest, SnapshotOfLevelOneWithAPopInFlight) {
    rt::ArtRegistry::instance().setArtDirectory(ZORBINTH_DATA_DIR "/art");
    UseHost(1280, 800);
    // At scale 4/3 the stage is 960 design units wide, 160 more than the 800 of the design, so the
    // margin is 80 on each side and the view is 760 wide.
    const double margin = (1280 / OGlobal::Scale() - 800) / 2;
    OGField& field = Play(OEmbedsLevels::LEVELS()[0], 600 + 2 * margin, 600);
    field.Pos(0, 0);
    field.SetTouchPos({760, 600});
    field.ScaleField(0.8);
    host->runFrames(1);
    auto& mask = static_cast<rt::DisplayObjectContainer&>(*static_cast<rt::DisplayObjectContainer&>(Layer()).getChildAt(1));
    // The bounds are taken in the field's coordinates after the zoom, so the pop starts at the
    // middle of the shape as it is seen.
    const rt::Rectangle found = mask.getChildByName("n32")->getBounds(&field);
    OGField::IC = 2;
    // Index 31 is the row of number 32.
    field.OnClickToIndex(31, found.x + found.width / 2, found.y + found.height / 2);
    host->runFrames(6);
    std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
    EXPECT_TRUE(host->writeSnapshot(ZORBINTH_ARTEFACTS_DIR "/field-level1-pop-in-flight.png"));
}

}  // namespace
