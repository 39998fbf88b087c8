// The AMF 3 reader. Faults are thrown inside the reader and turned into an error result at its edge.
#include <bit>
#include <cstring>

#include "Markers.h"
#include "rt/Amf3.h"

namespace rt::amf3 {
namespace {

// Carries the message from fail() straight up to read() through however many nested calls, so the
// methods between need no error checks.
struct Fault {
    std::string message;
};

// Class description that several objects can share: the sealed names are sent once, and each
// object then sends just the values in the same order.
struct Traits {
    std::string alias;
    std::vector<std::string> sealed;
    bool dynamic = false;
};

// Decodes one value by recursive descent over a single cursor. strings_, objects_ and traits_ are
// filled in the order of the input, because later references are bare indices into them; an entry
// left out or added at another moment would shift the indices that follow.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    // Arrays, objects and vectors go through nested() because their members can lead back here;
    // the other kinds end without recursion.
    Value value() {
        std::uint8_t marker = byte();
        switch (marker) {
            case kUndefined: return Value();
            case kNull: return Value(nullptr);
            case kFalse: return Value(false);
            case kTrue: return Value(true);
            case kInteger: return Value(signExtend(u29()));
            case kDouble: return Value(float64());
            case kString: return Value(string());
            case kXmlDocument:
            case kXml: return xml();
            case kDate: return date();
            case kArray: return nested([&] { return array(); });
            case kObject: return nested([&] { return object(); });
            case kByteArray: return byteArray();
            case kVectorInt:
            case kVectorUint:
            case kVectorDouble:
            case kVectorObject: return nested([&] { return vector(marker); });
            case kDictionary: fail("dictionaries are not supported");
            default: fail("unknown type marker " + std::to_string(marker));
        }
    }

private:
    // The reported position is where the cursor stood when the fault was noticed, which may lie
    // after the header that caused it.
    [[noreturn]] void fail(std::string message) const {
        throw Fault{message + " at byte " + std::to_string(position_)};
    }

    // Checks that at least `count` more bytes exist (every element takes at least one).
    void need(std::size_t count) const {
        // Subtracting from the size, rather than adding to position_, keeps a huge count from
        // wrapping round. The difference cannot go negative, since the cursor moves only over
        // bytes already checked.
        if (count > in_.size() - position_) fail("length " + std::to_string(count) + " runs past the end");
    }

    std::uint8_t byte() {
        need(1);
        return in_[position_++];
    }

    // The first three bytes give seven bits each, and a set high bit says that another byte
    // follows. A fourth byte gives all eight of its bits, 29 in total. For example, 0x81 0x00
    // gives (1 << 7) | 0 = 128.
    std::uint32_t u29() {
        std::uint32_t result = 0;
        for (int i = 0; i < 3; ++i) {
            std::uint8_t b = byte();
            result = (result << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) return result;
        }
        return (result << 8) | byte();
    }

    // Bit 28 is the sign. 0x1FFFFFFF is 536870911, and taking away 536870912 leaves -1; 0x10000000
    // becomes -268435456, which is kMinInteger.
    static std::int32_t signExtend(std::uint32_t value) {
        return (value & 0x10000000) ? static_cast<std::int32_t>(value) - (1 << 29) : static_cast<std::int32_t>(value);
    }

    std::uint64_t bigEndian(std::size_t size) {
        need(size);
        std::uint64_t result = 0;
        for (std::size_t i = 0; i < size; ++i) result = (result << 8) | in_[position_++];
        return result;
    }

    double float64() { return std::bit_cast<double>(bigEndian(8)); }

    // The length is checked before the string is built, so a false length faults instead of
    // causing a large allocation.
    std::string rawText(std::size_t size) {
        need(size);
        std::string text(reinterpret_cast<const char*>(in_.data() + position_), size);
        position_ += size;
        return counted(std::move(text));
    }

    // Every text the reader hands out, stored or copied from a reference, counts against one budget.
    std::string counted(std::string text) {
        // A reference takes a few input bytes but copies a whole text, so without the budget a
        // short input could expand into a huge result.
        textBytes_ += text.size();
        if (textBytes_ > kMaxTextBytes) fail("too much text");
        return text;
    }

    // The low bit tells inline text from a reference: header 7 means that three bytes follow,
    // header 6 means entry 3 of strings_.
    std::string string() {
        std::uint32_t header = u29();
        if ((header & 1) == 0) return counted(at(strings_, header >> 1, "string"));
        std::string text = rawText(header >> 1);
        // Empty text gets no table entry, just as Writer::string gives it no index; storing it
        // would put later references out of step.
        if (!text.empty()) strings_.push_back(text);
        return text;
    }

    // The result refers into the table itself and is valid only until that table grows.
    template <class Table>
    const typename Table::value_type& at(const Table& table, std::uint32_t index, const char* what) const {
        if (index >= table.size()) fail(std::string(what) + " reference " + std::to_string(index) + " out of range");
        return table[index];
    }

    // A complex value whose header is a reference yields the referenced value.
    bool isReference(std::uint32_t header) const { return (header & 1) == 0; }

    Value objectReference(std::uint32_t header) {
        std::uint32_t index = header >> 1;
        const Value& referenced = at(objects_, index, "object");
        // A container still being read encloses this reference: taking it would make a cycle of shared
        // values, which nothing could ever free.
        if (unfinished_[index]) fail("object reference " + std::to_string(index) + " makes a cycle");
        // Strings enter objects_ through xml(), and taking one by reference is charged to the text
        // budget like an inline one.
        return referenced.isString() ? Value(counted(referenced.asString())) : referenced;
    }

    // Takes the next place in the object table.
    std::size_t remember(Value value, bool container = false) {
        // Both vectors grow together, so one index serves for the value and for its unfinished
        // mark.
        objects_.push_back(std::move(value));
        unfinished_.push_back(container);
        return objects_.size() - 1;
    }

    // An array or object is taken into the table before its members are read, and finished after.
    template <class Data>
    std::pair<std::shared_ptr<Data>, std::size_t> openContainer() {
        auto data = std::make_shared<Data>();
        // Taking the place before the members are read gives a container a lower index than its
        // contents, which is how the writer numbers them.
        std::size_t index = remember(Value(data), true);
        return {data, index};
    }

    template <class ReadFn>
    Value nested(ReadFn read) {
        // Bounds the recursion, so deeply nested input ends in a fault rather than an exhausted
        // stack. A fault skips the decrement below, which does not matter because read() then
        // drops the Reader.
        if (++depth_ > kMaxDepth) fail("nested too deeply");
        Value result = read();
        --depth_;
        return result;
    }

    // Both XML markers yield a plain string. It is entered in objects_ and not in strings_, since
    // references to it come with an object index.
    Value xml() {
        std::uint32_t header = u29();
        if (isReference(header)) return objectReference(header);
        Value text(rawText(header >> 1));
        remember(text);
        return text;
    }

    // A date becomes a plain number but still takes a place in objects_, which keeps later indices
    // right.
    Value date() {
        std::uint32_t header = u29();
        if (isReference(header)) return objectReference(header);
        Value time(float64());
        remember(time);
        return time;
    }

    Value byteArray() {
        std::uint32_t header = u29();
        if (isReference(header)) return objectReference(header);
        std::size_t size = header >> 1;
        need(size);
        auto start = in_.begin() + static_cast<std::ptrdiff_t>(position_);
        Value bytes = Value::bytes(Bytes(start, start + static_cast<std::ptrdiff_t>(size)));
        position_ += size;
        remember(bytes);
        return bytes;
    }

    void addMember(Members& members, std::string name) {
        // The limit is checked before the value is read, so a member beyond it faults without
        // being decoded.
        if (members.size() >= kMaxMembers) fail("too many members");
        Value member = value();
        members.set(name, std::move(member));
    }

    Value array() {
        std::uint32_t header = u29();
        if (isReference(header)) return objectReference(header);
        // Header 5 means an inline array with two dense items. They come last, after the named
        // members and the empty key that ends those.
        std::size_t dense = header >> 1;
        auto [data, index] = openContainer<ArrayData>();
        for (std::string key = string(); !key.empty(); key = string()) addMember(data->named, std::move(key));
        // The check has to precede reserve(), which would otherwise allocate whatever count the
        // input claims.
        need(dense);
        data->items.reserve(dense);
        for (std::size_t i = 0; i < dense; ++i) data->items.push_back(value());
        unfinished_[index] = false;
        return Value(data);
    }

    // With bit 1 clear, the bits above it index known traits. With it set, the traits are inline:
    // bit 2 means externalizable, bit 3 dynamic, and the sealed count starts at bit 4. Header
    // 0x2B, binary 101011, is an inline object with inline, dynamic traits and two sealed names.
    const Traits& traits(std::uint32_t header) {
        if ((header & 2) == 0) return at(traits_, header >> 2, "traits");
        bool externalizable = header & 4;
        Traits traits{string(), {}, (header & 8) != 0};
        if (externalizable) fail("externalizable class \"" + traits.alias + "\" cannot be read");
        std::size_t count = header >> 4;
        need(count);
        if (count > kMaxMembers) fail("too many members");
        for (std::size_t i = 0; i < count; ++i) traits.sealed.push_back(string());
        traits_.push_back(std::move(traits));
        return traits_.back();
    }

    Value object() {
        std::uint32_t header = u29();
        if (isReference(header)) return objectReference(header);
        // Copied: reading the members may grow the traits table.
        Traits shape = traits(header);
        auto [data, index] = openContainer<ObjectData>();
        data->alias = shape.alias;
        data->dynamic = shape.dynamic;
        for (auto& name : shape.sealed) addMember(data->members, std::move(name));
        // Taken before the dynamic members arrive, so it marks where the sealed ones end;
        // planFor() in the writer splits the members at this number.
        data->sealedCount = data->members.size();
        if (shape.dynamic) {
            for (std::string name = string(); !name.empty(); name = string()) addMember(data->members, std::move(name));
        }
        unfinished_[index] = false;
        return Value(data);
    }

    Value vector(std::uint8_t marker) {
        std::uint32_t header = u29();
        if (isReference(header)) return objectReference(header);
        std::size_t count = header >> 1;
        byte();  // fixed-length flag: of no use to a Value
        auto [data, index] = openContainer<ArrayData>();
        // The name is dropped, but reading it moves the cursor and enters it in strings_, where
        // later references may need it.
        if (marker == kVectorObject) string();  // element type name
        need(count);
        data->items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) data->items.push_back(element(marker));
        unfinished_[index] = false;
        return Value(data);
    }

    Value element(std::uint8_t marker) {
        switch (marker) {
            case kVectorInt: return Value(static_cast<std::int32_t>(bigEndian(4)));
            case kVectorUint: {
                auto number = static_cast<std::uint32_t>(bigEndian(4));
                // A value above 2147483647 does not fit an int, so 4294967295 is returned as a
                // double.
                return number <= 0x7FFFFFFF ? Value(static_cast<int>(number)) : Value(static_cast<double>(number));
            }
            case kVectorDouble: return Value(float64());
            // Elements of an object vector carry their own markers, so they are read as full
            // values.
            default: return value();
        }
    }

    std::span<const std::uint8_t> in_;
    std::size_t position_ = 0;
    std::size_t depth_ = 0;
    std::size_t textBytes_ = 0;
    std::vector<std::string> strings_;
    std::vector<Value> objects_;
    // Parallel to objects_: whether the entry is an array or object whose members are still being read.
    std::vector<bool> unfinished_;
    std::vector<Traits> traits_;
};

}  // namespace

// Decodes the first value and leaves any bytes after it unread. Only Fault is turned into a
// failure result; other exceptions, such as a failed allocation, pass through to the caller.
Result<Value> read(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    try {
        return reader.value();
    } catch (const Fault& fault) {
        return Result<Value>::failure("AMF 3: " + fault.message);
    }
}

}  // namespace rt::amf3
