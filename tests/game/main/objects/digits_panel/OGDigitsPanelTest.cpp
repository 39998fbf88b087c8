// The grid of numbers to find: its layout by the number of items, and found numbers leaving it.
#include "main/objects/digits_panel/OGDigitsPanel.h"

#include "../../../engine/display/DisplayTest.h"
#include "UI.h"

namespace {

// Numbers start at 1 and rows at 0, so row k holds number k + 1.
rt::Value ItemList(int count) {
    rt::Value rows = rt::Value::array();
    for (int number = 1; number <= count; ++number) {
        rows.asArray().push(rt::Value::array({number, "n" + std::to_string(number)}));
    }
    return rows;
}

class DigitsPanel : public DisplayTest {};

}  // namespace

// The last item shows the whole layout at once. For 50 items it is index 49: column 49 % 8 = 1
// gives x = 2 x 20 = 40, and row 49 / 8 = 6 gives y = 7 x 17 = 119.
TEST_F(DigitsPanel, TheGridFollowsTheNumberOfItems) {
    struct Case {
        int items, columns, rows;
        double step, rowStep, fontSize;
    } cases[] = {
        {50, 8, 7, 20, 17, 15}, {32, 6, 6, 25, 20, 18}, {37, 7, 6, 22, 20, 18}, {5, 3, 2, 45, 46, 43}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        OGDigitsPanel panel(ItemList(c.items));
        EXPECT_EQ(panel.Columns(), c.columns);
        EXPECT_EQ(panel.Rows(), c.rows);
        EXPECT_EQ(panel.FontSize(), c.fontSize);
        const int last = c.items - 1;
        EXPECT_EQ(panel.Digit(last)->iValue, c.items);
        EXPECT_EQ(panel.Digit(last)->prX(), (last % c.columns + 1) * c.step);
        EXPECT_EQ(panel.Digit(last)->prY(), (last / c.columns + 1) * c.rowStep);
    }
}

TEST_F(DigitsPanel, EachNumberTakesTheNextHueOfTheRegistrysSecondColourList) {
    {
        // Index 11 has the colour of index 0 again, so the list is taken from its start once it
        // runs out.
        OGDigitsPanel panel(ItemList(12));  // the registry's own list while no layout set is active
        EXPECT_EQ(panel.Digit(0)->iColour, "330");
        EXPECT_EQ(panel.Digit(10)->iColour, "0");
        EXPECT_EQ(panel.Digit(11)->iColour, "330");
    }
    UI::OWColors2 = Array({"red", "green", "blue"});
    OGDigitsPanel panel(ItemList(8));
    const char* expected[] = {"red", "green", "blue", "red", "green", "blue", "red", "green"};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(panel.Digit(k)->iColour, expected[k]) << k;
    // OWColors2 is static and outlives the test, so it is reset to keep the three colours out of
    // later ones.
    UI::OWColors2 = nullptr;
}

TEST_F(DigitsPanel, AFoundNumberLeavesAndTheOthersKeepTheirPlaces) {
    OGDigitsPanel panel(ItemList(32));
    const auto next = panel.Digit(8);
    const double x = next->prX(), y = next->prY();
    // Removing a number empties its slot and does not shift the list: index 8 still gives the same
    // object at the same place.
    panel.RemoveDigit(7);
    EXPECT_EQ(panel.Digit(7), nullptr);
    EXPECT_EQ(panel.numChildren(), 31);
    EXPECT_EQ(panel.Digit(8), next);
    EXPECT_EQ(next->prX(), x);
    EXPECT_EQ(next->prY(), y);
    // A repeated, negative or too large index must change nothing; 32 is one past the last row.
    for (int index : {7, -1, 32}) panel.RemoveDigit(index);  // already gone, or no such row
    EXPECT_EQ(panel.numChildren(), 31);
    panel.Free();
    EXPECT_EQ(panel.numChildren(), 0);
}
