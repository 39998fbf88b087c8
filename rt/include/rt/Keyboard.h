#pragma once
// Key codes. Letters are their upper-case ASCII codes (65-90) and digits theirs (48-57); the others
// are the classic runtime's values. Back, Menu and Search are the mobile device keys that the desktop
// host maps from Escape / the Android Back key, F10 / the menu key, and F3.
#include <cstdint>

namespace rt {

struct Keyboard {
    static constexpr std::uint32_t BACKSPACE = 8;
    static constexpr std::uint32_t TAB = 9;
    static constexpr std::uint32_t ENTER = 13;
    static constexpr std::uint32_t SHIFT = 16;
    static constexpr std::uint32_t CONTROL = 17;
    static constexpr std::uint32_t ALTERNATE = 18;
    static constexpr std::uint32_t ESCAPE = 27;
    static constexpr std::uint32_t SPACE = 32;
    static constexpr std::uint32_t PAGE_UP = 33;
    static constexpr std::uint32_t PAGE_DOWN = 34;
    static constexpr std::uint32_t END = 35;
    static constexpr std::uint32_t HOME = 36;
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;
    static constexpr std::uint32_t INSERT = 45;
    static constexpr std::uint32_t DELETE = 46;
    static constexpr std::uint32_t NUMBER_0 = 48;
    static constexpr std::uint32_t A = 65;
    static constexpr std::uint32_t NUMPAD_0 = 96;
    static constexpr std::uint32_t MENU = 0x01000012;
    static constexpr std::uint32_t BACK = 0x01000016;
    static constexpr std::uint32_t SEARCH = 0x0100001F;
};

}  // namespace rt
