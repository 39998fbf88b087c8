// The grid of numbers to find: its layout by the number of items, and found numbers leaving it, with
// and without the removal effect's pops.
#include "main/objects/digits_panel/OGDigitsPanel.h"

#include "../../../engine/display/DisplayTest.h"
#include "UI.h"
#include "UIColours.h"
#include "main/objects/particle/CSimpleDigitParticle.h"

namespace {

// Builds rows of [number, name], such as [1, "n1"]. Numbers start at 1 and panel indices at 0, so
// Digit(7) shows the number 8.
rt::Value ItemList(int count) {
    rt::Value rows = rt::Value::array();
    for (int number = 1; number <= count; ++number) {
        rows.asArray().push(rt::Value::array({number, "n" + std::to_string(number)}));
    }
    return rows;
}

// With the effect off the panel has no pop layer, so numChildren() counts the numbers alone.
constexpr auto kPlain = OGDigitsPanel::RemovalEffect::Off;

class DigitsPanel : public DisplayTest {};

}  // namespace

TEST_F(DigitsPanel, TheGridFollowsTheNumberOfItems) {
    struct Case {
        int items, columns, rows;
        // In these cases the columns are the square root of the item count rounded up, and the
        // rows are the count divided by the columns, rounded up: 50 items give 8 columns and 7
        // rows.
        double step, rowStep, fontSize;
    } cases[] = {
        {50, 8, 7, 20, 17, 15}, {32, 6, 6, 25, 20, 18}, {37, 7, 6, 22, 20, 18}, {5, 3, 2, 45, 46, 43}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        OGDigitsPanel panel(ItemList(c.items), kPlain);
        EXPECT_EQ(panel.Columns(), c.columns);
        EXPECT_EQ(panel.Rows(), c.rows);
        EXPECT_EQ(panel.FontSize(), c.fontSize);
        // The last item shows both the column and the row step. Of 50 items it has index 49: 49 %
        // 8 = 1 puts it at x = 2 * 20 = 40, and 49 / 8 = 6 at y = 7 * 17 = 119.
        const int last = c.items - 1;
        EXPECT_EQ(panel.Digit(last)->iValue, c.items);
        EXPECT_EQ(panel.Digit(last)->prX(), (last % c.columns + 1) * c.step);
        EXPECT_EQ(panel.Digit(last)->prY(), (last / c.columns + 1) * c.rowStep);
    }
}

TEST_F(DigitsPanel, EachNumberTakesTheNextHueOfTheRegistrysSecondColourList) {
    {
        OGDigitsPanel panel(ItemList(12), kPlain);  // the registry's own list while no layout set is active
        EXPECT_EQ(panel.Digit(0)->iColour, "330");
        EXPECT_EQ(panel.Digit(10)->iColour, "0");
        EXPECT_EQ(panel.Digit(11)->iColour, "330");
    }
    // A list set here replaces the registry's own. Three colours for eight numbers repeat by
    // index, so index 7 takes 7 % 3 = 1, "green".
    UI::OWColors2 = Array({"red", "green", "blue"});
    OGDigitsPanel panel(ItemList(8), kPlain);
    const char* expected[] = {"red", "green", "blue", "red", "green", "blue", "red", "green"};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(panel.Digit(k)->iColour, expected[k]) << k;
    // The list is static, so leaving it set would colour the panels of later tests.
    UI::OWColors2 = nullptr;
}

TEST_F(DigitsPanel, AFoundNumberLeavesAndTheOthersKeepTheirPlaces) {
    OGDigitsPanel panel(ItemList(32), kPlain);
    // Kept to compare afterwards: the same object at the same place shows that the panel neither
    // rebuilds nor closes up the grid.
    const auto next = panel.Digit(8);
    const double x = next->prX(), y = next->prY();
    panel.RemoveDigit(7);
    EXPECT_EQ(panel.Digit(7), nullptr);
    EXPECT_EQ(panel.numChildren(), 31);
    EXPECT_EQ(panel.Digit(8), next);
    EXPECT_EQ(next->prX(), x);
    EXPECT_EQ(next->prY(), y);
    // Valid indices run from 0 to 31, so -1 and 32 lie just outside; all three calls must change
    // nothing.
    for (int index : {7, -1, 32}) panel.RemoveDigit(index);  // already gone, or no such row
    EXPECT_EQ(panel.numChildren(), 31);
    panel.Free();
    EXPECT_EQ(panel.numChildren(), 0);
}

// With the effect on, the removed number bursts into four pops where it stood, two rising and two
// falling; without it there is no pop layer at all.
TEST_F(DigitsPanel, TheRemovalEffectBurstsFourPopsFromTheRemovedNumber) {
    UI::OFont = Font();
    UI::iGameColor = UIColours::Game();
    for (auto effect : {kPlain, OGDigitsPanel::RemovalEffect::On}) {
        const bool on = effect == OGDigitsPanel::RemovalEffect::On;
        SCOPED_TRACE(on);
        OGDigitsPanel panel(ItemList(32), effect);
        ASSERT_EQ(panel.Pops() != nullptr, on);
        // The place is read before the removal, because Digit(7) is null afterwards.
        const double x = panel.Digit(7)->prX(), y = panel.Digit(7)->prY();
        panel.RemoveDigit(7);
        EXPECT_EQ(panel.numChildren(), on ? 32 : 31) << "the pop layer beside the numbers left";
        if (!on) continue;
        // Held in a local so that the layer can still be asked for its count after the panel is
        // freed.
        const auto pops = panel.Pops();
        ASSERT_EQ(pops->particleCount(), static_cast<std::size_t>(OGDigitsPanel::REMOVAL_POPS));
        EXPECT_EQ(panel.getChildIndex(pops.get()), panel.numChildren() - 1) << "above the numbers";
        // The cast to a reference throws if a child is of another type, so a wrong child fails the
        // test.
        auto pop = [&](int i) -> const CSimpleDigitParticle& {
            return dynamic_cast<const CSimpleDigitParticle&>(*pops->getChildAt(i));
        };
        std::vector<double> before;  // stage pixels, in which the pops move
        for (int i = 0; i < pops->numChildren(); ++i) {
            EXPECT_EQ(pop(i).prX(), x);
            EXPECT_NEAR(pop(i).prY(), y, pop(i).prHeight() / 2) << "from the number's place";
            before.push_back(pop(i).y());
        }
        Frame();
        int rising = 0;
        // Stage y grows downwards, so a smaller y after one frame means the pop has risen.
        for (int i = 0; i < pops->numChildren(); ++i) rising += pop(i).y() < before[i] ? 1 : 0;
        EXPECT_EQ(rising, 2);
        // The pops are only one frame old here, so it is Free that must clear them, not the end of
        // their flight.
        panel.Free();
        EXPECT_EQ(pops->particleCount(), 0u);
    }
    UI::OFont = nullptr;
    UI::iGameColor = nullptr;
}
