// Building interface objects from element rows: order, visibility, binding to named fields, groups,
// shared tables patched in place, and the defects of tables that must fail loudly.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../EngineTest.h"
#include "engine/interface/FieldTable.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/OWindow.h"

namespace {

// A window with a single field, a list field and a group field, as layout rows name them.
class FieldsWindow : public OWindow {
public:
    using OWindow::OWindow;

    // Emptying the list before the base Init means that binding starts from nothing on every
    // build. Otherwise slots filled by an earlier build would survive wherever the new rows name
    // no element for them.
    void Init() override {
        iButtons.clear();
        OWindow::Init();
    }

    std::shared_ptr<OSprite> iTitle;
    std::vector<std::shared_ptr<OSprite>> iButtons;
    std::shared_ptr<OIObject> iGroup;

protected:
    // Looks the name up in the window's own fields first and asks OWindow only if the table binds
    // nothing, so an unknown name is left for the base to refuse. The table is static, so it is
    // filled once and shared by all instances; the object to write to is passed in on each call.
    // The index matters to iButtons, the one list among the three.
    bool BindField(std::string_view name, std::size_t index, const Element& element) override {
        static const FieldTable<FieldsWindow> fields{{"iTitle", &FieldsWindow::iTitle},
                                                     {"iButtons", &FieldsWindow::iButtons},
                                                     {"iGroup", &FieldsWindow::iGroup}};
        return fields.Bind(*this, name, index, element) || OWindow::BindField(name, index, element);
    }
};

class ElementRows : public EngineTest {
protected:
    // The first three cells are the maker and its size, and the last three are the name, index and
    // visibility read for a row of a window. The height is fixed at 10; tests choose distinct
    // widths to tell the built objects apart.
    static rt::Value RectRow(double width, rt::Value name = nullptr, int index = 0, bool visible = true) {
        return rt::Value::array({Rect(), width, 10, std::move(name), index, visible});
    }
    // The same three trailing cells follow the group's own arguments: its rows, its animator set
    // and its position. The index is fixed at 0, so a group can't be aimed at another slot of a
    // list field.
    static rt::Value GroupRow(rt::Value rows, rt::Value set, double x, double y, rt::Value name = nullptr,
                              bool visible = true) {
        return rt::Value::array(
            {OInterface::OIObjectMake(), std::move(rows), std::move(set), x, y, std::move(name), 0, visible});
    }
    // Divides the stage scale out again, so results compare directly with the widths written in
    // the rows, whatever stage is in use.
    static double WidthOf(const std::shared_ptr<rt::DisplayObject>& object) {
        return object->width() / OGlobal::Scale();
    }
};

TEST_F(ElementRows, RowsBecomeChildrenInOrderWithTheirVisibilityAndNames) {
    auto window =
        New<FieldsWindow>(rt::Value::array({RectRow(10), RectRow(20, nullptr, 0, false), RectRow(30, "iTitle")}));
    ASSERT_EQ(window->numChildren(), 3);
    EXPECT_DOUBLE_EQ(WidthOf(window->getChildAt(0)), 10);
    EXPECT_DOUBLE_EQ(WidthOf(window->getChildAt(2)), 30);
    EXPECT_TRUE(window->getChildAt(0)->visible());
    // A hidden row still becomes a child and keeps its place, which is why the third row is found
    // at index 2.
    EXPECT_FALSE(window->getChildAt(1)->visible());
    EXPECT_EQ(window->iTitle, window->getChildAt(2));
}

TEST_F(ElementRows, AListFieldTakesElementsByIndexInAnyRowOrder) {
    auto window = New<FieldsWindow>(
        rt::Value::array({RectRow(11, "iButtons", 1), RectRow(10, "iButtons", 0), RectRow(13, "iButtons", 3)}));
    // The list grows to the highest index plus one: indexes 1, 0 and 3 give four slots, and slot 2
    // stays null. Child order follows the rows and not the index, so slot 1 holds child 0.
    ASSERT_EQ(window->iButtons.size(), 4u);
    EXPECT_EQ(window->iButtons[1], window->getChildAt(0));
    EXPECT_EQ(window->iButtons[0], window->getChildAt(1));
    EXPECT_EQ(window->iButtons[2], nullptr);
    EXPECT_EQ(window->iButtons[3], window->getChildAt(2));
}

TEST_F(ElementRows, ALaterRowOfTheSameNameReplacesTheEarlier) {
    auto window = New<FieldsWindow>(rt::Value::array({RectRow(10, "iTitle"), RectRow(20, "iTitle")}));
    // Only the binding moves to the later row. The earlier object remains a child of the window,
    // though no field points to it any more.
    EXPECT_EQ(window->numChildren(), 2);
    EXPECT_EQ(window->iTitle, window->getChildAt(1));
}

TEST_F(ElementRows, AGroupIsPlacedAndItsRowsLieRelativeToIt) {
    UseStage(1024, 768);
    // Children of a sprite maker are given without the three trailing cells, unlike rows of a
    // window or group, where their absence is an error.
    rt::Value inner = rt::Value::array({rt::Value::array(
        {OSprite::Make(), rt::Value::array({rt::Value::array({Rect(), 5, 5})}), 10, 20, nullptr, 0, true})});
    auto window = New<FieldsWindow>(rt::Value::array({GroupRow(inner, nullptr, 660, 50, "iGroup")}));
    ASSERT_TRUE(window->iGroup);
    // The position reads back in design units, before any stage scale.
    EXPECT_EQ(window->iGroup->prX(), 660);
    EXPECT_EQ(window->iGroup->prY(), 50);
    auto placed = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(window->iGroup->getChildAt(0));
    ASSERT_TRUE(placed);
    rt::Point corner = placed->getChildAt(0)->localToGlobal({0, 0});
    // Offsets add up through the nesting: 660 + 10 = 670 across and 50 + 20 = 70 down. The 1024 by
    // 768 stage then scales both by 1024 / 800 = 1.28.
    EXPECT_DOUBLE_EQ(corner.x, 670 * 1.28);
    EXPECT_DOUBLE_EQ(corner.y, 70 * 1.28);
}

TEST_F(ElementRows, AGroupWithoutAnimatorsShowsAndHidesAtOnce) {
    auto window =
        New<FieldsWindow>(rt::Value::array({GroupRow(rt::Value::array({RectRow(10)}), nullptr, 0, 0, "iGroup")}));
    window->iGroup->prVisible(false);
    // A null set differs from the empty set iNullAnimators: with null the display itself is
    // switched at once, with nothing queued.
    EXPECT_FALSE(window->iGroup->visible());
    EXPECT_FALSE(window->iGroup->prAnimation());
}

TEST_F(ElementRows, AHiddenRowOfAnAnimatedObjectIsHiddenWithoutAnimation) {
    auto window = New<FieldsWindow>(rt::Value::array(
        {GroupRow(rt::Value::array({RectRow(10)}), OInterface::iDefAnimators(), 0, 0, "iGroup", false)}));
    EXPECT_FALSE(window->iGroup->visible());
    EXPECT_FALSE(window->iGroup->prVisible());
    EXPECT_FALSE(window->iGroup->prAnimation());
    // Hiding during the build must not leave animation switched off, or later changes of
    // visibility would no longer animate.
    EXPECT_TRUE(window->iGroup->prAnimationEnabled());
}

TEST_F(ElementRows, SpriteMakeWithoutChildrenIsAnEmptyContainerInPlace) {
    // A single row handed straight to Build needs no name, index or visibility; those cells matter
    // when a window or group reads its rows.
    auto sprite = ElementRow::Build(rt::Value::array({OSprite::Make(), rt::Value::array(), 15, 25}));
    auto positioned = std::dynamic_pointer_cast<OSprite>(sprite);
    ASSERT_TRUE(positioned);
    EXPECT_EQ(positioned->numChildren(), 0);
    EXPECT_EQ(positioned->prX(), 15);
    EXPECT_EQ(positioned->prY(), 25);
}

TEST_F(ElementRows, APatchedCellReachesRowsBuiltThroughParentTables) {
    // A caption row shared by a panel table, which a window table nests as a group.
    rt::Value caption = RectRow(100);
    // Copying an rt::Value copies a reference to the same array. The caption, the panel and the
    // window table therefore all lead to one caption row, and the path [0][1][0] means first
    // window row, its cell of group rows, first of those. Cell 1 of that row is the width.
    rt::Value panel = rt::Value::array({caption});
    rt::Value windowTable = rt::Value::array({GroupRow(panel, nullptr, 0, 0, "iGroup")});

    // The window patches the caption's width through its own table before building.
    windowTable[0][1][0].asArray().set(1, 250);
    auto window = New<FieldsWindow>(windowTable);
    EXPECT_DOUBLE_EQ(WidthOf(window->iGroup->getChildAt(0)), 250);

    // The change stays in the shared tables for every later build.
    EXPECT_EQ(caption[1].toNumber(), 250);
    // A fresh group row around the same panel shows that the patch sits in the shared caption row
    // and not in the window built before.
    auto group = ElementRow::Build(GroupRow(panel, nullptr, 0, 0));
    EXPECT_DOUBLE_EQ(WidthOf(std::static_pointer_cast<OIObject>(group)->getChildAt(0)), 250);
}

// Each case pairs a broken table with a fragment the error text must contain, usually the field
// name, so that the faulty row can be found. A name the window itself could bind still fails
// inside a group, and a name bound to a field of an unsuitable type fails as well.
TEST_F(ElementRows, DefectsOfTheTablesFailLoudly) {
    struct Case {
        const char* what;
        rt::Value rows;
        const char* message;
    } cases[] = {
        {"unknown field", rt::Value::array({RectRow(10, "iMissing")}), "iMissing"},
        {"named row in a group", rt::Value::array({GroupRow(rt::Value::array({RectRow(10, "iTitle")}), nullptr, 0, 0)}),
         "iTitle"},
        {"field of another kind", rt::Value::array({RectRow(10, "iGroup")}), "iGroup"},
        {"no trailing cells", rt::Value::array({rt::Value::array({Rect(), 10, 10})}), "lacks"},
        {"no maker", rt::Value::array({rt::Value::array({"Rect", 10, 10, nullptr, 0, true})}), "no maker"},
        {"maker without object",
         rt::Value::array({rt::Value::array(
             {rt::Function([](std::span<const rt::Value>) { return rt::Value(7); }), nullptr, 0, true})}),
         "no display object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            New<FieldsWindow>(c.rows);
            // Reached only if building succeeded. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "built without an error";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
