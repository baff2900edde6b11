#include "designer/ui/IconDropper.h"

#include "common/PictureFileError.h"
#include "common/ShellDelete.h"
#include "common/ui/HintBar.h"
#include "common/ui/frmSPPRespnces.h"
#include "designer/DragSourceTypes.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/PictureDrag.h"
#include "platform/Dialogs.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/VbRuntime.h"
#include "platform/ui/VbLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace orv {
namespace {

// Joins the lines of a missing-file message.
const QString kIconDropperCrLf = QStringLiteral("\r\n");

// Message text for one error code. The looked-up path is inserted as the second line.
struct MissingFileText {
    int error;
    const char *title;
    std::array<const char *, 4> lines; // the path goes after the first line
};

const MissingFileText kMissingFileTexts[] = {
    {vb::PathNotFound,
     " File Path Error Reported",
     {"The following path---}}  ", " Was not found on this drive.   ",
      " Possible  condition another  CD or disk was installed or  ",
      " you have moved this file sence your last search."}},
    {vb::FileNotFound,
     "  File Not Found ",
     {"The following File---}}   ", " Was not found at this Path. ",
      " Possible condition you have moved this file sence your last search. ",
      " Ether you can restore this file or do another search."}},
};

} // namespace

IconDropper::IconDropper(DesignControls &controls, QObject *parent) : QObject(parent), c_(controls)
{
    // Only changes the user makes load an entry. chooseRow and removeEntry set choosing_ around
    // their own row changes, and row −1 is skipped.
    connect(c_.List3, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!choosing_ && row >= 0)
            List3_Click();
    });
    connect(c_.cmdIISB, &QPushButton::clicked, this, &IconDropper::cmdIISB_Click);
    c_.Image1->installEventFilter(this);
    // The filter goes on the viewport because that is where the list's mouse events arrive.
    c_.List3->viewport()->installEventFilter(this);
}

void IconDropper::showIcon(const QImage &picture)
{
    icon_ = picture;
    c_.Image1->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

void IconDropper::List3_Click()
{
    const int row = c_.List3->currentRow();
    if (row < 0)
        return;
    // The entry is loaded again for as long as the user answers Retry.
    while (loadEntry(row) == LoadOutcome::Retry) {
    }
}

IconDropper::LoadOutcome IconDropper::loadEntry(int row)
{
    const QString path = c_.List3->item(row)->text();
    // The image is cleared first, so every failure leaves it empty.
    showIcon({});
    // A folder gone from a taken-out disc is reported as a folder not found.
    if (const int missing = missingFileError(path))
        return reportMissing(missing == vb::DiskNotReady ? vb::PathNotFound : missing, path);
    const PictureResult loaded = loadPictureFile(path);
    if (loaded.error == PictureError::NotAPicture || loaded.error == PictureError::Corrupt)
        return reportInvalidPicture(row, path);
    // Any other load failure is shown as the PathFileAccessError message, and no retry is offered.
    if (!loaded.ok()) {
        const int error = vb::PathFileAccessError;
        platform::dialogs().msgBox(QStringLiteral("Error number %1  |  %2").arg(error).arg(vb::errorText(error)),
                                   vbOKOnly, QString());
        return LoadOutcome::Done;
    }
    showIcon(loaded.image);
    // The entry number is shown counting from 1, so row 0 shows "1".
    c_.lblNeeds[5]->setCaption(QString::number(row + 1));
    return LoadOutcome::Loaded;
}

IconDropper::LoadOutcome IconDropper::reportInvalidPicture(int row, const QString &path)
{
    // SPPListSource is set before the dialog is asked.
    SPPListSource = 1;
    switch (frmSPPRespnces::ask(path, c_.List3->window())) {
    case kSppRetry:
        return LoadOutcome::Retry;
    case kSppRecycle:
        // The file is moved to the trash and its entry removed. The entry is removed even if the
        // delete fails.
        ShellDelete({path});
        removeEntry(row);
        return LoadOutcome::Done;
    case kSppRemove:
        removeEntry(row);
        return LoadOutcome::Done;
    default:
        return LoadOutcome::Done;
    }
}

IconDropper::LoadOutcome IconDropper::reportMissing(int error, const QString &path)
{
    // Only the two codes in the table get a message. Any other code ends without a message.
    for (const MissingFileText &text : kMissingFileTexts) {
        if (text.error != error)
            continue;
        QStringList lines{QLatin1String(text.lines[0]), path};
        for (size_t i = 1; i < text.lines.size(); ++i)
            lines << QLatin1String(text.lines[i]);
        const MsgBoxResult answer = platform::dialogs().msgBox(
            lines.join(kIconDropperCrLf), vbRetryCancel + vbExclamation + vbDefaultButton2, QLatin1String(text.title));
        return answer == vbRetry ? LoadOutcome::Retry : LoadOutcome::Done;
    }
    return LoadOutcome::Done;
}

// The entry before the removed one is chosen, or the new first one, and loads.
void IconDropper::removeEntry(int row)
{
    // choosing_ stops the take and the cleared selection from loading an entry. For example,
    // removing row 3 then loads row 2, removing row 0 loads the new row 0, and removing the last
    // entry leaves nothing chosen.
    choosing_ = true;
    delete c_.List3->takeItem(row);
    c_.List3->setCurrentRow(-1);
    choosing_ = false;
    if (row > 0)
        chooseRow(row - 1);
    else if (c_.List3->count() > 0)
        chooseRow(0);
}

void IconDropper::chooseRow(int row)
{
    // The row change itself loads nothing because choosing_ is set, and List3_Click then loads the
    // row exactly once.
    choosing_ = true;
    c_.List3->setCurrentRow(row);
    choosing_ = false;
    c_.List3->setFocus();
    List3_Click();
}

void IconDropper::cmdIISB_Click()
{
    FileDialogRequest request;
    // The filter uses pipe-separated description and pattern pairs. filterIndex 1 selects the icon
    // pair.
    request.filter = QStringLiteral("Icon Files (*.ico)|*.ico|Cur Files (*.cur)|*.cur|");
    request.filterIndex = 1;
    request.initialDir = platform::programFolder().path(QStringLiteral("Duvuzivudi"));
    const std::optional<QString> chosen = platform::dialogs().openFile(request);
    // On Cancel nothing happens. If the chosen file fails to load, the image keeps its previous
    // icon and no message is shown.
    if (!chosen)
        return;
    const PictureResult loaded = loadPictureFile(*chosen);
    if (loaded.ok())
        showIcon(loaded.image);
}

void IconDropper::addHints(HintBar &hints)
{
    hints.setHint(c_.Command5, QStringLiteral("  Toggle between the Icon Dropper and the Paint Tools   "));
    hints.setHint(c_.List3, QStringLiteral("  Shows your available Icons you found in your Icon search.       Click or "
                                           "scroll with the arrow keys.    "));
    hints.setHint(
        c_.Image1,
        QStringLiteral("  Shows the Current Icon in the ListBox.    Drag and drop the Icons to your Pictures.  "));
    hints.setHint(c_.cmdIISB, QStringLiteral("  Click here to open an icon file "));
    hints.setHint(c_.cmdIICHolder, QStringLiteral("  Click here to Show the Icon Bar you can place up to 500 of your "
                                                  "favorite Icons here.  "));
    hints.setHint(c_.Command6, QStringLiteral("  Click here to search your system for available Icons  "));
}

// The image is dragged onto a picture; a click without a drag only beeps.
bool IconDropper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == c_.List3->viewport()) {
        // An entry dragged out of the list carries the chosen path, for the icon bar to keep.
        if (listWatch_.follow(*event) == DragPress::Drag && c_.List3->currentItem()) {
            auto *drag = new QDrag(c_.List3);
            drag->setMimeData(iconListDragData(c_.List3->currentItem()->text()));
            drag->exec(Qt::CopyAction);
            return true;
        }
        return false;
    }
    if (watched != c_.Image1)
        return QObject::eventFilter(watched, event);
    switch (imageWatch_.follow(*event)) {
    case DragPress::Drag: {
        PictureDropSource source;
        source.kind = PictureDropSource::Kind::Image;
        source.name = QStringLiteral("Image1");
        // The drag carries the icon image as last loaded, not the label's pixmap.
        source.picture = icon_;
        startPictureDrag(*c_.Image1, source);
        return true;
    }
    case DragPress::Click:
        QApplication::beep();
        return false;
    default:
        return false;
    }
}

} // namespace orv
