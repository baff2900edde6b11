#pragma once

#include <QImage>

#include <array>
#include <optional>

namespace orv {

// The three panels that keep an undo history of their own.
enum class UndoStack { Top, Bottom, EndLabel };

// The multiple-undo store: 145 picture slots shared by the three panels and
// the undo window's preview. Slot 0 is the preview, then 48 slots per panel,
// newest first: 1-48 the top picture, 49-96 the bottom picture, 97-144 the
// end-label strip. There is no count: a stack fills from its newest slot and
// is empty when that slot is empty, so an empty picture is never stored.
class UndoStore {
  public:
    static constexpr int kSlotCount = 145;
    static constexpr int kDepth = 48;
    static constexpr int kPreviewSlot = 0;

    static constexpr int newestSlot(UndoStack stack) { return 1 + static_cast<int>(stack) * kDepth; }
    static constexpr int oldestSlot(UndoStack stack) { return newestSlot(stack) + kDepth - 1; }
    // The stack a thumbnail slot belongs to; none for the preview or a slot outside the store.
    static std::optional<UndoStack> stackOfSlot(int slot);

    // The picture in a slot, a null image when the slot is empty or outside the store.
    const QImage &imgUndo(int slot) const;
    bool isEmpty(UndoStack stack) const { return imgUndo(newestSlot(stack)).isNull(); }

    // Keeps a snapshot of the panel as the newest entry; a full stack drops its
    // oldest. A null picture is not kept: it would read as an empty stack and
    // hide every entry behind it.
    void push(UndoStack stack, const QImage &picture);
    void PushUndoTop(const QImage &picture) { push(UndoStack::Top, picture); }
    void PushUndoBottom(const QImage &picture) { push(UndoStack::Bottom, picture); }
    void PushUndoEndLabel(const QImage &picture) { push(UndoStack::EndLabel, picture); }

    // Takes the newest entry off the stack for the panel to show again; nothing
    // when the stack is empty, which then stays exactly as it was.
    std::optional<QImage> pop(UndoStack stack);
    std::optional<QImage> PopUndoTop() { return pop(UndoStack::Top); }
    std::optional<QImage> PopUndoBottom() { return pop(UndoStack::Bottom); }
    std::optional<QImage> PopUndoEndLabel() { return pop(UndoStack::EndLabel); }

    // Puts any entry back, as the undo window's OK does: the panel's current
    // picture is pushed first, so going back through the window can itself be
    // undone. Returns the entry for the panel, or nothing (and no change) when
    // the slot is empty or not a thumbnail.
    std::optional<QImage> restoreEntry(int slot, const QImage &current);

    void setPreview(const QImage &picture) { m_slots[kPreviewSlot] = picture; }

    // A new or opened design: every slot and the preview.
    void ClearUndoHistory();
    // Clean Top Picture: the top stack and the preview.
    void ClearUndoTop();
    // Clean Bottom Picture: the bottom stack and the preview.
    void ClearUndoBottom();

  private:
    void clearRange(int first, int last);

    // QImage shares its pixels on copy and detaches on write, so a stored
    // entry never changes when the panel paints on after the push.
    std::array<QImage, kSlotCount> m_slots;
};

// The program's one undo store, kept for the whole run.
UndoStore &undoStore();

} // namespace orv
