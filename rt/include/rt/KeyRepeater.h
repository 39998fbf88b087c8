#pragma once
// The hosts' key repeat: a held key sends a repeated key-down 500 ms after its press and then every
// 100 ms until it is released. The platform's own repeats are ignored, so the rate is the same on
// every machine. A late repeat is sent once (no burst) and the next keeps the 100 ms grid.
#include <cstdint>
#include <optional>
#include <vector>

#include "rt/Cadence.h"

namespace rt {

class KeyRepeater {
public:
    static constexpr std::int64_t FIRST_REPEAT_MS = 500;
    static constexpr std::int64_t REPEAT_MS = 100;

    struct Key {
        std::uint32_t keyCode;
        std::uint32_t charCode;
        bool operator==(const Key&) const = default;
    };

    // Returns false when the key is already held: a platform repeat, to be ignored.
    bool press(Key key, std::int64_t nowMs);
    // The key as pressed, when it was held.
    std::optional<Key> release(std::uint32_t keyCode);
    // The repeats due at nowMs, at most one per held key, in the order the keys were pressed.
    std::vector<Key> due(std::int64_t nowMs);
    // Every held key, in the order pressed; none is held afterwards (focus loss releases them all).
    std::vector<Key> releaseAll();

    std::optional<std::int64_t> nextDueMs() const;

private:
    struct Held {
        Key key;
        Cadence repeats;
    };

    std::vector<Held> held_;
};

}  // namespace rt
