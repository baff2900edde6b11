/*
 * Pastes and drops are inserted at the cursor through pastedFragment; a read-only box or a null
 * source takes nothing.
 */
#include "platform/ui/RichTextBox.h"

#include "platform/PastedText.h"

#include <QTextDocumentFragment>

namespace orv {

void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    if (!source || isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    cursor.insertFragment(pastedFragment(*source));
    setTextCursor(cursor);
}

} // namespace orv
