#pragma once

#include <Qt>

namespace orv {

// Whether a key pressed in a control gives it a character, as the keys that
// raise a KeyPress: letters, digits, punctuation and Space, Enter, Backspace
// and Escape, and Ctrl with a letter (a control character). Modifiers alone,
// moving keys, function keys and Alt with a key (the menus' access keys)
// give none.
bool keyGivesCharacter(int key, Qt::KeyboardModifiers modifiers);

} // namespace orv
