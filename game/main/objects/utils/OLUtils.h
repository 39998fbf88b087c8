#pragma once

#include "rt/Value.h"

// Array helpers.
struct OLUtils {
    // A deep copy of an array: every element (or named member) that is an array is copied the same
    // way; every other value is shared by both copies.
    static rt::Value CloneArray(const rt::Value& array);
};
