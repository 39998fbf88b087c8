/*
 * Builds a typed value from a class's traits and its field values, and reads fields back as a
 * number or text, giving 0 or an empty string when the type differs.
 */
#include "engine/core/SavedObject.h"

#include <cassert>

SavedObject::SavedObject(const rt::amf3::ClassTraits& traits, std::vector<rt::Value> fieldValues)
    : value_(rt::Value::typedObject(traits.alias)) {
    // Values pair with member names by position, so callers must pass one for each sealed member,
    // in that order.
    assert(fieldValues.size() == traits.sealedMembers.size());
    for (std::size_t index = 0; index < fieldValues.size(); ++index)
        object().set(traits.sealedMembers[index], std::move(fieldValues[index]));
    object().sealedCount = fieldValues.size();
    object().dynamic = traits.dynamic;
}

bool SavedObject::isOfClass(const rt::Value& value, std::string_view alias) {
    return value.isObject() && value.asObject().alias == alias;
}

std::int32_t SavedObject::intField(std::string_view name) const {
    const rt::Value& value = field(name);
    return value.isNumber() ? value.toInt() : 0;
}

std::string SavedObject::textField(std::string_view name) const {
    const rt::Value& value = field(name);
    return value.isString() ? value.asString() : std::string();
}
