// The penalty labels: where a label starts, how it is kept inside the field, and how labels rise and
// fade on their own.
#include "main/objects/ogtimer/OGInfo.h"

#include "../../windows/PlayPanelFixture.h"

namespace {

constexpr double FIELD_W = 680, FIELD_H = 600;

class PenaltyLabels : public PlayPanelFixture {
protected:
    void SetUp() override {
        PlayPanelFixture::SetUp();
        labels = New<OGInfo>(FIELD_W, FIELD_H);
        layer->addChild(labels);
    }

    std::shared_ptr<OGInfo> labels;
};

}  // namespace

TEST_F(PenaltyLabels, ALabelStartsAtThePressPointAndOnlyOnePastAnEdgeMovesTenUnitsInside) {
    labels->AddInfo(0, 0);
    const double w = labels->Label(0)->prWidth(), h = labels->Label(0)->prHeight();
    ASSERT_GT(w, 100);
    ASSERT_GT(h, 30);
    struct Case {
        double x, y, expectedX, expectedY;
    } cases[] = {
        {200, 300, 200, 300},                                          // inside: where it was pressed
        {-40, -5, 10, 10},                                             // beyond the left and top edges
        {4, 3, 4, 3},                                                  // inside, near them: stays
        {FIELD_W - w - 4, FIELD_H - h - 2, FIELD_W - w - 4, FIELD_H - h - 2},  // inside, near the others
        {FIELD_W - 20, FIELD_H - 5, FIELD_W - w - 10, FIELD_H - h - 10},  // at the right and bottom edges
        {FIELD_W - w - 10, FIELD_H - h - 10, FIELD_W - w - 10, FIELD_H - h - 10},
    };
    for (const Case& c : cases) {
        labels->AddInfo(c.x, c.y);
        const auto& label = labels->Label(labels->LabelCount() - 1);
        EXPECT_EQ(label->prX(), c.expectedX) << c.x << ", " << c.y;
        EXPECT_EQ(label->prY(), c.expectedY) << c.x << ", " << c.y;
        EXPECT_TRUE(label->visible());
    }
}

TEST_F(PenaltyLabels, EachLabelRisesEightyUnitsAndFadesOutInFortyRuns) {
    labels->AddInfo(100, 300);
    Frames(1);  // the layer starts showing
    EXPECT_EQ(labels->State(), OGInfo::stShow);
    EXPECT_EQ(labels->Label(0)->prY(), 300);
    Frames(20);
    labels->AddInfo(300, 300);
    EXPECT_EQ(labels->Label(0)->prY(), 260);
    EXPECT_DOUBLE_EQ(labels->Label(0)->alpha(), 0.5);
    Frames(19);
    ASSERT_EQ(labels->LabelCount(), 2u);
    EXPECT_EQ(labels->Label(1)->prY(), 262);
    Frames(1);
    ASSERT_EQ(labels->LabelCount(), 1u);  // the first has faded out and left the display
    EXPECT_EQ(labels->numChildren(), 1);
    Frames(20);
    EXPECT_EQ(labels->LabelCount(), 0u);
    EXPECT_EQ(labels->numChildren(), 0);
    Frames(1);
    EXPECT_EQ(labels->State(), OGInfo::stNormal);
}

TEST_F(PenaltyLabels, LateFramesAreCaughtUp) {
    labels->AddInfo(100, 300);
    Frames(2);
    host->clock().advance(4 * 1000 / 60 + 1);
    Frames(1);
    EXPECT_EQ(labels->Label(0)->prY(), 300 - 2 * 5);
}
