/*
 * Delivers events to listeners, either along the chain of propagation parents or, for broadcasts,
 * straight to the registered listeners. Listeners live in a per-object list sorted by priority;
 * those of broadcast types are also entered in one registry shared by all dispatchers, and the two
 * must change together. Both ways of delivery run from a snapshot of shared entries, so a listener
 * may add or remove others meanwhile. Nothing here takes a lock, so all dispatchers belong on one
 * thread.
 */
#include "rt/EventDispatcher.h"

#include <algorithm>
#include <string>

namespace rt {

struct EventDispatcher::Entry {
    ListenerId id;
    std::string type;
    Listener listener;
    bool capture;
    int priority;
    // Outlives the entry's place in the list: a dispatch that already holds the entry in its
    // snapshot reads this and skips it.
    bool removed = false;
};

namespace {

// One counter for all dispatchers, so an id alone picks the right row in the shared registry.
EventDispatcher::ListenerId nextListenerId = 1;

// Every broadcast listener in registration order, with its dispatcher.
struct BroadcastEntry {
    EventDispatcher* owner;
    std::weak_ptr<void> entry;
    EventDispatcher::ListenerId id;
    std::string type;
};

std::vector<BroadcastEntry>& broadcastRegistry() {
    static std::vector<BroadcastEntry> registry;
    return registry;
}

void unregisterBroadcast(EventDispatcher::ListenerId id) {
    std::erase_if(broadcastRegistry(), [id](const BroadcastEntry& e) { return e.id == id; });
}

}  // namespace

EventDispatcher::~EventDispatcher() {
    for (auto& entry : listeners_) {
        entry->removed = true;
        if (isBroadcastType(entry->type)) unregisterBroadcast(entry->id);
    }
}

// Adding and removing must go by this same test, or the registry would keep rows for listeners
// that are gone.
bool EventDispatcher::isBroadcastType(std::string_view type) {
    return type == Event::ENTER_FRAME || type == Event::ACTIVATE || type == Event::DEACTIVATE;
}

// The new entry goes before the first one of lower priority: with 5, 0, 0 in the list, a 3 lands
// second and another 0 lands last. Nothing looks for duplicates, so a listener added twice runs
// twice.
EventDispatcher::ListenerId EventDispatcher::addEventListener(std::string_view type, Listener listener,
                                                              bool useCapture, int priority) {
    auto entry = std::make_shared<Entry>(Entry{nextListenerId++, std::string(type), std::move(listener), useCapture, priority});
    // Keep the list sorted by priority, higher first; equal priorities in insertion order.
    auto position = std::find_if(listeners_.begin(), listeners_.end(),
                                 [priority](const auto& other) { return other->priority < priority; });
    listeners_.insert(position, entry);
    if (isBroadcastType(type)) {
        broadcastRegistry().push_back({this, entry, entry->id, std::string(type)});
    }
    return entry->id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& e) { return e->id == id; });
    if (it == listeners_.end()) return false;
    (*it)->removed = true;
    if (isBroadcastType((*it)->type)) unregisterBroadcast(id);
    listeners_.erase(it);
    return true;
}

void EventDispatcher::removeAllEventListeners() {
    // Emptied before the entries are released, so code run by a listener's destruction finds no
    // listeners here.
    auto listeners = std::move(listeners_);
    listeners_.clear();
    for (auto& entry : listeners) {
        entry->removed = true;
        if (isBroadcastType(entry->type)) unregisterBroadcast(entry->id);
    }
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [type](const auto& e) { return e->type == type; });
}

void EventDispatcher::runListeners(Event& event, EventPhase phase) {
    // Snapshot: listeners added from here on wait for the next dispatch.
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& entry : listeners_) {
        if (entry->type != event.type()) continue;
        // The target phase takes the same listeners as bubbling, so a capture listener on the
        // target itself does not run.
        bool wanted = phase == EventPhase::Capturing ? entry->capture : !entry->capture;
        if (wanted) snapshot.push_back(entry);
    }
    event.currentTarget_ = this;
    event.phase_ = phase;
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        entry->listener(event);
        if (event.immediateStopped_) break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // The path from the target up to the root, each object kept alive for the whole dispatch.
    std::vector<EventDispatcher*> path;
    std::vector<std::shared_ptr<EventDispatcher>> keepAlive;
    for (EventDispatcher* node = this; node; node = node->propagationParent()) {
        path.push_back(node);
        // The lock yields nothing for an object that no shared_ptr owns; its caller must keep it
        // alive.
        if (auto ref = node->weak_from_this().lock()) keepAlive.push_back(std::move(ref));
    }

    event.target_ = this;
    event.propagationStopped_ = event.immediateStopped_ = false;
    // Walks from the root down to the target's parent: for target, parent, root the size is 3, so
    // the body sees 2, then 1, and leaves 0 for the next step.
    for (std::size_t i = path.size(); i-- > 1 && !event.propagationStopped_;) {
        path[i]->runListeners(event, EventPhase::Capturing);
    }
    if (!event.propagationStopped_) runListeners(event, EventPhase::AtTarget);
    if (event.bubbles()) {
        for (std::size_t i = 1; i < path.size() && !event.propagationStopped_; ++i) {
            path[i]->runListeners(event, EventPhase::Bubbling);
        }
    }
    event.currentTarget_ = nullptr;
    event.phase_ = EventPhase::None;
    return !event.defaultPrevented_;
}

// Runs listeners in order of registration across all dispatchers; priority, capture and the stop
// flags play no part.
void EventDispatcher::broadcast(Event& event) {
    std::vector<BroadcastEntry> snapshot;
    for (const auto& entry : broadcastRegistry()) {
        if (entry.type == event.type()) snapshot.push_back(entry);
    }
    for (const auto& item : snapshot) {
        auto entry = std::static_pointer_cast<Entry>(item.entry.lock());
        if (!entry || entry->removed) continue;
        // A live entry means a live owner: a dispatcher's destructor drops its entries.
        auto keepAlive = item.owner->weak_from_this().lock();
        event.target_ = event.currentTarget_ = item.owner;
        event.phase_ = EventPhase::AtTarget;
        entry->listener(event);
    }
    event.currentTarget_ = nullptr;
    event.phase_ = EventPhase::None;
}

}  // namespace rt
