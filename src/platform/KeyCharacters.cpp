#include "platform/KeyCharacters.h"

namespace orv {

bool keyGivesCharacter(int key, Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (modifiers.testFlag(Qt::AltModifier) && !control)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backspace || key == Qt::Key_Escape)
        return true;
    // Qt numbers the keys that stand for a character below its special keys.
    if (key <= 0 || key >= Qt::Key_Escape)
        return false;
    return !control || (key >= Qt::Key_A && key <= Qt::Key_Z);
}

} // namespace orv
