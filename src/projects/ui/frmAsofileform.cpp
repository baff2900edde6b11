#include "projects/ui/frmAsofileform.h"

#include "common/ErrorBoxStep.h"
#include "common/ui/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/Units.h"
#include "platform/VbRuntime.h"
#include "platform/ui/PlainText.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

namespace orv {

namespace {

// The image's place and its size before a picture is loaded, in twips.
constexpr int kViewerImageLeft = 45;
constexpr int kViewerImageTop = 30;
constexpr int kViewerImageWidth = 3990;
constexpr int kViewerImageHeight = 4560;
// What the window's inside adds around the image when it is fitted. The
// width was 165 twips over the whole window, its 3-pixel dialog frame on
// each side included; the inside keeps what is left, so the picture has
// even margins.
constexpr int kViewerExtraWidth = 165 - 2 * 45;
constexpr int kViewerExtraHeight = 60;

// The first local file among the dragged items, empty when there is none.
QString firstDroppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    return urls.isEmpty() ? QString() : urls.first().toLocalFile().trimmed();
}

} // namespace

frmAsofileform::frmAsofileform(const QString &path, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAsofileform"));
    setWindowTitle(QStringLiteral("Orvanta Project files"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAcceptDrops(true);

    imgASO = new PlainLabel(this);
    imgASO->setObjectName(QStringLiteral("imgASO"));
    imgASO->setFrameShape(QFrame::Box);
    imgASO->setLineWidth(1);
    imgASO->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgASO->setGeometry(px(kViewerImageLeft), px(kViewerImageTop), px(kViewerImageWidth), px(kViewerImageHeight));

    if (!path.isEmpty())
        showPictureFile(path);
    fitToPicture();
    CentreOnScreen(this);
}

void frmAsofileform::mvCTRLsdrop(const QString &mstrFile)
{
    showPictureFile(mstrFile);
    fitToPicture();
}

void frmAsofileform::showPictureFile(const QString &path)
{
    for (;;) {
        const PictureResult picture = loadPictureFile(path);
        if (picture.ok()) {
            const QPixmap pixmap = QPixmap::fromImage(picture.image);
            imgASO->setPixmap(pixmap);
            // The image takes the picture's size unscaled, its border around it.
            const int border = imgASO->frameWidth() * 2;
            imgASO->resize(pixmap.width() + border, pixmap.height() + border);
            return;
        }
        const int number = QFileInfo(path).isFile() ? vb::InvalidPicture : vb::FileNotFound;
        if (askErrorBox(number, vb::errorText(number)) != vbRetry)
            break;
    }
    // Abort and Ignore empty the image; it keeps the size it had.
    imgASO->clear();
}

void frmAsofileform::fitToPicture()
{
    setFixedSize(imgASO->width() + px(kViewerExtraWidth), imgASO->height() + px(kViewerExtraHeight));
}

void frmAsofileform::dragEnterEvent(QDragEnterEvent *event)
{
    if (!firstDroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void frmAsofileform::dropEvent(QDropEvent *event)
{
    const QString path = firstDroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    mvCTRLsdrop(path);
}

} // namespace orv
