// List boxes: scrolling by the arrows with and without cycling, selection by element and by value,
// and every press reaching the window with the list box as the sender.
#include <string>

#include "WidgetTest.h"
#include "engine/interface/elements/OListBox.h"
#include "rt/Trace.h"

namespace {

// Both the height of an element and the distance between slots, so neighbouring rows touch without
// overlapping and TapSlot can work out a row's middle from it.
constexpr double ROW_HEIGHT = 40;

// Values can be checked by name here: Fill writes a value into index 3 of the element spec, the
// maker names the new element after that entry, and Shown reads the names back slot by slot. The
// index must stay the same in ElementSpec, its maker and Fill.
class ListBox : public WidgetTest {
protected:
    // Element spec [ElementMaker, w, h, text]: a list element named after its text, with the hidden
    // frame, the text and the hit area as its children.
    static rt::Value ElementSpec() {
        static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) {
            double w = spec[1].toNumber(), h = spec[2].toNumber();
            auto element = New<OListBoxElement>(
                rt::Value::array({rt::Value::array({Rect(), w, h, nullptr, 0, false}),
                                  rt::Value::array({Rect(), w, h, nullptr, 0, true}), HitRow(w, h)}));
            element->setName(spec[3].toString());
            return element;
        });
        return rt::Value::array({maker, 200, ROW_HEIGHT, "w"});
    }
    // Overwrites the "w" placeholder in the array it is given, which is the entry the maker reads
    // as spec[3].
    static void Fill(const rt::Value& spec, const rt::Value& value) { spec.asArray().set(3, value); }

    static rt::Value Values(int count) {
        rt::Value values = rt::Value::array();
        for (int i = 0; i < count; ++i) values.asArray().push("v" + std::to_string(i));
        return values;
    }

    // A list box at (100, 100) with `slots` slots below one another and its arrows, both hidden, at
    // (300, 0) and (300, 200).
    std::shared_ptr<OListBox> AddList(int slots, rt::Value values, bool arrowsVisible = false) {
        std::vector<rt::Point> positions;
        for (int i = 0; i < slots; ++i) positions.push_back({0, i * ROW_HEIGHT});
        // The up arrow's row comes before the down arrow's. Their positions are relative to the
        // list box, so moving it from (100, 100) also means changing the points in TapUp, TapDown
        // and TapSlot.
        rt::Value rows = rt::Value::array(
            {ButtonRow(30, 30, 300, 0, "iUp", arrowsVisible), ButtonRow(30, 30, 300, 200, "iDown", arrowsVisible)});
        auto list = New<OListBox>(rows, ElementSpec(), Fill, positions);
        list->Pos(100, 100);
        Window().addChild(list);
        // Null values skip prLBParams altogether, which lets AddSlider switch selection off and
        // cycling on before the list box gets its first values.
        if (!values.isNullish()) list->prLBParams(values);
        Frames(2);
        return list;
    }
    // A slider: one slot, no selection, cycling.
    std::shared_ptr<OListBox> AddSlider(int count) {
        auto slider = AddList(1, nullptr);
        slider->prSelection(false);
        slider->prCycling(true);
        slider->prLBParams(Values(count));
        Frames(2);
        return slider;
    }

    // The middle of the 30 by 30 arrow: 100 + 300 + 15 = 415 across and 100 + 0 + 15 = 115 down.
    // The down arrow sits 200 lower, at 315.
    void TapUp() { Tap({415, 115}); }
    void TapDown() { Tap({415, 315}); }
    // Aims at the middle of a row: slot 3 gives y = 100 + 3 * 40 + 20 = 240. An x of 150 lies
    // inside the element, which spans 100 to 300.
    void TapSlot(int slot) { Tap({150, 100 + slot * ROW_HEIGHT + 20}); }

    // The values shown, slot by slot, with "*" after a pressed element.
    static std::string Shown(const OListBox& list) {
        std::string shown;
        for (const auto& element : list.iElements) {
            // A slot may hold no element, so a list box with fewer values than slots gives a
            // shorter string and an emptied one gives "".
            if (!element) continue;
            shown += (shown.empty() ? "" : " ") + element->name() + (element->prPress() ? "*" : "");
        }
        return shown;
    }
};

TEST_F(ListBox, SevenValuesInFiveSlotsShowAnArrowExactlyWhileMoreValuesLieThatWay) {
    auto list = AddList(5, Values(7));
    EXPECT_EQ(Shown(*list), "v0* v1 v2 v3 v4");
    EXPECT_FALSE(list->iUp->prVisible());
    EXPECT_TRUE(list->iDown->prVisible());

    TapDown();
    EXPECT_EQ(list->firstShown(), 1);
    EXPECT_TRUE(list->iUp->prVisible());
    EXPECT_TRUE(list->iDown->prVisible());
    TapDown();
    EXPECT_EQ(list->firstShown(), 2);
    EXPECT_FALSE(list->iDown->prVisible());
    // Index 0 has scrolled out of view, so no shown element carries the "*".
    EXPECT_EQ(Shown(*list), "v2 v3 v4 v5 v6") << "selection keeps the current index";
    EXPECT_EQ(list->prCurrentInd(), 0);
    EXPECT_EQ(Window().From(list), 2);

    TapUp();
    TapUp();
    EXPECT_EQ(Shown(*list), "v0* v1 v2 v3 v4") << "the current element is pressed again in view";
    EXPECT_FALSE(list->iUp->prVisible());
}

TEST_F(ListBox, AnArrowHiddenUnderTheFingerEndsItsPressFirst) {
    auto list = AddList(5, Values(6));
    // The button goes down and is not released, so the scroll and the cleared press both have to
    // come from the press alone. Six values in five slots leave one step, which hides the down
    // arrow at once.
    Host().mouseMove({415, 315});
    Host().mouseDown({415, 315});
    Run();
    EXPECT_EQ(list->firstShown(), 1);
    EXPECT_FALSE(list->iDown->prVisible());
    EXPECT_FALSE(list->iDown->prPress());
}

TEST_F(ListBox, AnArrowPressThatMovesNothingStillNotifiesTheWindow) {
    // The arrows start visible because no values arrive to show them, and the taps need something
    // to hit.
    auto empty = AddList(3, nullptr, true);
    TapDown();
    TapUp();
    EXPECT_EQ(Window().From(empty), 2);
    // An index of 0 does not prove that there is a value: with none, the current value is
    // undefined.
    EXPECT_TRUE(empty->prCurrentLBParam().isUndefined());
    EXPECT_EQ(empty->prCurrentInd(), 0);
    EXPECT_TRUE(empty->iDown->prVisible()) << "without values the arrows stay as they are";
}

TEST_F(ListBox, AnElevenValueSliderWrapsBothWaysAndItsCurrentFollowsTheShownValue) {
    auto slider = AddSlider(11);
    EXPECT_TRUE(slider->iUp->prVisible());
    EXPECT_TRUE(slider->iDown->prVisible());
    EXPECT_FALSE(slider->iElements[0]->mouseEnabled()) << "no selection: elements take no touches";
    TapUp();
    EXPECT_EQ(Shown(*slider), "v10");
    EXPECT_EQ(slider->prCurrentInd(), 10);
    TapDown();
    EXPECT_EQ(slider->prCurrentInd(), 0);
    // Setting the index sends the window nothing, so the count below is 4, one for each tap. From
    // 9 the two taps go to 10 and then wrap to 0.
    slider->prCurrentInd(9);
    TapDown();
    TapDown();
    EXPECT_EQ(slider->prCurrentInd(), 0);
    EXPECT_EQ(slider->prCurrentLBParam().toString(), "v0");
    EXPECT_EQ(Window().From(slider), 4);
}

TEST_F(ListBox, ASliderWithOneValueHidesBothArrows) {
    auto slider = AddSlider(1);
    EXPECT_FALSE(slider->iUp->prVisible());
    EXPECT_FALSE(slider->iDown->prVisible());
}

// The first value shown is the smaller of the current index and the count less the slots. For
// seven values in five slots that limit is 2, so v6 opens at 2 while v1 opens at 1.
TEST_F(ListBox, TheCurrentValueOpensTheWindowUnlessItWouldRunPastTheEnd) {
    auto list = AddList(5, Values(7));
    list->SetCurrentElement("v6");
    EXPECT_EQ(list->firstShown(), 2);
    EXPECT_EQ(Shown(*list), "v2 v3 v4 v5 v6*");
    list->SetCurrentElement("v1");
    EXPECT_EQ(Shown(*list), "v1* v2 v3 v4 v5");
    list->SetCurrentElement("nowhere");
    EXPECT_EQ(list->prCurrentInd(), 0);
    // The second argument replaces the values. All four fit in the five slots, so the list opens
    // at "a" although the current index is 1.
    list->SetCurrentElement("b", rt::Value::array({"a", "b", "c", "b"}));
    EXPECT_EQ(list->prCurrentInd(), 1) << "the first equal value";
    EXPECT_EQ(Shown(*list), "a b* c b");
}

TEST_F(ListBox, PressingAnElementMakesItCurrentUnpressesTheOtherAndNotifiesEachTime) {
    auto list = AddList(5, Values(7));
    list->SetCurrentElement("v6");
    // The list opens at index 2, so slot 3 holds index 2 + 3 = 5.
    TapSlot(3);
    EXPECT_EQ(list->prCurrentInd(), 5);
    EXPECT_EQ(Shown(*list), "v2 v3 v4 v5* v6");
    TapSlot(3);
    EXPECT_EQ(Shown(*list), "v2 v3 v4 v5* v6") << "pressed again, it stays pressed";
    EXPECT_EQ(Window().From(list), 2);
    EXPECT_EQ(Window().From(list->iElements[3]), 0) << "the window hears of the list box only";
}

TEST_F(ListBox, AnIndexOutsideTheValuesKeepsTheListAndIsTraced) {
    auto list = AddList(5, Values(7));
    list->prCurrentInd(3);
    // Capturing starts after the valid index is set, so the two lines belong to the two bad ones:
    // 7, just past the last index of 6, and -1.
    rt::TraceCapture trace;
    for (int index : {7, -1}) list->prCurrentInd(index);
    EXPECT_EQ(trace.lines().size(), 2u);
    EXPECT_TRUE(trace.contains("OListBox"));
    EXPECT_EQ(list->prCurrentInd(), 3);
    EXPECT_EQ(Shown(*list), "v2 v3* v4 v5 v6");
}

TEST_F(ListBox, AnEmptyValueWithoutValuesEmptiesTheListBox) {
    auto list = AddList(5, Values(7));
    // Moves the index off 0 first, so that the 0 expected at the end shows a reset.
    list->prCurrentInd(4);
    list->SetCurrentElement("");
    EXPECT_EQ(Shown(*list), "");
    EXPECT_EQ(list->numChildren(), 2) << "only the arrows are left";
    EXPECT_TRUE(list->prCurrentLBParam().isUndefined());
    EXPECT_EQ(list->prCurrentInd(), 0);
}

TEST_F(ListBox, AnEmptyListOfValuesTakesAwayTheElementsShown) {
    auto list = AddList(5, Values(7));
    list->prCurrentInd(4);
    // The value asked for is the current one, yet the empty array given with it replaces the old
    // values, so nothing is left to match.
    list->SetCurrentElement("v4", rt::Value::array());
    EXPECT_EQ(Shown(*list), "");
    EXPECT_EQ(list->numChildren(), 2) << "only the arrows are left";
    EXPECT_TRUE(list->prCurrentLBParam().isUndefined());
    EXPECT_EQ(list->prCurrentInd(), 0);
}

}  // namespace
