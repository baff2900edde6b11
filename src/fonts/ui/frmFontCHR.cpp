/*
 * The character mapping window: lists font families, shows the characters of the chosen family
 * from kFirstMapCode to kLastMapCode at the size set by the scroll bar, and lets the user copy
 * them to a text box or the clipboard, view one enlarged, and print character maps. Maps go out
 * either for one family or for every family collected in the "print tube" list. A single window is
 * kept through a QPointer. The constructor installs the window as event filter on every child, so
 * mouse presses and releases reach the handlers through eventFilter. PrinterFontsListed (-1 after
 * printer fonts are listed) gates tube adding and map printing. Tube visibility is read from the
 * tube list's x position. Printing goes through frmPorLan's orientation choice, then a print-file
 * choice, then printCharacterMaps.
 */
#include "fonts/ui/frmFontCHR.h"

#include "common/CursorHandOver.h"
#include "common/ErrorBoxStep.h"
#include "common/EventSounds.h"
#include "common/FontFamilies.h"
#include "common/ui/FontFamilyList.h"
#include "common/ui/HelpKey.h"
#include "common/ui/WindowHelpers.h"
#include "fonts/CharacterMap.h"
#include "fonts/CharacterMapPrint.h"
#include "fonts/FontPrintFile.h"
#include "fonts/ui/frmPorLan.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Sound.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

#include <QToolButton>
#include <algorithm>

namespace orv {
namespace {

const QString kMapCaption = QStringLiteral("Charecter Mapping Tool & Printer");
// Spacing between the caption and the family count in the title.
const QString kMapCaptionGap = QStringLiteral("            ");
// Printing a tube longer than this asks for confirmation first.
constexpr int kMapTubeLimit = 20;
// List2 gets this height, in twips, each time it is refilled or resized.
constexpr int kMapListHeight = 3300;
// The window is 9525 twips wide. The wide layout puts the tube at 9570, past the right edge; the
// narrow layout puts it at 7515. Anything left of 9500 therefore counts as shown.
constexpr int kTubeShownBelow = 9500;
// Far enough left that the full-window enlarged view lies out of sight until showLarge moves it to
// 0,0.
constexpr int kParkedLeft = -20000;

// Indexed by toolbar button number; slot 0 is unused because buttons run 1 to 11.
const char *const kToolbarCaptions[12] = {"",          "Copy Text", "Clear Text",    "Printer Fonts", "Screen Fonts",
                                          "All Fonts", "Refresh",   "Print Chr map", "Printer Setup", "Clear",
                                          "RMI",       "PrintAll"};

// The wide and the narrow layout, in twips.
struct MapLayout {
    int list2Width, stripWidth, scrollLeft, toolbarLeft, sizeLeft, tubeLeft, countLeft;
};
// In the narrow layout most widths and lefts move by 2160 twips; the tube moves from 9570 to 7515.
constexpr MapLayout kWideLayout{9405, 6420, 6510, 7320, 6765, 9570, 9600};
constexpr MapLayout kNarrowLayout{7215, 4260, 4350, 5160, 4605, 7515, 7545};

QFont mapWindowFont(const QString &family, double points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Our own toolbar pictures: a small sign for each command on the button face.
QIcon toolbarPicture(int index)
{
    // Both tables are indexed by button number, as kToolbarCaptions is.
    static const char *const signs[12] = {"", "Cp", "Cl", "Pr", "Sc", "Al", "Rf", "Map", "Set", "C", "-", "All"};
    static const QColor inks[12] = {Qt::black,          QColor(0, 0, 128),   QColor(128, 0, 0),   QColor(0, 128, 0),
                                    QColor(0, 0, 128),  QColor(128, 0, 128), QColor(0, 128, 128), QColor(128, 0, 0),
                                    QColor(64, 64, 64), QColor(128, 0, 0),   QColor(128, 0, 0),   QColor(0, 128, 0)};
    QImage image(24, 18, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(inks[index]);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 23, 17), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromLatin1(signs[index]));
    return QIcon(QPixmap::fromImage(image));
}

void moveLeft(QWidget *widget, int twips)
{
    // Only the left edge changes; twips are converted and the current y is kept.
    widget->move(px(twips), widget->y());
}

void setWidth(QWidget *widget, int twips)
{
    // Only the width changes; the height is kept.
    widget->resize(px(twips), widget->height());
}

bool namesInOrder(const QString &a, const QString &b)
{
    // Case-insensitive strict order.
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// The family lists sort as the old sorted list boxes did: letter case aside.
void sortNames(QListWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    // A stable sort keeps names that differ only in case in the order they were listed.
    std::stable_sort(names.begin(), names.end(), namesInOrder);
    list->clear();
    list->addItems(names);
}

void addSorted(QListWidget *list, const QString &name)
{
    int row = 0;
    // Stops at the first row that sorts after the name, so equal names go after existing ones.
    // Adding "arial" to Arial, Courier skips Arial (not before it) and stops at Courier, inserting
    // at row 1.
    while (row < list->count() && !namesInOrder(name, list->item(row)->text()))
        ++row;
    list->insertItem(row, name);
}

QPointer<frmFontCHR> &characterMapInstance()
{
    // QPointer becomes null once the window is deleted on close, so showCharacterMap then builds a
    // new one.
    static QPointer<frmFontCHR> instance;
    return instance;
}

} // namespace

frmFontCHR::frmFontCHR(QWidget *parent) : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmFontCHR"));
    HelpKey::install(this, HelpTopic::CharacterMap, {.beforeControls = true});
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(px(9525), px(5955));
    setFont(mapWindowFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // The busy cursor covers building the controls and listing the fonts, until RestoreCursor at
    // the end.
    SetBusyCursor();
    CentreOnScreen(this);
    buildControls();
    buildToolbar();
    buildMenus();
    // findChildren recurses, so the list viewports that eventFilter tests are included. Children
    // created later do not get the filter.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    // -1 lists every family, matching the "Printer & Screen Fonts" title.
    fillFamilies(-1);
    setWindowTitle(kMapCaption + kMapCaptionGap + QString::number(List1->count()) +
                   QStringLiteral(" - Printer & Screen Fonts"));
    RestoreCursor();
}

frmFontCHR::~frmFontCHR() = default;

frmFontCHR *frmFontCHR::showCharacterMap(QWidget *owner)
{
    QPointer<frmFontCHR> &instance = characterMapInstance();
    if (!instance)
        instance = new frmFontCHR(owner);
    Forms::instance().show(instance);
    instance->raise();
    return instance;
}

void frmFontCHR::buildControls()
{
    txtFntChr = new QLineEdit(this);
    txtFntChr->setObjectName(QStringLiteral("txtFntChr"));
    txtFntChr->setFont(mapWindowFont(QStringLiteral("Arial"), 14.25, true));
    txtFntChr->setStyleSheet(QStringLiteral("background: palette(button);"));
    txtFntChr->setGeometry(px(45), px(30), px(6420), px(450));
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(px(45), px(510), px(6420), px(300));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(px(45), px(840), px(6420), px(285));
    connect(Text1, &QLineEdit::textChanged, this, &frmFontCHR::Text1_Change);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(px(45), px(1140), px(6420), px(1230));
    // Clearing or refilling a list reports row -1; that is ignored here.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            List1_Click();
    });
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    // Characters run down the columns and wrap across. The cell size is set by fillCharacters and
    // VScroll1_Change.
    List2->setFlow(QListView::TopToBottom);
    List2->setWrapping(true);
    List2->setResizeMode(QListView::Adjust);
    List2->setUniformItemSizes(true);
    List2->setToolTip(QStringLiteral("Select chr and right click for menu"));
    List2->setGeometry(px(45), px(2430), px(9405), px(2835));
    List2->setFont(mapWindowFont(QStringLiteral("MS Sans Serif"), 24));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // The top stands for 42 points and the bottom for 8.
    VScroll1->setRange(8, 42);
    VScroll1->setInvertedAppearance(true);
    VScroll1->setInvertedControls(false);
    VScroll1->setSingleStep(2);
    VScroll1->setPageStep(6);
    // Starts at 24, matching the lblFS text and List2's 24-point font.
    VScroll1->setValue(24);
    VScroll1->setGeometry(px(6510), px(30), px(795), px(2040));
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmFontCHR::VScroll1_Change);
    lblFS = new PlainLabel(QStringLiteral("24"), this);
    lblFS->setObjectName(QStringLiteral("lblFS"));
    lblFS->setFont(mapWindowFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    lblFS->setToolTip(QStringLiteral("Current font size"));
    lblFS->move(px(6765), px(2100));
    lblFS->adjustSize();
    Label1 = new PlainLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter);
    Label1->setFont(mapWindowFont(QStringLiteral("MS Sans Serif"), 8.25));
    Label1->setGeometry(px(9600), px(615), px(1815), px(165));
    lstTube = new QListWidget(this);
    lstTube->setObjectName(QStringLiteral("lstTube"));
    lstTube->setToolTip(QStringLiteral("Print Tube"));
    lstTube->setGeometry(px(9570), px(795), px(1860), px(5130));
    updateTubeCount();
    picViewLrg = new PictureBox(this);
    picViewLrg->setObjectName(QStringLiteral("picViewLrg"));
    // Covers the whole window but starts parked off to the left.
    picViewLrg->setGeometry(px(kParkedLeft), 0, width(), height());
    picViewLrg->canvas().setScaleMode(ScaleMode::Pixels);
    picViewLrg->canvas().setBackColor(BgrColor(0xFFFFFF));
    // The coordinates come in the canvas's scale, set to pixels above.
    connect(picViewLrg, &PictureBox::mouseDown, this,
            [this](int button, int, double x, double y) { picViewLrg_MouseDown(button, x, y); });
}

void frmFontCHR::buildToolbar()
{
    for (int i = 0; i < 2; ++i) {
        picToolbar[i] = new QWidget(this);
        picToolbar[i]->setObjectName(QStringLiteral("picToolbar_%1").arg(i));
    }
    // The first box holds buttons 1 to 8 in two columns; the second holds the tube buttons 9 to 11
    // above the tube list.
    picToolbar[0]->setGeometry(px(7320), 0, px(2205), px(2355));
    picToolbar[1]->setGeometry(px(9570), 0, px(1860), px(615));
    for (int i = 1; i <= 11; ++i) {
        const bool tube = i >= 9;
        auto *button = new QToolButton(picToolbar[tube ? 1 : 0]);
        button->setObjectName(QStringLiteral("wlToolbar1_%1").arg(i));
        button->setText(QString::fromLatin1(kToolbarCaptions[i]));
        button->setToolTip(button->text());
        button->setIcon(toolbarPicture(i));
        if (tube) {
            // A row of 600-twip squares: button 9 at 0, 10 at 600 and 11 at 1200.
            button->setGeometry(px((i - 9) * 600), 0, px(600), px(600));
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        } else {
            // Two per row: button 5 gives (5-1)%2 = 0, so column 0, and (5-1)/2 = 2, so top 1140.
            button->setGeometry(px((i - 1) % 2 * 1080), px((i - 1) / 2 * 570), px(1080), px(570));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            QFont small = button->font();
            small.setPointSizeF(7);
            small.setBold(false);
            button->setFont(small);
        }
        connect(button, &QToolButton::clicked, this, [this, i] { wlToolbar1_Click(i); });
        wlToolbar1[i] = button;
    }
    // Print Chr map waits until List1_Click runs with printer fonts listed; PrintAll waits until
    // the tube holds a family.
    wlToolbar1[7]->setEnabled(false);
    wlToolbar1[11]->setEnabled(false);
}

void frmFontCHR::buildMenus()
{
    mnuCHR = new QMenu(this);
    mnuCHR->setObjectName(QStringLiteral("mnuCHR"));
    const char *const entries[6] = {
        "Copy to clipboard", "Add to the textbox", "Add to Print Tube", "Enable Print Tube", nullptr,
        "View Chr larger"};
    for (int i = 0; i < 6; ++i) {
        // The null entry becomes a separator at index 4, which gets no handler.
        mnuCHRCS[i] = entries[i] ? mnuCHR->addAction(QString::fromLatin1(entries[i])) : mnuCHR->addSeparator();
        if (entries[i])
            connect(mnuCHRCS[i], &QAction::triggered, this, [this, i] { mnuCHRCS_Click(i); });
    }
    mnuCHRCS[2]->setEnabled(false);
    mnuCHRCS[3]->setCheckable(true);
    mnuCHRCS[5]->setEnabled(false);
    connect(mnuCHR, &QMenu::aboutToShow, this, [this] {
        // Add to Print Tube is enabled only with the tube shown and printer fonts listed, and
        // disabled once other fonts are listed.
        if (tubeShown() && PrinterFontsListed == -1)
            mnuCHRCS[2]->setEnabled(true);
        else if (PrinterFontsListed == 0)
            mnuCHRCS[2]->setEnabled(false);
        // View Chr larger needs a selected character.
        mnuCHRCS[5]->setEnabled(List2->count() > 0 && List2->currentRow() >= 0);
    });
    mnuADALL = new QMenu(this);
    mnuADALL->setObjectName(QStringLiteral("mnuADALL"));
    const char *const tubeEntries[3] = {"Clear List", "Remove Selected Item", "Add all Printer Fonts"};
    for (int i = 0; i < 3; ++i) {
        mnuADALLopts[i] = mnuADALL->addAction(QString::fromLatin1(tubeEntries[i]));
        connect(mnuADALLopts[i], &QAction::triggered, this, [this, i] { mnuADALLopts_Click(i); });
    }
}

void frmFontCHR::fillFamilies(int filter)
{
    // 0 is passed for printer fonts and -1 otherwise (see wlToolbar1_Click). It is also stored in
    // FontEnumFilter.
    FontEnumFilter = filter;
    // Blocking signals keeps the refill from firing List1_Click for each row.
    const QSignalBlocker quiet(List1);
    ListFontFamilies(List1, 0);
    sortNames(List1);
}

bool frmFontCHR::tubeShown() const
{
    return lstTube->x() < px(kTubeShownBelow);
}

QString frmFontCHR::selectedFamily() const
{
    const QListWidgetItem *item = List1->currentItem();
    return item ? item->text() : QString();
}

int frmFontCHR::selectedCode() const
{
    // Row 0 maps to kFirstMapCode; -1 means nothing is selected.
    return List2->currentRow() < 0 ? -1 : List2->currentRow() + kFirstMapCode;
}

void frmFontCHR::List1_Click()
{
    const bool busy = tubeShown();
    // The busy cursor is only set while the tube is shown, but RestoreCursor below always runs.
    if (busy)
        SetBusyCursor();
    List2->setFont(mapWindowFont(selectedFamily(), VScroll1->value()));
    // The text box takes the new family but keeps its own point size.
    txtFntChr->setFont(mapWindowFont(selectedFamily(), txtFntChr->font().pointSizeF(), false));
    Picture1->canvas().cls();
    fillCharacters();
    RestoreCursor();
    wlToolbar1[7]->setEnabled(PrinterFontsListed == -1);
    PlayFunSound(11);
}

void frmFontCHR::fillCharacters()
{
    List2->hide();
    List2->clear();
    List2->resize(List2->width(), px(kMapListHeight));
    for (int code = kFirstMapCode; code <= kLastMapCode; ++code)
        List2->insertItem(code - kFirstMapCode, characterOfCode(code));
    const QFontMetrics metrics(List2->font());
    // The viewport width less one pixel is split into columns_ cells. A 600-pixel viewport with 16
    // columns gives 599 / 16 = 37-pixel cells; rows are the font height plus 2.
    List2->setGridSize(QSize((List2->viewport()->width() - 1) / columns_, metrics.height() + 2));
    List2->show();
}

void frmFontCHR::VScroll1_Change(int value)
{
    List2->hide();
    // The column count depends on the new size and the previous count, and must be set before the
    // grid is recomputed below.
    columns_ = characterListColumns(value, columns_);
    lblFS->setText(QString::number(value));
    lblFS->adjustSize();
    QFont font = List2->font();
    font.setPointSize(value);
    font.setBold(false);
    font.setItalic(false);
    List2->setFont(font);
    List2->resize(List2->width(), px(kMapListHeight));
    const QFontMetrics metrics(font);
    List2->setGridSize(QSize((List2->viewport()->width() - 1) / columns_, metrics.height() + 2));
    List2->show();
}

// Empty text is ignored. Otherwise the first family whose name starts with the typed text, case
// aside, becomes current, which runs List1_Click through currentRowChanged.
void frmFontCHR::Text1_Change(const QString &text)
{
    if (text.isEmpty())
        return;
    for (int row = 0; row < List1->count(); ++row)
        if (List1->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            List1->setCurrentRow(row);
            return;
        }
}

void frmFontCHR::showCharacterStatus(bool inOwnFont)
{
    const int code = selectedCode();
    if (code < 0)
        return;
    Canvas &strip = Picture1->canvas();
    const QString status = characterStatusText(selectedFamily(), code);
    strip.cls();
    // Left-click path: the status prints in 8.25-point MS Sans Serif at the top left. The
    // character follows in the selected family at that same 8.25 points, placed 500 past the
    // status width. That width is measured in the window's bold font, not the one printed.
    if (!inOwnFont) {
        strip.setFont(mapWindowFont(QStringLiteral("MS Sans Serif"), 8.25));
        strip.setCurrentX(0);
        strip.setCurrentY(0);
        strip.print(status);
        const QFont kept = strip.font();
        strip.setFont(font());
        const double after = strip.textWidth(status) + 500;
        strip.setFont(mapWindowFont(selectedFamily(), kept.pointSizeF()));
        strip.setCurrentX(after);
        strip.setCurrentY(0);
        strip.print(characterOfCode(code));
        strip.setFont(kept);
        return;
    }
    // Copy and add-to-textbox path: the status prints in the strip's current font with bold and
    // italic cleared.
    QFont own = strip.font();
    own.setBold(false);
    own.setItalic(false);
    strip.setFont(own);
    strip.print(status);
}

void frmFontCHR::List2_MouseUp(Qt::MouseButton button, QPoint globalPos)
{
    if (button == Qt::LeftButton)
        showCharacterStatus(false);
    else if (button == Qt::RightButton)
        mnuCHR->popup(globalPos - QPoint(mnuCHR->sizeHint().width() / 2, mnuCHR->sizeHint().height() / 2));
}

void frmFontCHR::mnuCHRCS_Click(int index)
{
    switch (index) {
    case 0:
        if (selectedCode() < 0)
            return;
        // The clipboard is cleared before the single character is put on it.
        platform::clipboard().clear();
        platform::clipboard().setText(characterOfCode(selectedCode()));
        showCharacterStatus(true);
        break;
    case 1:
        if (selectedCode() < 0)
            return;
        showCharacterStatus(true);
        txtFntChr->setText(txtFntChr->text() + characterOfCode(selectedCode()));
        break;
    case 2:
        // The same test that enables the menu entry, checked again in case the state changed.
        if (tubeShown() && PrinterFontsListed == -1)
            addToTube(selectedFamily());
        break;
    case 3:
        setTubeShown(!tubeShown());
        break;
    case 5:
        // No point given, so the character is centred in the view.
        showLarge(std::nullopt);
        break;
    default:
        break;
    }
}

void frmFontCHR::setTubeShown(bool shown)
{
    // Narrow while the tube shows: with tube left 7515 and width 1860 it ends at 9375, inside the
    // 9525-twip window.
    const MapLayout &layout = shown ? kNarrowLayout : kWideLayout;
    setWidth(List2, layout.list2Width);
    for (QWidget *widget : {static_cast<QWidget *>(Picture1), static_cast<QWidget *>(List1),
                            static_cast<QWidget *>(txtFntChr), static_cast<QWidget *>(Text1)})
        setWidth(widget, layout.stripWidth);
    moveLeft(VScroll1, layout.scrollLeft);
    moveLeft(picToolbar[0], layout.toolbarLeft);
    moveLeft(lblFS, layout.sizeLeft);
    moveLeft(lstTube, layout.tubeLeft);
    moveLeft(picToolbar[1], layout.tubeLeft);
    moveLeft(Label1, layout.countLeft);
    mnuCHRCS[3]->setChecked(shown);
    // Columns are kept, so the cell width shrinks or grows with the list; the row height is
    // unchanged.
    List2->setGridSize(QSize((List2->viewport()->width() - 1) / columns_, List2->gridSize().height()));
    if (shown)
        if (const QScreen *screen = this->screen())
            move(screen->availableGeometry().center().x() - frameGeometry().width() / 2, y());
}

void frmFontCHR::showLarge(std::optional<QPointF> centre)
{
    const int code = selectedCode();
    if (code < 0)
        return;
    // Brings the full-window view out of parking and on top of every control.
    picViewLrg->move(0, 0);
    picViewLrg->raise();
    Canvas &view = picViewLrg->canvas();
    view.cls();
    view.setAutoRedraw(true);
    view.setFont(mapWindowFont(QStringLiteral("Arial"), 10));
    view.setCurrentX(0);
    view.setCurrentY(0);
    view.print(QStringLiteral(" To close left click - To redisplay to a point right click"));
    view.setFont(mapWindowFont(selectedFamily(), 144));
    const QString character = characterOfCode(code);
    // The character's box is centred on the point: its left is x less half its text width, and its
    // top is y less half its height.
    const QPointF at = centre.value_or(QPointF(view.scaleWidth() / 2, view.scaleHeight() / 2));
    view.setCurrentX(at.x() - view.textWidth(character) / 2);
    view.setCurrentY(at.y() - view.textHeight(character) / 2);
    view.print(character);
}

void frmFontCHR::picViewLrg_MouseDown(int button, double x, double y)
{
    // Button 1 (left) clears and parks the view and turns auto-redraw off again; button 2 (right)
    // redraws the character centred where clicked.
    if (button == 1) {
        picViewLrg->canvas().cls();
        picViewLrg->canvas().setAutoRedraw(false);
        picViewLrg->move(px(kParkedLeft), 0);
    } else if (button == 2) {
        showLarge(QPointF(x, y));
    }
}

void frmFontCHR::List1_MouseDown(QPoint)
{
    // A drag starts only while the tube shows and Print Chr map is enabled, meaning printer fonts
    // are listed.
    if (!tubeShown() || !wlToolbar1[7]->isEnabled())
        return;
    dragging_ = true;
    SetDropCursor();
}

void frmFontCHR::List1_MouseUp(QPoint globalPos)
{
    if (!dragging_) {
        RestoreCursor();
        return;
    }
    dragging_ = false;
    // The release point is global, so it is mapped into the tube's coordinates. Only a release
    // inside the tube counts as a drop.
    if (lstTube->rect().contains(lstTube->mapFromGlobal(globalPos)))
        lstTube_DragDrop();
    else
        RestoreCursor();
}

void frmFontCHR::lstTube_DragDrop()
{
    // Checked again at the drop; either way the count and cursor are reset and the sound plays.
    if (wlToolbar1[7]->isEnabled())
        addToTube(selectedFamily());
    updateTubeCount();
    RestoreCursor();
    PlayEventSound(QStringLiteral("Drag-n-Drop"), 0);
}

void frmFontCHR::addToTube(const QString &family)
{
    QStringList tube;
    for (int row = 0; row < lstTube->count(); ++row)
        tube << lstTube->item(row)->text();
    if (family.isEmpty())
        return;
    // A family already in the tube is refused with a beep instead of being added twice.
    if (tubeHolds(tube, family)) {
        platform::sound().beep();
        return;
    }
    addSorted(lstTube, family);
    // PrintAll becomes usable once the tube holds a family.
    wlToolbar1[11]->setEnabled(true);
    updateTubeCount();
}

void frmFontCHR::removeSelectedFromTube()
{
    if (lstTube->currentRow() >= 0 && lstTube->currentItem()->isSelected()) {
        // takeItem hands the item over, so it is deleted here.
        delete lstTube->takeItem(lstTube->currentRow());
        if (lstTube->count() == 0)
            wlToolbar1[11]->setEnabled(false);
    }
}

void frmFontCHR::mnuADALLopts_Click(int index)
{
    switch (index) {
    case 0:
        lstTube->clear();
        wlToolbar1[11]->setEnabled(false);
        break;
    case 1:
        removeSelectedFromTube();
        break;
    case 2:
        // Replaces the tube with every printer family, sorted. FontEnumFilter is left at 0
        // afterwards.
        lstTube->clear();
        FontEnumFilter = 0;
        ListFontFamilies(lstTube, 0);
        sortNames(lstTube);
        wlToolbar1[11]->setEnabled(true);
        break;
    default:
        break;
    }
    // Runs after every option, so the count label always matches the list.
    updateTubeCount();
}

void frmFontCHR::updateTubeCount()
{
    Label1->setText(QStringLiteral("Print Tube Count - ") + QString::number(lstTube->count()));
}

void frmFontCHR::wlToolbar1_Click(int index)
{
    // The command is wrapped so runStepUnderErrorBox can run it under its error box. An aborted
    // run only returns focus to the strip.
    const auto command = [this, index] {
        switch (index) {
        case 1:
            platform::clipboard().clear();
            platform::clipboard().setText(txtFntChr->text());
            break;
        case 2:
            txtFntChr->clear();
            Picture1->canvas().cls();
            break;
        case 3:
        case 4:
        case 5: {
            // Only button 3 lists printer fonts. Buttons 4 and 5 both list with filter -1 and get
            // the same Screen Fonts title.
            const bool printerFonts = index == 3;
            SetBusyCursor();
            setWindowTitle(kMapCaption);
            fillFamilies(printerFonts ? 0 : -1);
            setWindowTitle(kMapCaption + kMapCaptionGap + QString::number(List1->count()) +
                           (printerFonts ? QStringLiteral(" - Printer  Fonts") : QStringLiteral(" -  Screen Fonts")));
            // Print Chr map is turned off for other lists but not turned on here; List1_Click
            // enables it once a printer family is picked.
            PrinterFontsListed = printerFonts ? -1 : 0;
            if (!printerFonts)
                wlToolbar1[7]->setEnabled(false);
            RestoreCursor();
            break;
        }
        case 6:
            SetBusyCursor();
            Picture1->canvas().cls();
            fillCharacters();
            RestoreCursor();
            break;
        case 7:
            printMaps(0);
            break;
        case 8:
            platform::dialogs().printerDialog(platform::printer(), PrinterDialogKind::Setup);
            break;
        case 9:
            lstTube->clear();
            updateTubeCount();
            wlToolbar1[11]->setEnabled(false);
            break;
        case 10:
            removeSelectedFromTube();
            updateTubeCount();
            break;
        case 11:
            printMaps(-1);
            break;
        default:
            break;
        }
    };
    if (runStepUnderErrorBox(command, askErrorBox) == StepOutcome::Aborted) {
        Picture1->setFocus();
        return;
    }
    // After listing printer or screen fonts, focus stays where it was.
    if (index != 3 && index != 4)
        Picture1->setFocus();
}

void frmFontCHR::printMaps(int all)
{
    if (all == -1) {
        // An empty tube only beeps. Over kMapTubeLimit families, No is the default button and only
        // Yes goes on.
        if (lstTube->count() == 0) {
            platform::sound().beep();
            return;
        }
        if (lstTube->count() > kMapTubeLimit) {
            const QString warning =
                QStringList{QStringLiteral("Warning!      Warning!      Warning!      Warning!      Warning!      "
                                           "Warning!"),
                            QString(),
                            QStringLiteral("Printing more than 20 fonts at a time will run your system low on memory."),
                            QStringLiteral("It is recommended that you clear the list then drag no more than 20 fonts"),
                            QStringLiteral("to the list tube at a time."),
                            QString(),
                            QStringLiteral("Do you still wish to continue?")}
                    .join(QStringLiteral("\r\n"));
            if (platform::dialogs().msgBox(warning, vbYesNo + vbCritical + vbDefaultButton2,
                                           QStringLiteral("Warning!")) != vbYes)
                return;
        }
    }
    // Stored so the callback, run later from frmPorLan, knows whether to print the tube or the
    // selected family.
    MapPrintAll = all;
    frmPorLan::showOrientation(
        [this](int flag, CharacterMapPrintHost &host) {
            FontPrintFile file;
            // If no print file is chosen, nothing is printed.
            if (!file.choose())
                return;
            if (MapPrintAll == -1)
                pRtchrmap_s(flag, host);
            else
                pRtchrmap(flag, host);
        },
        this);
}

void frmFontCHR::pRtchrmap(int orientation, CharacterMapPrintHost &host)
{
    printCharacterMaps({selectedFamily()}, orientation, false, host);
}

void frmFontCHR::pRtchrmap_s(int orientation, CharacterMapPrintHost &host)
{
    QStringList tube;
    for (int row = 0; row < lstTube->count(); ++row)
        tube << lstTube->item(row)->text();
    // The whole tube, in list order, goes to one printCharacterMaps call, with the flag set to
    // true instead of false.
    printCharacterMaps(tube, orientation, true, host);
}

bool frmFontCHR::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched == List2->viewport()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A double-click on a character selects it and runs Add to the textbox (menu entry 1).
        if (QListWidgetItem *item = List2->itemAt(mouse->position().toPoint())) {
            List2->setCurrentItem(item);
            mnuCHRCS_Click(1);
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == List1->viewport()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            List1_MouseDown(mouse->position().toPoint());
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        if (watched == List1->viewport())
            List1_MouseUp(global);
        else if (watched == List2->viewport())
            List2_MouseUp(mouse->button(), global);
        else if (watched == lstTube->viewport() && mouse->button() == Qt::RightButton)
            mnuADALL->popup(global - QPoint(mnuADALL->sizeHint().width() / 2, mnuADALL->sizeHint().height() / 2));
        else if (qobject_cast<QToolButton *>(watched))
            Picture1->setFocus();
    }
    // Events are never consumed here, so the lists still handle every click themselves.
    return QWidget::eventFilter(watched, event);
}

void frmFontCHR::closeEvent(QCloseEvent *event)
{
    RestoreCursor();
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    // The window leaves Forms before closing; WA_DeleteOnClose then deletes it, which clears the
    // single-window pointer.
    Forms::instance().remove(this);
    event->accept();
}

} // namespace orv
