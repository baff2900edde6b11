/*
 * Checks UndoStore, which keeps three undo stacks of pictures in one numbered slot array: slot 0
 * holds a preview, 1–48 the top stack, 49–96 the bottom stack and 97–144 the end-label stack, each
 * with its newest entry at its lowest slot. Each test picture is a single pixel that carries its
 * own number. After a push, pop, restore or clear, the whole array can be read back as a list of
 * numbers and compared with its earlier state. The tests cover how entries shift on push and pop,
 * the 48-entry limit, snapshots, empty pictures, restoring a chosen entry and clearing.
 */
#include "designer/UndoStore.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {
namespace {

// Top and Bottom convert to 0 and 1, so fillAll numbers their entries from 1001 and 2001, which
// the restore test relies on.
constexpr UndoStack kStacks[] = {UndoStack::Top, UndoStack::Bottom, UndoStack::EndLabel};

// A 1 × 1 picture that carries its number in its one pixel, so an entry can be
// recognised wherever a shift has moved it.
QImage picture(int n)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    // Format_ARGB32 stores the 32-bit value unpremultiplied, so pixel(0, 0) reads back exactly n;
    // n must be nonzero, because numberIn reports an empty slot as 0.
    image.setPixel(0, 0, static_cast<QRgb>(n));
    return image;
}

// The number of the picture in a slot, 0 for an empty slot.
int numberIn(const UndoStore &store, int slot)
{
    const QImage &image = store.imgUndo(slot);
    // A null image marks an empty slot, which is why no test stores picture(0).
    return image.isNull() ? 0 : static_cast<int>(image.pixel(0, 0));
}

std::vector<int> allSlots(const UndoStore &store)
{
    // One number per slot, preview slot 0 included, so comparing two such vectors also catches
    // changes to the preview.
    std::vector<int> numbers;
    for (int slot = 0; slot < UndoStore::kSlotCount; ++slot)
        numbers.push_back(numberIn(store, slot));
    return numbers;
}

// Fills every stack with distinct pictures (stack s gets (s+1)*1000 + 1..count)
// and sets a preview, so a test can tell which slots an operation touched.
void fillAll(UndoStore &store, int count)
{
    for (UndoStack stack : kStacks)
        for (int i = 1; i <= count; ++i)
            store.push(stack, picture((static_cast<int>(stack) + 1) * 1000 + i));
    // The preview gets 7, outside every stack's range, so any operation that clears or moves it
    // shows up in allSlots.
    store.setPreview(picture(7));
}

TEST(UndoStoreTest, PushesAndPopsEachStackNewestFirstWithoutTouchingTheOthers)
{
    for (UndoStack stack : kStacks) {
        SCOPED_TRACE(static_cast<int>(stack));
        UndoStore store;
        fillAll(store, 3);
        const std::vector<int> before = allSlots(store);
        // newestSlot is 1, 49 or 97; a push shifts the existing entries one slot towards the
        // oldest end.
        const int newest = UndoStore::newestSlot(stack);

        store.push(stack, picture(99));
        EXPECT_EQ(numberIn(store, newest), 99);
        // The former newest entry, (s+1)*1000 + 3, now sits one slot further on.
        EXPECT_EQ(numberIn(store, newest + 1), before[newest]);

        const std::optional<QImage> popped = store.pop(stack);
        ASSERT_TRUE(popped);
        EXPECT_EQ(popped->pixel(0, 0), 99u);
        // Pop shifts the stack back, so the whole array, including preview 7 and the other two
        // stacks, matches its state before the push.
        EXPECT_EQ(allSlots(store), before);
    }
}

TEST(UndoStoreTest, FortyNinePushesKeepTheLastFortyEightAndAsManyPopsGiveThemBack)
{
    for (UndoStack stack : kStacks) {
        SCOPED_TRACE(static_cast<int>(stack));
        UndoStore store;
        // Each stack holds 48 entries, so the 49th push drops picture 1 off the oldest end and
        // leaves 2 in oldestSlot.
        for (int i = 1; i <= 49; ++i)
            store.push(stack, picture(i));
        EXPECT_EQ(numberIn(store, UndoStore::oldestSlot(stack)), 2);

        // Pops return the newest first: 49 down to 2, exactly 48 of them.
        for (int expected = 49; expected >= 2; --expected) {
            const std::optional<QImage> popped = store.pop(stack);
            ASSERT_TRUE(popped);
            EXPECT_EQ(popped->pixel(0, 0), static_cast<QRgb>(expected));
        }
        EXPECT_TRUE(store.isEmpty(stack));
        EXPECT_FALSE(store.pop(stack)) << "the 49th pop finds the stack empty";
        // No preview was set here, so every slot, slot 0 included, reads 0 once the stack is
        // drained.
        EXPECT_EQ(allSlots(store), std::vector<int>(UndoStore::kSlotCount, 0));
    }
}

TEST(UndoStoreTest, PopOnAnEmptyStackSaysSoAndChangesNothing)
{
    UndoStore store;
    fillAll(store, 2);
    // Two pops empty the two bottom entries that fillAll made, while the top and end-label stacks
    // and the preview stay filled.
    ASSERT_TRUE(store.pop(UndoStack::Bottom));
    ASSERT_TRUE(store.pop(UndoStack::Bottom));
    const std::vector<int> before = allSlots(store);

    EXPECT_FALSE(store.pop(UndoStack::Bottom));
    EXPECT_EQ(allSlots(store), before);
}

TEST(UndoStoreTest, AnEntryIsASnapshotThatLaterPaintingLeavesAlone)
{
    UndoStore store;
    QImage panel(4, 4, QImage::Format_ARGB32);
    panel.fill(Qt::white);
    // The picture lands in slot 1, the top stack's newest slot.
    store.PushUndoTop(panel);

    // Painting over the whole panel and one pixel must not reach the stored entry, which has to
    // keep the pixels as they were at push time.
    QPainter(&panel).fillRect(0, 0, 4, 4, Qt::red);
    panel.setPixel(1, 1, qRgb(0, 0, 255));

    EXPECT_EQ(store.imgUndo(1).pixel(1, 1), QColor(Qt::white).rgb());
    EXPECT_EQ(store.imgUndo(1).pixel(3, 3), QColor(Qt::white).rgb());
}

TEST(UndoStoreTest, AnEmptyPictureIsNotKeptSoItCannotHideOlderEntries)
{
    UndoStore store;
    store.PushUndoEndLabel(picture(5));
    // The null QImage is not pushed, so 5 stays the newest entry in slot 97 rather than moving on
    // to 98.
    store.PushUndoEndLabel(QImage());

    EXPECT_EQ(numberIn(store, 97), 5);
    EXPECT_EQ(numberIn(store, 98), 0);
}

TEST(UndoStoreTest, RestoringAnEntryKeepsThePictureItReplaces)
{
    struct Case {
        const char *name;
        int entries;
        int slot;
        int expected;
    };
    // Top stack entries are numbered 1001.. in push order, so slot 1 holds the last one.
    const Case cases[] = {
        {"newest", 5, 1, 1005},
        {"middle", 5, 3, 1003},
        {"oldest of a full stack, dropped by the push", 48, 48, 1001},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UndoStore store;
        fillAll(store, c.entries);

        // restoreEntry hands back the entry at the slot and pushes the given picture as the top
        // stack's newest; the slot-48 case shows that the entry is taken out before that push
        // could drop it.
        const std::optional<QImage> entry = store.restoreEntry(c.slot, picture(42));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->pixel(0, 0), static_cast<QRgb>(c.expected));
        EXPECT_EQ(numberIn(store, 1), 42) << "the replaced picture is the newest entry";
        // Slot 49 is the bottom stack's newest entry, which fillAll numbered 2000 plus the entry
        // count.
        EXPECT_EQ(numberIn(store, 49), 2000 + c.entries) << "other stacks untouched";

        // The replaced picture is now an ordinary entry, so a one-step undo brings it back.
        const std::optional<QImage> undone = store.PopUndoTop();
        ASSERT_TRUE(undone);
        EXPECT_EQ(undone->pixel(0, 0), 42u);
    }
}

TEST(UndoStoreTest, RestoringFromNoEntryChangesNothing)
{
    UndoStore store;
    fillAll(store, 3);
    const std::vector<int> before = allSlots(store);

    // The preview slot, the first free slots of the top (4) and bottom (52) stacks, the end
    // label's empty oldest slot 144 and both ends outside the array all return nullopt and leave
    // every slot as it was.
    for (int slot : {UndoStore::kPreviewSlot, 4, 52, 144, -1, UndoStore::kSlotCount}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(store.restoreEntry(slot, picture(42)));
        EXPECT_EQ(allSlots(store), before);
    }
}

TEST(UndoStoreTest, ClearsEmptyOnlyTheirOwnSlots)
{
    struct Case {
        const char *name;
        std::function<void(UndoStore &)> clear;
        int firstCleared;
        int lastCleared;
    };
    const Case cases[] = {
        {"history", &UndoStore::ClearUndoHistory, 1, 144},
        {"top", &UndoStore::ClearUndoTop, 1, 48},
        {"bottom", &UndoStore::ClearUndoBottom, 49, 96},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UndoStore store;
        fillAll(store, 48);
        c.clear(store);

        EXPECT_TRUE(store.imgUndo(UndoStore::kPreviewSlot).isNull()) << "every clear empties the preview";
        for (int slot = 1; slot < UndoStore::kSlotCount; ++slot) {
            // Slots outside the cleared range must keep fillAll's pictures, since all 48 positions
            // of every stack were filled.
            const bool cleared = slot >= c.firstCleared && slot <= c.lastCleared;
            EXPECT_EQ(store.imgUndo(slot).isNull(), cleared) << "slot " << slot;
        }
    }
}

TEST(UndoStoreTest, ThumbnailSlotsBelongToTheirStack)
{
    // Slot 0 is the preview, and -1 and 145 lie outside the array, so none of them belongs to a
    // stack; the other pairs mark each stack's first and last slot.
    const std::pair<int, std::optional<UndoStack>> cases[] = {
        {0, std::nullopt},          {1, UndoStack::Top},     {48, UndoStack::Top},
        {49, UndoStack::Bottom},    {96, UndoStack::Bottom}, {97, UndoStack::EndLabel},
        {144, UndoStack::EndLabel}, {145, std::nullopt},     {-1, std::nullopt},
    };
    for (const auto &[slot, stack] : cases)
        EXPECT_EQ(UndoStore::stackOfSlot(slot), stack) << "slot " << slot;
}

} // namespace
} // namespace orv
