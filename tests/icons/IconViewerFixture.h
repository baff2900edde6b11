#pragma once

#include "common/ui/ExitAll.h"
#include "designer/PaintTools.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/SidePanelView.h"
#include "designer/ui/ToolPalette.h"
#include "icons/ui/IconListFolderView.h"
#include "icons/ui/frmIconV.h"
#include "platform/Images.h"
#include "support/PlatformFixture.h"
#include "support/TestData.h"

#include <QAction>
#include <QListWidget>
#include <QTest>

namespace orv::test {

// The designer's controls with its side panel, and the icon list viewer
// opened over them on a list of small icon files.
class IconViewerFixture : public PlatformFixture {
  protected:
    IconViewerFixture()
    {
        paintToolState() = PaintToolState{};
        createDesignControls(c, &client);
        palette = std::make_unique<ToolPalette>(c, nullptr);
        side = std::make_unique<SidePanelView>(c, *palette, &showPaintTools);
    }
    ~IconViewerFixture() override
    {
        Forms::instance().discardAll();
        ExitAllFlag = 0;
        paintToolState() = PaintToolState{};
    }

    // A picture file of one colour under an icon's name; pages draw any picture.
    QString pictureFile(const QString &name, QColor colour = QColor(0, 0, 160))
    {
        const QString path = tempPath(QStringLiteral("icons/") + name);
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        writeFile(path, {});
        EXPECT_EQ(savePictureFile(image, path), PictureError::None);
        return path;
    }
    // A real icon file, as a cleaner of formats keeps it.
    QString iconFile(const QString &name)
    {
        return writeFile(tempPath(QStringLiteral("icons/") + name),
                         fileContents(testDataPath(QStringLiteral("fuzz/picture/icon.ico"))));
    }
    QStringList pictureFiles(int count)
    {
        const QString one = pictureFile(QStringLiteral("blue.ico"));
        return QStringList(count, one);
    }

    frmIconV *openViewer(const QStringList &designerList)
    {
        c.List3->addItems(designerList);
        viewer = frmIconV::showViewer(c, &client);
        return viewer;
    }

    static QStringList entries(const QListWidget *list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    // Presses the mouse on a list row, as the user picks an entry.
    static void pressRow(QListWidget *list, int row)
    {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    QWidget client;
    DesignControls c;
    QAction showPaintTools;
    std::unique_ptr<ToolPalette> palette;
    std::unique_ptr<SidePanelView> side;
    frmIconV *viewer = nullptr;
};

} // namespace orv::test
