#pragma once
// An object of one of the save tree's classes, held as the Value that is saved: an object carrying
// the class's alias. The wrapper gives typed access to the fields the program knows; members it does
// not know stay in the object and go back to the file with it. Copies of a wrapper share the object.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Amf3.h"
#include "rt/Value.h"

class SavedObject {
public:
    const rt::Value& value() const { return value_; }
    // The same object.
    bool operator==(const SavedObject& other) const { return value_.strictEquals(other.value_); }

protected:
    // An object already of the class, as read from the save file.
    struct Stored {
        rt::Value object;
    };

    // A new object of the class: its fields in the class's order, with these values.
    SavedObject(const rt::amf3::ClassTraits& traits, std::vector<rt::Value> fieldValues);
    explicit SavedObject(Stored stored) : value_(std::move(stored.object)) {}

    // The value as an object of the class, or nothing when it is anything else.
    template <class Class>
    static std::optional<Class> as(const rt::Value& value) {
        if (!isOfClass(value, Class::kTraits.alias)) return std::nullopt;
        return Class(Stored{value});
    }
    static bool isOfClass(const rt::Value& value, std::string_view alias);

    rt::ObjectData& object() const { return value_.asObject(); }
    const rt::Value& field(std::string_view name) const { return value_[name]; }
    void field(std::string_view name, rt::Value value) { object().set(name, std::move(value)); }
    // A numeric field as the game's int: a whole number, wrapped to 32 bits; 0 when not a number.
    std::int32_t intField(std::string_view name) const;
    // A text field; "" when it holds no text.
    std::string textField(std::string_view name) const;

private:
    rt::Value value_;
};
