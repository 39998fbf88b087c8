#pragma once
// The type markers of AMF 3.
#include <cstdint>

namespace rt::amf3 {

enum Marker : std::uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kXmlDocument = 0x07,
    kDate = 0x08,
    kArray = 0x09,
    kObject = 0x0A,
    kXml = 0x0B,
    kByteArray = 0x0C,
    kVectorInt = 0x0D,
    kVectorUint = 0x0E,
    kVectorDouble = 0x0F,
    kVectorObject = 0x10,
    kDictionary = 0x11,
};

// Integers in this range are written as U29 integers; others as doubles.
inline constexpr std::int32_t kMinInteger = -(1 << 28);
inline constexpr std::int32_t kMaxInteger = (1 << 28) - 1;
inline constexpr std::uint32_t kMaxU29 = (1u << 29) - 1;

}  // namespace rt::amf3
