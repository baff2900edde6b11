/*
 * Shared fixture for the paste-box tests: the design controls on a shown client, both pictures
 * filled solid green, the select tool chosen and an empty undo store. It also wires PasteBoxes
 * with a callback that counts how often the select tool is chosen. The helpers build solid images,
 * count filled undo slots and place a selection as the select tool would.
 */
#pragma once

#include "PaintCanvas.h"
#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/PaintingState.h"
#include "designer/ui/PasteBoxes.h"
#include "platform/Canvas.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbShape.h"
#include "support/PlatformFixture.h"

#include <QTest>
#include <QWidget>

namespace orv::test {

inline QImage solid(QSize size, BgrColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour.toRgb());
    return image;
}

inline int undoDepth(UndoStack stack)
{
    int depth = 0;
    // Walks the stack's slots from newestSlot up to oldestSlot and counts the non-null images, so
    // empty slots do not add to the depth.
    for (int slot = UndoStore::newestSlot(stack); slot <= UndoStore::oldestSlot(stack); ++slot)
        depth += undoStore().imgUndo(slot).isNull() ? 0 : 1;
    return depth;
}

inline void chooseSelectTool()
{
    QString name = QStringLiteral("DRAGF");
    paintToolState().SelectTool(name);
}

// The two pictures filled green on a shown window, the select tool chosen,
// the paste boxes over them and an empty undo store.
class DesignPictures : public PlatformFixture {
  protected:
    DesignPictures()
    {
        createDesignControls(c, &client);
        paintToolState() = PaintToolState{};
        undoStore().ClearUndoHistory();
        chooseSelectTool();
        for (PictureBox *picture : {c.picTpictureB, c.picDPictureB})
            picture->canvas().setPicture(solid(picture->image().size(), kGreen));
        boxes = std::make_unique<PasteBoxes>(c, painting, [this] { ++selectChosen; });
        client.resize(632, 420);
        client.show();
        // Waits until the window is exposed, so widget geometry is real before tests read it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&client));
    }
    ~DesignPictures() override { paintToolState() = PaintToolState{}; }

    // A selection as the select tool leaves it: corners and the outline in place.
    void select(bool top, QPointF start, QPointF end)
    {
        PictureSelection &sel = top ? painting.TopSel : painting.BotSel;
        sel = {start.x(), start.y(), end.x(), end.y()};
        // LastPictureTop is -1 for the top picture and 0 for the bottom one.
        painting.LastPictureTop = top ? -1 : 0;
        // The end point is inclusive, so the rectangle grows by one pixel. Outline 6 marks the top
        // picture and 4 the bottom, offset by (1, 1), which boxRect removes again.
        const QRect rect = QRectF(start, end).normalized().toRect().adjusted(0, 0, 1, 1);
        c.shpScale[top ? 6 : 4]->setGeometry(rect.translated(1, 1));
    }

    QRect boxRect(int which) const { return boxes->box(which)->geometry().translated(-QPoint(1, 1)); }

    QWidget client;
    DesignControls c;
    PaintingState painting;
    std::unique_ptr<PasteBoxes> boxes;
    int selectChosen = 0;
};

} // namespace orv::test
