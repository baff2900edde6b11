/*
 * Parses one stored popup item setting into its state and caption.
 */
#include "shell/MainWindowStartup.h"

#include "platform/VbRuntime.h"

namespace orv {

PopupItemSetting parsePopupItem(const QString &value)
{
    PopupItemSetting item;
    if (value.isEmpty())
        return item;
    // Any leading digit becomes the state; a non-digit gives 0 and is still dropped from the
    // caption.
    item.state = value.at(0).isDigit() ? value.at(0).digitValue() : 0;
    item.caption = value.mid(1);
    return item;
}

} // namespace orv
