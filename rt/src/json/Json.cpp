/*
 * Writes a Value tree as compact JSON text. Converter recurses through arrays and objects, noting
 * the containers it is inside, and write() returns the text or a failure when a container holds
 * itself.
 */
#include "rt/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace rt::json {
namespace {

using Json = nlohmann::ordered_json;

// Unwinds the recursion from any depth; write() catches it and turns it into a failure.
struct Cycle {};

// Decides which object members are dropped. In arrays the same types become null instead, which
// keeps later items at their index: [1, undefined, 3] gives [1,null,3].
bool hasJsonForm(const Value& value) {
    switch (value.type()) {
        case Value::Type::Undefined:
        case Value::Type::Function:
        case Value::Type::Bytes:
        case Value::Type::Display:
        case Value::Type::Art: return false;
        default: return true;
    }
}

Json number(double value) {
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(value)) return nullptr;
    constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
    // Whole values become integers so that 3.0 is written as 3; from 2^53 up the double is kept.
    if (std::trunc(value) == value && std::fabs(value) < kExactIntegers) return static_cast<std::int64_t>(value);
    return value;
}

class Converter {
public:
    Json convert(const Value& value) {
        switch (value.type()) {
            case Value::Type::Null: return nullptr;
            case Value::Type::Bool: return value.asBool();
            case Value::Type::Int: return value.toInt();
            case Value::Type::Number: return number(value.toNumber());
            case Value::Type::String: return value.asString();
            case Value::Type::Array: return container(value.arrayRef().get(), [&] { return array(value.asArray()); });
            case Value::Type::Object: return container(value.objectRef().get(), [&] { return object(value.asObject()); });
            default: return nullptr;
        }
    }

private:
    template <class ConvertFn>
    Json container(const void* identity, ConvertFn convertMembers) {
        // Only containers on the current path count, so an object referenced twice side by side is
        // written twice and is no cycle.
        if (!onPath_.insert(identity).second) throw Cycle{};
        Json result = convertMembers();
        onPath_.erase(identity);
        return result;
    }

    Json array(const ArrayData& data) {
        Json result = Json::array();
        for (const auto& item : data.items) result.push_back(convert(item));
        return result;
    }

    Json object(const ObjectData& data) {
        Json result = Json::object();
        for (const auto& [name, member] : data.members) {
            if (hasJsonForm(member)) result[name] = convert(member);
        }
        return result;
    }

    std::unordered_set<const void*> onPath_;
};

}  // namespace

Result<std::string> write(const Value& value) {
    try {
        // The replace handler swaps invalid UTF-8 for the replacement character, where the default
        // would throw.
        return Converter().convert(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (const Cycle&) {
        return Result<std::string>::failure("JSON: a value contains itself");
    }
}

}  // namespace rt::json
