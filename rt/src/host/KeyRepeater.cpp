/*
 * Keeps the keys that are held down and tells which are due to repeat. A press adds an entry with
 * its own Cadence, a release removes it, and due() asks each entry in turn against the time the
 * caller passes in.
 */
#include "rt/KeyRepeater.h"

#include <algorithm>

namespace rt {

bool KeyRepeater::press(Key key, std::int64_t nowMs) {
    auto same = [&](const Held& h) { return h.key.keyCode == key.keyCode; };
    // Another press of a held key code returns false and leaves the running cadence alone, so
    // held_ has at most one entry per code.
    if (std::any_of(held_.begin(), held_.end(), same)) return false;
    held_.push_back({key, Cadence(nowMs + FIRST_REPEAT_MS, REPEAT_MS)});
    return true;
}

std::optional<KeyRepeater::Key> KeyRepeater::release(std::uint32_t keyCode) {
    auto found = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.key.keyCode == keyCode; });
    if (found == held_.end()) return std::nullopt;
    Key key = found->key;
    held_.erase(found);
    return key;
}

std::vector<KeyRepeater::Key> KeyRepeater::due(std::int64_t nowMs) {
    std::vector<Key> repeats;
    for (auto& held : held_) {
        if (held.repeats.take(nowMs)) repeats.push_back(held.key);
    }
    return repeats;
}

std::vector<KeyRepeater::Key> KeyRepeater::releaseAll() {
    std::vector<Key> keys;
    for (const auto& held : held_) keys.push_back(held.key);
    held_.clear();
    return keys;
}

std::optional<std::int64_t> KeyRepeater::nextDueMs() const {
    std::optional<std::int64_t> next;
    for (const auto& held : held_) next = std::min(next.value_or(held.repeats.dueMs()), held.repeats.dueMs());
    return next;
}

}  // namespace rt
