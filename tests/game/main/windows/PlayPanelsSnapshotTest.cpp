// Snapshots of the play screen's panels in the places the in-game screen gives them, for a person to
// look at: the right-hand column with the clock after a miss, the numbers panel of the first level
// with some numbers found and the connect prompt, penalty labels over the field; then the opponent's
// result in the info panel and the loading note in the centre.
#include "GL.h"
#include "engine/display/ODisplay.h"
#include "main/objects/digits_panel/OGDigitsPanel.h"
#include "main/objects/multyplayer/OMPGame.h"
#include "main/objects/ogtimer/OGInfo.h"
#include "main/objects/ogtimer/OGTimer.h"
#include "main/objects/olevels/OEmbedsLevels.h"
#include "main/windows/OWInfoPanel.h"
#include "main/windows/OWLoadProgress.h"
#include "PlayPanelFixture.h"

namespace {

class PlayPanelsSnapshot : public PlayPanelFixture {
protected:
    void SetUp() override {
        PlayPanelFixture::SetUp();
        align = (WIDTH / OGlobal::Scale() - 800) / 2;
        // The right-hand column as the in-game screen shows it, moved to the stage's right edge.
        column = Build(UI::OWGame);
        for (const auto& child : column->children()) {
            dynamic_cast<IDisplayObject&>(*child).Move(align, 0);
            OIObject::SetDisplayVisible(*child, true);
        }
        for (auto [counter, value] : {std::pair{"iScoreCounter", 1300}, {"iLevelCounter", 1}}) {
            auto typed = std::dynamic_pointer_cast<OCounter>(column->Field(counter));
            typed->prAnimationEnabled(false);
            typed->prValue(value);
        }
        OIObject::SetDisplayVisible(*column->Field("iScoreO"), false);
        OIObject::SetDisplayVisible(*column->Field("iScoreCounterO"), false);
        layer->addChild(column);

        info = New<OWInfoPanel>();
        info->Pos(600 + align, 80);
        layer->addChild(info);
    }

    double align = 0;
    std::shared_ptr<AnyOwner> column;
    std::shared_ptr<OWInfoPanel> info;
};

}  // namespace

TEST_F(PlayPanelsSnapshot, ClockNumbersAndPenaltyLabels) {
    auto timer = New<OGTimer>();
    timer->Pos(610 + align, 60 + UI::upOWGame);
    layer->addChild(timer);
    timer->prVisible(true);
    timer->ChangeTime(247);
    timer->FonVisible(true);

    auto numbers = std::make_shared<OGDigitsPanel>(OEmbedsLevels::LEVELS()[0][2], OGDigitsPanel::RemovalEffect::Off);
    numbers->Pos(603 + align, 310 + UI::upOWGame);
    layer->addChild(numbers);
    for (int found : {0, 3, 4, 9, 17}) numbers->RemoveDigit(found);

    info->State(OWInfoPanel::stConnect);
    Frames(60);  // the message fades in

    auto labels = New<OGInfo>(600 + 2 * align, 600);
    labels->Pos(-align, 0);
    layer->addChild(labels);
    labels->AddInfo(250, 300);
    Frames(14);
    labels->AddInfo(600 + 2 * align, 600);  // a miss in the field's bottom right corner
    Frames(2);
    Snapshot("play-panels");
    labels->Free();
    numbers->Free();
    timer->Free();
}

TEST_F(PlayPanelsSnapshot, OpponentResultAndLoadingNote) {
    info->prOpponent("GHOST");
    info->prScore(2300);
    info->State(OWInfoPanel::stCompleteLevel);
    auto note = New<OWLoadProgress>();
    note->iProgress->prValue(99);
    note->Pos(100, 300 - note->prHeight() / 2);
    layer->addChild(note);
    Frames(90);
    Snapshot("play-panels-opponent-and-loading");
    note->Free();
}

namespace {

// The right-hand column in each language with all its pieces where the in-game screen puts them: the
// info panel's messages and the ghost panel share the column's middle, and neither meets the clock,
// the score lines or the red border round the player's numbers.
class RightColumn : public PlayPanelFixture, public testing::WithParamInterface<ShippedLanguage> {
protected:
    rt::Rectangle BoundsOf(const rt::DisplayObject& object) const { return object.getBounds(layer.get()); }
    // The design units the column moves right by to stand at the stage's right edge.
    static double Align() { return (WIDTH / OGlobal::Scale() - 800) / 2; }
    // The info panel and the ghost panel where the in-game screen places them.
    std::shared_ptr<OWInfoPanel> AddInfoPanel() {
        auto info = New<OWInfoPanel>();
        info->Pos(600 + Align(), 80);
        layer->addChild(info);
        return info;
    }
    std::shared_ptr<OMPGame> AddGhostPanel() {
        auto ghost = std::make_shared<OMPGame>(Items());
        ghost->Pos(601 + Align(), 105 + UI::upOWGame);
        layer->addChild(ghost);
        return ghost;
    }
    // A ring's own outline in design units, without the glow that its bitmap adds round it.
    static rt::Rectangle Outline(const rt::DisplayObject& ring, const IDisplayObject& holder) {
        const auto& art = dynamic_cast<const IDisplayObject&>(ring);
        return {holder.prX() + art.prX(), holder.prY() + art.prY(), art.prWidth(), art.prHeight()};
    }

    // The first and last stage columns within the band in which a pixel stands out from the stage's
    // colour: strokes and the glow close to them, not the faint edge of a glow.
    static std::pair<int, int> InkColumns(const rt::BitmapData& frame, const rt::Rectangle& band) {
        return InkSpan(frame, band, true);
    }
    // The first and last stage rows within the band that hold such pixels.
    static std::pair<int, int> InkRows(const rt::BitmapData& frame, const rt::Rectangle& band) {
        return InkSpan(frame, band, false);
    }
    static std::pair<int, int> InkSpan(const rt::BitmapData& frame, const rt::Rectangle& band, bool columns) {
        auto differs = [](std::uint32_t pixel) {
            const std::uint32_t stage = 0x1B2838;
            for (int shift : {0, 8, 16})
                if (std::abs(int(pixel >> shift & 0xFF) - int(stage >> shift & 0xFF)) > INK_CONTRAST) return true;
            return false;
        };
        int first = std::max(frame.width(), frame.height()), last = -1;
        for (int x = std::max(0, int(band.left())); x < std::min(frame.width(), int(band.right())); ++x)
            for (int y = std::max(0, int(band.top())); y < std::min(frame.height(), int(band.bottom())); ++y)
                if (differs(frame.getPixel(x, y))) {
                    first = std::min(first, columns ? x : y);
                    last = std::max(last, columns ? x : y);
                }
        return {first, last};
    }
    static constexpr int INK_CONTRAST = 64;
    // The clear gap between a caption and its number, in design units.
    static constexpr double MIN_GAP = 8;

    // The level with the most numbers, whose grid is the densest.
    static const rt::Value& Items() {
        const rt::Value& levels = OEmbedsLevels::LEVELS();
        std::size_t most = 0;
        for (std::size_t i = 1; i < levels.asArray().size(); ++i)
            if (levels[i][2].asArray().size() > levels[most][2].asArray().size()) most = i;
        return levels[most][2];
    }
};

TEST_P(RightColumn, MessagesAndGhostPanelKeepClearOfTheClockAndTheScoreBox) {
    SwitchToOnly(GetParam());
    const double align = Align();
    auto column = Build(UI::OWGame);
    for (const auto& child : column->children()) {
        dynamic_cast<IDisplayObject&>(*child).Move(align, 0);
        OIObject::SetDisplayVisible(*child, true);
    }
    for (auto [counter, value] :
         {std::pair{"iScoreCounter", 8700}, {"iLevelCounter", 12}, {"iScoreCounterO", 4300}}) {
        auto typed = std::dynamic_pointer_cast<OCounter>(column->Field(counter));
        typed->prAnimationEnabled(false);
        typed->prValue(value);
    }
    layer->addChild(column);
    auto timer = New<OGTimer>();
    timer->Pos(610 + align, 60 + UI::upOWGame);
    layer->addChild(timer);
    timer->prVisible(true);
    auto numbers = std::make_shared<OGDigitsPanel>(Items(), OGDigitsPanel::RemovalEffect::Off);
    numbers->Pos(603 + align, 310 + UI::upOWGame);
    layer->addChild(numbers);
    auto info = AddInfoPanel();
    auto ghost = AddGhostPanel();

    const rt::Rectangle border = BoundsOf(*column->Field("iBorder"));
    EXPECT_EQ(border.unionWith(BoundsOf(*numbers)), border) << "the red border frames the player's numbers";
    const rt::Rectangle redRing = Outline(*column->Field("iBorder"), *column);
    EXPECT_NEAR(redRing.left() + redRing.width / 2, numbers->prX() + 90, 1) << "centred on the numbers' grid";
    EXPECT_NEAR(redRing.left(), Outline(*ghost->getChildAt(0), *ghost).left(), 2) << "in line with the ghost's frame";
    std::vector<std::pair<std::string, rt::Rectangle>> taken{{"clock", BoundsOf(*timer)}, {"border", border}};
    for (const char* row : {"iScore", "iScoreCounter", "iLevel", "iLevelCounter", "iScoreO", "iScoreCounterO",
                            "iMenu"})
        taken.emplace_back(row, BoundsOf(*column->Field(row)));
    // Clear of the pieces from `first` on: the ghost panel's and the two rings' glows may touch.
    auto expectClear = [&](const std::string& what, const rt::Rectangle& bounds, std::size_t first = 0) {
        for (std::size_t i = first; i < taken.size(); ++i)
            EXPECT_FALSE(bounds.intersects(taken[i].second)) << what << " meets " << taken[i].first;
    };

    info->prOpponent("Bartholomew");
    info->prScore(4300);
    for (int state : {OWInfoPanel::stConnect, OWInfoPanel::stUserNotFound, OWInfoPanel::stOpponent,
                      OWInfoPanel::stCompleteLevel, OWInfoPanel::stFailedLevel}) {
        ghost->setVisible(state == OWInfoPanel::stOpponent);
        info->State(state);
        Frames(60);
        expectClear("message " + std::to_string(state), BoundsOf(*info));
        if (state == OWInfoPanel::stOpponent) {
            Snapshot(std::string("right-column-with-ghost-") + GetParam().id);
            expectClear("ghost panel", BoundsOf(*ghost), 2);
            const rt::Rectangle ghostRing = Outline(*ghost->getChildAt(0), *ghost);
            EXPECT_FALSE(ghostRing.intersects(Outline(*timer->iTimeBorder, *timer)));
            EXPECT_FALSE(ghostRing.intersects(Outline(*column->Field("iBorder"), *column)));
        }
    }
    Snapshot(std::string("right-column-") + GetParam().id);
    ghost->Free();
    numbers->Free();
    timer->Free();
}

// A level number of up to three digits stands apart from its caption "strLevel1" by a clear gap and
// stays inside the column.
TEST_P(RightColumn, ALevelNumberOfUpToThreeDigitsKeepsClearOfItsCaption) {
    SwitchToOnly(GetParam());
    const double align = Align();
    auto column = Build(UI::OWGame);
    for (const auto& child : column->children()) dynamic_cast<IDisplayObject&>(*child).Move(align, 0);
    layer->addChild(column);
    auto& caption = *column->Field("iLevel");
    auto counter = std::dynamic_pointer_cast<OCounter>(column->Field("iLevelCounter"));
    counter->prAnimationEnabled(false);
    // The stage columns in which one of the two shows strokes, the other one hidden.
    auto inkOf = [&](rt::DisplayObject& shown, rt::DisplayObject& hidden) {
        OIObject::SetDisplayVisible(shown, true);
        OIObject::SetDisplayVisible(hidden, false);
        Frames(2);
        const rt::Rectangle band = shown.getBounds(&host->stage());
        return InkColumns(host->frame(), band);
    };
    for (int level : {1, 12, 100, 999}) {
        SCOPED_TRACE(level);
        counter->prValue(level);
        const auto [captionFirst, captionLast] = inkOf(caption, *counter);
        const auto [numberFirst, numberLast] = inkOf(*counter, caption);
        ASSERT_LT(captionFirst, captionLast);
        ASSERT_LT(numberFirst, numberLast);
        EXPECT_GE(numberFirst - captionLast, MIN_GAP * OGlobal::Scale());
        EXPECT_LE(numberLast, (790 + align) * OGlobal::Scale() + layer->x()) << "within the column";
    }
    OIObject::SetDisplayVisible(caption, true);
    Snapshot(std::string("right-column-level-999-") + GetParam().id);
}

// The opponent's name stands inside the ghost panel's frame, however long, centred in it and above its
// first row of numbers: a long name is cut short only where the frame ends.
TEST_P(RightColumn, TheOpponentsNameStaysInsideTheGhostPanelsFrame) {
    SwitchToOnly(GetParam());
    auto info = AddInfoPanel();
    auto ghost = AddGhostPanel();
    // The ring's inner edges in stage pixels.
    const auto& ring = *ghost->getChildAt(0);
    const rt::Rectangle outline = Outline(ring, *ghost);
    const double ringWidth = 4, scale = OGlobal::Scale();
    const double inside = (outline.left() + ringWidth) * scale + layer->x();
    const double insideEnd = (outline.right() - ringWidth) * scale + layer->x();
    // The top of the numbers' first row: the first ink inside the ring and clear of its glow, the name
    // hidden.
    info->State(OWInfoPanel::stNone);
    Frames(2);
    const double glow = 8 * scale;
    const rt::Rectangle ringBox{inside + glow, (outline.top() + ringWidth) * scale + layer->y() + glow,
                                insideEnd - inside - 2 * glow, outline.height * scale / 2};
    const int numbersTop = InkRows(host->frame(), ringBox).first;
    for (const char* name : {"Al", "Bartholomew", "WWWWWWWWWWW", "Maximilian The Great"}) {
        SCOPED_TRACE(name);
        info->prOpponent(name);
        info->State(OWInfoPanel::stOpponent);
        ghost->setVisible(false);
        Frames(60);
        const rt::Rectangle drawn = info->Message()->getBounds(&host->stage());
        const auto [first, last] = InkColumns(host->frame(), drawn);
        ASSERT_LT(first, last);
        EXPECT_GT(first, inside);
        EXPECT_LT(last, insideEnd);
        EXPECT_NEAR(first - inside, insideEnd - last, 4 * scale) << "centred in the frame";
        EXPECT_LE(InkRows(host->frame(), drawn).second + MIN_GAP / 2 * scale, numbersTop) << "above the numbers";
        ghost->setVisible(true);
    }
    Snapshot(std::string("right-column-long-opponent-") + GetParam().id);
    ghost->Free();
}

// In every level's grid each number, two digits too, is drawn within its square, so that neighbours
// stand apart by the grid's spare step.
TEST_F(PlayPanelsSnapshot, EveryPanelNumberIsDrawnWithinItsSquare) {
    const rt::Value& levels = OEmbedsLevels::LEVELS();
    for (std::size_t level = 0; level < levels.asArray().size(); ++level) {
        const rt::Value& items = levels[level][2];
        OGDigitsPanel panel(items, OGDigitsPanel::RemovalEffect::Off);
        for (int i = 0; i < static_cast<int>(items.asArray().size()); ++i) {
            const OGDigit& digit = *panel.Digit(i);
            const double size = digit.iFontSize;
            const auto text = ODisplay::TextRect(GL::Font(), size, GL::TextSpacing(size),
                                                 std::to_string(digit.iValue));
            ASSERT_TRUE(text);
            EXPECT_LE(text->width * digit.scaleX(), size + 1e-9) << digit.iValue;
            EXPECT_EQ(digit.scaleY(), digit.scaleX());
        }
        panel.Free();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RightColumn, testing::ValuesIn(SHIPPED_LANGUAGES), LanguageName);

}  // namespace
