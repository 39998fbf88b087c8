/*
 * Turns an SDL key into a key code and a character code. translateKey() first asks deviceKey(),
 * which goes by the key's place, then keyCode(), which goes by the symbol the layout gives it;
 * only this second path asks charCode() for a character.
 */
#include "sdl/SdlKeys.h"

#include <utility>

#include "rt/Keyboard.h"

namespace rt {
namespace {

// Keys known by their place on the keyboard, whatever the layout.
std::optional<std::uint32_t> deviceKey(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Keyboard::BACK;
        case SDL_SCANCODE_F10:
        case SDL_SCANCODE_MENU:
        case SDL_SCANCODE_APPLICATION: return Keyboard::MENU;
        case SDL_SCANCODE_F3:
        case SDL_SCANCODE_AC_SEARCH: return Keyboard::SEARCH;
        default: return std::nullopt;
    }
}

// Keys outside the consecutive runs that keyCode() computes. Left and right Shift, Control and Alt
// share one code, as do both Enter keys.
constexpr std::pair<SDL_Keycode, std::uint32_t> namedKeys[] = {
    {SDLK_BACKSPACE, Keyboard::BACKSPACE}, {SDLK_TAB, Keyboard::TAB},         {SDLK_RETURN, Keyboard::ENTER},
    {SDLK_KP_ENTER, Keyboard::ENTER},      {SDLK_LSHIFT, Keyboard::SHIFT},    {SDLK_RSHIFT, Keyboard::SHIFT},
    {SDLK_LCTRL, Keyboard::CONTROL},       {SDLK_RCTRL, Keyboard::CONTROL},   {SDLK_LALT, Keyboard::ALTERNATE},
    {SDLK_RALT, Keyboard::ALTERNATE},      {SDLK_SPACE, Keyboard::SPACE},     {SDLK_PAGEUP, Keyboard::PAGE_UP},
    {SDLK_PAGEDOWN, Keyboard::PAGE_DOWN},  {SDLK_END, Keyboard::END},         {SDLK_HOME, Keyboard::HOME},
    {SDLK_LEFT, Keyboard::LEFT},           {SDLK_UP, Keyboard::UP},           {SDLK_RIGHT, Keyboard::RIGHT},
    {SDLK_DOWN, Keyboard::DOWN},           {SDLK_INSERT, Keyboard::INSERT},   {SDLK_DELETE, Keyboard::DELETE},
    {SDLK_SEMICOLON, 186},                 {SDLK_EQUALS, 187},                {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},                     {SDLK_PERIOD, 190},                {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},                 {SDLK_LEFTBRACKET, 219},           {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},              {SDLK_QUOTE, 222},
};

std::optional<std::uint32_t> keyCode(SDL_Keycode sym) {
    // Letters are consecutive on both sides, so the offset is enough: SDLK_c gives Keyboard::A +
    // 2. The ranges below work the same way.
    if (sym >= SDLK_a && sym <= SDLK_z) return Keyboard::A + std::uint32_t(sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return Keyboard::NUMBER_0 + std::uint32_t(sym - SDLK_0);
    // SDL orders the keypad digits 1 to 9 and then 0, so 0 lies outside this run and has its own
    // test.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return Keyboard::NUMPAD_0 + 1 + std::uint32_t(sym - SDLK_KP_1);
    if (sym == SDLK_KP_0) return Keyboard::NUMPAD_0;
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return 112 + std::uint32_t(sym - SDLK_F1);
    for (auto [key, code] : namedKeys) {
        if (key == sym) return code;
    }
    return std::nullopt;
}

std::uint32_t charCode(const SDL_Keysym& keysym) {
    SDL_Keycode sym = keysym.sym;
    if (sym >= SDLK_a && sym <= SDLK_z) {
        // Shift and Caps Lock cancel out: either alone gives upper case, both together lower case.
        bool upper = ((keysym.mod & KMOD_SHIFT) != 0) != ((keysym.mod & KMOD_CAPS) != 0);
        return upper ? std::uint32_t(sym - SDLK_a + 'A') : std::uint32_t(sym);
    }
    if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) return Keyboard::ENTER;
    // SDL's key codes from space to 126 are the ASCII characters themselves. Delete is 127 and so
    // yields 0, no character.
    if (sym == SDLK_BACKSPACE || sym == SDLK_TAB || (sym >= SDLK_SPACE && sym < 127)) return std::uint32_t(sym);
    return 0;
}

}  // namespace

std::optional<KeyRepeater::Key> translateKey(const SDL_Keysym& keysym) {
    // This must come first: F3 and F10 would otherwise be taken by the function key range in
    // keyCode().
    if (auto code = deviceKey(keysym.scancode)) return KeyRepeater::Key{*code, 0};
    if (auto code = keyCode(keysym.sym)) return KeyRepeater::Key{*code, charCode(keysym)};
    return std::nullopt;
}

}  // namespace rt
