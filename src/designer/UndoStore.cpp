/*
 * One array of image slots holds three undo stacks, each over its own range from its newest slot
 * to its oldest, beside a preview slot. push rotates the range so the oldest entry is overwritten
 * at the newest place; pop takes the newest and shifts the rest up, blanking the oldest.
 * restoreEntry takes an entry by slot and pushes the current picture onto that slot's stack.
 */
#include "designer/UndoStore.h"

#include <algorithm>

namespace orv {

std::optional<UndoStack> UndoStore::stackOfSlot(int slot)
{
    for (UndoStack stack : {UndoStack::Top, UndoStack::Bottom, UndoStack::EndLabel}) {
        // A slot belongs to the stack whose range holds it; slots outside all three ranges give
        // nothing.
        if (slot >= newestSlot(stack) && slot <= oldestSlot(stack))
            return stack;
    }
    return std::nullopt;
}

const QImage &UndoStore::imgUndo(int slot) const
{
    static const QImage empty;
    // Out-of-range slots give one shared empty image.
    return slot >= 0 && slot < kSlotCount ? m_slots[slot] : empty;
}

void UndoStore::push(UndoStack stack, const QImage &picture)
{
    // A null picture is never pushed, so the stack stays as it is.
    if (picture.isNull())
        return;
    const auto newest = m_slots.begin() + newestSlot(stack);
    const auto pastOldest = m_slots.begin() + oldestSlot(stack) + 1;
    // The oldest entry comes round to the newest place and is overwritten there.
    std::rotate(newest, pastOldest - 1, pastOldest);
    *newest = picture;
}

std::optional<QImage> UndoStore::pop(UndoStack stack)
{
    if (isEmpty(stack))
        return std::nullopt;
    const auto newest = m_slots.begin() + newestSlot(stack);
    const auto pastOldest = m_slots.begin() + oldestSlot(stack) + 1;
    QImage popped = std::move(*newest);
    // The newer entries move up one place and the oldest place is blanked.
    std::move(newest + 1, pastOldest, newest);
    *(pastOldest - 1) = QImage();
    return popped;
}

std::optional<QImage> UndoStore::restoreEntry(int slot, const QImage &current)
{
    const auto stack = stackOfSlot(slot);
    if (!stack || m_slots[slot].isNull())
        return std::nullopt;
    // Taken before the push, which moves the entry on and may drop it from a full stack.
    QImage entry = m_slots[slot];
    push(*stack, current);
    return entry;
}

void UndoStore::ClearUndoHistory()
{
    // Clears the preview slot and every slot after it.
    clearRange(kPreviewSlot, kSlotCount - 1);
}

void UndoStore::ClearUndoTop()
{
    // Clearing either picture's stack also clears the preview slot.
    clearRange(newestSlot(UndoStack::Top), oldestSlot(UndoStack::Top));
    m_slots[kPreviewSlot] = QImage();
}

void UndoStore::ClearUndoBottom()
{
    clearRange(newestSlot(UndoStack::Bottom), oldestSlot(UndoStack::Bottom));
    m_slots[kPreviewSlot] = QImage();
}

void UndoStore::clearRange(int first, int last)
{
    // Both ends are included.
    std::fill(m_slots.begin() + first, m_slots.begin() + last + 1, QImage());
}

UndoStore &undoStore()
{
    // Made on the first call; every later call returns the same store.
    static UndoStore store;
    return store;
}

} // namespace orv
