#pragma once
// Listener registration and dispatch.
//
// Dispatch runs the capture phase from the root down to the target's parent (capture listeners only),
// then the target's own listeners, then, for a bubbling event, the bubble phase from the parent up.
// Within one object listeners run by priority (higher first), then in the order they were added.
// A listener removed during a dispatch is not called any more; one added during a dispatch first runs
// on the next dispatch. Every object on the path is kept alive until the dispatch returns, so an
// object freed inside its own handler stays valid until the handler is done.
//
// Frame, activate and deactivate events are broadcasts: broadcast() reaches every listener of that
// type on every dispatcher, whether on the stage or not, in the order the listeners were added.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "rt/Event.h"

namespace rt {

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    using Listener = std::function<void(Event&)>;
    using ListenerId = std::uint64_t;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    ListenerId addEventListener(std::string_view type, Listener listener, bool useCapture = false, int priority = 0);
    // Returns whether the listener was registered here.
    bool removeEventListener(ListenerId id);
    void removeAllEventListeners();
    bool hasEventListener(std::string_view type) const;

    // Returns false when a listener prevented the default action of a cancelable event.
    bool dispatchEvent(Event& event);

    // Delivers a broadcast event (enterFrame, activate, deactivate) to every listener of its type.
    static void broadcast(Event& event);
    static bool isBroadcastType(std::string_view type);

    // This object as a shared pointer of a derived type; null when it is not owned by a shared pointer.
    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }

protected:
    // The next object up the propagation path (a display object's parent); none by default.
    virtual EventDispatcher* propagationParent() const { return nullptr; }

private:
    struct Entry;

    void runListeners(Event& event, EventPhase phase);

    std::vector<std::shared_ptr<Entry>> listeners_;
};

}  // namespace rt
