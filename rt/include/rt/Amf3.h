#pragma once
// AMF 3 (Action Message Format 3): the serialised form of the game's save tree and of stored objects.
//
// Reading gives these Values:
//   undefined, null, false, true     undefined, null, bool
//   integer (29-bit), double          int, number
//   string                            string (its bytes as stored, UTF-8)
//   array                             array: the dense part as items, the associative part as named members
//   object                            object: alias = the class name ("" when anonymous); members = the
//                                     sealed members in order, then the dynamic ones; sealedCount and
//                                     the dynamic flag as the traits said
//   ByteArray                         bytes
//   Date                              number: milliseconds since 1970 (UTC)
//   XML, XMLDocument                  string: the XML text
//   Vector.<int|uint|Number|Object>   array of the elements
// Dictionaries and externalizable objects are refused with an error. The string, object and traits
// reference tables work as the format defines them; an object's place in the object table is taken
// before its members are read, and a reference from inside an array or object to itself or to one that
// encloses it is refused: shared values in a cycle would never be freed. Shared values that form no
// cycle come back shared. Bytes after the first value are ignored.
//
// The reader is safe on hostile bytes: every length and count is checked against the bytes left, every
// reference index against its table, nesting is limited to kMaxDepth, members of one object or array
// to kMaxMembers, and the text that string references may copy to kMaxTextBytes in all. Any fault
// gives an error saying what and where; nothing is thrown.
//
// Writing takes the same Values back: an int as an integer when it lies in -2^28 .. 2^28-1, otherwise
// as a double; a number always as a double; an array's items as the dense part and its named members
// as the associative part; bytes as a ByteArray. A shared array, object or byte array is written once
// and referenced afterwards, repeated strings and traits by reference; a value that contains itself is
// refused, as the reader would refuse it. An object's
// traits come from the registry of class aliases when its alias is registered: the registered sealed
// members in their order (a missing one written as undefined), then its other members, as dynamic
// members when the class is dynamic and otherwise as further sealed members, so nothing is lost. An
// object whose alias is unknown (or anonymous) is written in the shape it carries: its first
// sealedCount members sealed, the rest dynamic (marked dynamic whenever there is any). Unknown classes
// and members therefore go back exactly as they came. Functions, display objects, art classes and an
// empty member or key name (which would end the member list) are refused with an error.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Result.h"
#include "rt/Value.h"

namespace rt::amf3 {

inline constexpr std::size_t kMaxDepth = 256;
inline constexpr std::size_t kMaxMembers = 4096;
inline constexpr std::size_t kMaxTextBytes = 64u << 20;

// A class known to the program: the sealed members its objects carry, in order, and whether further
// members follow.
struct ClassTraits {
    std::string alias;
    std::vector<std::string> sealedMembers;
    bool dynamic = false;
};

// Registers a class alias, replacing an earlier registration of the same alias. Main thread only.
void registerClassAlias(ClassTraits traits);
// The registered class, or null.
const ClassTraits* findClassAlias(std::string_view alias);
void clearClassAliases();

// The first value in the bytes.
Result<Value> read(std::span<const std::uint8_t> bytes);
Result<Bytes> write(const Value& value);

}  // namespace rt::amf3
