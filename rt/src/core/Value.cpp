/*
 * Implements a dynamically typed value with its conversions, lookups and number formats. A Value
 * holds one alternative of a variant: simple types and strings directly, and arrays, objects,
 * functions and bytes through shared pointers, so copies of a Value refer to the same contents.
 * Text becomes a number in stringToNumber, numbers become integers in numberToInt, and toString
 * uses numberToString. Lookups that find nothing return the shared undefinedValue, so chained
 * lookups need no checks, while the as-accessors require the right type.
 */
#include "rt/Value.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace rt {
namespace {

// Returned by reference from failed lookups, so it has to live as long as the program.
const Value undefinedValue;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Each digit shifts the result by a factor of 16: "1F" gives 1 * 16 + 15 = 31. The sum is a
// double, so very long input loses low digits instead of wrapping round.
double parseHex(std::string_view digits) {
    if (digits.empty()) return std::nan("");
    double result = 0;
    for (char c : digits) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nan("");
        result = result * 16 + digit;
    }
    return result;
}

}  // namespace

// ---- Members ----

Members::Members(std::initializer_list<Entry> entries) {
    // Goes through set, so a repeated name keeps its first place and takes the last value.
    for (const auto& [name, value] : entries) set(name, value);
}

bool Members::has(std::string_view name) const {
    for (const auto& entry : entries_) {
        if (entry.first == name) return true;
    }
    return false;
}

const Value& Members::get(std::string_view name) const {
    for (const auto& entry : entries_) {
        if (entry.first == name) return entry.second;
    }
    return undefinedValue;
}

// Unlike get, a lookup of a missing name adds it at the end, with a default Value.
Value& Members::operator[](std::string_view name) {
    for (auto& entry : entries_) {
        if (entry.first == name) return entry.second;
    }
    return entries_.emplace_back(std::string(name), Value()).second;
}

void Members::set(std::string_view name, Value value) { (*this)[name] = std::move(value); }

bool Members::remove(std::string_view name) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == name) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

// ---- ArrayData ----

const Value& ArrayData::at(std::size_t index) const { return index < items.size() ? items[index] : undefinedValue; }

void ArrayData::set(std::size_t index, Value value) {
    // Fills the gap with default Values: setting index 5 in an array of 2 makes it 6 long.
    if (index >= items.size()) items.resize(index + 1);
    items[index] = std::move(value);
}

// ---- Value: construction ----

Value::Value(std::shared_ptr<ArrayData> a) {
    // A null pointer becomes Null here and in the constructors below, so the accessors can
    // dereference what they find.
    if (a) data_ = std::move(a); else data_ = Null{};
}
Value::Value(std::shared_ptr<ObjectData> o) {
    if (o) data_ = std::move(o); else data_ = Null{};
}
Value::Value(Function f) {
    // An empty function has nothing to call and becomes Null; others are shared, so copying the
    // Value does not copy the closure.
    if (f) data_ = std::make_shared<const Function>(std::move(f)); else data_ = Null{};
}
Value::Value(std::shared_ptr<Bytes> b) {
    if (b) data_ = std::move(b); else data_ = Null{};
}
Value::Value(std::shared_ptr<DisplayObject> d) {
    if (d) data_ = std::move(d); else data_ = Null{};
}
Value::Value(std::shared_ptr<const ArtClass> a) {
    if (a) data_ = std::move(a); else data_ = Null{};
}

Value Value::array(std::initializer_list<Value> items) { return array(std::vector<Value>(items)); }

Value Value::array(std::vector<Value> items) {
    auto data = std::make_shared<ArrayData>();
    data->items = std::move(items);
    return Value(std::move(data));
}

Value Value::object(std::initializer_list<Members::Entry> members) { return typedObject("", members); }

Value Value::typedObject(std::string alias, std::initializer_list<Members::Entry> members) {
    auto data = std::make_shared<ObjectData>();
    data->alias = std::move(alias);
    data->members = Members(members);
    return Value(std::move(data));
}

Value Value::bytes(Bytes content) { return Value(std::make_shared<Bytes>(std::move(content))); }

// ---- Value: conversions ----

bool Value::toBoolean() const {
    // Strings are judged by length alone, so "0" and "false" are true; so are empty arrays and
    // objects.
    switch (type()) {
        case Type::Undefined:
        case Type::Null: return false;
        case Type::Bool: return std::get<bool>(data_);
        case Type::Int: return std::get<std::int32_t>(data_) != 0;
        case Type::Number: {
            double d = std::get<double>(data_);
            return d != 0 && !std::isnan(d);
        }
        case Type::String: return !std::get<std::string>(data_).empty();
        default: return true;
    }
}

// Null counts as 0 but undefined as NaN; arrays, objects and the other shared types are NaN too,
// with no attempt to go through their text.
double Value::toNumber() const {
    switch (type()) {
        case Type::Undefined: return std::nan("");
        case Type::Null: return 0;
        case Type::Bool: return std::get<bool>(data_) ? 1 : 0;
        case Type::Int: return std::get<std::int32_t>(data_);
        case Type::Number: return std::get<double>(data_);
        case Type::String: return stringToNumber(std::get<std::string>(data_));
        default: return std::nan("");
    }
}

// Other types go by way of toNumber, so undefined and unreadable text end as 0.
std::int32_t Value::toInt() const {
    if (isInt()) return std::get<std::int32_t>(data_);
    return numberToInt(toNumber());
}

// Keeps the 32 bits of toInt: -1 becomes 4294967295.
std::uint32_t Value::toUint() const { return static_cast<std::uint32_t>(toInt()); }

std::string Value::toString() const {
    switch (type()) {
        case Type::Undefined: return "undefined";
        case Type::Null: return "null";
        case Type::Bool: return std::get<bool>(data_) ? "true" : "false";
        case Type::Int: return std::to_string(std::get<std::int32_t>(data_));
        case Type::Number: return numberToString(std::get<double>(data_));
        case Type::String: return std::get<std::string>(data_);
        case Type::Array: {
            // Elements joined with commas, null and undefined as empty, like the scripting runtime.
            std::string text;
            const auto& items = asArray().items;
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i > 0) text += ',';
                // [1, null, [2, 3]] gives "1,,2,3": the comma stays for an empty element, and
                // nested arrays add no brackets.
                if (!items[i].isNullish()) text += items[i].toString();
            }
            return text;
        }
        case Type::Object: return "[object " + (asObject().alias.empty() ? std::string("Object") : asObject().alias) + "]";
        case Type::Function: return "function Function() {}";
        case Type::Bytes: return std::string(asBytes().begin(), asBytes().end());
        case Type::Display: return "[object DisplayObject]";
        case Type::Art: return "[class Art]";
    }
    return {};
}

// ---- Value: typed access ----

bool Value::asBool() const {
    assert(isBool());
    return std::get<bool>(data_);
}
const std::string& Value::asString() const {
    assert(isString());
    return std::get<std::string>(data_);
}
// Const covers only the handle: the array is shared, and a change through it shows in every Value
// that holds it. A wrong type fails the assert, or makes std::get throw where asserts are off.
ArrayData& Value::asArray() const {
    assert(isArray());
    return *std::get<std::shared_ptr<ArrayData>>(data_);
}
ObjectData& Value::asObject() const {
    assert(isObject());
    return *std::get<std::shared_ptr<ObjectData>>(data_);
}
const Function& Value::asFunction() const {
    assert(isFunction());
    return *std::get<std::shared_ptr<const Function>>(data_);
}
Bytes& Value::asBytes() const {
    assert(isBytes());
    return *std::get<std::shared_ptr<Bytes>>(data_);
}
const std::shared_ptr<DisplayObject>& Value::asDisplay() const {
    assert(isDisplay());
    return std::get<std::shared_ptr<DisplayObject>>(data_);
}
const std::shared_ptr<const ArtClass>& Value::asArt() const {
    assert(isArt());
    return std::get<std::shared_ptr<const ArtClass>>(data_);
}

// Shares ownership, so the array can outlive this Value; other types give null instead of failing.
std::shared_ptr<ArrayData> Value::arrayRef() const {
    return isArray() ? std::get<std::shared_ptr<ArrayData>>(data_) : nullptr;
}
std::shared_ptr<ObjectData> Value::objectRef() const {
    return isObject() ? std::get<std::shared_ptr<ObjectData>>(data_) : nullptr;
}

const Value& Value::operator[](std::size_t index) const {
    return isArray() ? asArray().at(index) : undefinedValue;
}

const Value& Value::operator[](int index) const {
    return index < 0 ? undefinedValue : (*this)[static_cast<std::size_t>(index)];
}

const Value& Value::operator[](std::string_view name) const {
    if (isObject()) return asObject().get(name);
    // Arrays can carry named members besides their items; a name is never tried as an index.
    if (isArray()) return asArray().named.get(name);
    return undefinedValue;
}

// Calling something that is not a function gives a default Value, not an error.
Value Value::call(std::span<const Value> args) const {
    return isFunction() ? asFunction()(args) : Value();
}

bool Value::strictEquals(const Value& other) const {
    // Numbers compare by value, so NaN differs from itself. Below, shared types compare by
    // pointer: two separate arrays with equal items are not equal.
    if (isNumber() && other.isNumber()) return toNumber() == other.toNumber();
    return data_ == other.data_;
}

std::string Value::describe() const {
    switch (type()) {
        case Type::String: return "\"" + asString() + "\"";
        case Type::Array: return "[array " + std::to_string(asArray().size()) + "]";
        case Type::Bytes: return "[bytes " + std::to_string(asBytes().size()) + "]";
        default: return toString();
    }
}

// ---- Numbers ----

std::string numberToString(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Covers -0 as well, which would otherwise print a minus sign.
    if (number == 0) return "0";
    // Whole numbers below 1e21 are written out in full; the plain to_chars below picks the
    // shortest text and would turn 100000 into "1e+05". The longest result is 21 digits and a
    // sign, which fits the buffer.
    if (std::trunc(number) == number && std::fabs(number) < 1e21) {
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, 0);
        return std::string(buffer, result.ptr);
    }
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

double stringToNumber(std::string_view text) {
    text = trimmed(text);
    // Blank text counts as 0. Otherwise the whole text must be a number: " 12 " is 12, but "12px"
    // and "1e" are NaN.
    if (text.empty()) return 0;
    bool negative = false;
    std::string_view body = text;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // A bare "0x" is too short for this branch and fails the character check below.
    if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        double value = parseHex(body.substr(2));
        return negative ? -value : value;
    }
    if (body == "Infinity") return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // from_chars accepts neither a leading '+' nor "inf"/"nan" spellings we do not want; check the charset.
    for (char c : body) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return std::nan("");
    }
    double value = 0;
    auto result = std::from_chars(body.data(), body.data() + body.size(), value);
    if (result.ec != std::errc() || result.ptr != body.data() + body.size()) return std::nan("");
    return negative ? -value : value;
}

// Wraps modulo 2^32 into the signed range: 4294967297 gives 1 and 2147483648 gives -2147483648.
// NaN and the infinities give 0.
std::int32_t numberToInt(double number) {
    if (!std::isfinite(number)) return 0;
    double truncated = std::trunc(number);
    double wrapped = std::fmod(truncated, 4294967296.0);
    // fmod keeps the sign, so -1 arrives here as -1 and becomes 4294967295; converting a negative
    // double to unsigned would be undefined.
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}

}  // namespace rt
