// The animator queue and the four kinds: how many manager steps each keeps its object animating,
// queue order, the press shrink about the centre, child fades and cross-fades, and presets.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../../EngineTest.h"
#include "engine/interface/OIObject.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/animators/OA_Alpha.h"
#include "engine/interface/animators/OA_AlphaFade.h"
#include "engine/interface/animators/OA_AlphaInd.h"
#include "engine/interface/animators/OA_Scale.h"
#include "engine/interface/animators/OAnimatorManager.h"
#include "rt/Trace.h"

namespace {

// Queues animators on an OIObject, runs frames by hand and checks how long the object stays busy
// and which alpha, scale, position and visibility it ends with. Animators arrive either directly,
// as parameter objects given to AddAnimator, or through an animator set that prVisible and prPress
// draw on. A step happens only when a test runs a frame, through FrameAfter for one frame or
// FramesWhileAnimating for the whole run, so the expected counts are exact. Objects from Target
// have a set of null slots, which keeps unrequested animations out of those counts.
class Animators : public EngineTest {
protected:
    // An object with a manager that animates only what it is given.
    static std::shared_ptr<OIObject> Target(rt::Value rows = nullptr) {
        return New<OIObject>(std::move(rows), OAnimatorManager::iNullAnimators());
    }
    // Rows of n hidden rectangles, as the pages of a tab.
    static rt::Value Pages(int count) {
        // The false in the last cell leaves a page hidden while its alpha stays at 1, so a test
        // can tell a page an animator has shown from one it never touched.
        rt::Value rows = rt::Value::array();
        for (int i = 0; i < count; ++i) rows.asArray().push(rt::Value::array({Rect(), 10, 10, nullptr, 0, false}));
        return rows;
    }
};

// An animator takes one step to start, N steps to play and one to be removed. With iPIter 3 that
// is 1 + 3 + 1 = 5 busy frames.
TEST_F(Animators, AnAnimatorOfNStepsKeepsItsObjectBusyForNPlusTwoSteps) {
    struct Case {
        const char* what;
        rt::Value params;
        // Equals the third argument of the preset plus 2. A new row has to keep that sum.
        int busySteps;
        // Both are checked in each case, so an alpha preset must leave the scale at 1 and a scale
        // preset must leave the alpha at 1.
        double endAlpha, endScale;
    } cases[] = {
        {"fade in one step", OA_Alpha::Preset(0, 1, 1), 3, 1, 1},
        {"fade out in three", OA_Alpha::Preset(1, 0, 3), 5, 0, 1},
        {"button roll", OA_Alpha::Preset(1, 0.6, 6), 8, 0.6, 1},
        {"dim to 0.2 in six", OA_Alpha::Preset(-1, 0.2, 6), 8, 0.2, 1},
        {"press shrink", OA_Scale::Preset(1, 0.8, 4), 6, 1, 0.8},
        {"grow in seven", OA_Scale::Preset(0.3, 1, 7), 9, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object per case starts at alpha 1 and scale 1. The presets that start at -1 depend
        // on this, because they begin from the object's present alpha.
        auto object = Target();
        object->AddAnimator(c.params);
        EXPECT_EQ(FramesWhileAnimating(*object), c.busySteps);
        EXPECT_DOUBLE_EQ(object->alpha(), c.endAlpha);
        EXPECT_DOUBLE_EQ(object->scaleX(), c.endScale);
    }
}

// When the present value already equals the end value, Start finishes the animator and no play
// follows. What remains is the start step and the removal step, so the object is busy for 2 frames
// even though iPIter is 1.
TEST_F(Animators, AnAnimatorThatEndsAtStartTakesTwoSteps) {
    auto hidden = Target();
    hidden->setAlpha(0);
    hidden->AddAnimator(OA_Alpha::Preset(-1, 0, 1));
    EXPECT_EQ(FramesWhileAnimating(*hidden), 2);
    // Ending at alpha 0 hides the object even without a play. The second half of the test ends at
    // 0.2 in the same way and stays visible, so the hiding depends on the end alpha and not on the
    // early finish.
    EXPECT_FALSE(hidden->visible());
    EXPECT_FALSE(hidden->prVisible()) << "hiding at alpha 0 clears the visible bit";

    auto dim = Target();
    dim->setAlpha(0.2);
    dim->AddAnimator(OA_Alpha::Preset(-1, 0.2, 1));
    EXPECT_EQ(FramesWhileAnimating(*dim), 2);
    EXPECT_TRUE(dim->visible());
}

// The show preset has a fixed start of 0 rather than -1, so showing an object that is already
// opaque makes it drop to 0 first. The first frame is the start step and the second is its one
// play, which reaches 1.
TEST_F(Animators, ShowingAVisibleObjectWithTheDefaultSetRestartsFromZero) {
    auto object = New<OIObject>(nullptr, OInterface::iDefAnimators());
    object->prVisible(true);
    FrameAfter(17);
    EXPECT_EQ(object->alpha(), 0);
    FrameAfter(17);
    EXPECT_EQ(object->alpha(), 1);
}

// Both requests are made before a frame runs, so the hide has to wait in the queue behind the
// show. If it replaced the show or ran beside it, the alphas would not climb to 1 before falling.
TEST_F(Animators, AQueuedShowThenHidePlayInOrder) {
    auto object = New<OIObject>(nullptr, OInterface::iDefLBButtonAnimators());
    // Hides the object up front, so that the show that follows starts from a hidden object.
    object->SetVisible(false);
    object->prVisible(true);
    object->prVisible(false);
    std::vector<double> alphas;
    // The empty check lets the first frame run before prAnimation is consulted. The limit of 40
    // ends the loop if the queue never drains, and the size check below then fails.
    while (alphas.size() < 40 && (alphas.empty() || object->prAnimation())) {
        FrameAfter(17);
        // A hidden frame is recorded as -1, which no real alpha can equal, so being hidden is kept
        // apart from being visible at alpha 0.
        alphas.push_back(object->visible() ? object->alpha() : -1);
    }
    // Show: start at 0, six plays up to 1, removal; hide: start, six plays down to 0 (hidden), removal.
    ASSERT_EQ(alphas.size(), 16u);
    // Index 0 is the show's start step, so play i lands on index i: the third play gives 3 / 6 =
    // 0.5.
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(alphas[i], i / 6.0, 1e-9) << i;
    EXPECT_DOUBLE_EQ(alphas[7], 1);
    // Index 7 is the show's removal and index 8 the hide's start, so the plays begin at 9. Index 9
    // holds 1 - 1/6 and index 13 holds 1 - 5/6. The sixth play, at index 14, reaches 0 and hides
    // the object, hence the -1 there. Index 15 is the removal, which makes 16 frames.
    for (int i = 9; i <= 13; ++i) EXPECT_NEAR(alphas[i], 1 - (i - 8) / 6.0, 1e-9) << i;
    EXPECT_EQ(alphas[14], -1);
    EXPECT_FALSE(object->prVisible());
}

// The pr accessors work in design units, so their expected values are the same for both stage
// sizes. Only x() depends on the stage, through OGlobal::Scale().
TEST_F(Animators, APressedListElementShrinksAboutItsCentreAndGrowsBack) {
    for (auto [width, height] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << "stage " << width << "x" << height);
        UseStage(width, height);
        auto element = New<OIObject>(rt::Value::array({rt::Value::array({Rect(), 100, 50, nullptr, 0, true})}),
                                     OInterface::iDefLBButtonAnimators());
        element->Pos(10, 10);
        element->prPress(true);
        // Four plays with the start and removal steps make 6. At scale 0.8 the 100 x 50 element
        // measures 80 x 40. To keep its centre it moves by half of what it lost: x = 10 + 20 / 2 =
        // 20 and y = 10 + 10 / 2 = 15.
        EXPECT_EQ(FramesWhileAnimating(*element), 6);
        EXPECT_NEAR(element->prWidth(), 80, 1e-9);
        EXPECT_NEAR(element->prHeight(), 40, 1e-9);
        EXPECT_NEAR(element->prX(), 20, 1e-9);
        EXPECT_NEAR(element->prY(), 15, 1e-9);
        EXPECT_NEAR(element->x(), 20 * OGlobal::Scale(), 1e-9);

        // The release runs the scale from 0.8 back to 1 and has to undo the shift as well. A
        // position left at (20, 15) would make the element creep a little with every press.
        element->prPress(false);
        FramesWhileAnimating(*element);
        EXPECT_NEAR(element->prWidth(), 100, 1e-9);
        EXPECT_NEAR(element->prX(), 10, 1e-9);
        EXPECT_NEAR(element->prY(), 10, 1e-9);
    }
}

// iSInd lists the children that fade out and iEInd those that fade in, paired by position. A start
// alpha of -1 takes the old page's own alpha, 0.9, and the new page climbs to that same 0.9, not
// to 1.
TEST_F(Animators, ACrossFadeSwapsPagesAndHidesTheOldOne) {
    auto tab = Target(Pages(2));
    auto page0 = tab->getChildAt(0), page1 = tab->getChildAt(1);
    page0->setVisible(true);
    page0->setAlpha(0.9);
    tab->AddAnimator(rt::Value::object({{"F", OA_AlphaFade::Make()},
                                        {"iSAlpha", -1},
                                        {"iEAlpha", 0},
                                        {"iSInd", rt::Value::array({0})},
                                        {"iEInd", rt::Value::array({1})},
                                        {"iPIter", 3}}));
    // The start step already shows the new page, but at alpha 0, so it does not flash at its
    // stored alpha of 1 before the first play.
    FrameAfter(17);
    EXPECT_TRUE(page1->visible());
    EXPECT_EQ(page1->alpha(), 0);
    FrameAfter(17);
    // One play of three moves a third of 0.9, so the old page falls to 0.6 while the new one rises
    // to 0.3.
    EXPECT_NEAR(page0->alpha(), 0.6, 1e-9);
    EXPECT_NEAR(page1->alpha(), 0.3, 1e-9);
    // Two of the five steps are used up by the frames above. Two plays and the removal are left.
    EXPECT_EQ(FramesWhileAnimating(*tab), 3);
    EXPECT_FALSE(page0->visible());
    EXPECT_EQ(page0->alpha(), 0);
    EXPECT_TRUE(page1->visible());
    EXPECT_DOUBLE_EQ(page1->alpha(), 0.9);
}

// A list that is absent, of unequal length or beyond the children must finish the animator in its
// start step. The 2 frames are start and removal, as for any animator that ends at once, so a bad
// preset cannot block the queue.
TEST_F(Animators, ChildAnimatorsWithBadIndexListsEndAtOnceTouchingNothing) {
    struct Case {
        const char* what;
        rt::Value params;
    } cases[] = {
        {"fade without destinations",
         rt::Value::object({{"F", OA_AlphaFade::Make()}, {"iSInd", rt::Value::array({0})}, {"iPIter", 3}})},
        {"fade of unequal lists",
         rt::Value::object(
             {{"F", OA_AlphaFade::Make()}, {"iSInd", rt::Value::array({0, 1})}, {"iEInd", rt::Value::array({2})}})},
        {"fade past the children",
         rt::Value::object(
             {{"F", OA_AlphaFade::Make()}, {"iSInd", rt::Value::array({0})}, {"iEInd", rt::Value::array({7})}})},
        {"child fade without indices", rt::Value::object({{"F", OA_AlphaInd::Make()}, {"iEAlpha", 1}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rt::TraceCapture trace;  // the runtime notes an index past the children
        auto tab = Target(Pages(3));
        tab->AddAnimator(c.params);
        EXPECT_EQ(FramesWhileAnimating(*tab), 2);
        for (const auto& page : tab->children()) {
            // Hidden at alpha 1 is exactly how Pages builds them. This also covers the index that
            // is valid: in the fade past the children, page 0 exists but must not be changed on
            // its own.
            EXPECT_FALSE(page->visible());
            EXPECT_EQ(page->alpha(), 1);
        }
    }
}

// Indices 2 and 0 are given out of order and leave out 1, so child 1 shows whether the fade keeps
// to its list.
TEST_F(Animators, AChildFadeShowsTheChildrenAndHidesThoseThatEndAtZero) {
    auto group = Target(Pages(3));
    group->AddAnimator(rt::Value::object({{"F", OA_AlphaInd::Make()},
                                          {"iSAlpha", 0},
                                          {"iEAlpha", 1},
                                          {"iInd", rt::Value::array({2, 0})},
                                          {"iPIter", 4}}));
    FrameAfter(17);
    EXPECT_TRUE(group->getChildAt(2)->visible());
    EXPECT_EQ(group->getChildAt(2)->alpha(), 0);
    EXPECT_FALSE(group->getChildAt(1)->visible());
    // The start step ran in the frame above, which leaves four plays and the removal.
    EXPECT_EQ(FramesWhileAnimating(*group), 5);
    EXPECT_DOUBLE_EQ(group->getChildAt(0)->alpha(), 1);
    EXPECT_DOUBLE_EQ(group->getChildAt(2)->alpha(), 1);

    // This fade gives no start alpha and names child 0 alone. Child 0 is hidden on reaching 0,
    // while child 2 keeps the visibility the earlier fade gave it.
    group->AddAnimator(rt::Value::object(
        {{"F", OA_AlphaInd::Make()}, {"iEAlpha", 0}, {"iInd", rt::Value::array({0})}, {"iPIter", 2}}));
    EXPECT_EQ(FramesWhileAnimating(*group), 4);
    EXPECT_FALSE(group->getChildAt(0)->visible());
    EXPECT_TRUE(group->getChildAt(2)->visible());
}

// iInd is replaced after AddAnimator but before the first frame. Child 0 appearing shows that the
// parameters are read when the animator is queued and not when it starts. Start and end are both
// 0.5, so the animator ends at its start and still shows its child. The unknown key must not raise
// an error.
TEST_F(Animators, AnAnimatorKeepsTheValuesItCopiedFromItsPreset) {
    rt::Value preset = rt::Value::object({{"F", OA_AlphaInd::Make()},
                                          {"iSAlpha", 0.5},
                                          {"iEAlpha", 0.5},
                                          {"iInd", rt::Value::array({0})},
                                          {"iUnknown", "ignored"}});
    auto group = Target(Pages(2));
    group->AddAnimator(preset);
    preset.asObject().set("iInd", rt::Value::array({1}));
    FramesWhileAnimating(*group);
    EXPECT_TRUE(group->getChildAt(0)->visible());
    EXPECT_FALSE(group->getChildAt(1)->visible());
}

// Null means there is nothing to queue, which is what lets a set leave a slot empty. An object
// that lacks F, or whose F makes something other than an animator, is a programming error and
// throws.
TEST_F(Animators, AParameterObjectWithoutAnimatorKindIsADefect) {
    auto object = Target();
    object->AddAnimator(nullptr);
    EXPECT_FALSE(object->prAnimation());
    EXPECT_THROW(object->AddAnimator(rt::Value::object({{"iPIter", 3}})), std::logic_error);
    EXPECT_THROW(object->AddAnimator(rt::Value::object({{"F", OSprite::Make()}})), std::logic_error);
}

TEST_F(Animators, TheDefaultSetsHoldTheirPresets) {
    using M = OAnimatorManager;
    // One expected slot: its index in the set, the name of its start parameter, and the values it
    // should hold. A start of -1 means the animation begins from the present alpha.
    struct Slot {
        int slot;
        const char* key;
        double start, end;
        int steps;
    } slots[] = {
        {M::anShow, "iSAlpha", 0, 1, 6},        {M::anHide, "iSAlpha", -1, 0, 6},
        {M::anActivate, "iSAlpha", -1, 1, 6},   {M::anDeactivate, "iSAlpha", -1, 0.2, 6},
        {M::anRoolOver, "iSAlpha", -1, 0.6, 4}, {M::anRoolOut, "iSAlpha", -1, 1, 4},
        {M::anPress, "iSScale", 1, 0.8, 4},     {M::anUnpress, "iSScale", 0.8, 1, 4},
    };
    const rt::Value& set = OInterface::iDefLBButtonAnimators();
    // The eight slots in the table and the two focus slots, which are null, make up the 10.
    ASSERT_EQ(set.asArray().size(), 10u);
    for (auto s : slots) {
        SCOPED_TRACE(s.slot);
        const rt::Value& params = set[s.slot];
        // Replaces the character at position 1, turning iSAlpha into iEAlpha and iSScale into
        // iEScale. Keys in the table must therefore have the S in second place.
        std::string endKey = std::string(s.key).replace(1, 1, "E");
        EXPECT_EQ(params[s.key].toNumber(), s.start);
        EXPECT_EQ(params[endKey].toNumber(), s.end);
        EXPECT_EQ(params["iPIter"].toInt(), s.steps);
    }
    EXPECT_TRUE(set[M::anFocusIn].isNull());
    EXPECT_TRUE(set[M::anFocusOut].isNull());
    for (const rt::Value* fades : {&OInterface::iDefAnimators(), &OInterface::iDefSlowAnimators()}) {
        EXPECT_EQ((*fades)[M::anDeactivate]["iEAlpha"].toNumber(), 0.2);
        EXPECT_EQ((*fades)[M::anShow]["iPIter"].toInt(), 1);
        EXPECT_TRUE((*fades)[M::anPress].isNull());
    }
    // The two sets must be separate arrays even where their contents agree, since a change made to
    // a shared array would show up in both.
    EXPECT_NE(OInterface::iDefAnimators().arrayRef(), OInterface::iDefSlowAnimators().arrayRef());
    for (const auto& slot : OAnimatorManager::iNullAnimators().asArray().items) EXPECT_TRUE(slot.isNull());
}

}  // namespace
