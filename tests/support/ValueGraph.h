#pragma once
// Test helpers for graphs of shared Values: values read from hostile bytes may hold cycles, which
// shared ownership alone would never free.
#include <unordered_set>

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
