/*
 * Runs the Button Dropper, one shared window that shows the pictures of a chosen category from the
 * program's Buttons folder and lets them be copied or dragged onto design targets. Form_Load
 * writes the sample pictures, fills the categories and sizes and picks the first category;
 * choosing a file loads it into picture_, and showPicture, setShownSize and CenterButtonPicture
 * then size and centre the label and render picBlitter, a hidden copy at the shown size on white.
 * Copy and the drag image both use picBlitter's image, while the drag data carries picture_, the
 * shown size and imgButtonsTag, the grab point as "x,y". In fixed size the picture shows at its
 * own size; in custom size the two scroll bars give width and height. The options are stored on
 * close and restored on load only when the BDr setting is "1".
 */
#include "icons/ui/frmButViewer.h"

#include "common/EventSounds.h"
#include "common/WriteFailuresTold.h"
#include "common/ui/HelpKey.h"
#include "common/ui/WindowHelpers.h"
#include "designer/DragSourceTypes.h"
#include "designer/ui/PictureDrag.h"
#include "icons/ButtonDropperSettingsKeys.h"
#include "icons/ButtonDropperTables.h"
#include "icons/ButtonSamplePictures.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbShape.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QWhatsThis>

namespace orv {
namespace {

// The window's fixed client size in pixels.
constexpr QSize kDropperClient(296, 411);
// The vertical centre of the picture area; CenterButtonPicture centres the picture on it and
// shifts it kPictureLeftShift left of the window's middle.
constexpr int kPictureMiddleY = 243;
constexpr int kPictureLeftShift = 10;
// Scroll bar ranges for custom width and height, moved in steps of kSizeStep.
constexpr int kSizeMinimum = 15;
constexpr int kWidthMaximum = 270;
constexpr int kHeightMaximum = 301;
constexpr int kSizeStep = 5;
constexpr int kChosenSizeSound = 21;
// File1_Click plays a random sound from 1 to 1500: bounded(1500) gives 0..1499, then +1.
constexpr int kPictureSounds = 1500;
// Evaluates to -333 in integer division; hideDropFrame moves the frame to this x.
constexpr int kParkedFrameLeft = -5000 / 15;

// The QPointer goes null once the window is deleted on close, so the next showButtonDropper builds
// a fresh one.
QPointer<frmButViewer> &dropperInstance()
{
    static QPointer<frmButViewer> instance;
    return instance;
}

// The picture shown when there is none to load: a plain raised button face.
QImage defaultButtonPicture()
{
    QImage picture(54, 54, QImage::Format_RGB32);
    picture.fill(QColor(192, 192, 192));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, 53, 0);
    painter.drawLine(0, 0, 0, 53);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(1, 53, 53, 53);
    painter.drawLine(53, 1, 53, 53);
    return picture;
}

QRadioButton *optionButton(QWidget *parent, const QString &name, const QString &caption, QRect place)
{
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    option->setGeometry(place);
    return option;
}

} // namespace

// Controls are made before Form_Load, which fills them; the folder path is fixed here and used for
// every listing and load.
frmButViewer::frmButViewer(VbShape *dropFrame, QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), dropFrame_(dropFrame),
      folder_(platform::programFolder().path(QStringLiteral("Buttons")))
{
    setObjectName(QStringLiteral("frmButViewer"));
    HelpKey::install(this, HelpTopic::ButtonDropper);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(kDropperClient);
    setAcceptDrops(true);
    createControls();
    CentreOnScreen(this);
    Form_Load();
}

frmButViewer::~frmButViewer() = default;

// An open dropper is reused and brought forward rather than built twice.
frmButViewer *frmButViewer::showButtonDropper(VbShape *dropFrame, QWidget *owner)
{
    QPointer<frmButViewer> &instance = dropperInstance();
    if (!instance)
        instance = new frmButViewer(dropFrame, owner);
    Forms::instance().show(instance);
    instance->raise();
    instance->activateWindow();
    return instance;
}

void frmButViewer::createControls()
{
    cmbCatgory = new QComboBox(this);
    cmbCatgory->setObjectName(QStringLiteral("cmbCatgory"));
    cmbCatgory->setGeometry(6, 6, 196, 22);
    cmbCatgory->setWhatsThis(QStringLiteral("Choose the kind of pictures to show."));
    // activated fires only on user choice, so Form_Load's setCurrentIndex does not run this and
    // Form_Load calls cmbCatgory_Click itself.
    connect(cmbCatgory, &QComboBox::activated, this, &frmButViewer::cmbCatgory_Click);
    cmdCopy = new QPushButton(QStringLiteral("Copy"), this);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdCopy->setGeometry(206, 5, 54, 24);
    cmdCopy->setWhatsThis(QStringLiteral("Copies the picture at its shown size to the clipboard."));
    connect(cmdCopy, &QPushButton::clicked, this, &frmButViewer::cmdCopy_Click);
    cmdWTH = new QPushButton(QStringLiteral("?"), this);
    cmdWTH->setObjectName(QStringLiteral("cmdWTH"));
    cmdWTH->setToolTip(QStringLiteral("context help"));
    cmdWTH->setGeometry(264, 5, 26, 24);
    connect(cmdWTH, &QPushButton::clicked, this, [] { QWhatsThis::enterWhatsThisMode(); });
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(6, 32, 284, 64);
    File1->setWhatsThis(QStringLiteral("The pictures of the chosen kind. Click one to show it."));
    // Row -1 comes from clearing the list and loads nothing.
    connect(File1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            File1_Click();
    });
    createSizeControls();

    imgButtons = new PlainLabel(this);
    imgButtons->setObjectName(QStringLiteral("imgButtons"));
    imgButtons->setScaledContents(true);
    // Mouse tracking lets moves without a pressed button update imgButtonsTag in the event filter.
    imgButtons->setMouseTracking(true);
    imgButtons->setCursor(Qt::OpenHandCursor);
    imgButtons->setWhatsThis(QStringLiteral("Drag the picture onto the top or bottom picture or onto the end "
                                            "labels. Where you grab it is where it lands."));
    imgButtons->installEventFilter(this);
    imgButtons->lower();

    // Hidden holder of the shown-size render; never displayed.
    picBlitter = new PictureBox(this);
    picBlitter->setObjectName(QStringLiteral("picBlitter"));
    picBlitter->hide();
    createMenu();
}

void frmButViewer::createSizeControls()
{
    auto *dropModes = new QButtonGroup(this);
    WLOptDT[0] = optionButton(this, QStringLiteral("WLOptDT_0"), QStringLiteral("Drp. && plc."), {6, 100, 96, 20});
    WLOptDT[1] = optionButton(this, QStringLiteral("WLOptDT_1"), QStringLiteral("Drp. && Tile"), {6, 120, 96, 20});
    auto *sizeModes = new QButtonGroup(this);
    WLFixorSize[0] =
        optionButton(this, QStringLiteral("WLFixorSize_0"), QStringLiteral("Fix. Size"), {104, 100, 88, 20});
    WLFixorSize[1] =
        optionButton(this, QStringLiteral("WLFixorSize_1"), QStringLiteral("Cust. Size"), {104, 120, 88, 20});
    // Both groups are exclusive with ids 0 and 1; only size choices react at once, while the drop
    // mode is read when a drag starts.
    for (int i = 0; i < 2; ++i) {
        dropModes->addButton(WLOptDT[size_t(i)], i);
        sizeModes->addButton(WLFixorSize[size_t(i)], i);
        connect(WLFixorSize[size_t(i)], &QRadioButton::clicked, this, [this, i] { WLFixorSize_Click(i); });
    }
    WLOptDT[0]->setChecked(true);
    WLFixorSize[0]->setChecked(true);
    WLOptDT[0]->setWhatsThis(QStringLiteral("A dropped picture is placed where you let it go."));
    WLOptDT[1]->setWhatsThis(QStringLiteral("A dropped picture covers the whole target as tiles."));

    cmbPredefined = new QComboBox(this);
    cmbPredefined->setObjectName(QStringLiteral("cmbPredefined"));
    cmbPredefined->setGeometry(194, 108, 96, 22);
    cmbPredefined->setEnabled(false);
    cmbPredefined->setWhatsThis(QStringLiteral("Sizes that fit the top and bottom pictures."));
    connect(cmbPredefined, &QComboBox::activated, this, &frmButViewer::cmbPredefined_Click);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    HScroll1->setGeometry(6, 144, 266, 17);
    VScroll1->setGeometry(273, 144, 17, 261);
    HScroll1->setRange(kSizeMinimum, kWidthMaximum);
    VScroll1->setRange(kSizeMinimum, kHeightMaximum);
    for (QScrollBar *bar : {HScroll1, VScroll1}) {
        bar->setPageStep(kSizeStep);
        bar->setValue(kSizeMinimum);
        bar->setEnabled(false);
        // In fixed size the bars change nothing shown; in custom size each change resizes at once.
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (stretch_)
                setShownSize({HScroll1->value(), VScroll1->value()});
        });
    }
}

void frmButViewer::createMenu()
{
    mnuFile = new QMenu(this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    const char *captions[] = {"Copy", "-", "Drop && Place", "Drop && Tile", "Fixed Size", "Custom Size"};
    // Entry 1 is a separator, so indexes match the captions and mnuCopy_Click's cases.
    for (int i = 0; i < 6; ++i) {
        mnuCopy[size_t(i)] =
            i == 1 ? mnuFile->addSeparator()
                   : mnuFile->addAction(QLatin1String(captions[i]), this, [this, i] { mnuCopy_Click(i); });
    }
}

void frmButViewer::Form_Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The folder is created and the samples written before any listing, so the first category has
    // files to show.
    QDir().mkpath(folder_);
    const SamplePicturesWritten samples = writeSampleButtonPictures(folder_);
    for (const ButtonCategory &category : kButtonCategories)
        cmbCatgory->addItem(QLatin1String(category.name));
    cmbCatgory->setCurrentIndex(0);
    cmbCatgory_Click();
    cmbPredefined->addItems(FillPredefinedSizes());
    cmbPredefined->setCurrentIndex(0);
    // Saved options are applied only when BDr is "1", the same test closeEvent uses before storing
    // them.
    if (buttonkeys::readText(buttonkeys::BDr) == QLatin1String("1"))
        restoreOptions();
    QApplication::restoreOverrideCursor();
    // The pictures lie in one folder: what stopped one mostly stopped them all.
    WriteFailuresTold failures;
    for (const SamplePicturesWritten::Failure &failed : samples.failed)
        failures.tell(failed.path, failed.why);
}

void frmButViewer::restoreOptions()
{
    // Any value other than "0", an empty one included, means tile.
    const bool tile = buttonkeys::readText(buttonkeys::BdrDTDP) != QLatin1String("0");
    WLOptDT[tile ? 1 : 0]->setChecked(true);
    const int sizeMode = buttonkeys::readText(buttonkeys::BdrFSCS) == QLatin1String("0") ? 0 : 1;
    WLFixorSize[size_t(sizeMode)]->setChecked(true);
    // setChecked does not emit clicked, so the size mode is applied by hand.
    WLFixorSize_Click(sizeMode);
    if (cmbPredefined->isEnabled())
        cmbPredefined->setFocus();
    bool isNumber = false;
    const int stored = buttonkeys::readText(buttonkeys::BdrOT).toInt(&isNumber);
    // A stored index is used only if it is a number within the list; cmbPredefined_Click then
    // applies it only in custom size.
    if (isNumber && stored >= 0 && stored < cmbPredefined->count()) {
        cmbPredefined->setCurrentIndex(stored);
        cmbPredefined_Click();
    }
}

void frmButViewer::cmbCatgory_Click()
{
    // Clamps -1 from an empty choice to the first category.
    const int category = std::max(0, cmbCatgory->currentIndex());
    const QStringList files = buttonPictureFiles(folder_, QLatin1String(kButtonCategories[size_t(category)].pattern));
    // Signals are blocked while refilling, so the list is not loaded row by row; setCurrentRow(0)
    // then loads the first file once.
    File1->blockSignals(true);
    File1->clear();
    File1->addItems(files);
    File1->blockSignals(false);
    if (File1->count() > 0) {
        File1->setCurrentRow(0);
    } else {
        showPicture(defaultButtonPicture());
    }
    // The grab point resets to the corner until the mouse moves over the new picture.
    imgButtonsTag = QStringLiteral("0,0");
    CenterButtonPicture();
}

void frmButViewer::File1_Click()
{
    const QListWidgetItem *chosen = File1->currentItem();
    if (!chosen)
        return;
    // A failed load shows a message and falls back to the plain button face.
    const PictureResult loaded = loadPictureFile(QDir(folder_).filePath(chosen->text()));
    if (loaded.ok()) {
        showPicture(loaded.image);
    } else {
        platform::dialogs().msgBox(QStringLiteral("Invalid picture format"), vbExclamation, QString());
        showPicture(defaultButtonPicture());
    }
    PlayFunSound(int(QRandomGenerator::global()->bounded(kPictureSounds)) + 1);
}

void frmButViewer::showPicture(const QImage &picture)
{
    // Fixed size shows the picture's own size; custom size uses the scroll bar values.
    picture_ = picture;
    setShownSize(stretch_ ? QSize(HScroll1->value(), VScroll1->value()) : picture_.size());
}

void frmButViewer::setShownSize(QSize size)
{
    shownSize_ = size;
    // The label scales its contents, so resizing it stretches the pixmap to the chosen size.
    imgButtons->setPixmap(QPixmap::fromImage(picture_));
    imgButtons->resize(size);
    CenterButtonPicture();
}

void frmButViewer::CenterButtonPicture()
{
    // Example: window width 296 and a 54 x 54 picture give x = 148 - 27 - 10 = 111 and y = 243 -
    // 27 = 216.
    imgButtons->move(width() / 2 - shownSize_.width() / 2 - kPictureLeftShift,
                     kPictureMiddleY - shownSize_.height() / 2);
    setWindowTitle(QStringLiteral("Button Dropper  X = ") + QString::number(shownSize_.width()) +
                   QStringLiteral("  Y = ") + QString::number(shownSize_.height()));
    // Drawn over white into an RGB image, so transparent parts of the picture become white in what
    // is copied and dragged.
    QImage shown(shownSize_, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.drawImage(QRect(QPoint(0, 0), shownSize_), picture_);
    painter.end();
    picBlitter->resize(shownSize_);
    picBlitter->canvas().setPicture(shown);
}

void frmButViewer::WLFixorSize_Click(int index)
{
    // Index 1 is custom size: it enables the preset sizes and both bars and takes their values.
    stretch_ = index == 1;
    if (stretch_)
        PlayFunSound(kChosenSizeSound);
    for (QWidget *control :
         {static_cast<QWidget *>(cmbPredefined), static_cast<QWidget *>(HScroll1), static_cast<QWidget *>(VScroll1)})
        control->setEnabled(stretch_);
    setShownSize(stretch_ ? QSize(HScroll1->value(), VScroll1->value()) : picture_.size());
}

void frmButViewer::cmbPredefined_Click()
{
    if (cmbPredefined->isEnabled())
        ApplyPredefinedSize(cmbPredefined->currentIndex());
}

void frmButViewer::ApplyPredefinedSize(int index)
{
    // Text that predefinedSize cannot parse leaves the size unchanged.
    const std::optional<QSize> size = predefinedSize(cmbPredefined->itemText(index));
    if (!size)
        return;
    // Each setValue fires valueChanged, so in custom size the picture resizes twice and ends with
    // both values set.
    VScroll1->setValue(size->height());
    HScroll1->setValue(size->width());
}

void frmButViewer::cmdCopy_Click()
{
    const QImage shown = picBlitter->image();
    Clipboard &clipboard = platform::clipboard();
    // The clipboard is cleared even when there is nothing to copy.
    clipboard.clear();
    if (shown.isNull()) {
        platform::dialogs().msgBox(QStringLiteral("Invalid picture format to copy to clipboard"), vbExclamation,
                                   QString());
        return;
    }
    clipboard.setPicture(shown);
}

void frmButViewer::mnuCopy_Click(int index)
{
    switch (index) {
    case 0:
        cmdCopy_Click();
        break;
    case 2:
    case 3:
        // Entries 2 and 3 pick place or tile; 4 and 5 pick fixed or custom size and apply it, as
        // setChecked emits no clicked.
        WLOptDT[size_t(index - 2)]->setChecked(true);
        break;
    case 4:
    case 5:
        WLFixorSize[size_t(index - 4)]->setChecked(true);
        WLFixorSize_Click(index - 4);
        break;
    default:
        break;
    }
}

QMimeData *frmButViewer::buttonDragData() const
{
    PictureDropSource source;
    source.kind = PictureDropSource::Kind::Image;
    source.name = QLatin1String(kButtonPictureSource);
    source.picture = picture_;
    source.shownSize = shownSize_;
    source.tag = imgButtonsTag;
    // True for place, false for tile.
    source.placeButton = WLOptDT[0]->isChecked();
    return pictureDragData(source);
}

void frmButViewer::startButtonDrag(QPoint grab)
{
    // The tag is set before the drag data is built, so the drop gets the grab point.
    imgButtonsTag = QString::number(grab.x()) + QLatin1Char(',') + QString::number(grab.y());
    auto *drag = new QDrag(imgButtons);
    drag->setMimeData(buttonDragData());
    // The pixmap is picBlitter's image at the shown size, so with the hot spot at the grab point
    // the picture stays under the cursor where it was grabbed; exec blocks until the drag ends.
    drag->setPixmap(QPixmap::fromImage(picBlitter->image()));
    drag->setHotSpot(grab);
    drag->exec(Qt::CopyAction);
}

void frmButViewer::hideDropFrame()
{
    // Only a frame lying right of x 0 is moved; its y is kept.
    if (dropFrame_ && dropFrame_->x() > 0)
        dropFrame_->move(kParkedFrameLeft, dropFrame_->y());
}

void frmButViewer::showPopup(QPoint global)
{
    // The menu opens centred across the pointer.
    mnuFile->popup(global - QPoint(mnuFile->sizeHint().width() / 2, 0));
}

bool frmButViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != imgButtons)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        // Moves keep the pointer position as the grab point; the event passes on.
        imgButtonsTag = QString::number(at.x()) + QLatin1Char(',') + QString::number(at.y());
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() != Qt::LeftButton)
            return false;
        // A left press starts the drag and is consumed; other buttons pass on.
        startButtonDrag(press->position().toPoint());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *release = static_cast<QMouseEvent *>(event);
        if (release->button() != Qt::RightButton)
            return false;
        // A right release on the picture opens the menu and is consumed.
        showPopup(release->globalPosition().toPoint());
        return true;
    }
    default:
        return false;
    }
}

void frmButViewer::mouseReleaseEvent(QMouseEvent *event)
{
    // A right release anywhere else on the window opens the same menu.
    if (event->button() == Qt::RightButton)
        showPopup(event->globalPosition().toPoint());
    QWidget::mouseReleaseEvent(event);
}

void frmButViewer::dragEnterEvent(QDragEnterEvent *event)
{
    // Only the dropper's own picture is accepted, so a drag let go over this window ends here.
    if (dragSourceName(*event->mimeData()) == QLatin1String(kButtonPictureSource))
        event->acceptProposedAction();
}

void frmButViewer::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    // A drop back onto the dropper moves the drop frame away.
    hideDropFrame();
}

void frmButViewer::closeEvent(QCloseEvent *event)
{
    if (buttonkeys::readText(buttonkeys::BDr) == QLatin1String("1")) {
        // Stored as "0" for place or fixed and "1" for tile or custom, matching what
        // restoreOptions reads.
        buttonkeys::writeText(buttonkeys::BdrOT, QString::number(cmbPredefined->currentIndex()));
        buttonkeys::writeText(buttonkeys::BdrDTDP, QLatin1String(WLOptDT[0]->isChecked() ? "0" : "1"));
        buttonkeys::writeText(buttonkeys::BdrFSCS, QLatin1String(WLFixorSize[0]->isChecked() ? "0" : "1"));
    }
    hideDropFrame();
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    // With WA_DeleteOnClose the window is then deleted and the shared QPointer goes null.
    Forms::instance().remove(this);
    event->accept();
}

} // namespace orv
