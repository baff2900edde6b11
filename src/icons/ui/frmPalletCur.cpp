/*
 * Lets the user choose a cursor for each of three tool slots from a list of chooser cursors and
 * try it over a trial picture. Each slot's current choice is kept as text in a hidden label in
 * lblCur, and that label is the state shared by the rest of the dialog. List clicks write the
 * label, slot changes read it back onto the trial area, and the Set buttons copy it to storage.
 * After storing, the matching designer method is called when that tool is active. Form_Load must
 * run after the controls are built, because it fills the list and loads every slot from storage.
 */
#include "icons/ui/frmPalletCur.h"

#include "common/EventSounds.h"
#include "common/FileHelpers.h"
#include "common/ResourceCursor.h"
#include "common/ui/HelpKey.h"
#include "common/ui/WindowHelpers.h"
#include "designer/PaintTools.h"
#include "icons/CursorChoice.h"
#include "platform/Dialogs.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/ResourcePicture.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace orv {
namespace {

// Indexed by the optDP choice, 0 to 2; the first entry is also the picture shown after a loaded
// picture file fails.
constexpr int kTrialPictures[] = {1200, 1205, 1210};
constexpr int kListBackground = 1205;
// Vertical distance between slot rows; slot i's row starts at 60 + 540 * i, so slot 2 starts at
// 1140.
constexpr int kChooserSlotPitch = 540;

QPixmap chooserBitmap(int number)
{
    return QPixmap::fromImage(resourcePicture(resourcePath(QStringLiteral("BITMAP"), number)));
}

// Gives an empty pixmap when the cursor image cannot be had, so the label or list item shows
// nothing instead of failing.
QPixmap cursorPixmap(int id)
{
    const std::optional<QImage> image = resourceCursorImage(id);
    return image ? QPixmap::fromImage(*image) : QPixmap();
}

} // namespace

void frmPalletCur::showChooser(ToolCursorMethods designer, QWidget *parent)
{
    // A new dialog is made on every call; WA_DeleteOnClose, set in the constructor, frees it when
    // it closes.
    Forms::instance().showModal(new frmPalletCur(std::move(designer), parent));
}

frmPalletCur::frmPalletCur(ToolCursorMethods designer, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      designer_(std::move(designer))
{
    setObjectName(QStringLiteral("frmPalletCur"));
    HelpKey::install(this, HelpTopic::Cursors);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Custom Cursor Selection"));
    setFixedSize(px(6375), px(5100));
    createSlots();
    createTrialArea();
    createList();
    Form_Load();
}

void frmPalletCur::createSlots()
{
    // "&&" shows a literal ampersand in a Qt button caption, since a single "&" marks a mnemonic.
    const char *captions[] = {"Select && Drag Cursor      ", "Paint Brush Cursor        ",
                              "Eraser Cursor                "};
    // The group makes the three slot options exclusive; each button's id is its slot index.
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < kCursorSlotCount; ++i) {
        const int top = 60 + kChooserSlotPitch * i;
        QRadioButton *option = optWCur[size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        option->setObjectName(QStringLiteral("optWCur_%1").arg(i));
        QFont underlined = option->font();
        underlined.setUnderline(true);
        option->setFont(underlined);
        placeTwips(option, 120, top + 105, 2160, 270);
        group->addButton(option, i);
        // toggled fires for the option losing its check as well as the one gaining it, so
        // filtering on "on" runs the handler once per change.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optWCur_Click(i);
        });

        // The event filter lets a click on the slot's picture select that slot, as eventFilter
        // shows.
        QLabel *image = Image2[size_t(i)] = new PlainLabel(this); // framed as shpSel(i)
        image->setObjectName(QStringLiteral("Image2_%1").arg(i));
        image->setFrameStyle(QFrame::Box | QFrame::Plain);
        image->setAlignment(Qt::AlignCenter);
        placeTwips(image, 2340, top, 510, 510);
        image->installEventFilter(this);

        // Never shown: its caption holds the slot's cursor id. showSlotCursor writes it,
        // optWCur_Click reads it and storeSlot saves it.
        lblCur[size_t(i)] = new VbLabel(this);
        lblCur[size_t(i)]->hide();

        QPushButton *set = cmdSetit[size_t(i)] = new QPushButton(QStringLiteral(" Set   It"), this);
        set->setObjectName(QStringLiteral("cmdSetit_%1").arg(i));
        placeTwips(set, 2925, top + 90, 900, 345);
    }
    // Indexes 3 and 4 are not slots: 3 resets every slot to its default and 4 stores all three;
    // cmdSetit_Click tells them apart by index.
    cmdSetit[3] = new QPushButton(QStringLiteral("Set back to Defaults"), this);
    placeTwips(cmdSetit[3], 3960, 60, 2295, 345);
    cmdSetit[4] = new QPushButton(QStringLiteral("Set All"), this);
    placeTwips(cmdSetit[4], 3960, 465, 2295, 345);
    for (int i = 0; i < 5; ++i)
        connect(cmdSetit[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSetit_Click(i); });
}

void frmPalletCur::createTrialArea()
{
    Image1 = new PlainLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The trial area carries the chosen cursor, so hovering it previews the cursor over whatever
    // picture is shown.
    Image1->setScaledContents(true);
    placeTwips(Image1, 3270, 1800, 3030, 2610);

    auto *caption = new PlainLabel(QStringLiteral("Default Pictures"), this);
    placeTwips(caption, 3270, 4590, 1350, 255);
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        QRadioButton *option = optDP[size_t(i)] = new QRadioButton(QString::number(i + 1), this);
        option->setObjectName(QStringLiteral("optDP_%1").arg(i));
        placeTwips(option, 4650 + 540 * i, 4575, 495, 285);
        group->addButton(option, i);
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optDP_Click(i);
        });
    }
    Command1 = new QPushButton(QStringLiteral("Load Picture"), this);
    placeTwips(Command1, 3960, 870, 2295, 345);
    connect(Command1, &QPushButton::clicked, this, &frmPalletCur::Command1_Click);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    placeTwips(Command2, 3960, 1275, 2295, 345);
    // Cancel only closes; slots already stored by a Set button stay stored.
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void frmPalletCur::createList()
{
    ListView1 = new QListWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setIconSize(QSize(32, 32));
    ListView1->setMovement(QListView::Static);
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setGridSize(QSize(48, 56));
    placeTwips(ListView1, 120, 1800, 3060, 3210);
    // Arrow keys choose as a click does.
    connect(ListView1, &QListWidget::currentItemChanged, this, [this] { ListView1_Click(); });
}

void frmPalletCur::Form_Load()
{
    CentreOnScreen(this);
    // Checking this option fires optDP_Click(2) through toggled, so the dialog opens on the third
    // trial picture.
    optDP[2]->setChecked(true);
    QPalette look = ListView1->palette();
    look.setBrush(QPalette::Base, QBrush(chooserBitmap(kListBackground)));
    ListView1->setPalette(look);
    {
        // With signals blocked, filling the list does not reach ListView1_Click. Item n, labelled
        // with n, carries cursor kFirstChooserCursor - 1 + n. Clearing the current item makes the
        // first pick of any item register as a change.
        const QSignalBlocker quiet(ListView1);
        for (int n = 1; n <= kChooserCursorCount; ++n)
            ListView1->addItem(new QListWidgetItem(cursorPixmap(kFirstChooserCursor - 1 + n), QString::number(n)));
        ListView1->setCurrentItem(nullptr);
    }
    for (int slot = 0; slot < kCursorSlotCount; ++slot)
        loadSlot(slot);
    // loadSlot(0) has already put slot 0's cursor on the trial area, so the toggled handler is
    // kept quiet here.
    const QSignalBlocker quiet(optWCur[0]);
    optWCur[0]->setChecked(true);
}

void frmPalletCur::loadSlot(int slot)
{
    const CursorSlot &info = cursorSlot(slot);
    // A stored value that cannot be parsed, or an id with no loadable cursor, falls back to the
    // slot's default. The default is written back and reported, so up to three messages can appear
    // at load.
    std::optional<int> id = storedChooserCursor(commonkeys::readText(info.key));
    if (!id || !resourceCursor(*id)) {
        id = defaultCursorOf(slot);
        commonkeys::writeText(info.key, QString::number(*id));
        platform::dialogs().msgBox(QStringLiteral("There was an Error Loading the\r\n%1\r\nthe defult has been set.")
                                       .arg(QString::fromLatin1(info.errorName)),
                                   vbOKOnly + vbExclamation + vbSystemModal, QString());
    }
    showSlotCursor(slot, *id);
    // Only slot 0 goes to the trial area, since slot 0 is the one checked when the dialog opens.
    if (slot == 0)
        showTrialCursor(*id);
}

void frmPalletCur::showSlotCursor(int slot, int id)
{
    Image2[size_t(slot)]->setPixmap(cursorPixmap(id));
    lblCur[size_t(slot)]->setCaption(QString::number(id));
}

void frmPalletCur::showTrialCursor(int id)
{
    if (const std::optional<QCursor> cursor = resourceCursor(id))
        Image1->setCursor(*cursor);
}

void frmPalletCur::showTrialPicture(int bitmap)
{
    Image1->setPixmap(chooserBitmap(bitmap));
}

// Falls back to slot 0 when no option is checked.
int frmPalletCur::checkedSlot() const
{
    for (int i = 0; i < kCursorSlotCount; ++i)
        if (optWCur[size_t(i)]->isChecked())
            return i;
    return 0;
}

// The item text is its 1-based number, mapped back to a cursor id. The choice changes only the
// checked slot's display and label; nothing is stored until a Set button is pressed.
void frmPalletCur::ListView1_Click()
{
    const QListWidgetItem *item = ListView1->currentItem();
    if (!item)
        return;
    const std::optional<int> id = chooserCursorOfItem(item->text());
    if (!id)
        return;
    const int slot = checkedSlot();
    showSlotCursor(slot, *id);
    showTrialCursor(*id);
}

void frmPalletCur::optWCur_Click(int index)
{
    // Shows the slot's current choice, stored or not, because it reads the hidden label rather
    // than storage.
    showTrialCursor(lblCur[size_t(index)]->caption().toInt());
}

void frmPalletCur::storeSlot(int slot)
{
    commonkeys::writeText(cursorSlot(slot).key, lblCur[size_t(slot)]->caption());
}

void frmPalletCur::applySlotCursor(int slot)
{
    // The designer method receives this local copy of the brush size by reference; whatever it
    // writes there is not kept.
    int whichOldCur = paintToolState().BrushSize;
    // Slot 0 is select and drag, 1 the paint brush and 2 the eraser; an empty method is skipped.
    const std::function<void(int &)> &method = slot == 0   ? designer_.qln_FinfsizofCurDR
                                               : slot == 1 ? designer_.qln_FinfsizofCur
                                                           : designer_.qln_FinfsizofCurER;
    if (method)
        method(whichOldCur);
}

// The eraser first, then the brush, then the select tool: only one of them is active.
void frmPalletCur::updateActiveTool()
{
    for (int slot : {2, 1, 0}) {
        if (paintToolState().is(cursorSlot(slot).tool)) {
            applySlotCursor(slot);
            return;
        }
    }
}

// Example: index 3 while the brush is active resets and stores all three slots, then
// updateActiveTool applies slot 1.
void frmPalletCur::cmdSetit_Click(int index)
{
    // A single slot is stored, but the designer applies it only when that slot's tool is the
    // active one.
    if (index < kCursorSlotCount) {
        storeSlot(index);
        if (paintToolState().is(cursorSlot(index).tool))
            applySlotCursor(index);
        return;
    }
    if (index == 3) {
        for (int slot = 0; slot < kCursorSlotCount; ++slot) {
            showSlotCursor(slot, defaultCursorOf(slot));
            storeSlot(slot);
        }
        showTrialCursor(defaultCursorOf(checkedSlot()));
    } else {
        for (int slot = 0; slot < kCursorSlotCount; ++slot)
            storeSlot(slot);
    }
    updateActiveTool();
}

void frmPalletCur::optDP_Click(int index)
{
    showTrialPicture(kTrialPictures[index]);
}

void frmPalletCur::Command1_Click()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Bitmap Files (*.bmp)|*.bmp|Windows Metafiles (*.wmf)|*.wmf|");
    request.filterIndex = 1;
    const std::optional<QString> chosen = platform::dialogs().openFile(request);
    if (!chosen)
        return;
    const PictureResult picture = loadPictureFile(*chosen);
    // A good picture replaces the trial picture; a failed one is reported and the first trial
    // picture comes back.
    if (picture.ok()) {
        Image1->setPixmap(QPixmap::fromImage(picture.image));
        return;
    }
    platform::dialogs().msgBox(
        QStringLiteral("There was an error in the picture file you \r\n specified and could not be opened."),
        vbOKOnly + vbExclamation, QStringLiteral("Invalid Picture Format"));
    showTrialPicture(kTrialPictures[0]);
}

bool frmPalletCur::eventFilter(QObject *watched, QEvent *event)
{
    // A press on a slot picture checks that slot's option, which runs optWCur_Click through
    // toggled, and the press is consumed.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < kCursorSlotCount; ++i)
            if (watched == Image2[size_t(i)]) {
                optWCur[size_t(i)]->setChecked(true);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPalletCur::keyPressEvent(QKeyEvent *event)
{
    // Escape goes through close() so closeEvent plays its sound; the default QDialog Escape
    // handling rejects without a close event.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QDialog::keyPressEvent(event);
}

void frmPalletCur::closeEvent(QCloseEvent *event)
{
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    event->accept();
}

} // namespace orv
