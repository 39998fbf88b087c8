#pragma once
// Test helpers for graphs of shared Values, which shared ownership alone would never free when they
// hold a cycle.
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "rt/Value.h"

// Empties every array and object reachable from the value.
inline void breakCycles(const rt::Value& root) {
    std::unordered_set<const void*> seen;
    std::vector<rt::Value> pending{root};
    while (!pending.empty()) {
        rt::Value value = std::move(pending.back());
        pending.pop_back();
        if (auto array = value.arrayRef(); array && seen.insert(array.get()).second) {
            for (auto& item : array->items) pending.push_back(item);
            for (auto& [name, member] : array->named) pending.push_back(member);
            *array = rt::ArrayData();
        } else if (auto object = value.objectRef(); object && seen.insert(object.get()).second) {
            for (auto& [name, member] : object->members) pending.push_back(member);
            *object = rt::ObjectData();
        }
    }
}

// Whether an array or object can reach itself through its items and members.
inline bool hasCycle(const rt::Value& root) {
    enum class Visit { Open, Done };
    struct Walk {
        std::unordered_map<const void*, Visit> seen;
        bool from(const rt::Value& value) {
            const void* node = value.isArray() ? static_cast<const void*>(value.arrayRef().get())
                               : value.isObject() ? static_cast<const void*>(value.objectRef().get())
                                                  : nullptr;
            if (!node) return false;
            if (auto known = seen.find(node); known != seen.end()) return known->second == Visit::Open;
            seen[node] = Visit::Open;
            bool cyclic = false;
            if (value.isArray()) {
                for (const auto& item : value.asArray().items) cyclic = cyclic || from(item);
                for (const auto& [name, member] : value.asArray().named) cyclic = cyclic || from(member);
            } else {
                for (const auto& [name, member] : value.asObject().members) cyclic = cyclic || from(member);
            }
            seen[node] = Visit::Done;
            return cyclic;
        }
    };
    return Walk{}.from(root);
}
