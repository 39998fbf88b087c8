/*
 * Checks the child list of a container: its order, the parent links and the events sent when
 * children come and go. A fixture starts the tests with parent P holding a, b and c, and the order
 * is compared as one string of names. The later tests cover what happens around a change: when
 * listeners run compared with the parent link, what a listener may do in the middle of a removal,
 * and what is left after a refused call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Trace.h"

namespace rt {
namespace {

std::shared_ptr<Sprite> named(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setName(name);
    return sprite;
}

// Joins the names from bottom to top. One-letter names keep the result readable, as in "bca".
std::string order(const DisplayObjectContainer& container) {
    std::string names;
    for (const auto& child : container.children()) names += child->name();
    return names;
}

// SetUp runs before each test on a new fixture, so changes made by one test never reach the next.
struct ContainerTest : ::testing::Test {
    std::shared_ptr<Sprite> parent = named("P");
    std::shared_ptr<Sprite> a = named("a"), b = named("b"), c = named("c");
    void SetUp() override {
        parent->addChild(a);
        parent->addChild(b);
        parent->addChild(c);
    }
};

TEST_F(ContainerTest, OrderOperations) {
    EXPECT_EQ(order(*parent), "abc");
    // The index counts in the finished list: without a the list is "bc", and a goes in at position
    // 2.
    parent->setChildIndex(a.get(), 2);
    EXPECT_EQ(order(*parent), "bca");
    parent->swapChildren(b.get(), a.get());
    EXPECT_EQ(order(*parent), "acb");
    parent->swapChildrenAt(0, 1);
    EXPECT_EQ(order(*parent), "cab");
    parent->addChildAt(named("d"), 1);
    EXPECT_EQ(order(*parent), "cdab");
    parent->addChild(c);  // re-adding a child moves it to the top
    EXPECT_EQ(order(*parent), "dabc");
    EXPECT_EQ(parent->getChildByName("b"), b);
    EXPECT_EQ(parent->getChildIndex(c.get()), 3);
    EXPECT_EQ(parent->removeChildAt(0)->name(), "d");
    // With d gone the list is "abc". The end index 5 is past the last child and is cut to it, so b
    // and c go.
    parent->removeChildren(1, 5);
    EXPECT_EQ(order(*parent), "a");
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(ContainerTest, AddingAChildThatHasAParentMovesIt) {
    auto other = named("Q");
    std::vector<std::string> events;
    // Both listeners read the parent's name, so a parent must be set at both moments: REMOVED
    // comes before the old link is cut, ADDED after the new one is made.
    b->addEventListener(Event::REMOVED, [&](Event& e) { events.push_back("removed from " + b->parent()->name()); });
    b->addEventListener(Event::ADDED, [&](Event& e) { events.push_back("added to " + b->parent()->name()); });
    other->addChild(b);
    EXPECT_EQ(order(*parent), "ac");
    EXPECT_EQ(order(*other), "b");
    EXPECT_EQ(b->parent(), other.get());
    EXPECT_EQ(events, (std::vector<std::string>{"removed from P", "added to Q"}));
}

TEST_F(ContainerTest, StageEventsReachTheWholeSubtreeParentsFirst) {
    auto stage = std::make_shared<Stage>(10, 10);
    auto grandchild = named("g");
    a->addChild(grandchild);
    std::vector<std::string> seen;
    for (auto* object : {static_cast<DisplayObject*>(parent.get()), static_cast<DisplayObject*>(a.get()),
                         static_cast<DisplayObject*>(grandchild.get())}) {
        // The object is captured by value because the loop variable changes with each round; the
        // list is captured by reference so all listeners write to the same one.
        object->addEventListener(Event::ADDED_TO_STAGE, [&seen, object](Event& e) {
            EXPECT_EQ(e.target(), object);  // sent to each object, not bubbling
            seen.push_back("+" + object->name());
        });
        object->addEventListener(Event::REMOVED_FROM_STAGE, [&seen, object](Event&) {
            EXPECT_NE(object->stage(), nullptr);  // still on stage while it is told
            seen.push_back("-" + object->name());
        });
    }
    stage->addChild(parent);
    EXPECT_EQ(grandchild->stage(), stage.get());
    EXPECT_EQ(grandchild->root(), parent.get());
    stage->removeChild(parent.get());
    EXPECT_EQ(grandchild->stage(), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"+P", "+a", "+g", "-P", "-a", "-g"}));
}

TEST_F(ContainerTest, ListenerThatMovesTheChildDuringRemovalWins) {
    auto other = named("Q");
    // This runs inside removeChild, while b still belongs to P. Once the listener has moved b to
    // Q, the rest of the removal must not clear the new parent link.
    b->addEventListener(Event::REMOVED, [&](Event&) {
        if (b->parent() == parent.get()) other->addChild(b);
    });
    parent->removeChild(b.get());
    EXPECT_EQ(order(*parent), "ac");
    EXPECT_EQ(b->parent(), other.get());
}

TEST_F(ContainerTest, BadInputChangesNothingAndTraces) {
    TraceCapture capture;
    auto stranger = named("x");
    EXPECT_EQ(parent->addChild(nullptr), nullptr);
    // A container inside itself or inside its own descendant would close a loop in the tree, so
    // both calls are refused.
    EXPECT_EQ(parent->addChild(parent), nullptr);
    EXPECT_EQ(a->addChild(parent), nullptr);  // an ancestor
    EXPECT_EQ(parent->addChildAt(stranger, 9), nullptr);
    EXPECT_EQ(parent->getChildAt(-1), nullptr);
    EXPECT_EQ(parent->removeChild(stranger.get()), nullptr);
    EXPECT_EQ(parent->getChildIndex(stranger.get()), -1);
    // With three children the last valid index is 2.
    EXPECT_FALSE(parent->setChildIndex(a.get(), 3));
    EXPECT_FALSE(parent->swapChildrenAt(0, 7));
    EXPECT_EQ(order(*parent), "abc");
    EXPECT_EQ(stranger->parent(), nullptr);
    // Nine calls are refused above, and each must leave at least one line.
    EXPECT_GE(capture.lines().size(), 9u);
}

TEST_F(ContainerTest, ContainsLooksThroughTheWholeSubtree) {
    auto grandchild = std::make_shared<Shape>();
    b->addChild(grandchild);
    EXPECT_TRUE(parent->contains(grandchild.get()));
    // A container counts as part of its own subtree.
    EXPECT_TRUE(parent->contains(parent.get()));
    EXPECT_FALSE(a->contains(grandchild.get()));
}

TEST_F(ContainerTest, ChildrenOutlivingTheirParentLoseTheLink) {
    // The fixture holds the last reference to P, so this destroys it, while a lives on through its
    // own pointer. The link to the parent does not own it and must be cleared, or it would dangle.
    parent.reset();
    EXPECT_EQ(a->parent(), nullptr);
}

}  // namespace
}  // namespace rt
