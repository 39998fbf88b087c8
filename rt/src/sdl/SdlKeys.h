#pragma once
// The desktop keyboard as the game's platform knows it. Escape and the Android Back key are Back, F10
// and the menu (application) key are Menu, F3 is Search; other keys take the classic runtime's codes
// (rt/Keyboard.h). charCode is the character of printable keys (upper-case letters with Shift or Caps
// Lock; other keys unshifted) and of Enter, Tab and Backspace; typed text arrives apart, as text input.
#include <SDL.h>

#include <optional>

#include "rt/KeyRepeater.h"

namespace rt {

// None for a key the game's platform has no code for.
std::optional<KeyRepeater::Key> translateKey(const SDL_Keysym& keysym);

}  // namespace rt
