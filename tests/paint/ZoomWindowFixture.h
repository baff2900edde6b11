#pragma once

#include "paint/ui/picScroll.h"

#include "common/SystemColors.h"
#include "common/ui/ExitAll.h"
#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "platform/Canvas.h"
#include "platform/Settings.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "support/PlatformFixture.h"

#include <QTest>
#include <QToolButton>

namespace orv::test {

inline QImage gradientPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    return image;
}

// The designer's controls with a picture in each panel, and the zoom window
// opened over them as the magnifier opens it.
class ZoomWindowFixture : public PlatformFixture {
  protected:
    static constexpr int kMagnifierButton = 24;

    ZoomWindowFixture()
    {
        LoadSystemColors(); // as the program's start does
        createDesignControls(controls, &owner);
        owner.show();
        controls.picTpictureB->canvas().setPicture(gradientPicture(controls.picTpictureB->image().size()));
        controls.picDPictureB->canvas().setPicture(gradientPicture(controls.picDPictureB->image().size()));
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
    }
    ~ZoomWindowFixture() override
    {
        Forms::instance().discardAll();
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
        ExitAllFlag = 0;
    }

    picScroll *open()
    {
        window = picScroll::showZoomWindow(controls, &owner,
                                           {[this] { ++pointerHandedBack; }, {}, [this] { ++designerResets; }});
        return window;
    }
    void chooseMagnifier() { QTest::mouseClick(window->ImageBttun[kMagnifierButton], Qt::LeftButton); }
    // A magnifier click as a person makes it: across the picture first (the
    // first move over it only wakes the tool strip), then the press.
    void magnify(PictureBox *picture, QPoint at)
    {
        QTest::mouseMove(picture, at - QPoint(1, 1));
        QTest::mouseMove(picture, at);
        QTest::mouseClick(picture, Qt::LeftButton, {}, at);
    }
    QString stored(const char *section, const char *key)
    {
        return settings().get(QLatin1String(section), QLatin1String(key), QStringLiteral("<none>"));
    }

    QWidget owner;
    DesignControls controls;
    picScroll *window = nullptr;
    int pointerHandedBack = 0;
    int designerResets = 0;
};

} // namespace orv::test
