/*
 * Shows every picture file of the icon folder as a fixed-size strip of icon cells. A left press
 * drags an icon out, a right press offers deletion, and dropping an icon-list entry on the tray
 * copies that file in. Refreshing runs ShowAll, which reads the file names, lays out the strip
 * with layoutIconStrip and draws every icon once into one long single-row bitmap. PaintIconStrip
 * then cuts rows out of that bitmap at the scroll position. allShown_ gates both painting and
 * hit-testing; it is cleared when the folder holds too many files and when the bar closes.
 */
#include "icons/ui/frmicnViewer.h"

#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "common/FileHelpers.h"
#include "common/ui/HelpKey.h"
#include "designer/DragSourceTypes.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/PictureDrag.h"
#include "icons/IconBarFolder.h"
#include "icons/IconFolderSearch.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/Sound.h"
#include "platform/VbRuntime.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MouseCodes.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"

#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace orv {
namespace {

constexpr QSize kIconBarClient(500, 65);
constexpr int kIconStripLeft = 1;
constexpr int kIconScrollWidth = 17;
// How long, in milliseconds, the copied or refused mark stays over the tray.
constexpr int kIconDropMarkMs = 300;
const QString kIconBarCaption = QStringLiteral("IconBar");
const QString kIconBarMaximumTitle = QStringLiteral("Duvuzivudi Folder Maximum 500 Icons");
const QString kIconBarDropHint = QStringLiteral(
    " Drag as many as 500 icons and drop them here from the list to save them in your Duvuzivudi folder.");

// The bar's own pictures, drawn here: the drop tray, its two marks, and the
// cell of an icon that cannot be read.
QPixmap iconBarPicture(void (*draw)(QPainter &), QSize size = {32, 32})
{
    // Each picture is drawn on a transparent 32-by-32 pixmap unless another size is given.
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return picture;
}

void drawDropTray(QPainter &p)
{
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawPolyline(QPolygonF({QPointF(5, 18), QPointF(5, 27), QPointF(27, 27), QPointF(27, 18)}));
    p.setBrush(QColor(0, 128, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(13, 3), QPointF(19, 3), QPointF(19, 13), QPointF(24, 13), QPointF(16, 22),
                             QPointF(8, 13), QPointF(13, 13)}));
}

void drawRefusedMark(QPainter &p)
{
    p.setPen(QPen(QColor(200, 0, 0), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 7), QPointF(25, 25));
    p.drawLine(QPointF(25, 7), QPointF(7, 25));
}

void drawCopiedMark(QPainter &p)
{
    p.setPen(QPen(QColor(0, 150, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(6, 17), QPointF(13, 25), QPointF(26, 7)}));
}

void drawUnreadableIcon(QPainter &p)
{
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRectF(3, 3, 26, 26));
    p.drawLine(QPointF(3, 3), QPointF(29, 29));
    p.drawLine(QPointF(29, 3), QPointF(3, 29));
}

// Scales an icon of any size into one square white cell, so every icon takes the same width in the
// long bitmap.
QImage iconCell(const QImage &icon)
{
    QImage cell(kIconCell, kIconCell, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::white);
    QPainter painter(&cell);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, kIconCell, kIconCell), icon);
    return cell;
}

// An unreadable icon shows as its placeholder inverted against the white cell.
QImage unreadableCell()
{
    // invertPixels keeps alpha by default, so the white cell turns black and the black cross turns
    // white.
    QImage cell = iconCell(iconBarPicture(drawUnreadableIcon).toImage());
    cell.invertPixels();
    return cell;
}

QLabel *pictureLabel(QWidget *parent, const char *name, const QPixmap &picture, QRect place)
{
    auto *label = new PlainLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(place);
    return label;
}

} // namespace

// The folder is resolved once here; every later refresh reads that same folder.
frmicnViewer::frmicnViewer(DesignControls &designer, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), c_(designer), folder_(iconBarFolder())
{
    setObjectName(QStringLiteral("frmicnViewer"));
    HelpKey::install(this, HelpTopic::IconBar);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kIconBarCaption);
    setFixedSize(kIconBarClient);
    setMouseTracking(true);
    createControls();
    // The timer hides both marks and stops itself, so each mark shows for one interval.
    tmrDrop.setInterval(kIconDropMarkMs);
    connect(&tmrDrop, &QTimer::timeout, this, [this] {
        imgDrop[0]->hide();
        imgDrop[1]->hide();
        tmrDrop.stop();
    });
    // Sets the bar flush with the owner window's bottom: with the owner's frame bottom at 799 and
    // a frame height of 100, the bar's top is 700.
    if (owner) {
        const QRect main = owner->window()->frameGeometry();
        move(main.left(), main.bottom() + 1 - frameGeometry().height());
    }
}

frmicnViewer::~frmicnViewer() = default;

void frmicnViewer::showIconBar(DesignControls &designer, QWidget *owner)
{
    // Only one bar exists at a time; a second request is ignored.
    if (Forms::instance().isLoaded(QStringLiteral("frmicnViewer")))
        return;
    auto *bar = new frmicnViewer(designer, owner);
    Forms::instance().show(bar);
    // ShowAll fills names_, which the count label and the strip pointer then read.
    bar->ShowAll();
    bar->showIconCount();
    bar->setStripPointer();
}

void frmicnViewer::createControls()
{
    Pic_VerticalLine = new QWidget(this);
    Pic_VerticalLine->setObjectName(QStringLiteral("Pic_VerticalLine"));
    Pic_VerticalLine->setAutoFillBackground(true);
    Pic_VerticalLine->setPalette(QPalette(Qt::white));
    Pic_VerticalLine->setGeometry(0, 0, kIconStripLeft, kIconBarClient.height());
    Pic_VerticalLine->setEnabled(false);

    Pic_AllIcons = new PictureBox(this);
    Pic_AllIcons->setObjectName(QStringLiteral("Pic_AllIcons"));
    // The strip stops short of the right band, which holds the labels and the drop tray.
    Pic_AllIcons->setGeometry(kIconStripLeft, 0, kIconBarClient.width() - kIconBarRightBand - kIconStripLeft + 1,
                              kIconBarClient.height());
    Pic_AllIcons->canvas().setScaleMode(ScaleMode::Pixels);
    Pic_AllIcons->setMouseTracking(true);
    connect(Pic_AllIcons, &PictureBox::mouseDown, this,
            [this](int button, int, double x, double y) { Pic_AllIcons_MouseDown(button, x, y); });

    Scrl_AllIcons = new QScrollBar(Qt::Vertical, this);
    Scrl_AllIcons->setObjectName(QStringLiteral("Scrl_AllIcons"));
    Scrl_AllIcons->hide();
    // Scrolling only repaints slices of the already-drawn bitmap; no file is read again.
    connect(Scrl_AllIcons, &QScrollBar::valueChanged, this, &frmicnViewer::PaintIconStrip);

    const int band = kIconBarClient.width() - kIconBarRightBand + 4;
    Label1 = new VbLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTransparent(true);
    Label1->setCaption(QStringLiteral("0 - Icons"));
    Label1->setGeometry(band, 2, 90, 15);
    WLCommand1 = new QPushButton(QStringLiteral("Refresh"), this);
    WLCommand1->setObjectName(QStringLiteral("WLCommand1"));
    WLCommand1->setGeometry(band, 19, 52, 23);
    connect(WLCommand1, &QPushButton::clicked, this, &frmicnViewer::WLCommand1_Click);
    Label2 = new VbLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTransparent(true);
    Label2->setCaption(QStringLiteral("Duvuzivudi"));
    Label2->setGeometry(band, 46, 58, 15);

    // The two marks sit on the same rectangle as the tray and ignore the mouse, so drags and drops
    // still reach Image2.
    const QRect dropPlace(kIconBarClient.width() - 38, 19, 36, 36);
    Image2 = pictureLabel(this, "Image2", iconBarPicture(drawDropTray), dropPlace);
    Image2->setFrameShape(QFrame::Box);
    Image2->setAcceptDrops(true);
    imgDrop[0] = pictureLabel(this, "imgDrop_0", iconBarPicture(drawRefusedMark), dropPlace);
    imgDrop[1] = pictureLabel(this, "imgDrop_1", iconBarPicture(drawCopiedMark), dropPlace);
    for (QLabel *mark : imgDrop) {
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->hide();
    }

    mnuDICO = new QMenu(QStringLiteral("DeleteIcons"), this);
    mnuDICO->setObjectName(QStringLiteral("mnuDICO"));
    // The action index picks the command: 0 deletes the icon under the right click, 1 deletes
    // every icon.
    mnuDICOFL[0] = mnuDICO->addAction(QStringLiteral("Delete"), this, [this] { mnuDICOFL_Click(0); });
    mnuDICOFL[1] = mnuDICO->addAction(QStringLiteral("Delete All Icons"), this, [this] { mnuDICOFL_Click(1); });

    for (QWidget *control :
         {static_cast<QWidget *>(this), static_cast<QWidget *>(Pic_AllIcons), static_cast<QWidget *>(Label1),
          static_cast<QWidget *>(Label2), static_cast<QWidget *>(Image2)}) {
        // Tracking lets moves with no button held reach eventFilter, which sets or empties the
        // designer's hint.
        control->setMouseTracking(true);
        control->installEventFilter(this);
        // Each control sets its own hint; the window under it must not empty it again.
        if (control != this)
            control->setAttribute(Qt::WA_NoMousePropagation);
    }
}

void frmicnViewer::ShowAll()
{
    names_.clear();
    // Only file names are kept; LoadIconFile and the delete commands join them back to the folder.
    for (const QString &path : AddFolderIcons(folder_))
        names_ << QFileInfo(path).fileName();
    if (names_.size() > kIconBarMaximum) {
        platform::dialogs().msgBox(QStringLiteral("Cannot display over maximum of 500 icons"), vbCritical,
                                   kIconBarMaximumTitle);
        Pic_AllIcons->setCursor(Qt::ArrowCursor);
        // The icons drawn before no longer match the list: none stays to be dragged.
        allShown_ = false;
        Scrl_AllIcons->hide();
        PaintIconStrip();
        return;
    }
    allShown_ = true;
    // The bar cannot be resized, so the strip is laid out for each new count:
    // icons added or deleted since the last show are reached by the scroll bar.
    Form_Resize();
    // ShowAllIcons runs after Form_Resize because it decides the scroll bar from the new layout's
    // capacity.
    ShowAllIcons();
    PaintIconStrip();
}

void frmicnViewer::Form_Resize()
{
    const int count = int(names_.size());
    // Columns, rows, capacity, strip width and scroll range all come from the fixed client size
    // and the icon count.
    layout_ = layoutIconStrip(size(), kIconStripLeft, kIconScrollWidth, count);
    const bool stripShown = Pic_AllIcons->isVisible();
    Pic_AllIcons->setGeometry(kIconStripLeft, 0, layout_.stripWidth, height());
    Scrl_AllIcons->setGeometry(layout_.scrollBarLeft, 0, kIconScrollWidth, height() + 1);
    Pic_VerticalLine->resize(kIconStripLeft, height());
    Pic_AllIcons->setVisible(stripShown);
    Scrl_AllIcons->setValue(0);
    // The scroll bar is set up only when the icons outnumber what fits. Example: capacity 20 and
    // 25 icons show it with the computed maximum and a page of one screen of rows.
    if (layout_.capacity >= count || !allShown_)
        return;
    Scrl_AllIcons->setMaximum(layout_.scrollMaximum);
    Scrl_AllIcons->setPageStep(layout_.rows);
    Scrl_AllIcons->show();
}

void frmicnViewer::ShowAllIcons()
{
    const int count = int(names_.size());
    Scrl_AllIcons->setVisible(layout_.capacity < count);
    Scrl_AllIcons->setValue(0);
    Pic_AllIcons->show();
    // Icon i is drawn at x = i * kIconCell; the max(1, ...) keeps the image valid when the folder
    // is empty.
    iconsBitmap_ = QImage(std::max(1, count * kIconCell), kIconCell, QImage::Format_ARGB32_Premultiplied);
    iconsBitmap_.fill(Qt::white);
    SetAppStartCursor();
    QPainter painter(&iconsBitmap_);
    for (int i = 0; i < count; ++i) {
        // The title counts progress, such as "IconBar - 3  of  12", and is restored after the last
        // icon.
        setWindowTitle(kIconBarCaption + QStringLiteral(" - ") + QString::number(i + 1) + QStringLiteral("  of  ") +
                       QString::number(count));
        // Errors are not shown here: an unreadable file quietly gets the inverted placeholder
        // cell.
        const QImage cell = LoadIconFile(names_[i], false) ? iconCell(selectedIcon_) : unreadableCell();
        painter.drawImage(i * kIconCell, 0, cell);
    }
    painter.end();
    RestoreCursor();
    setWindowTitle(kIconBarCaption);
}

void frmicnViewer::PaintIconStrip()
{
    QImage view(Pic_AllIcons->size(), QImage::Format_ARGB32_Premultiplied);
    view.fill(Qt::white);
    if (allShown_ && layout_.columns > 0) {
        QPainter painter(&view);
        // Each visible row is a slice of columns cells cut from the single-row bitmap. With 12
        // columns, scroll value 2 and j 0, the slice covers icons 24 to 35.
        const int rowWidth = kIconCell * layout_.columns;
        const int last = paintedIconRows(layout_, int(names_.size()));
        for (int j = 0; j <= last; ++j) {
            const QRect slice(rowWidth * (Scrl_AllIcons->value() + j), 0, rowWidth, kIconCell);
            // The one-pixel offset leaves the top line of the strip white.
            painter.drawImage(QPoint(0, 1 + kIconCell * j), iconsBitmap_, slice);
        }
    }
    Pic_AllIcons->canvas().setPicture(view);
    Pic_AllIcons->update();
}

bool frmicnViewer::LoadIconFile(const QString &fileName, bool showErrors)
{
    const QString path = QDir(folder_).filePath(fileName);
    const PictureResult loaded = loadPictureFile(path);
    if (loaded.ok()) {
        selectedIcon_ = loaded.image;
        return true;
    }
    // On failure selectedIcon_ is set to the placeholder, so it never keeps the previous icon.
    selectedIcon_ = iconBarPicture(drawUnreadableIcon).toImage();
    if (showErrors) {
        platform::sound().beep();
        platform::dialogs().msgBox(path + QStringLiteral("\r\n  \r\n Is not a valid Icon and should be \r\n deleted "
                                                         "from the Duvuzivudi folder. \r\n Right click the icon and "
                                                         "select delete."),
                                   vbCritical, QStringLiteral("Invalid Icon File"));
    }
    return false;
}

void frmicnViewer::Pic_AllIcons_MouseDown(int button, double x, double y)
{
    // Passing a count of 0 when the icons are not shown makes every point miss.
    const std::optional<int> index =
        iconAtPoint(layout_, QPointF(x, y), Scrl_AllIcons->value(), allShown_ ? int(names_.size()) : 0);
    if (!index)
        return;
    if (button == kRightButton) {
        menuIndex_ = *index;
        for (QAction *entry : mnuDICOFL)
            entry->setEnabled(!names_.isEmpty());
        const QPoint pointer = Pic_AllIcons->mapToGlobal(QPoint(int(x), int(y)));
        // The menu opens centred horizontally on the pointer.
        mnuDICO->popup(pointer - QPoint(mnuDICO->sizeHint().width() / 2, 0));
    } else if (button == kLeftButton && LoadIconFile(names_[*index], true)) {
        PictureDropSource source;
        source.kind = PictureDropSource::Kind::PictureBox;
        source.name = QLatin1String(kIconStripSource);
        source.picture = selectedIcon_;
        startPictureDrag(*Pic_AllIcons, source);
    }
}

void frmicnViewer::mnuDICOFL_Click(int index)
{
    if (index == 0) {
        // The index is checked against the list; a failed removal is not reported, and the refresh
        // shows what is left.
        if (menuIndex_ >= 0 && menuIndex_ < names_.size())
            QFile::remove(QDir(folder_).filePath(names_[menuIndex_]));
        WLCommand1_Click();
        return;
    }
    const MsgBoxResult answer = platform::dialogs().msgBox(
        QStringLiteral("Delete all Duvuzivudi files \r\n from your Duvuzivudi folder?"),
        vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("Confirm delete all Duvuzivudi files"));
    // vbDefaultButton2 makes No the default answer.
    if (answer != vbYes || names_.isEmpty())
        return;
    SetBusyCursor();
    for (qsizetype i = names_.size() - 1; i >= 0; --i)
        QFile::remove(QDir(folder_).filePath(names_[i]));
    WLCommand1_Click();
    RestoreCursor();
    // With the folder empty, both menu entries are disabled.
    if (names_.isEmpty())
        for (QAction *entry : mnuDICOFL)
            entry->setEnabled(false);
}

void frmicnViewer::WLCommand1_Click()
{
    update();
    Label1->setCaption(QString());
    ShowAll();
    showIconCount();
    setStripPointer();
}

void frmicnViewer::showIconCount()
{
    Label1->setCaption(QString::number(names_.size()) + QStringLiteral(" - Icons"));
}

void frmicnViewer::setStripPointer()
{
    // An empty folder leaves the default pointer, up to the maximum shows a pointing hand, and
    // over the maximum shows an arrow because nothing can be dragged.
    if (names_.isEmpty())
        Pic_AllIcons->unsetCursor();
    else if (names_.size() <= kIconBarMaximum)
        Pic_AllIcons->setCursor(Qt::PointingHandCursor);
    else
        Pic_AllIcons->setCursor(Qt::ArrowCursor);
}

void frmicnViewer::dropOnImage2(const QMimeData &data)
{
    const std::optional<QString> path = droppedIconListPath(data);
    if (!path || path->isEmpty()) {
        refuseDrop();
        return;
    }
    // At 500 names a new icon is refused with a message but no mark.
    if (names_.size() >= kIconBarMaximum) {
        platform::dialogs().msgBox(QStringLiteral("The Duvuzivudi Folder has reached the maximum of 500 icons."),
                                   vbCritical, kIconBarMaximumTitle);
        return;
    }
    // A source file that no longer exists is skipped without a message.
    if (!FileExists(*path))
        return;
    // 0 means the copy worked. Only the tick shows; names_ and the count stay as they were until
    // the next refresh.
    const int error = copyIconIntoFolder(*path, folder_);
    if (error == 0) {
        showDropMark(1);
        return;
    }
    // Any other number is reported with its runtime error text, then refused with a beep and the
    // cross.
    platform::dialogs().msgBox(
        QStringLiteral("Error number ") + QLatin1Char(' ') + QString::number(error) + QStringLiteral(":  ") +
            vb::errorText(error) +
            QStringLiteral(
                "\r\n  \r\nPossible causes . . . \r\n  \r\nThe icon you're trying to copy may be in the same "
                "folder, \r\nor the icon may be wright protected. \r\nIt may also already be opened by "
                "another process or program."),
        vbCritical, QStringLiteral("Error in copying Icon"));
    refuseDrop();
}

void frmicnViewer::refuseDrop()
{
    platform::sound().beep();
    showDropMark(0);
}

void frmicnViewer::showDropMark(int mark)
{
    // Mark 0 is the cross and 1 the tick; raising puts it above the tray, and restarting the timer
    // gives it a full interval.
    imgDrop[size_t(mark)]->show();
    imgDrop[size_t(mark)]->raise();
    tmrDrop.start();
}

void frmicnViewer::setHint(const QString &hint)
{
    // The hint is shown only when the designer has a help label.
    if (c_.lblHlp)
        c_.lblHlp->setCaption(hint);
}

bool frmicnViewer::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        setHint(watched == Image2 ? kIconBarDropHint : QString());
        break;
    case QEvent::DragEnter:
        if (watched == Image2) {
            // Any drag is accepted on entry; its contents are checked only on drop.
            static_cast<QDragEnterEvent *>(event)->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::Drop:
        if (watched == Image2) {
            auto *drop = static_cast<QDropEvent *>(event);
            // The drop is accepted before it is checked, so the drag source sees it accepted even
            // when the tray refuses it.
            drop->acceptProposedAction();
            dropOnImage2(*drop->mimeData());
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmicnViewer::closeEvent(QCloseEvent *event)
{
    // Cleared first so no painting or hit-testing uses the strip while the bar goes away.
    allShown_ = false;
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    // Removing the bar from the registry lets showIconBar create a new one later.
    Forms::instance().remove(this);
    event->accept();
}

} // namespace orv
