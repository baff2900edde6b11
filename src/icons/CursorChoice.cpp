/*
 * Describes the three tool cursor slots and turns the chooser's list text and stored setting text
 * into cursor ids from 297 to 336.
 */
#include "icons/CursorChoice.h"

#include "designer/PaintToolKeys.h"

#include <array>

namespace orv {

const CursorSlot &cursorSlot(int slot)
{
    static const std::array<CursorSlot, kCursorSlotCount> kCursorSlots = {{
        {painttoolkeys::SDCur, "Select & Drag Cursur", PaintTool::SelectCrop},
        {painttoolkeys::PBCur, "Paint Brush Cursur", PaintTool::Brush},
        {painttoolkeys::ERCur, "Eraser Cursur", PaintTool::Eraser},
    }};
    // slot must be 0 to 2; it is used as an index without a check.
    return kCursorSlots[size_t(slot)];
}

int defaultCursorOf(int slot)
{
    return QString::fromLatin1(cursorSlot(slot).key.defaultValue).toInt();
}

std::optional<int> chooserCursorOfItem(const QString &itemText)
{
    bool ok = false;
    const int item = itemText.toInt(&ok);
    // Comparing with QString::number rejects forms such as "01". "1" maps to 297 and "40" to 336.
    if (!ok || item < 1 || item > kChooserCursorCount || itemText != QString::number(item))
        return std::nullopt;
    return kFirstChooserCursor - 1 + item;
}

std::optional<int> storedChooserCursor(const QString &text)
{
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    if (!ok || id < kFirstChooserCursor || id > kLastChooserCursor)
        return std::nullopt;
    return id;
}

} // namespace orv
