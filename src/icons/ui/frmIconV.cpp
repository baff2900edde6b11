/*
 * The icon viewer window copies the designer's icon list into its own list, draws that list a page
 * at a time on a picture box, and hands it back when it closes. showViewer keeps one viewer at a
 * time through a guarded pointer: it raises the open one or builds a new one and runs Form_Load,
 * which minimises the designer. Toolbar clicks reach Toolbar1_ButtonClick, which passes cleaning
 * to IconViewerCleaning and printing to IconSheetCommands, and does nothing while busy() reports a
 * list being read or a clean running. The flag pageCountBusy_ keeps VScroll1_Change from redrawing
 * while the scroll range is being reset. closeEvent waits while busy, then Form_Unload returns the
 * list and restores the designer.
 */
#include "icons/ui/frmIconV.h"

#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "common/ShellDelete.h"
#include "common/ui/ExitAll.h"
#include "common/ui/HelpKey.h"
#include "common/ui/WindowHelpers.h"
#include "common/ui/frmSPPRespnces.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/SidePanelView.h"
#include "icons/IconEntryLoad.h"
#include "icons/IconFolderSearch.h"
#include "icons/IconListFile.h"
#include "icons/IconPages.h"
#include "icons/IconSettingsKeys.h"
#include "icons/ui/IconCleanDisplays.h"
#include "icons/ui/IconListFolderView.h"
#include "icons/ui/IconPowerSelector.h"
#include "icons/ui/IconSheetCommands.h"
#include "icons/ui/IconViewerCleaning.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/NoFileNamed.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Units.h"
#include "platform/VbRuntime.h"
#include "platform/ui/FixedFrame.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "printing/IconSheet.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolButton>

namespace orv {
namespace {

const QString kViewerCaption = QStringLiteral(" Icon Viewer & Printer");
// Painted over the window by paintEvent while standby_ is set.
const QString kIconViewerStandbyText = QStringLiteral("Updating list please standby.....");
// The list is read in blocks of this many entries, with a yield after each.
constexpr int kOpenYieldEvery = 499;

// The open viewer. The QPointer turns null by itself when the widget is destroyed; the destructor
// and closeEvent also clear it, but only when it still points at that viewer.
QPointer<frmIconV> &iconViewerInstance()
{
    static QPointer<frmIconV> instance;
    return instance;
}

QFont iconViewerFont(const QString &family, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

// The style hint lets a serif face stand in when the named family is not installed. The font is
// used for the page canvas and for each cell's number.
QFont iconPageNumberFont()
{
    QFont font = iconViewerFont(QStringLiteral("MS Serif"), 6);
    font.setStyleHint(QFont::Serif);
    return font;
}

// Positions and sizes are given in twips and turned into pixels by px.
template <typename W> W *placedOnViewer(W *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// The placeholder of an entry that cannot be drawn: a page with a red cross.
QImage iconViewerPlaceholder()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawRect(4, 1, 23, 29);
    painter.setPen(QPen(QColor(192, 0, 0), 3));
    painter.drawLine(9, 8, 22, 23);
    painter.drawLine(22, 8, 9, 23);
    return image;
}

// The path-state marks: a green tick when the page's paths are fine, a red
// drop when some need cleaning.
QPixmap iconPathMark(bool ok)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (ok) {
        painter.setPen(QPen(QColor(0, 128, 0), 2));
        painter.drawPolyline(QPolygonF({QPointF(1, 5), QPointF(4, 8), QPointF(9, 1)}));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 0, 0));
        painter.drawEllipse(QRectF(1, 3, 8, 7));
        painter.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(5, 0), QPointF(8, 5)}));
    }
    return QPixmap::fromImage(image);
}

// Our own toolbar pictures: a short sign for each command.
QIcon iconViewerToolbarPicture(const char *sign, QColor ink)
{
    // The 24 x 18 size matches the icon size that buildToolbar sets on each button.
    QImage image(24, 18, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(ink);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 23, 17), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromLatin1(sign));
    return QIcon(QPixmap::fromImage(image));
}

// index is both the slot in Toolbar1 and the command passed to Toolbar1_ButtonClick; an empty sign
// gets no picture.
struct IconViewerToolbarEntry {
    int index;
    const char *tooltip;
    const char *sign;
    QRgb ink;
};
// buildToolbar lays these out left to right in this order and leaves a gap wherever the index
// jumps by more than one. Power has no sign and no click handler, because IconPowerSelector takes
// that button over.
const IconViewerToolbarEntry kIconViewerToolbar[] = {
    {frmIconV::OpenList, "Open icon file list", "Op", 0x000080},
    {frmIconV::SaveList, "Save icon file list", "Sv", 0x000080},
    {frmIconV::CleanPaths, "Clean File Paths", "NIP", 0x800000},
    {frmIconV::CleanFormats, "Clean the list of Non icon Formats", "NIF", 0x800000},
    {frmIconV::Refresh, "Refresh current icons", "Rf", 0x008080},
    {frmIconV::SearchFolder, "Search a folder for Icons", "Fd", 0x008000},
    {frmIconV::PrinterSetup, "Printer Setup", "Set", 0x404040},
    {frmIconV::CountPages, "How Many Pages to Print", "#", 0x404040},
    {frmIconV::Preview, "Print Preview", "Pv", 0x800080},
    {frmIconV::PrintPage, "Print just these", "Pg", 0x008000},
    {frmIconV::PrintAll, "Print All Icons", "All", 0x008000},
    {frmIconV::Power, "Power", "", 0x000000},
};

} // namespace

// designerWindow_ is the top window that holds the designer's list, so it can be minimised and
// restored later. The placeholder must exist before buildControls, since imgNoI shows it, and the
// toolbar and labels must exist before power_, which is handed Toolbar1[Power] and Label1[1].
frmIconV::frmIconV(DesignControls &designer, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      designer_(designer), designerWindow_(designer.List3->window())
{
    setObjectName(QStringLiteral("frmIconV"));
    HelpKey::install(this, HelpTopic::IconViewer);
    keepFixedFrame(this);
    // Closing deletes the window, and the destructor then clears the instance.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kViewerCaption);
    setFixedSize(px(8730), px(6270));
    placeholder_ = iconViewerPlaceholder();
    buildControls();
    buildToolbar();
    power_ = std::make_unique<IconPowerSelector>(this, Toolbar1[Power], Label1[1]);
    displays_ = new IconCleanDisplays(this);
    cleaning_ = std::make_unique<IconViewerCleaning>(*this);
    sheets_ = std::make_unique<IconSheetCommands>(*this);
    CentreOnScreen(this);
}

frmIconV::~frmIconV()
{
    // closeEvent may already have cleared the pointer, and a newer viewer may hold it by now.
    if (iconViewerInstance() == this)
        iconViewerInstance() = nullptr;
}

// The owner is not used; an open viewer is only brought forward and is not loaded again.
frmIconV *frmIconV::showViewer(DesignControls &designer, QWidget *)
{
    QPointer<frmIconV> &viewer = iconViewerInstance();
    if (viewer) {
        viewer->raise();
        viewer->activateWindow();
        return viewer;
    }
    // No owner: the designer is minimised while the viewer is open, and a
    // window manager takes an owned window down with its owner.
    viewer = new frmIconV(designer);
    // Form_Load shows the window and draws the first page, so a viewer is never left unshown.
    viewer->Form_Load();
    return viewer;
}

void frmIconV::buildControls()
{
    // Hidden until DrawFirstIconPage has drawn the first page.
    List32 = placedOnViewer(new QListWidget(this), "List32", 30, 1050, 6420, 1035);
    List32->hide();
    List32->setUniformItemSizes(true); // lists run to 32,000 entries and more
    // Label2 shows the current entry's position counted from one; a row of -1, which comes when
    // the list is cleared, leaves the label unchanged.
    connect(List32, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Label2->setText(QString::number(row + 1));
    });
    connect(List32, &QListWidget::pressed, this, [this](const QModelIndex &index) { List32_MouseDown(index.row()); });
    Picture1 = placedOnViewer(new QFrame(this), "Picture1", 30, 2160, 8355, 4080);
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Sunken);
    // The page fills the frame inside its sunken edge: 8325 x 4050 twips.
    picIn = new PictureBox(Picture1);
    picIn->setObjectName(QStringLiteral("picIn"));
    // The page's size is the frame's contents rectangle, so the sunken edge stays visible.
    picIn->setGeometry(Picture1->contentsRect());
    Canvas &page = picIn->canvas();
    page.setScaleMode(ScaleMode::Twips);
    page.setBackColor(BgrColor(0xFFFFFF));
    // Auto-redraw keeps the drawing across repaints until cls clears it.
    page.setAutoRedraw(true);
    page.setFont(iconPageNumberFont());
    page.cls();
    VScroll1 = placedOnViewer(new QScrollBar(Qt::Vertical, this), "VScroll1", 8400, 2430, 315, 3810);
    // The range stays 0..0 until Form_Load sets it to the page count. With tracking off,
    // valueChanged, and so a redraw, comes only when the slider is released, while sliderMoved
    // just updates the page number.
    VScroll1->setRange(0, 0);
    VScroll1->setPageStep(20);
    VScroll1->setTracking(false);
    VScroll1->hide();
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmIconV::VScroll1_Change);
    connect(VScroll1, &QScrollBar::sliderMoved, this,
            [this](int value) { lblPage->setText(QString::number(value + 1)); });
    lblPage = placedOnViewer(new PlainLabel(QStringLiteral("1"), this), "lblPage", 8385, 2175, 345, 240);
    Label2 = placedOnViewer(new PlainLabel(this), "Label2", 4530, 810, 900, 240);
    Label2->setFrameShape(QFrame::Box);
    Label2->setAlignment(Qt::AlignCenter);
    Image1 = placedOnViewer(new PlainLabel(this), "Image1", 3990, 510, 510, 510);
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);
    imgNoI = placedOnViewer(new PlainLabel(this), "imgNoI", 45, 540, 480, 480);
    imgNoI->setPixmap(QPixmap::fromImage(placeholder_));
    Label1[0] = placedOnViewer(new PlainLabel(QStringLiteral(" = Icon Not Found       or Corrupted format   "), this),
                               "Label1_0", 555, 540, 3360, 480);
    Label1[0]->setWordWrap(true);
    // Kept at the top of its place: a clean's clock shows below it.
    Label1[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1[1] = placedOnViewer(new PlainLabel(this), "Label1_1", 6510, 795, 2190, 240);
    Label1[2] = placedOnViewer(new PlainLabel(QStringLiteral("Paths Ok"), this), "Label1_2", 4845, 510, 1605, 240);
    Label1[2]->hide();
    // imgDrop[0] is the red drop and imgDrop[1] the green tick; ShowPathState shows one of them.
    for (int i = 0; i < 2; ++i) {
        imgDrop[i] = placedOnViewer(new PlainLabel(this), i == 0 ? "imgDrop_0" : "imgDrop_1", 4665, 540, 150, 150);
        imgDrop[i]->setPixmap(iconPathMark(i == 1));
        imgDrop[i]->hide();
    }
    File1 = new IconListFolderView(this);
    File1->setGeometry(px(6510), px(1050), px(2190), px(1035));
    // Ignored while busy. The chosen name is kept in O_Ifil_Name_Lst, which SaveIconList then
    // offers as the default name.
    connect(File1, &IconListFolderView::fileChosen, this, [this](const QString &name) {
        if (busy())
            return;
        O_Ifil_Name_Lst = name;
        OpenIconList(QDir(File1->folder()).filePath(name));
    });
    prgIcnvr = placedOnViewer(new QProgressBar(this), "prgIcnvr", 6510, 540, 2190, 210);
    prgIcnvr->setTextVisible(false);
    prgIcnvr->hide();
    imgRestbox = placedOnViewer(new PlainLabel(this), "imgRestbox", -60, 6210, 120, 120);
    imgRestbox->setStyleSheet(QStringLiteral("background: palette(mid);"));
    // Presses on this box are caught in eventFilter, which passes them to imgRestbox_Click.
    imgRestbox->installEventFilter(this);
}

void frmIconV::buildToolbar()
{
    auto *strip = placedOnViewer(new QWidget(this), "Toolbar1", 0, 0, 8730, 480);
    // left counts pixels: each button's x position and width are in pixels, and only the height
    // goes through px.
    int left = 0;
    int previous = 0;
    for (const IconViewerToolbarEntry &entry : kIconViewerToolbar) {
        // For example, an entry with index 3 coming after index 1 adds an 8-pixel gap before its
        // button.
        if (entry.index - previous > 1)
            left += 8; // the buttons without a command stand as a gap between the groups
        previous = entry.index;
        auto *button = new QToolButton(strip);
        button->setObjectName(QStringLiteral("Toolbar1_%1").arg(entry.index));
        button->setToolTip(QLatin1String(entry.tooltip));
        button->setAutoRaise(true);
        if (*entry.sign)
            button->setIcon(iconViewerToolbarPicture(entry.sign, QColor(entry.ink)));
        const int width = entry.index == Power ? 44 : 32;
        button->setGeometry(left, 0, width, px(480));
        button->setIconSize(QSize(24, 18));
        left += width;
        if (entry.index != Power)
            connect(button, &QToolButton::clicked, this, [this, index = entry.index] { Toolbar1_ButtonClick(index); });
        // Indexes that have no entry leave their Toolbar1 slots null.
        Toolbar1[size_t(entry.index)] = button;
    }
}

// The steps run in order: minimise the designer, show the window, paint the standby text, then
// draw the first page while the scroll maximum is still 0. The maximum is set afterwards; the
// value stays 0, so no second drawing is triggered.
void frmIconV::Form_Load()
{
    if (designerWindow_)
        designerWindow_->showMinimized();
    Forms::instance().show(this);
    showStandby(true);
    DrawFirstIconPage();
    bunx = IconPageOf(designer_.List3->count());
    VScroll1->setMaximum(bunx);
    VScroll1->show();
    showStandby(false);
    power_->restore();
}

// repaint rather than update, so the text appears at once, before the long work that follows holds
// up the event loop.
void frmIconV::showStandby(bool on)
{
    standby_ = on;
    repaint();
}

// The standby text is drawn on top after the normal painting.
void frmIconV::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!standby_)
        return;
    QPainter painter(this);
    painter.setFont(iconViewerFont(QStringLiteral("MS Sans Serif"), 18));
    painter.drawText(QPoint(px(600), px(1000) + painter.fontMetrics().ascent()), kIconViewerStandbyText);
}

// Updates are turned off during the copy, so long lists are not redrawn row by row.
void frmIconV::LoadListFromDesigner()
{
    List32->clear();
    List32->setUpdatesEnabled(false);
    for (int row = 0; row < designer_.List3->count(); ++row)
        List32->addItem(designer_.List3->item(row)->text());
    List32->setUpdatesEnabled(true);
}

void frmIconV::ReturnListToDesigner()
{
    QListWidget *list = designer_.List3;
    list->clear();
    list->setUpdatesEnabled(false);
    for (int row = 0; row < List32->count(); ++row)
        list->addItem(List32->item(row)->text());
    list->setUpdatesEnabled(true);
}

// 0 means the paths are fine and -1 that some need cleaning; any other value leaves the display as
// it is.
void frmIconV::ShowPathState(int state)
{
    if (state != 0 && state != -1)
        return;
    const bool ok = state == 0;
    Label1[2]->setText(ok ? QStringLiteral("Paths Ok") : QStringLiteral("Paths need cleaning"));
    Label1[2]->show();
    imgDrop[0]->setVisible(!ok);
    imgDrop[1]->setVisible(ok);
}

void frmIconV::showPreview(const QImage &picture)
{
    Image1->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

// Draws rows first through last, both inclusive and counted from zero, each into its cell on the
// page. A load fault that is not a list-entry fault, under ReportUnexpected, shows a message and
// stops with false; the cells drawn so far stay. Other faults draw the placeholder and mark the
// page as needing cleaning.
bool frmIconV::drawEntries(int first, int last, int rowHeight, DrawFaults faults)
{
    Canvas &page = picIn->canvas();
    const QFont font = iconPageNumberFont();
    for (int index = first; index <= last; ++index) {
        const IconEntryPicture icon = loadIconEntry(List32->item(index)->text());
        if (icon.error && !isListEntryFault(icon.error) && faults == DrawFaults::ReportUnexpected) {
            platform::dialogs().msgBox(QStringLiteral("ERROR %1  Please report this error # Thank You").arg(icon.error),
                                       vbOKOnly, QString());
            displays_->Picture2->hide();
            List32->show();
            RestoreCursor();
            picIn->update();
            return false;
        }
        if (icon.error)
            ShowPathState(-1);
        else
            showPreview(icon.image);
        // The cell is found from the entry's place within the page, and its printed number is the
        // entry's position counted from one.
        const QPoint at = iconCellOf(index - first, rowHeight);
        drawIconCell(page, icon.error ? placeholder_ : icon.image, at, kIconCellWidth, font, index + 1);
        Label2->setText(QString::number(index + 1));
    }
    picIn->update();
    return true;
}

// GetPageIndexRange counts entries from one; one is subtracted from each end to get row indexes,
// so a range of 1..N becomes rows 0..N-1.
std::pair<int, int> frmIconV::pageEntries(int page) const
{
    const IconPageRange range = GetPageIndexRange(page, List32->count());
    return {range.first - 1, range.last - 1};
}

void frmIconV::DrawFirstIconPage()
{
    // It draws only before the page count is set, which means it runs once, from Form_Load.
    if (VScroll1->maximum() != 0)
        return;
    SetAppStartCursor();
    LoadListFromDesigner();
    picIn->canvas().cls();
    // A list shorter than a page draws all of it; an empty list gives drawEntries(0, -1), which
    // draws nothing.
    const int count = std::min(List32->count(), kIconsPerPage);
    lblPage->setText(QString::number(VScroll1->value() + 1));
    ShowPathState(0);
    drawEntries(0, count - 1, kFirstIconRowHeight, DrawFaults::Placeholder);
    RestoreCursor();
    List32->show();
}

// The flag is set before the maximum changes, so a clamped value does not start a redraw in
// VScroll1_Change. It stays set, and the caller must clear it, as DrawIconPage does after drawing.
void frmIconV::SetIconPageCount()
{
    pageCountBusy_ = true;
    VScroll1->setMaximum(orv::SetIconPageCount(List32->count()));
}

void frmIconV::DrawIconPage()
{
    picIn->canvas().cls();
    // An empty list leaves a blank page numbered 1.
    if (List32->count() == 0) {
        lblPage->setText(QStringLiteral("1"));
        picIn->update();
        RestoreCursor();
        return;
    }
    SetIconPageCount();
    const int page = VScroll1->value();
    const auto [first, last] = pageEntries(page);
    ShowPathState(0);
    const bool drawn = drawEntries(first, last, kIconRowHeight, DrawFaults::ReportUnexpected);
    // Cleared even when drawing stopped early, so scrolling keeps working.
    pageCountBusy_ = false;
    if (!drawn)
        return;
    lblPage->setText(QString::number(page + 1));
    RestoreCursor();
}

void frmIconV::VScroll1_Change(int value)
{
    // Skipped while the range or value is being reset by code.
    if (pageCountBusy_)
        return;
    picIn->canvas().cls();
    lblPage->setText(QString::number(value + 1));
    const auto [first, last] = pageEntries(value);
    SetBusyCursor();
    ShowPathState(0);
    drawEntries(first, last, kIconRowHeight, DrawFaults::Placeholder);
    RestoreCursor();
}

// Loads the pressed entry for the preview. The loop starts again when the user picks Retry in
// either dialog.
void frmIconV::List32_MouseDown(int row)
{
    if (row < 0 || row >= List32->count())
        return;
    for (;;) {
        const QString path = List32->item(row)->text();
        showPreview({});
        const IconEntryPicture icon = loadIconEntry(path);
        if (!icon.error) {
            showPreview(icon.image);
            Label2->setText(QString::number(row + 1));
            return;
        }
        if (icon.error == vb::InvalidPicture) {
            // Set before frmSPPRespnces is asked about the entry.
            SPPListSource = 2;
            const int answer = frmSPPRespnces::ask(path, this);
            if (answer == kSppRetry)
                continue;
            if (answer == kSppRecycle)
                ShellDelete({path});
            if (answer == kSppRecycle || answer == kSppRemove)
                removePicked(row);
            return;
        }
        // missingEntryBox gives a dialog only for some error codes; the rest fall through to the
        // plain error message below.
        if (const std::optional<IconPickBox> box = missingEntryBox(icon.error, path)) {
            if (platform::dialogs().msgBox(box->text, vbRetryCancel + vbExclamation + vbDefaultButton2, box->title) ==
                vbRetry)
                continue;
            return;
        }
        platform::dialogs().msgBox(
            QStringLiteral("Error number %1  |  %2").arg(icon.error).arg(vb::errorText(icon.error)), vbOKOnly,
            QString());
        return;
    }
}

void frmIconV::removePicked(int row)
{
    delete List32->takeItem(row);
    // selectionAfterRemoval chooses the row to select next; a negative result leaves nothing
    // selected and does not move focus.
    const int selected = selectionAfterRemoval(row, List32->count());
    List32->clearSelection();
    List32->setCurrentRow(selected);
    if (selected >= 0)
        List32->setFocus();
}

void frmIconV::SearchFolderForIcons()
{
    const std::optional<QString> folder =
        platform::dialogs().browseFolder(QStringLiteral("Search a folder for icons"), QString());
    if (!folder)
        return;
    List32->clear();
    // The scroll value and range are reset under pageCountBusy_, so the old page is not redrawn
    // from an empty list.
    pageCountBusy_ = true;
    VScroll1->setValue(0);
    VScroll1->setMaximum(0);
    pageCountBusy_ = false;
    picIn->canvas().cls();
    List32->setUpdatesEnabled(false);
    // loading_ stays true until the function returns, so toolbar clicks, folder-view picks and
    // closing all wait. processEvents lets the cleared view paint first.
    const QScopedValueRollback loading(loading_, true);
    QCoreApplication::processEvents();
    SetBusyCursor();
    int unlisted = 0;
    // At most kFolderIconLimit paths are listed; unlisted returns how many were left out, for the
    // result message.
    const QStringList found = AddFolderIcons(*folder, kFolderIconLimit, &unlisted);
    List32->addItems(found);
    Label2->setText(QString::number(found.size()));
    List32->setUpdatesEnabled(true);
    DrawIconPage();
    RestoreCursor();
    // No list file name is remembered, so saving offers the stored default name.
    O_Ifil_Name_Lst.clear();
    platform::dialogs().msgBox(folderSearchResultText(int(found.size()), unlisted), vbOKOnly,
                               folderSearchResultTitle());
}

void frmIconV::OpenIconList(const QString &path)
{
    QString file = path;
    // An empty path asks the user for a file first.
    if (file.isEmpty()) {
        FileDialogRequest request;
        request.title = QStringLiteral("Open Icon List");
        request.filter = QStringLiteral("Icon List (*.ovilst)|*.ovilst|");
        request.initialDir = File1->folder();
        const std::optional<QString> chosen = platform::dialogs().openFile(request);
        QCoreApplication::processEvents();
        if (!chosen)
            return;
        file = *chosen;
    }
    SetBusyCursor();
    // A file that cannot be read leaves the list as it was.
    const std::optional<QStringList> entries = orv::OpenIconList(file);
    if (!entries) {
        RestoreCursor();
        return;
    }
    const QScopedValueRollback loading(loading_, true);
    List32->clear();
    pageCountBusy_ = true;
    VScroll1->setValue(0);
    VScroll1->setMaximum(0);
    pageCountBusy_ = false;
    // For example, 1200 entries are added in blocks starting at 0, 499 and 998, and the bar goes
    // to 499, 998 and 1200. Events are handled only after the first two blocks, because 998 + 499
    // is past 1200.
    prgIcnvr->setRange(0, int(entries->size()) + 1);
    prgIcnvr->show();
    for (qsizetype from = 0; from < entries->size(); from += kOpenYieldEvery) {
        List32->addItems(entries->mid(from, kOpenYieldEvery));
        prgIcnvr->setValue(int(std::min(from + kOpenYieldEvery, entries->size())));
        if (from + kOpenYieldEvery <= entries->size())
            QCoreApplication::processEvents();
    }
    // The bar is reset to empty before it is hidden, so it starts from zero next time.
    prgIcnvr->setRange(0, 1);
    prgIcnvr->setValue(0);
    prgIcnvr->hide();
    DrawIconPage();
    RestoreCursor();
    PlayEventSound(QStringLiteral("Openfile"), 0);
}

void frmIconV::SaveIconList()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Icon List (*.ovilst)|*.ovilst|");
    request.initialDir = File1->folder();
    // Offers the last list file name used, or else the stored default name.
    request.fileName = O_Ifil_Name_Lst.isEmpty() ? readText(iconkeys::iName) : O_Ifil_Name_Lst;
    request.defaultExt = QLatin1String(kIconListSuffix);
    const std::optional<SaveFileChoice> choice = platform::dialogs().saveFile(request);
    if (!choice)
        return;
    const QString &path = choice->path;
    SetBusyCursor();
    // The name is remembered even when the save fails.
    O_Ifil_Name_Lst = QFileInfo(path).fileName();
    const bool saved = orv::SaveIconList(path, listedFiles());
    RestoreCursor();
    if (!saved) {
        platform::dialogs().msgBox(
            withWhyNoFileIsNamed(QStringLiteral("The icon list could not be saved as\r\n%1").arg(path), path),
            vbOKOnly + vbExclamation, QStringLiteral("Save icon file list"));
        return;
    }
    PlayEventSound(QStringLiteral("Savefile"), 0);
}

void frmIconV::Toolbar1_ButtonClick(int index)
{
    // Nothing runs while a list is being read or a clean is running.
    if (busy())
        return;
    switch (index) {
    case OpenList:
        OpenIconList(QString());
        break;
    case SaveList:
        SaveIconList();
        // Refreshed so that a newly saved file appears in the folder view.
        File1->refresh();
        break;
    case CleanPaths:
    case CleanFormats:
        cleaning_->clean(index == CleanPaths ? IconCleaner::Paths : IconCleaner::Formats);
        // The clean's clock is stopped once clean returns.
        displays_->stopClock();
        break;
    case Refresh:
        // Redraws the current page from the list as it stands.
        SetBusyCursor();
        DrawIconPage();
        break;
    case SearchFolder:
        SearchFolderForIcons();
        break;
    case PrinterSetup:
        sheets_->ShowPrinterSetup();
        break;
    case CountPages:
        sheets_->HowManyPages();
        break;
    case Preview:
        sheets_->ShowPrintPreview();
        break;
    case PrintPage:
        sheets_->PrintIconPage();
        break;
    case PrintAll:
        sheets_->PrintAllIcons();
        break;
    default:
        break;
    }
}

QStringList frmIconV::listedFiles() const
{
    QStringList files;
    files.reserve(List32->count());
    for (int row = 0; row < List32->count(); ++row)
        files << List32->item(row)->text();
    return files;
}

bool frmIconV::busy() const
{
    // cleaning_ is checked before use, since it is null until the constructor reaches it.
    return loading_ || (cleaning_ && cleaning_->running());
}

void frmIconV::imgRestbox_Click()
{
    // Writes "0" under the ICV settings key.
    writeText(iconkeys::ICV, QStringLiteral("0"));
}

bool frmIconV::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == imgRestbox && event->type() == QEvent::MouseButtonPress)
        imgRestbox_Click();
    // The press is passed on, so the box still gets it.
    return QWidget::eventFilter(watched, event);
}

// The power setting is saved and the sound played every time. When the program is ending or the
// designer window is gone, the list is not handed back.
void frmIconV::Form_Unload()
{
    power_->save();
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    if (ProgramIsEnding() || !designerWindow_)
        return;
    SetAppStartCursor();
    List32->hide();
    showStandby(true);
    ReturnListToDesigner();
    designerWindow_->showNormal();
    // The dropper shows the list handed back; a dropper already in view stays.
    if (List32->count() > 0 && !iconDropperShown(designer_))
        designer_.Command5->click();
    RestoreCursor();
}

// Form_Unload runs before the window leaves Forms, and the instance is cleared here, so showViewer
// builds a new viewer even before this one is deleted.
void frmIconV::closeEvent(QCloseEvent *event)
{
    // A running clean or list reading owns the list; the window waits for it.
    if (busy()) {
        event->ignore();
        return;
    }
    Form_Unload();
    Forms::instance().remove(this);
    // The window goes when control is back in the event loop; an opening
    // before that makes a new one.
    if (iconViewerInstance() == this)
        iconViewerInstance() = nullptr;
    event->accept();
}

} // namespace orv
