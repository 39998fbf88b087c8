#pragma once
// rt::Value: the dynamic value the game's data is made of.
//
// A Value is undefined, null, a boolean, an int (32-bit), a number (double), a UTF-8 string, an array,
// an object, a function, a byte array, a display object or an art class. Arrays, objects, functions,
// byte arrays and display objects are held by reference: copying a Value shares them, as the game's
// own data expects (a window that patches a cell of a layout table changes the shared table).
//
// Conversions follow the game's original scripting semantics: toNumber("0x10") is 16, toNumber(" 7 ")
// is 7, toNumber("") is 0 and toNumber("abc") is NaN; toInt truncates and wraps to 32 bits with NaN and
// infinities giving 0; toString prints integral numbers without a fraction and others in the shortest
// form that reads back exactly.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

class DisplayObject;
class ArtClass;
class Value;
struct ArrayData;
struct ObjectData;

using Function = std::function<Value(std::span<const Value> args)>;
using Bytes = std::vector<std::uint8_t>;

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};

// Named members in insertion order, looked up by name. Setting an existing name keeps its place.
class Members {
public:
    using Entry = std::pair<std::string, Value>;

    Members() = default;
    Members(std::initializer_list<Entry> entries);

    bool has(std::string_view name) const;
    // The member's value, or undefined when absent.
    const Value& get(std::string_view name) const;
    // The member, created (undefined) at the end when absent.
    Value& operator[](std::string_view name);
    void set(std::string_view name, Value value);
    bool remove(std::string_view name);

    // Defined after Value, which they need complete.
    std::size_t size() const;
    bool empty() const;
    void clear();
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

class Value {
public:
    enum class Type { Undefined, Null, Bool, Int, Number, String, Array, Object, Function, Bytes, Display, Art };

    Value() = default;
    Value(Undefined) {}
    Value(Null) : data_(Null{}) {}
    Value(std::nullptr_t) : data_(Null{}) {}
    Value(bool b) : data_(b) {}
    Value(int i) : data_(static_cast<std::int32_t>(i)) {}
    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    Value(std::shared_ptr<ArrayData> a);
    Value(std::shared_ptr<ObjectData> o);
    Value(Function f);
    Value(std::shared_ptr<Bytes> b);
    Value(std::shared_ptr<DisplayObject> d);
    Value(std::shared_ptr<const ArtClass> a);

    // Fresh shared containers.
    static Value array(std::initializer_list<Value> items = {});
    static Value array(std::vector<Value> items);
    static Value object(std::initializer_list<Members::Entry> members = {});
    static Value typedObject(std::string alias, std::initializer_list<Members::Entry> members = {});
    static Value bytes(Bytes content = {});

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    // Undefined or null.
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    // An int or a double.
    bool isNumber() const { return type() == Type::Int || type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    bool isFunction() const { return type() == Type::Function; }
    bool isBytes() const { return type() == Type::Bytes; }
    bool isDisplay() const { return type() == Type::Display; }
    bool isArt() const { return type() == Type::Art; }

    // Conversions with the scripting semantics described above.
    bool toBoolean() const;
    double toNumber() const;
    std::int32_t toInt() const;
    std::uint32_t toUint() const;
    std::string toString() const;

    // Typed access; each asserts the type (check with isX first when unsure).
    bool asBool() const;
    const std::string& asString() const;
    ArrayData& asArray() const;
    ObjectData& asObject() const;
    const Function& asFunction() const;
    Bytes& asBytes() const;
    const std::shared_ptr<DisplayObject>& asDisplay() const;
    const std::shared_ptr<const ArtClass>& asArt() const;

    // The shared handles themselves (null when the Value holds another type).
    std::shared_ptr<ArrayData> arrayRef() const;
    std::shared_ptr<ObjectData> objectRef() const;

    // Array element or object member; undefined when absent or when this is neither.
    const Value& operator[](std::size_t index) const;
    const Value& operator[](int index) const;
    const Value& operator[](std::string_view name) const;
    const Value& operator[](const char* name) const { return (*this)[std::string_view(name)]; }

    // Calls a function value; undefined when this is not a function.
    Value call(std::span<const Value> args = {}) const;
    Value call(std::initializer_list<Value> args) const { return call(std::span<const Value>(args.begin(), args.size())); }

    // Strict equality: same type and value; references compare by identity. An int and a double holding
    // the same number are equal, and NaN equals nothing.
    bool strictEquals(const Value& other) const;
    bool operator==(const Value& other) const { return strictEquals(other); }

    // A short description for trace lines and test failures ("[array 3]", "\"text\"", "12").
    std::string describe() const;

private:
    std::variant<Undefined, Null, bool, std::int32_t, double, std::string, std::shared_ptr<ArrayData>,
                 std::shared_ptr<ObjectData>, std::shared_ptr<const Function>, std::shared_ptr<Bytes>,
                 std::shared_ptr<DisplayObject>, std::shared_ptr<const ArtClass>>
        data_;
};

inline std::size_t Members::size() const { return entries_.size(); }
inline bool Members::empty() const { return entries_.empty(); }
inline void Members::clear() { entries_.clear(); }

// An array: dense elements from index 0, plus named members (a keyed array, or the associative part read
// from serialised data, which may carry numeric names past a hole). Holes inside the dense part are
// undefined elements.
struct ArrayData {
    std::vector<Value> items;
    Members named;

    std::size_t size() const { return items.size(); }
    // The element, or undefined past the end.
    const Value& at(std::size_t index) const;
    // Sets the element, growing the array with undefined holes as needed.
    void set(std::size_t index, Value value);
    void push(Value value) { items.push_back(std::move(value)); }
};

// An object: members in order, an optional class alias ("" for an anonymous object), and the shape it
// had when serialised: the first `sealedCount` members are the class's sealed members, and a dynamic
// object may carry further members.
struct ObjectData {
    std::string alias;
    Members members;
    std::size_t sealedCount = 0;
    bool dynamic = true;

    const Value& get(std::string_view name) const { return members.get(name); }
    Value& operator[](std::string_view name) { return members[name]; }
    void set(std::string_view name, Value value) { members.set(name, std::move(value)); }
    bool has(std::string_view name) const { return members.has(name); }
};

// Number formatting and parsing with the scripting semantics, for code that has plain numbers.
std::string numberToString(double number);
double stringToNumber(std::string_view text);
std::int32_t numberToInt(double number);

}  // namespace rt
