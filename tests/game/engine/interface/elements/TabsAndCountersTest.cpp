// Tabs switch pages with a cross-fade or at once; counters clamp their value and centre the digits
// they use.
#include <string>

#include "WidgetTest.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/elements/OCounter.h"
#include "engine/interface/elements/OTab.h"

namespace {

// Checks OTab, which shows one of several pages, and OCounter, which writes a number with a row of
// such tabs. The tabs here have eleven pages, so digit d is page d + 1 and page 0 is the blank. A
// counter clamps its value to what its tabs can display, selects a page in each tab and then
// centres the digits in use within its box by moving the pages, while the tabs stay in place. The
// expected positions follow from the constants for digit and box size.
constexpr double DIGIT_WIDTH = 20;
constexpr double DIGIT_HEIGHT = 30;
constexpr double BOX_WIDTH = 300;
constexpr double BOX_HEIGHT = 50;

// The tests build tabs and counters from rows and read them back in two ways: Shown gives the
// digits as text, and ShownAt gives their horizontal positions.
class TabsAndCounters : public WidgetTest {
protected:
    // Eleven hidden pages: a blank and the digits 0 to 9, each a rectangle of one digit.
    static rt::Value Pages() {
        rt::Value pages = rt::Value::array();
        for (int i = 0; i < 11; ++i) {
            // Rectangles without a picture are enough, since the tests look at which page is
            // visible and where, not at what it draws.
            rt::Value spec = rt::Value::array({Rect(), DIGIT_WIDTH, DIGIT_HEIGHT});
            pages.asArray().push(rt::Value::array({ODisplay::IDisplayObjectMake(), spec, 0, 0, nullptr, 0, false}));
        }
        return pages;
    }
    static std::shared_ptr<OTab> MakeTab() { return New<OTab>(Pages(), DIGIT_WIDTH, DIGIT_HEIGHT); }

    // Rows of `count` digit tabs side by side, named into `field`.
    static void AddDigits(rt::Value& rows, int count, const char* field) {
        // The tab row is made once and reused for the whole group. The wrapping row supplies what
        // differs: the x position and the index i within the field.
        rt::Value tab = rt::Value::array({OInterface::OTabMake(), Pages(), DIGIT_WIDTH, DIGIT_HEIGHT, nullptr, nullptr});
        for (int i = 0; i < count; ++i) {
            rows.asArray().push(
                rt::Value::array({ODisplay::IDisplayObjectMake(), tab, i * DIGIT_WIDTH, 0, field, i, true}));
        }
    }
    static std::shared_ptr<OCounter> MakeCounter(int digits) {
        rt::Value rows = rt::Value::array();
        AddDigits(rows, digits, "iDigits");
        return New<OCounter>(rows, BOX_WIDTH, BOX_HEIGHT);
    }

    // The pages the tabs show, as the digits they stand for ("_" for a blank).
    static std::string Shown(const std::vector<std::shared_ptr<OTab>>& tabs) {
        std::string shown;
        // Page 0 becomes an underscore and other pages drop by one: page 8 gives '0' + 7, the
        // digit 7.
        for (const auto& tab : tabs) shown += tab->prValue() == 0 ? '_' : char('0' + tab->prValue() - 1);
        return shown;
    }
    // Where the current page of each tab shows, in the counter's coordinates.
    static std::vector<double> ShownAt(const std::vector<std::shared_ptr<OTab>>& tabs, std::size_t count) {
        std::vector<double> xs;
        for (std::size_t i = 0; i < count; ++i) {
            // A page's position is relative to its tab, so the tab's own x has to be added.
            // Reading the tab alone would miss the centring, which moves the pages.
            auto& page = dynamic_cast<IDisplayObject&>(*tabs[i]->getChildAt(tabs[i]->prValue()));
            xs.push_back(tabs[i]->prX() + page.prX());
        }
        return xs;
    }
};

// Pages run from 0 to 10, so -3 gives 0, 99 gives 10, and 4 is kept.
TEST_F(TabsAndCounters, ATabClampsItsValueToItsPages) {
    auto tab = MakeTab();
    EXPECT_TRUE(tab->getChildAt(0)->visible()) << "page 0 shows once built";
    EXPECT_EQ(tab->prElements(), 11);
    EXPECT_DOUBLE_EQ(tab->prWidth(), DIGIT_WIDTH);
    for (auto [asked, page] : {std::pair{-3, 0}, std::pair{99, 10}, std::pair{4, 4}}) {
        tab->prValue(asked);
        EXPECT_EQ(tab->prValue(), page) << asked;
    }
}

// With animations on, the switch is queued and takes frames to finish. With them off, visibility
// changes inside the call, so the checks after prValue(5) run no frame.
TEST_F(TabsAndCounters, ATabCrossFadesWithAnimationsAndSwapsAtOnceWithout) {
    auto tab = MakeTab();
    tab->prValue(0);
    EXPECT_FALSE(tab->prAnimation()) << "the current page again queues nothing";
    tab->prValue(3);
    EXPECT_TRUE(tab->prAnimation());
    Frames(6);
    EXPECT_FALSE(tab->getChildAt(0)->visible());
    EXPECT_TRUE(tab->getChildAt(3)->visible());
    EXPECT_DOUBLE_EQ(tab->getChildAt(3)->alpha(), 1);

    tab->prAnimationEnabled(false);
    tab->prValue(5);
    EXPECT_FALSE(tab->getChildAt(3)->visible());
    EXPECT_TRUE(tab->getChildAt(5)->visible());
    // Here the old page and the new page are the same one. Showing has to win over hiding, or the
    // tab would end up empty.
    tab->prValue(5);
    EXPECT_TRUE(tab->getChildAt(5)->visible()) << "the same page ends up shown";
}

// The largest value is as many nines as there are tabs, so 9000 in two tabs becomes 99, and
// negative values become 0. Digits fill the tabs from the left without leading zeros, and unused
// tabs stay blank: 7 in three tabs reads "7__".
TEST_F(TabsAndCounters, ACounterClampsItsValueAndCentresTheDigitsItUses) {
    struct Case {
        int digits;
        int value;
        const char* shown;
        int shownValue;
    } cases[] = {{9, 120, "120______", 120}, {2, 9000, "99", 99}, {2, -5, "0_", 0}, {3, 7, "7__", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.digits << " digits at " << c.value);
        auto counter = MakeCounter(c.digits);
        EXPECT_EQ(Shown(counter->iDigits), std::string(c.digits, '_')) << "blank before the first value";
        counter->prValue(c.value);
        EXPECT_EQ(counter->prValue(), c.shownValue);
        EXPECT_EQ(Shown(counter->iDigits), c.shown);
        // Only the digits in use count towards the width. For 120 that is 3 * 20 = 60, so the left
        // edge is (300 - 60) / 2 = 120 and the digits stand at 120, 140 and 160, whatever the
        // number of tabs.
        std::size_t used = std::to_string(c.shownValue).size();
        double left = (BOX_WIDTH - used * DIGIT_WIDTH) / 2;
        std::vector<double> expected;
        for (std::size_t i = 0; i < used; ++i) expected.push_back(left + i * DIGIT_WIDTH);
        EXPECT_EQ(ShownAt(counter->iDigits, used), expected);
        auto& first = dynamic_cast<IDisplayObject&>(*counter->iDigits[0]->getChildAt(counter->iDigits[0]->prValue()));
        EXPECT_DOUBLE_EQ(first.prY(), (BOX_HEIGHT - DIGIT_HEIGHT) / 2);
        EXPECT_DOUBLE_EQ(counter->iDigits[1]->prX(), DIGIT_WIDTH) << "the tabs stay where their rows put them";
    }
}

// Going from 100 to 99 leaves a tab that held a digit and must now be blank. The two remaining
// digits are centred again: (300 - 40) / 2 = 130, then 150.
TEST_F(TabsAndCounters, FewerDigitsBlankTheRestAndCentreAgain) {
    auto counter = MakeCounter(3);
    counter->prValue(100);
    counter->prValue(99);
    EXPECT_EQ(Shown(counter->iDigits), "99_");
    EXPECT_EQ(ShownAt(counter->iDigits, 2), (std::vector<double>{130, 150}));
}

// The setting on the counter must reach its tabs, which do the switching. No frame is run, so the
// blanks must be gone and the digits visible as soon as prValue returns.
TEST_F(TabsAndCounters, ACounterWithAnimationsOffChangesEveryDigitAtOnce) {
    auto counter = MakeCounter(3);
    counter->prAnimationEnabled(false);
    counter->prValue(482);
    for (int i = 0; i < 3; ++i) {
        const auto& tab = counter->iDigits[i];
        EXPECT_FALSE(tab->prAnimationEnabled());
        EXPECT_FALSE(tab->getChildAt(0)->visible());
        EXPECT_TRUE(tab->getChildAt(tab->prValue())->visible());
    }
}

// The counter has a separator and main digits but no iDigits0 tabs. With no place for a digit the
// leading value is clamped to 0, and the group adds nothing to the width.
TEST_F(TabsAndCounters, ASeparatorWithoutALeadingGroupReadsOnlyTheTabsThereAre) {
    rt::Value rows = rt::Value::array();
    AddDigits(rows, 4, "iDigits");
    rt::Value separator = rt::Value::array({Rect(), 10, 10, nullptr, 0, true});
    rows.asArray().push(rt::Value::array(
        {OInterface::OIObjectMake(), rt::Value::array({separator}), nullptr, 0, 0, "iSeparator", 0, true}));
    auto counter = New<OCounter>(rows, BOX_WIDTH, BOX_HEIGHT);
    counter->prValue0(55);
    counter->prValue(12);
    EXPECT_EQ(counter->prValue0(), 0) << "no leading tabs: nothing to show";
    // The separator is 10 wide and the value 12 takes two digits, so the left edge is (300 - 10 -
    // 40) / 2 = 125. The separator stands there and the digits follow at 135 and 155.
    double left = (BOX_WIDTH - 10 - 2 * DIGIT_WIDTH) / 2;
    EXPECT_DOUBLE_EQ(counter->iSeparator->prX(), left);
    EXPECT_DOUBLE_EQ(counter->iSeparator->prY(), (BOX_HEIGHT - 10) / 2);
    EXPECT_EQ(ShownAt(counter->iDigits, 2), (std::vector<double>{left + 10, left + 10 + DIGIT_WIDTH}));
}

// Both groups are centred as one line. 7 uses one digit and 305 uses three, so the line is 80 wide
// and starts at (300 - 80) / 2 = 110. The second leading tab is blank and takes no room, so the
// main digits follow directly at 130, 150 and 170.
TEST_F(TabsAndCounters, ALeadingGroupComesBeforeTheMainOne) {
    rt::Value rows = rt::Value::array();
    AddDigits(rows, 2, "iDigits0");
    AddDigits(rows, 3, "iDigits");
    auto counter = New<OCounter>(rows, BOX_WIDTH, BOX_HEIGHT);
    counter->prValue0(7);
    counter->prValue(305);
    EXPECT_EQ(Shown(counter->iDigits0), "7_");
    double left = (BOX_WIDTH - 4 * DIGIT_WIDTH) / 2;
    EXPECT_EQ(ShownAt(counter->iDigits0, 1), (std::vector<double>{left}));
    EXPECT_EQ(ShownAt(counter->iDigits, 3), (std::vector<double>{left + 20, left + 40, left + 60}));
}

TEST_F(TabsAndCounters, AFreedCounterDrawsNothingMore) {
    auto counter = MakeCounter(2);
    // Held separately, so that the tab can still be inspected after the counter has been freed.
    auto tab = counter->iDigits[0];
    counter->Free();
    // After Free the counter still stores the value but leaves its tabs alone, so the tab remains
    // on its blank page 0.
    counter->prValue(42);
    EXPECT_EQ(counter->prValue(), 42);
    EXPECT_EQ(tab->prValue(), 0);
}

}  // namespace
