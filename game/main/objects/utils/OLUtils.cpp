/*
 * Copies a tree of arrays through two functions that call each other, so that adding to or
 * replacing in the copy leaves the source's arrays alone.
 */
#include "main/objects/utils/OLUtils.h"

namespace {

// Ends the recursion: a value that is not an array comes back as it is, so the nesting has to be
// finite.
rt::Value cloned(const rt::Value& value) { return value.isArray() ? OLUtils::CloneArray(value) : value; }

}  // namespace

rt::Value OLUtils::CloneArray(const rt::Value& array) {
    rt::Value copy = rt::Value::array();
    auto& target = copy.asArray();
    for (const auto& item : array.asArray().items) target.push(cloned(item));
    // Named members are stored apart from the indexed items and need a pass of their own, or the
    // copy would lack them.
    for (const auto& [name, value] : array.asArray().named) target.named.set(name, cloned(value));
    return copy;
}
