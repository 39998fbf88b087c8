/*
 * Checks the order in which events reach listeners: down the parent chain in the capture phase, at
 * the target, then back up if the event bubbles. Small nodes linked by parent pointers form the
 * path, and their handlers append to a log that is compared with the expected sequence. Further
 * tests change the listener list during a dispatch, free the target inside its own handler, and
 * broadcast a frame event to listeners without a path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/EventDispatcher.h"

namespace {

// A dispatcher with a parent, standing in for a display object on a path.
class Node : public rt::EventDispatcher {
public:
    // The parent is a plain pointer that owns nothing, so the test must keep the parent's
    // shared_ptr alive while events are sent.
    explicit Node(std::string name, Node* parent = nullptr) : name(std::move(name)), parent(parent) {}
    std::string name;
    Node* parent;

protected:
    // Gives the dispatcher the next object up the path; null ends it at the root.
    rt::EventDispatcher* propagationParent() const override { return parent; }
};

}  // namespace

TEST(EventDispatcher, RunsCaptureTargetAndBubblePhasesInOrder) {
    auto root = std::make_shared<Node>("root");
    auto middle = std::make_shared<Node>("middle", root.get());
    auto leaf = std::make_shared<Node>("leaf", middle.get());
    std::vector<std::string> log;
    for (Node* node : {root.get(), middle.get(), leaf.get()}) {
        // The node is captured by value because the loop variable is gone by the time the handler
        // runs; the log outlives the dispatch and is captured by reference.
        node->addEventListener("tap", [&log, node](rt::Event& e) {
            log.push_back(node->name + " capture " + std::to_string(int(e.eventPhase())));
        }, true);
        node->addEventListener("tap", [&log, node](rt::Event& e) {
            log.push_back(node->name + " " + std::to_string(int(e.eventPhase())));
        });
    }
    rt::Event bubbling("tap", true);
    leaf->dispatchEvent(bubbling);
    // The numbers are the phases: 1 capture, 2 target, 3 bubble. The leaf's capture listener does
    // not appear, since capture listeners are skipped on the target itself.
    EXPECT_EQ(log, (std::vector<std::string>{"root capture 1", "middle capture 1", "leaf 2", "middle 3", "root 3"}));

    log.clear();
    rt::Event plain("tap");
    leaf->dispatchEvent(plain);
    // Without the bubbling flag the capture phase still runs, but nothing happens after the
    // target.
    EXPECT_EQ(log, (std::vector<std::string>{"root capture 1", "middle capture 1", "leaf 2"}));
}

TEST(EventDispatcher, StopPropagationFinishesTheCurrentObjectOnly) {
    auto root = std::make_shared<Node>("root");
    auto leaf = std::make_shared<Node>("leaf", root.get());
    std::vector<std::string> log;
    leaf->addEventListener("tap", [&](rt::Event& e) { log.push_back("first"); e.stopPropagation(); });
    leaf->addEventListener("tap", [&](rt::Event&) { log.push_back("second"); });
    root->addEventListener("tap", [&](rt::Event&) { log.push_back("root"); });
    rt::Event event("tap", true);
    leaf->dispatchEvent(event);
    // The leaf's second listener still runs after stopPropagation; the event just does not move on
    // to the root. The immediate form below also cuts off the remaining listeners of the same
    // object.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));

    log.clear();
    leaf->addEventListener("hit", [&](rt::Event& e) { log.push_back("a"); e.stopImmediatePropagation(); });
    leaf->addEventListener("hit", [&](rt::Event&) { log.push_back("b"); });
    rt::Event hit("hit", true);
    leaf->dispatchEvent(hit);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST(EventDispatcher, ChangesDuringDispatchTakeEffectSafely) {
    auto node = std::make_shared<Node>("n");
    std::vector<std::string> log;
    // Declared before the first handler, which captures it by reference; the real id is filled in
    // before the dispatch starts.
    rt::EventDispatcher::ListenerId second = 0;
    node->addEventListener("tap", [&](rt::Event&) {
        log.push_back("first");
        node->removeEventListener(second);
        node->addEventListener("tap", [&](rt::Event&) { log.push_back("added"); });
    });
    second = node->addEventListener("tap", [&](rt::Event&) { log.push_back("second"); });
    rt::Event event("tap");
    node->dispatchEvent(event);
    // A removal counts at once, even for a listener still waiting in this dispatch, whereas a
    // listener added meanwhile waits for the next one.
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    rt::Event again("tap");
    node->dispatchEvent(again);
    // The first handler adds another listener in this pass too, yet "added" appears once, because
    // the new one again has to wait.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(EventDispatcher, HigherPriorityRunsFirst) {
    auto node = std::make_shared<Node>("n");
    std::vector<int> log;
    node->addEventListener("tap", [&](rt::Event&) { log.push_back(0); });
    node->addEventListener("tap", [&](rt::Event&) { log.push_back(5); }, false, 5);
    node->addEventListener("tap", [&](rt::Event&) { log.push_back(1); });
    rt::Event event("tap");
    node->dispatchEvent(event);
    // Priority 5 overtakes the default; the two listeners of equal priority keep their
    // registration order.
    EXPECT_EQ(log, (std::vector<int>{5, 0, 1}));
}

TEST(EventDispatcher, ObjectFreedInItsOwnHandlerStaysAliveUntilItReturns) {
    auto node = std::make_shared<Node>("n");
    std::weak_ptr<Node> watch = node;
    bool aliveInside = false;
    node->addEventListener("tap", [&](rt::Event& e) {
        // Drops the test's own pointer while the handler is running.
        node.reset();
        aliveInside = !watch.expired() && static_cast<Node*>(e.currentTarget())->name == "n";
    });
    rt::Event event("tap");
    // The temporary pointer from lock() also owns the node until this statement ends, so expiry
    // can be checked only on a later line.
    watch.lock()->dispatchEvent(event);
    EXPECT_TRUE(aliveInside);
    EXPECT_TRUE(watch.expired());
}

TEST(EventDispatcher, BroadcastReachesEveryListenerInRegistrationOrder) {
    auto a = std::make_shared<Node>("a");
    auto b = std::make_shared<Node>("b");
    std::vector<std::string> log;
    b->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { log.push_back("b"); });
    a->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { log.push_back("a"); });
    {
        // This node dies at the end of the block, and its listener must vanish from the broadcast
        // with it.
        auto gone = std::make_shared<Node>("gone");
        gone->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { log.push_back("gone"); });
    }
    auto id = b->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { log.push_back("b2"); });
    rt::Event frame(rt::Event::ENTER_FRAME);
    rt::EventDispatcher::broadcast(frame);
    // The order follows registration across objects, not object by object: b's second listener
    // comes after a's.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "b2"}));

    log.clear();
    b->removeEventListener(id);
    a.reset();
    rt::EventDispatcher::broadcast(frame);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}
