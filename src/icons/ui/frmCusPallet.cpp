/*
 * Runs the single colour palette window, kept in a guarded pointer that showPalette fills and
 * closeEvent clears. PaletteCells draws the cells of palette_ and reports clicks, double clicks,
 * right presses and drops to the cell handlers, which load the red, green and blue mixer, open the
 * colour dialog, pop up the cell menu or rewrite a cell. The menu hands a cell's screen colour to
 * the designer's drawing-colour bar or its end labels. Form_Load restores the two switches and
 * opens the last or the standard palette, and closeEvent stores the switches again.
 */
#include "icons/ui/frmCusPallet.h"

#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "designer/PaletteColorDrag.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/EndLabelStrips.h"
#include "icons/PaletteLayout.h"
#include "icons/PaletteLoading.h"
#include "icons/PaletteRandom.h"
#include "icons/PaletteSettingsKeys.h"
#include "icons/ui/PaletteCells.h"
#include "paint/GradientSettings.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/VbLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

namespace orv {
namespace {

constexpr int kMixerStart = 192;
constexpr int kMixerLargeChange = 5;
// Each byte 0xC0 is 192, the same as kMixerStart, so the swatch matches the three bars as they
// start.
constexpr BgrColor kMixerStartColor{0xC0C0C0};
constexpr int kPaletteRowBars = 25;
const QString kPaletteFilter = QStringLiteral("OVCP (*.ovcp)|*.ovcp|");

QPointer<frmCusPallet> &paletteInstance()
{
    // QPointer becomes null when the window is deleted, and the window deletes itself on close
    // through WA_DeleteOnClose, so a closed palette is never handed out.
    static QPointer<frmCusPallet> window;
    return window;
}

// A colour as a caption: the plain decimal of what the screen shows.
QString paletteCaption(qint32 color)
{
    return QString::number(paletteScreenColor(color));
}

QString switchCaption(int index, bool on)
{
    // Index 0 is the drag switch and any other index is the border switch, the same split
    // WLCheck1_Change uses.
    if (index == 0)
        return on ? QStringLiteral("Drag on") : QStringLiteral("Drag off");
    return on ? QStringLiteral("Border on") : QStringLiteral("Border off");
}

} // namespace

frmCusPallet *frmCusPallet::showPalette(DesignControls &designer, QWidget *owner)
{
    // A second call raises and activates the open window, keeps its designer and owner, and does
    // not change its on-top state.
    if (frmCusPallet *open = paletteInstance()) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto *window = new frmCusPallet(designer, owner);
    // The instance is recorded before it is shown, so instance() already returns it while Forms
    // shows it.
    paletteInstance() = window;
    Forms::instance().show(window);
    window->setOnTop(true);
    return window;
}

frmCusPallet *frmCusPallet::instance()
{
    return paletteInstance();
}

frmCusPallet::frmCusPallet(DesignControls &designer, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      designer_(designer), seed_(&PaletteRandomSource::clockSeed)
{
    setObjectName(QStringLiteral("frmCusPallet"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Color Palette"));
    setFixedSize(px(6720), px(3825));
    createControls();
    Form_Load();
}

frmCusPallet::~frmCusPallet() = default;

void frmCusPallet::setOnTop(bool on)
{
    // Owned by the main window, the palette always stands above it; on top
    // it is also raised above the program's other windows.
    onTop_ = on;
    if (on && isVisible())
        raise();
}

void frmCusPallet::createControls()
{
    Picture1 = new PaletteCells(palette_, this);
    placeTwips(Picture1, 15, 15, 4545, 2745);
    connect(Picture1, &PaletteCells::cellClicked, this, &frmCusPallet::cell_Click);
    connect(Picture1, &PaletteCells::cellDoubleClicked, this, &frmCusPallet::cell_DblClick);
    connect(Picture1, &PaletteCells::cellRightPressed, this, &frmCusPallet::cell_MouseDownRight);
    connect(Picture1, &PaletteCells::colorDropped, this, &frmCusPallet::cell_DragDrop);

    wlTXTName = new QLineEdit(this);
    wlTXTName->setObjectName(QStringLiteral("wlTXTName"));
    // Matches the left() cut in showPalette, so a loaded name and a typed name have the same
    // limit.
    wlTXTName->setMaxLength(kPaletteNameMax);
    placeTwips(wlTXTName, 4620, 60, 1620, 300);

    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    placeTwips(File1, 4620, 405, 1620, 1890);
    // A click opens a palette, and so do the arrow keys that move the
    // selection; focus alone, which also selects a row, opens nothing.
    connect(File1, &QListWidget::itemClicked, this, &frmCusPallet::File1_Click);
    connect(File1, &QListWidget::currentRowChanged, this, [this](int row) {
        // fileKeyDown_ is set by eventFilter only while a key is down in the list, so a row change
        // caused by focus or by refreshFileList opens nothing.
        if (row >= 0 && fileKeyDown_)
            File1_Click();
    });
    // Filtering the list is how eventFilter sees its key presses and releases and sets
    // fileKeyDown_.
    File1->installEventFilter(this);

    // Its caption wraps in the narrow button to one letter a line.
    WLCommand1 = new QPushButton(QStringLiteral("O\nK"), this);
    WLCommand1->setObjectName(QStringLiteral("WLCommand1"));
    placeTwips(WLCommand1, 6300, 0, 420, 3810);
    connect(WLCommand1, &QPushButton::clicked, this, &QWidget::close);

    createMixer();
    createCommands();
}

void frmCusPallet::createMixer()
{
    for (int i = 0; i < 3; ++i) {
        QScrollBar *bar = WLHrbg[size_t(i)] = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QStringLiteral("WLHrbg_%1").arg(i));
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(kMixerLargeChange);
        bar->setValue(kMixerStart);
        // The three bars are 330 twips apart: 2835, 3165 and 3495. Each value label sits on the
        // same row to the right of its bar.
        placeTwips(bar, 60, 2835 + 330 * i, 2400, 255);
        connect(bar, &QScrollBar::valueChanged, this, &frmCusPallet::WLHrbg_Change);

        VbLabel *value = lblRGB[size_t(i)] = new VbLabel(this);
        value->setObjectName(QStringLiteral("lblRGB_%1").arg(i));
        value->setTransparent(true);
        value->setCaption(QString::number(kMixerStart));
        placeTwips(value, 2520, 2835 + 330 * i, 450, 255);
    }
    auto *frame = new QFrame(this); // shpCP
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeTwips(frame, 3015, 3075, 255, 255);
    lblCp = new VbLabel(this);
    lblCp->setObjectName(QStringLiteral("lblCp"));
    lblCp->setBackColor(kMixerStartColor);
    lblCp->setCursor(Qt::OpenHandCursor);
    placeTwips(lblCp, 3060, 3120, 165, 165);
    // The swatch gets no drag of its own; eventFilter turns a left press followed by a move into a
    // colour drag.
    lblCp->installEventFilter(this);
}

void frmCusPallet::createCommands()
{
    for (int i = 0; i < 2; ++i) {
        QCheckBox *box = WLCheck1[size_t(i)] = new QCheckBox(switchCaption(i, false), this);
        box->setObjectName(QStringLiteral("WLCheck1_%1").arg(i));
        placeTwips(box, 3360, 2880 + 450 * i, 1200, 285);
        // The toggled signal carries no index, so each lambda captures its own i to tell the drag
        // switch from the border switch.
        connect(box, &QCheckBox::toggled, this, [this, i] { WLCheck1_Change(i); });
    }
    const char *captions[] = {"New Palette", "SaveAs", "Randomize", "Set Default Palette"};
    for (int i = 0; i < 4; ++i) {
        QPushButton *button = wlNewSave[size_t(i)] = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("wlNewSave_%1").arg(i));
        placeTwips(button, 4620, 2355 + 360 * i, 1620, 330);
        connect(button, &QPushButton::clicked, this, [this, i] { wlNewSave_Click(i); });
    }

    mnuPaletteC = new QMenu(this);
    mnuPaletteC->setObjectName(QStringLiteral("mnuPaletteC"));
    mnuPCl[0] = mnuPaletteC->addAction(QStringLiteral("Set row as drawing colors"));
    mnuPCl[1] = mnuPaletteC->addAction(QStringLiteral("Set as current drawing color"));
    mnuPaletteC->addSeparator();
    mnuPClrs[0] = mnuPaletteC->addAction(QStringLiteral("Set as label text color"));
    mnuPClrs[1] = mnuPaletteC->addAction(QStringLiteral("Set as label back color"));
    for (int i = 0; i < 2; ++i) {
        connect(mnuPCl[size_t(i)], &QAction::triggered, this, [this, i] { mnuPCl_Click(i); });
        connect(mnuPClrs[size_t(i)], &QAction::triggered, this, [this, i] { mnuPClrs_Click(i); });
    }
    // The cell marked by cell_MouseDownRight is cleared once the menu closes, whether or not an
    // entry was chosen.
    connect(mnuPaletteC, &QMenu::aboutToHide, this, [this] { Picture1->markCell(std::nullopt); });
}

void frmCusPallet::Form_Load()
{
    // Only a stored "0" or "1" is used. Any other text leaves the box unchecked with its "off"
    // caption and does not call PaletteCells to set that switch.
    for (int i : {1, 0}) {
        const QString stored = commonkeys::readText(i == 0 ? palettekeys::dfCPdrg : palettekeys::dfCPbor);
        if (stored == QLatin1String("0") || stored == QLatin1String("1")) {
            WLCheck1[size_t(i)]->setChecked(stored == QLatin1String("1"));
            WLCheck1_Change(i);
        }
    }
    SetBusyCursor();
    // With no last palette file the standard palette is loaded; otherwise the last opened file is
    // loaded. If the load fails, palette_ is shown as it is.
    const std::optional<Palette> opened = LastPaletteFile().isEmpty() ? LDstdPal() : LDopnPal();
    if (opened)
        showPalette(*opened);
    else
        showPalette(palette_); // white at the first load
    refreshFileList();
    RestoreCursor();
}

void frmCusPallet::showPalette(const Palette &palette)
{
    palette_ = palette;
    wlTXTName->setText(palette.name.left(kPaletteNameMax));
    Picture1->update();
}

void frmCusPallet::refreshFileList()
{
    // Clearing and refilling the list would change the current row; the blocker keeps that change
    // from emitting signals.
    const QSignalBlocker quiet(File1);
    File1->clear();
    const QDir folder(paletteFolder());
    // Lists only the .ovcp files in the palette folder, sorted by name without regard to case.
    File1->addItems(folder.entryList({QStringLiteral("*.ovcp")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void frmCusPallet::setCell(int cell, qint32 color)
{
    // cell must be an index into palette_.cells; it is used without a range check.
    PaletteCell &target = palette_.cells[size_t(cell)];
    target.back = target.fore = color;
    target.caption = paletteCaption(color);
    Picture1->update();
}

void frmCusPallet::cell_Click(int cell)
{
    // The low byte goes to bar 0, the next byte to bar 1 and the third to bar 2, the order
    // BgrColor::fromRgb takes them in WLHrbg_Change. For example, 0x336699 sets the bars to 153,
    // 102 and 51.
    const quint32 color = paletteScreenColor(palette_.cells[size_t(cell)].back);
    WLHrbg[0]->setValue(int(color & 0xFF));
    WLHrbg[1]->setValue(int((color >> 8) & 0xFF));
    WLHrbg[2]->setValue(int((color >> 16) & 0xFF));
}

void frmCusPallet::cell_DblClick(int cell)
{
    const BgrColor start(paletteScreenColor(palette_.cells[size_t(cell)].back));
    // The dialog opens on the colour the cell shows. If it is cancelled, no value comes back and
    // the cell keeps its colour.
    if (const std::optional<BgrColor> chosen = platform::dialogs().chooseColor(start, QString()))
        setCell(cell, qint32(chosen->value));
}

void frmCusPallet::cell_MouseDownRight(int cell, QPoint globalPos)
{
    // MenuCell stays set after the menu closes; the menu handlers read it and return while it is
    // still -1.
    MenuCell = cell;
    Picture1->markCell(cell);
    mnuPaletteC->popup(globalPos);
}

void frmCusPallet::cell_DragDrop(int cell, const PaletteColorDrag &source)
{
    // A cell keeps the colour of the cell it came from as that cell holds it.
    if (source.name == QLatin1String(kPaletteCellDragName) && source.index < kPaletteCellCount)
        setCell(cell, palette_.cells[size_t(source.index)].back);
    else
        setCell(cell, qint32(source.color.value));
    PlayEventSound(QStringLiteral("Drag-n-Drop"), 0);
}

void frmCusPallet::WLHrbg_Change()
{
    // Both the swatch and the three number labels are rebuilt from the bar values on every change
    // of any one bar.
    lblCp->setBackColor(BgrColor::fromRgb(WLHrbg[0]->value(), WLHrbg[1]->value(), WLHrbg[2]->value()));
    for (size_t i = 0; i < 3; ++i)
        lblRGB[i]->setCaption(QString::number(WLHrbg[i]->value()));
}

void frmCusPallet::WLCheck1_Change(int index)
{
    const bool on = WLCheck1[size_t(index)]->isChecked();
    WLCheck1[size_t(index)]->setText(switchCaption(index, on));
    if (index == 0)
        Picture1->setDragOn(on);
    else
        Picture1->setBorderOn(on);
}

qint32 frmCusPallet::menuCellColor() const
{
    return qint32(paletteScreenColor(palette_.cells[size_t(MenuCell)].back));
}

void frmCusPallet::mnuPCl_Click(int index)
{
    // -1 means no cell has been right-clicked yet.
    if (MenuCell < 0)
        return;
    if (index == 1) {
        designer_.lblDrwcolor[0]->setBackColor(BgrColor(quint32(menuCellColor())));
        // The new caption is how the designer learns of its new drawing colour.
        designer_.lblDrwcolor[0]->setCaption(QStringLiteral(" "));
        designer_.lblDrwcolor[0]->setCaption(QString());
        return;
    }
    // A cell that has no place in the grid sets no colours.
    const std::optional<QPoint> place = paletteCellPlace(MenuCell);
    if (!place)
        return;
    // The row's 25 cells fill drawing-colour labels 1 to 25; label 0 is the current colour, which
    // index 1 sets.
    const auto row = paletteRowCells(place->y());
    for (int column = 0; column < kPaletteRowBars; ++column)
        designer_.lblDrwcolor[size_t(1 + column)]->setBackColor(
            BgrColor(paletteScreenColor(palette_.cells[size_t(row[size_t(column)])].back)));
}

void frmCusPallet::mnuPClrs_Click(int index)
{
    // End label colours are changed only while the designer's Opt3 is checked; otherwise the entry
    // does nothing.
    if (MenuCell < 0 || !designer_.Opt3->isChecked())
        return;
    // Turning the gradient off makes the label show the single colour chosen here.
    gradientSettings().EndLabelGradient = false;
    const BgrColor color{quint32(menuCellColor())};
    if (index == 0) {
        designer_.lbl1[0]->setForeColor(color);
        designer_.lbl1[1]->setForeColor(color);
    } else {
        setEndLabelStripBackColor(designer_, color);
    }
    // Marks the design as changed so the new colours count as unsaved work.
    designer_.DirtyFlag = true;
}

void frmCusPallet::wlNewSave_Click(int index)
{
    switch (index) {
    case 0:
        // Shows a fresh palette and leaves the file list and the last palette file as they were.
        showPalette(newPalette());
        break;
    case 1:
        saveAs();
        break;
    case 2:
        randomize();
        break;
    case 3:
        setDefaultPalette();
        break;
    default:
        break;
    }
}

void frmCusPallet::randomize()
{
    SetBusyCursor();
    // seed_ is the clock seed unless setRandomSeedSource has replaced it, for example with a fixed
    // value to give a repeatable palette.
    PaletteRandomSource random(seed_());
    randomizePalette(palette_, random);
    Picture1->update();
    RestoreCursor();
}

void frmCusPallet::saveAs()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Save Color Pallet As");
    request.filter = kPaletteFilter;
    request.initialDir = paletteFolder();
    request.fileName = commonkeys::readText(palettekeys::pLName);
    const std::optional<SaveFileChoice> chosen = platform::dialogs().saveFile(request);
    if (!chosen)
        return;
    // The copy takes the name from the edit box, so the palette being edited keeps its loaded name
    // while the file gets the typed one.
    Palette saved = palette_;
    saved.name = wlTXTName->text();
    SetBusyCursor();
    // An empty string means the write succeeded; otherwise it holds the reason shown in the
    // message.
    const QString failure = writePaletteFile(chosen->path, saved);
    RestoreCursor();
    // The list is refreshed even after a failed write, since a file may have been created.
    refreshFileList();
    if (!failure.isEmpty())
        platform::dialogs().msgBox(
            QStringLiteral("The palette could not be saved as\r\n%1\r\n%2").arg(chosen->path, failure),
            vbOKOnly + vbExclamation, QStringLiteral("Save Color Pallet As"));
}

void frmCusPallet::setDefaultPalette()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Set default open pallet");
    request.filter = kPaletteFilter;
    request.initialDir = paletteFolder();
    // Only stores the chosen path as the default to open; the palette shown does not change.
    if (const std::optional<QString> chosen = platform::dialogs().openFile(request))
        commonkeys::writeText(palettekeys::dfColPal, *chosen);
}

void frmCusPallet::File1_Click()
{
    QListWidgetItem *item = File1->currentItem();
    if (!item)
        return;
    SetBusyCursor();
    const QString path = QDir(paletteFolder()).filePath(item->text());
    // The path is recorded before the read, so a file that fails to load is still the last palette
    // file, which Form_Load tries next time.
    LastPaletteFile() = path;
    if (const std::optional<Palette> opened = readPaletteFile(path))
        showPalette(*opened);
    RestoreCursor();
    PlayFunSound();
}

bool frmCusPallet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == File1 && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        fileKeyDown_ = event->type() == QEvent::KeyPress;
    const QEvent::Type type = event->type();
    if (watched != lblCp ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove))
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        lblCpPressed_ = true;
        // Left presses on the swatch are consumed; other buttons fall through to
        // QWidget::eventFilter.
        lblCpPressedAt_ = mouse->position().toPoint();
        return true;
    }
    if (type == QEvent::MouseButtonRelease) {
        lblCpPressed_ = false;
        return true;
    }
    // The drag starts once the pointer has moved at least the system drag distance measured as a
    // Manhattan length. For example, a press at (2,2) and a move to (8,7) gives 6+5=11.
    if (type == QEvent::MouseMove && lblCpPressed_ && (mouse->buttons() & Qt::LeftButton) &&
        (mouse->position().toPoint() - lblCpPressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        // The press is cleared first, so one press starts at most one drag.
        lblCpPressed_ = false;
        startPaletteColorDrag(*lblCp, {QString::fromLatin1(kPaletteMixerDragName), -1, lblCp->backColor()});
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmCusPallet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void frmCusPallet::closeEvent(QCloseEvent *event)
{
    // Saved as "1" or "0", the only two values Form_Load accepts when the window opens again.
    commonkeys::writeText(palettekeys::dfCPdrg, WLCheck1[0]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    commonkeys::writeText(palettekeys::dfCPbor, WLCheck1[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    // The single instance is released now; the window itself goes once control returns.
    if (paletteInstance() == this)
        paletteInstance() = nullptr;
    event->accept();
}

void frmCusPallet::changeEvent(QEvent *event)
{
    // Off top while the user works in it, on top again once another window of the program is active.
    if (event->type() == QEvent::ActivationChange)
        onTop_ = !isActiveWindow();
    QWidget::changeEvent(event);
}

} // namespace orv
