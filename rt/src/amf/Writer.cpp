// The AMF 3 writer. Faults are thrown inside the writer and turned into an error result at its edge.
#include <algorithm>
#include <bit>
#include <unordered_map>
#include <unordered_set>

#include "Markers.h"
#include "rt/Amf3.h"

namespace rt::amf3 {
namespace {

// Unwinds from any depth of the writer to write(), which discards the partial output along with
// the Writer.
struct Fault {
    std::string message;
};

// What an object is written as: its traits and the members in the order they go out.
struct ObjectPlan {
    // The views and pointers aim into the object and the registered traits, so a plan must not
    // outlive either, nor be kept across a change to the registry.
    std::string_view alias;
    std::vector<std::string_view> sealedNames;
    std::vector<const Value*> sealedValues;
    std::vector<const Members::Entry*> dynamicMembers;
    bool dynamic = false;
};

// A registered alias decides the layout: its sealed names go first, in registered order, whatever
// order the object holds them in. Without one, the object's own sealedCount splits its members.
ObjectPlan planFor(const ObjectData& object) {
    ObjectPlan plan{object.alias, {}, {}, {}, false};
    const ClassTraits* known = object.alias.empty() ? nullptr : findClassAlias(object.alias);
    if (known) {
        plan.dynamic = known->dynamic;
        for (const auto& name : known->sealedMembers) {
            plan.sealedNames.push_back(name);
            plan.sealedValues.push_back(&object.get(name));
        }
        for (const auto& member : object.members) {
            const auto& sealed = known->sealedMembers;
            if (std::find(sealed.begin(), sealed.end(), member.first) != sealed.end()) continue;
            if (known->dynamic) {
                plan.dynamicMembers.push_back(&member);
            } else {
                // A class that is not dynamic has no list for extra members, so they go out as
                // further sealed ones instead of being lost. Two such objects share traits only
                // when their extras agree in name and order.
                plan.sealedNames.push_back(member.first);
                plan.sealedValues.push_back(&member.second);
            }
        }
        return plan;
    }
    std::size_t sealedCount = std::min(object.sealedCount, object.members.size());
    std::size_t index = 0;
    for (const auto& member : object.members) {
        if (index++ < sealedCount) {
            plan.sealedNames.push_back(member.first);
            plan.sealedValues.push_back(&member.second);
        } else {
            plan.dynamicMembers.push_back(&member);
        }
    }
    // Members past the sealed ones can only go out as dynamic, so having any forces the flag;
    // Writer::object would skip them without it.
    plan.dynamic = object.dynamic || !plan.dynamicMembers.empty();
    return plan;
}

// Traits are shared by reference when alias, sealed names and the dynamic flag all match.
std::string traitsKey(const ObjectPlan& plan) {
    // Lengths keep different name lists apart: "ab", "c" adds 2:ab1:c, while "a", "bc" adds
    // 1:a2:bc. A dynamic object with no alias and no sealed names has the key 0:d.
    std::string key = std::to_string(plan.alias.size()) + ":" + std::string(plan.alias) + (plan.dynamic ? "d" : "s");
    for (auto name : plan.sealedNames) key += std::to_string(name.size()) + ":" + std::string(name);
    return key;
}

// Appends to out_ and numbers strings, containers and traits in the order of their first
// appearance. The numbering must match the order in which the reader fills its tables, because a
// reference carries nothing but the index.
class Writer {
public:
    // Moves the buffer out, so it belongs after the last value has been written.
    Bytes take() { return std::move(out_); }

    void value(const Value& value) {
        switch (value.type()) {
            case Value::Type::Undefined: return put(kUndefined);
            case Value::Type::Null: return put(kNull);
            case Value::Type::Bool: return put(value.asBool() ? kTrue : kFalse);
            case Value::Type::Int: return number(value.toInt());
            case Value::Type::Number: return float64(value.toNumber());
            case Value::Type::String:
                // The marker is put here rather than in string(), because keys, aliases and member
                // names are written without one.
                put(kString);
                return string(value.asString());
            case Value::Type::Array: return nested([&] { array(value); });
            case Value::Type::Object: return nested([&] { object(value); });
            case Value::Type::Bytes: return byteArray(value.asBytes());
            case Value::Type::Function: fail("a function cannot be written");
            case Value::Type::Display: fail("a display object cannot be written");
            case Value::Type::Art: fail("an art class cannot be written");
        }
    }

private:
    [[noreturn]] static void fail(std::string message) { throw Fault{std::move(message)}; }

    void put(std::uint8_t byte) { out_.push_back(byte); }

    // The inverse of the reader's u29(): 300 goes out as 0x82 0x2C, from 300 >> 7 = 2 and 300 &
    // 0x7F = 44. In the four-byte form the last byte holds eight bits, so the shifts are 22, 15
    // and 8 instead of multiples of seven.
    void u29(std::uint32_t value) {
        if (value > kMaxU29) fail("reference " + std::to_string(value) + " too large");
        if (value >= 0x200000) {
            put(static_cast<std::uint8_t>(((value >> 22) & 0x7F) | 0x80));
            put(static_cast<std::uint8_t>(((value >> 15) & 0x7F) | 0x80));
            put(static_cast<std::uint8_t>(((value >> 8) & 0x7F) | 0x80));
            return put(static_cast<std::uint8_t>(value & 0xFF));
        }
        if (value >= 0x4000) put(static_cast<std::uint8_t>(((value >> 14) & 0x7F) | 0x80));
        if (value >= 0x80) put(static_cast<std::uint8_t>(((value >> 7) & 0x7F) | 0x80));
        put(static_cast<std::uint8_t>(value & 0x7F));
    }

    // The header of an inline string, array or byte array: its length and the "not a reference" bit.
    void inlineLength(std::size_t size) {
        // The flag takes one of the 29 bits, which leaves 268435455 as the greatest length. A
        // length of 3 goes out as 7.
        if (size > (kMaxU29 >> 1)) fail("length " + std::to_string(size) + " too large");
        u29(static_cast<std::uint32_t>(size << 1) | 1);
    }

    void number(std::int32_t integer) {
        if (integer < kMinInteger || integer > kMaxInteger) return float64(integer);
        put(kInteger);
        // The mask keeps the low 29 bits of the two's complement form: -1 becomes 0x1FFFFFFF,
        // which the reader's signExtend() turns back into -1.
        u29(static_cast<std::uint32_t>(integer) & kMaxU29);
    }

    void float64(double number) {
        put(kDouble);
        auto bits = std::bit_cast<std::uint64_t>(number);
        // Sends the most significant byte first, whatever the byte order of the machine.
        for (int shift = 56; shift >= 0; shift -= 8) put(static_cast<std::uint8_t>(bits >> shift));
    }

    void string(std::string_view text) {
        // Header 1 is an inline string of length zero. It gets no index, as the reader does not
        // store it either.
        if (text.empty()) return u29(1);
        if (auto known = strings_.find(std::string(text)); known != strings_.end()) return u29(known->second << 1);
        // The size is taken before the insertion, so the first text gets index 0. A later use of
        // index 3 goes out as header 6, with the low bit clear.
        strings_.emplace(text, strings_.size());
        inlineLength(text.size());
        out_.insert(out_.end(), text.begin(), text.end());
    }

    void memberName(std::string_view name) {
        // An empty string ends the list of named or dynamic members, so an empty name would make
        // the reader stop too early.
        if (name.empty()) fail("an empty member name cannot be written");
        string(name);
    }

    // Writes the reference when the container was written before; otherwise gives it the next index.
    // A reference to a container that encloses it would make data no reader takes (see Amf3.h).
    bool writtenBefore(const void* identity) {
        // Identity is the address of the data: a container reached twice is written once, while
        // two equal but separate ones are both written in full.
        if (auto known = objects_.find(identity); known != objects_.end()) {
            if (enclosing_.contains(identity)) fail("a value that contains itself cannot be written");
            u29(known->second << 1);
            return true;
        }
        objects_.emplace(identity, objects_.size());
        return false;
    }

    template <class WriteFn>
    void nested(WriteFn write) {
        // The limit and the counting of arrays and objects are the same as in the reader, so depth
        // alone does not make it refuse this output.
        if (++depth_ > kMaxDepth) fail("nested too deeply");
        write();
        --depth_;
    }

    // Writes the members of a container with the container marked as enclosing them.
    template <class WriteFn>
    void members(const void* identity, WriteFn write) {
        enclosing_.insert(identity);
        write();
        // Once the members are done, meeting the container again is an ordinary reference; only a
        // meeting within its own members is a cycle.
        enclosing_.erase(identity);
    }

    void array(const Value& value) {
        put(kArray);
        const ArrayData& data = value.asArray();
        if (writtenBefore(&data)) return;
        // The header counts the dense items, yet they follow the named members and the closing
        // empty string, as the reader's array() expects.
        inlineLength(data.items.size());
        members(&data, [&] {
            for (const auto& [key, member] : data.named) {
                memberName(key);
                this->value(member);
            }
            string("");
            for (const auto& item : data.items) this->value(item);
        });
    }

    void object(const Value& value) {
        put(kObject);
        const ObjectData& data = value.asObject();
        if (writtenBefore(&data)) return;
        ObjectPlan plan = planFor(data);
        // The size is read before the insertion, so new traits get the next free index and known
        // ones keep theirs.
        auto [known, added] = traits_.try_emplace(traitsKey(plan), static_cast<std::uint32_t>(traits_.size()));
        if (!added) {
            // Bit 0 marks the object as inline and the clear bit 1 its traits as a reference:
            // traits index 2 goes out as 9.
            u29((known->second << 2) | 1);
        } else {
            // The 3 marks both object and traits as inline, and 8 marks them dynamic. Three sealed
            // names without the dynamic flag give 48 | 3 = 0x33.
            u29(static_cast<std::uint32_t>(plan.sealedNames.size() << 4) | (plan.dynamic ? 8 : 0) | 3);
            string(plan.alias);
            // Sealed names are counted in the header and not ended by an empty string, so
            // memberName()'s check is not needed here.
            for (auto name : plan.sealedNames) string(name);
        }
        members(&data, [&] {
            for (const Value* sealed : plan.sealedValues) this->value(*sealed);
            // The reader looks for the closing empty string only when the dynamic flag is set, so
            // none may follow otherwise.
            if (!plan.dynamic) return;
            for (const auto* member : plan.dynamicMembers) {
                memberName(member->first);
                this->value(member->second);
            }
            string("");
        });
    }

    void byteArray(const Bytes& bytes) {
        put(kByteArray);
        // Byte arrays share the index sequence of arrays and objects, as they do in the reader's
        // objects_.
        if (writtenBefore(&bytes)) return;
        inlineLength(bytes.size());
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }

    Bytes out_;
    std::size_t depth_ = 0;
    std::unordered_map<std::string, std::uint32_t> strings_;
    std::unordered_map<const void*, std::uint32_t> objects_;
    std::unordered_set<const void*> enclosing_;
    std::unordered_map<std::string, std::uint32_t> traits_;
};

}  // namespace

Result<Bytes> write(const Value& value) {
    try {
        // Each call starts with empty tables, since references mean something only within one
        // output.
        Writer writer;
        writer.value(value);
        return writer.take();
    } catch (const Fault& fault) {
        return Result<Bytes>::failure("AMF 3: " + fault.message);
    }
}

}  // namespace rt::amf3
