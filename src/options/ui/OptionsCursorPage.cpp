/*
 * Lays out the cursor page as three group boxes side by side, with three switch buttons that slide
 * one box to the page's left edge and hide the others. load reads each busy cursor's kind and file
 * from the settings and fills the drive and folder lists; saveKinds and saveFiles write them back.
 * The preview box lists the cursor folder and draws a file's first step at 32 x 32. While the list
 * or the drag button is held, the event filter shows that cursor. The copy box browses folders by
 * drive and copies matching files into the cursor folder, asking before it replaces one.
 */
#include "options/ui/OptionsCursorPage.h"

#include "common/CursorHandOver.h"
#include "common/FileHelpers.h"
#include "common/ui/CheckBoxValue.h"
#include "common/ui/WindowHelpers.h"
#include "options/CursorFileCopy.h"
#include "options/CursorFileKind.h"
#include "options/ui/frmCpyFiles.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Units.h"
#include "platform/ui/PlainText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

namespace orv {
namespace {

// The left edge of each frame for each sub-page, in the units px converts. The row is the sub-page
// k (Set, Preview, Copy) and the columns are Frame1[2], [3] and [4]. For k = 1, the row {-7000,
// -14000, 0} puts the preview frame, Frame1[4], at 0, the shown place.
constexpr int kSubPageLeft[3][3] = {{0, -7000, -14000}, {-7000, -14000, 0}, {-7000, 0, -14000}};
constexpr int kPreviewSize = 32;
// Patterns indexed by radio position in both File Types groups; the first entry holds both
// extensions, separated by ';'.
const char *const kFileTypes[3] = {"*.ani;*.cur", "*.ani", "*.cur"};

// Returns the pattern of the first checked option, or empty when none is checked, which
// fillFileList turns into an empty list.
QString patternOf(const std::array<QRadioButton *, 3> &options)
{
    for (int k = 0; k < 3; ++k)
        if (options[size_t(k)]->isChecked())
            return QLatin1String(kFileTypes[k]);
    return {};
}

} // namespace

OptionsCursorPage::OptionsCursorPage(QScrollBar *movingSampleSpeed, QWidget *parent)
    : QWidget(parent), movingSampleSpeed_(movingSampleSpeed)
{
    setObjectName(QStringLiteral("picOptions_2"));
    pixSmall = QImage(kPreviewSize, kPreviewSize, QImage::Format_ARGB32);
    createChoiceFrame();
    createPreviewFrame();
    createCopyFrame();
    // createSwitchButtons comes last because it calls wLGotoBack_Click(0), which moves the three
    // frames that the earlier steps create.
    createSwitchButtons();
}

OptionsCursorPage::~OptionsCursorPage()
{
    // Ends a preview that is still running when the page is destroyed; endPreview does nothing
    // otherwise.
    endPreview();
}

void OptionsCursorPage::createChoiceFrame()
{
    Frame1[2] = new QGroupBox(QStringLiteral("Animated Icons or Cursors"), this);
    Frame1[2]->setGeometry(0, 0, px(6000), px(3300));
    for (int i = 0; i < kBusyCursorCount; ++i) {
        const BusyCursorRow &row = busyCursorRows()[size_t(i)];
        aniM[size_t(i)] = new QCheckBox(QLatin1String(row.animatedCaption), Frame1[2]);
        // Each cursor takes a band 990 high: the box sits at 300 + 990 i, and the line and browse
        // button at 630 + 990 i. For i = 2 that gives 2280 and 2610.
        aniM[size_t(i)]->setGeometry(px(120), px(300 + 990 * i), px(4500), px(300));
        connect(aniM[size_t(i)], &QCheckBox::clicked, this, [this, i] { aniM_Click(i); });
        wLAni[size_t(i)] = new QLineEdit(Frame1[2]);
        wLAni[size_t(i)]->setObjectName(QStringLiteral("wLAni_%1").arg(i));
        wLAni[size_t(i)]->setGeometry(px(120), px(630 + 990 * i), px(5340), px(330));
        wLCAni[size_t(i)] = new QPushButton(QStringLiteral("..."), Frame1[2]);
        wLCAni[size_t(i)]->setToolTip(QStringLiteral("Browse"));
        wLCAni[size_t(i)]->setGeometry(px(5520), px(630 + 990 * i), px(375), px(330));
        connect(wLCAni[size_t(i)], &QPushButton::clicked, this, [this, i] { wLCAni_Click(i); });
    }
}

void OptionsCursorPage::createPreviewFrame()
{
    Frame1[4] = new QGroupBox(QStringLiteral("Preview Cursors"), this);
    Frame1[4]->setGeometry(px(-7000), 0, px(6000), px(3300));
    File2 = new QListWidget(Frame1[4]);
    File2->setGeometry(px(120), px(300), px(2100), px(2880));
    // Mouse presses on a list land on its viewport, so the filter sits there to start a preview on
    // press.
    File2->viewport()->installEventFilter(this);
    connect(File2, &QListWidget::itemSelectionChanged, this, &OptionsCursorPage::File2_Click);
    auto *types = new QGroupBox(QStringLiteral("File Types"), Frame1[4]);
    types->setGeometry(px(2340), px(300), px(1350), px(1140));
    for (int k = 0; k < 3; ++k) {
        wlFTPview[size_t(k)] = new QRadioButton(QLatin1String(kFileTypes[k]), types);
        wlFTPview[size_t(k)]->setGeometry(px(90), px(270 + 270 * k), px(1230), px(255));
        connect(wlFTPview[size_t(k)], &QRadioButton::clicked, this, [this, k] { wlFTPview_Click(k); });
    }
    wlFTPview[0]->setChecked(true);
    Picture2 = new PlainLabel(Frame1[4]);
    Picture2->setGeometry(px(3810), px(360), px(1890), px(1005));
    Picture2->setFrameShape(QFrame::Box);
    Picture2->setStyleSheet(QStringLiteral("background: white"));
    img = new PlainLabel(Picture2);
    // Centred across Picture2's width, 90 below its top; setScaledContents stretches the 32 x 32
    // preview to fill it.
    img->setGeometry((Picture2->width() - px(480)) / 2, px(90), px(480), px(480));
    img->setScaledContents(true);
    img->hide();
    lblPn = new PlainLabel(Picture2);
    lblPn->setAlignment(Qt::AlignCenter);
    lblPn->setGeometry(px(30), px(630), Picture2->width() - px(60), px(300));
    lblPn->hide();
    WLCommand1 = new QPushButton(QStringLiteral("Hold down and\ndrag away to preview"), Frame1[4]);
    WLCommand1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    WLCommand1->setGeometry(px(3660), px(1740), px(2190), px(1215));
    WLCommand1->setEnabled(false);
    WLCommand1->installEventFilter(this);
}

void OptionsCursorPage::createCopyFrame()
{
    Frame1[3] =
        new QGroupBox(QStringLiteral("Select Path to copy Animated or Cursor files to Default Anicon folder"), this);
    Frame1[3]->setGeometry(px(-14000), 0, px(6000), px(3300));
    Drive1 = new QComboBox(Frame1[3]);
    Drive1->setGeometry(px(120), px(300), px(2400), px(330));
    // activated fires only on a user choice, so the setCurrentIndex calls in load do not move
    // Dir1.
    connect(Drive1, &QComboBox::activated, this, &OptionsCursorPage::Drive1_Change);
    Dir1 = new QListWidget(Frame1[3]);
    Dir1->setGeometry(px(120), px(690), px(2400), px(2490));
    // The item text is the full path (for the head item), '..', or a sub-folder name.
    // absoluteFilePath keeps an absolute path unchanged, and the absolutePath call in setDir1Path
    // resolves '..' to the parent.
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { setDir1Path(QDir(dir1Path_).absoluteFilePath(item->text())); });
    File1 = new QListWidget(Frame1[3]);
    File1->setSelectionMode(QAbstractItemView::NoSelection);
    File1->setGeometry(px(2640), px(300), px(1800), px(2880));
    auto *types = new QGroupBox(QStringLiteral("File Types"), Frame1[3]);
    types->setGeometry(px(4560), px(300), px(1350), px(1140));
    for (int k = 0; k < 3; ++k) {
        wlFTP[size_t(k)] = new QRadioButton(QLatin1String(kFileTypes[k]), types);
        wlFTP[size_t(k)]->setGeometry(px(90), px(270 + 270 * k), px(1230), px(255));
        connect(wlFTP[size_t(k)], &QRadioButton::clicked, this, [this, k] { wlFTP_Click(k); });
    }
    wlFTP[0]->setChecked(true);
    WLCommand2[0] = new QPushButton(QStringLiteral("Copy All"), Frame1[3]);
    WLCommand2[0]->setGeometry(px(4560), px(1800), px(1350), px(420));
    connect(WLCommand2[0], &QPushButton::clicked, this, &OptionsCursorPage::CopyAllCursorFiles);
    WLCommand2[1] = new QPushButton(QStringLiteral("Select ; ; ; ;"), Frame1[3]);
    WLCommand2[1]->setGeometry(px(4560), px(2400), px(1350), px(420));
    connect(WLCommand2[1], &QPushButton::clicked, this, &OptionsCursorPage::CopySelectedCursorFiles);
}

void OptionsCursorPage::createSwitchButtons()
{
    const struct {
        const char *caption;
        QStyle::StandardPixmap icon;
        const char *tip;
    } switches[3] = {{"Set", QStyle::SP_FileDialogDetailedView, "Choose the three cursors"},
                     {"Preview", QStyle::SP_FileDialogContentsView, "Preview the cursor files"},
                     {"Copy", QStyle::SP_DirIcon, "Copy cursor files into the cursor folder"}};
    for (int k = 0; k < 3; ++k) {
        wLGotoBack[size_t(k)] =
            new QPushButton(style()->standardIcon(switches[k].icon), QLatin1String(switches[k].caption), this);
        wLGotoBack[size_t(k)]->setToolTip(QLatin1String(switches[k].tip));
        wLGotoBack[size_t(k)]->setGeometry(px(600 + 1620 * k), px(3390), px(1380), px(435));
        connect(wLGotoBack[size_t(k)], &QPushButton::clicked, this, [this, k] { wLGotoBack_Click(k); });
    }
    wLGotoBack_Click(0);
}

void OptionsCursorPage::load()
{
    QDir().mkpath(cursorFolder());
    for (int i = 0; i < kBusyCursorCount; ++i) {
        const BusyCursorRow &row = busyCursorRows()[size_t(i)];
        // Kind 0 is static, 1 animated and 2 grey, the same numbers that saveKinds writes.
        const int kind = commonkeys::readNumber(row.kind);
        aniM[size_t(i)]->setCheckState(checkStateOf(kind));
        // aniM_Click returns at once for a grey box, so only ticked and clear boxes get their line
        // filled here.
        aniM_Click(i);
        if (kind == 0 || kind == 1)
            wLAni[size_t(i)]->setText(commonkeys::readPath(kind == 1 ? row.animated : row.still));
        restoreDefaultFile(wLAni[size_t(i)]->text(), i, kind);
    }
    const QString programRoot = platform::programFolder().path(QString());
    for (const Drive &drive : platform::drives().drives())
        Drive1->addItem(drive.root);
    setDir1Path(cursorFolder());
    // No drive is chosen at first. The loop then picks the longest root that starts the program
    // folder's path: with roots '/' and '/home/' and a program under '/home/', '/home/' wins. With
    // no match the box stays empty.
    Drive1->setCurrentIndex(-1);
    for (int d = 0; d < Drive1->count(); ++d)
        if (programRoot.startsWith(Drive1->itemText(d)) &&
            (Drive1->currentIndex() < 0 || Drive1->itemText(d).size() > Drive1->currentText().size()))
            Drive1->setCurrentIndex(d);
    fillFileList(File2, cursorFolder(), File2Pattern());
}

void OptionsCursorPage::aniM_Click(int i)
{
    const Qt::CheckState state = aniM[size_t(i)]->checkState();
    // A grey box has no file of its own, so its line and caption stay as they are.
    if (state == Qt::PartiallyChecked)
        return;
    const bool animated = state == Qt::Checked;
    const BusyCursorRow &row = busyCursorRows()[size_t(i)];
    // Restores the default file of the new kind, then shows the path stored for that kind; the
    // caption switches with the kind.
    restoreDefaultFile(defaultCursorFile(i, animated), i, animated ? 1 : 0);
    wLAni[size_t(i)]->setText(commonkeys::readPath(animated ? row.animated : row.still));
    aniM[size_t(i)]->setText(QLatin1String(animated ? row.animatedCaption : row.staticCaption));
}

void OptionsCursorPage::restoreDefaultFile(const QString &path, int i, int kind)
{
    // With no check result the line is left alone. Error 0 puts the checked path in the line; any
    // other error disables the line and shows the error number.
    const std::optional<CursorFileCheck> check = RestoreDefaultCursorFiles(path, i, kind);
    if (!check)
        return;
    if (check->error == 0) {
        wLAni[size_t(i)]->setText(check->path);
        return;
    }
    wLAni[size_t(i)]->setEnabled(false);
    platform::dialogs().msgBox(QStringLiteral("ERROR  %1").arg(check->error), vbOKOnly, QStringLiteral("Orvanta"));
}

void OptionsCursorPage::wLCAni_Click(int i)
{
    const Qt::CheckState state = aniM[size_t(i)]->checkState();
    // A grey box matches neither case and reuses the title and filter of the last browse.
    if (state == Qt::Checked) {
        browseTitle_ = QStringLiteral("Open Custom Animated Cursor");
        browseFilter_ = QStringLiteral("Animated Icons (*.ani)|*.ani|");
    } else if (state == Qt::Unchecked) {
        browseTitle_ = QStringLiteral("Open Custom Cursor");
        browseFilter_ = QStringLiteral("Cursors (*.cur)|*.cur|");
    }
    FileDialogRequest request;
    request.title = browseTitle_;
    request.filter = browseFilter_;
    request.initialDir = cursorFolder();
    if (const std::optional<QString> chosen = platform::dialogs().openFile(request))
        wLAni[size_t(i)]->setText(*chosen);
}

void OptionsCursorPage::saveKinds() const
{
    for (int i = 0; i < kBusyCursorCount; ++i) {
        const Qt::CheckState state = aniM[size_t(i)]->checkState();
        // Checked writes 1, grey 2 and clear 0, the numbers that load reads back through
        // checkStateOf.
        commonkeys::writeText(busyCursorRows()[size_t(i)].kind, QString::number(state == Qt::Checked            ? 1
                                                                                : state == Qt::PartiallyChecked ? 2
                                                                                                                : 0));
    }
}

void OptionsCursorPage::saveFiles() const
{
    saveKinds();
    for (int i = 0; i < kBusyCursorCount; ++i) {
        const Qt::CheckState state = aniM[size_t(i)]->checkState();
        // A grey cursor stores only its kind. The others store their line under the key of the
        // shown kind, so the saved file of the other kind is kept.
        if (state == Qt::PartiallyChecked)
            continue;
        const BusyCursorRow &row = busyCursorRows()[size_t(i)];
        commonkeys::writeText(state == Qt::Checked ? row.animated : row.still, wLAni[size_t(i)]->text());
    }
}

void OptionsCursorPage::wLGotoBack_Click(int k)
{
    subPage_ = k;
    const int frames[3] = {2, 3, 4};
    for (int f = 0; f < 3; ++f) {
        // Example with k = 2: frame 2 goes to -7000, frame 3 (copy) to 0 and is shown, and frame 4
        // goes to -14000 and is hidden.
        Frame1[size_t(frames[f])]->move(px(kSubPageLeft[k][f]), 0);
        Frame1[size_t(frames[f])]->setVisible(kSubPageLeft[k][f] == 0);
    }
    for (int b = 0; b < 3; ++b)
        wLGotoBack[size_t(b)]->setEnabled(b != k);
    // Entering Preview re-reads the cursor folder, which copies may have changed, and clears the
    // last preview.
    if (k == 1) {
        fillFileList(File2, cursorFolder(), File2Pattern());
        img->clear();
        img->hide();
        lblPn->clear();
        lblPn->hide();
    }
}

void OptionsCursorPage::wlFTPview_Click(int k)
{
    // The list is refilled, so the old preview and the drag button no longer match any selection.
    img->clear();
    img->hide();
    lblPn->clear();
    WLCommand1->setEnabled(false);
    fillFileList(File2, cursorFolder(), QLatin1String(kFileTypes[k]));
}

void OptionsCursorPage::wlFTP_Click(int k)
{
    fillFileList(File1, dir1Path_, QLatin1String(kFileTypes[k]));
}

QString OptionsCursorPage::File2Pattern() const
{
    return patternOf(wlFTPview);
}

QString OptionsCursorPage::File1Pattern() const
{
    return patternOf(wlFTP);
}

void OptionsCursorPage::fillFileList(QListWidget *list, const QString &folder, const QString &patterns) const
{
    // Items hold only file names; the preview code joins them to the cursor folder again.
    list->clear();
    if (patterns.isEmpty())
        return;
    for (const QString &path : matchingFiles(folder, patterns))
        list->addItem(QFileInfo(path).fileName());
}

void OptionsCursorPage::File2_Click()
{
    // The drag button follows whether the list has any file; a preview is drawn only for a current
    // item that is also selected.
    WLCommand1->setEnabled(File2->count() > 0);
    if (QListWidgetItem *item = File2->currentItem(); item && item->isSelected())
        PreviewCursorIfCursorFile(cursorFolder(), item->text());
}

void OptionsCursorPage::PreviewCursorIfCursorFile(const QString &folder, const QString &name)
{
    if (cursorFileKindOf(folder + name) != CursorFileKind::None)
        DrawCursorPreview(name);
}

void OptionsCursorPage::DrawCursorPreview(const QString &name)
{
    // Cleared first, so a file that fails to load shows as an empty square with its name.
    pixSmall.fill(Qt::transparent);
    if (const std::optional<LoadedCursor> cursor = Cursors::load(cursorFolder() + name)) {
        QPainter painter(&pixSmall);
        // Draws the frame that step 0 names, scaled into the 32 x 32 image.
        painter.drawImage(QRect(0, 0, kPreviewSize, kPreviewSize), cursor->frames.value(cursor->steps.value(0)).image);
    }
    ShowCursorPreview(name);
}

void OptionsCursorPage::ShowCursorPreview(const QString &name)
{
    img->setPixmap(QPixmap::fromImage(pixSmall));
    lblPn->setText(name);
    img->show();
    lblPn->show();
}

void OptionsCursorPage::startPreview()
{
    QListWidgetItem *item = File2->currentItem();
    // Needs a selected current item. Without one, previewing_ stays false and the later release
    // does nothing.
    if (!item || !item->isSelected())
        return;
    PreviewCursorFile(cursorFolder() + item->text());
    previewing_ = true;
}

void OptionsCursorPage::endPreview()
{
    // This guard means a release, focus loss or hide with no preview running restores nothing.
    if (!previewing_)
        return;
    previewing_ = false;
    RestoreCursor();
}

// A held button shows the chosen cursor over the program until it comes up,
// or until the window loses the mouse or the focus.
bool OptionsCursorPage::eventFilter(QObject *watched, QEvent *event)
{
    const bool onList = watched == File2->viewport();
    if (watched == WLCommand1 || onList) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press on the list first makes the item under the pointer current, so the preview
            // uses that item before the selection signal arrives.
            if (onList) {
                QListWidgetItem *item = File2->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint());
                if (item)
                    File2->setCurrentItem(item);
            }
            startPreview();
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::FocusOut:
        case QEvent::Hide:
            endPreview();
            break;
        default:
            break;
        }
    }
    // Returns the base result, so the button and the list still get their own handling of each
    // event.
    return QWidget::eventFilter(watched, event);
}

void OptionsCursorPage::Drive1_Change()
{
    const QString root = Drive1->currentText();
    // A root that does not exist now is not opened. Instead the box goes back to the last listed
    // root that starts the current folder's path.
    if (QDir(root).exists()) {
        setDir1Path(root);
        return;
    }
    for (int d = 0; d < Drive1->count(); ++d)
        if (dir1Path_.startsWith(Drive1->itemText(d)))
            Drive1->setCurrentIndex(d);
}

void OptionsCursorPage::setDir1Path(const QString &path)
{
    const QDir dir(path);
    if (!dir.exists())
        return;
    dir1Path_ = dir.absolutePath();
    Dir1->clear();
    // The folder itself heads the list, as an open folder over its sub-folders.
    Dir1->addItem(new QListWidgetItem(style()->standardIcon(QStyle::SP_DirOpenIcon), dir1Path_));
    if (!dir.isRoot())
        Dir1->addItem(QStringLiteral(".."));
    Dir1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    Dir1->setToolTip(plainToolTip(dir1Path_));
    fillFileList(File1, dir1Path_, File1Pattern());
}

// One file into the cursor folder, asking before a file of its name is
// replaced; false when it was not copied.
bool OptionsCursorPage::copyOneFile(const QString &source, bool &stopped)
{
    const CopyOutcome outcome = copyIntoFolder(source, cursorFolder(), [](const QString &target) {
        // Yes replaces the file, No keeps the existing one, and Cancel or any other answer becomes
        // Cancel.
        switch (platform::dialogs().msgBox(replaceQuestionText(target), vbYesNoCancel + vbQuestion,
                                           replaceQuestionTitle())) {
        case vbYes:
            return ReplaceAnswer::Yes;
        case vbNo:
            return ReplaceAnswer::No;
        default:
            return ReplaceAnswer::Cancel;
        }
    });
    // A kept file counts as done; only Stopped stops the caller's loop.
    stopped = outcome == CopyOutcome::Stopped;
    return outcome == CopyOutcome::Copied || outcome == CopyOutcome::Kept;
}

void OptionsCursorPage::CopyAllCursorFiles()
{
    bool stopped = false;
    bool allCopied = true;
    for (const QString &source : matchingFiles(dir1Path_, File1Pattern())) {
        // copyOneFile comes first in the &&, so it runs for every file even after a failure;
        // allCopied only remembers that one failed.
        allCopied = copyOneFile(source, stopped) && allCopied;
        if (stopped)
            break;
    }
    if (!allCopied)
        platform::dialogs().msgBox(QStringLiteral("Not All Files where copyed."), vbOKOnly, QStringLiteral("Orvanta"));
    fillFileList(File2, cursorFolder(), File2Pattern());
}

void OptionsCursorPage::CopySelectedCursorFiles()
{
    const int speed = movingSampleSpeed_->value();
    // The moving sample stops during the dialog and the copying. Its speed comes back at the end,
    // even when nothing was picked.
    movingSampleSpeed_->setValue(0);
    FileDialogRequest request;
    request.title = QStringLiteral("Pick just the cursor or multible cursors you want to copy");
    request.initialDir = dir1Path_;
    request.filter =
        QStringLiteral("All Cursors (*.ani)(*.cur)|*.ani;*.cur|Animated (*.ani)|*.ani|Cursor (*.cur)|*.cur|");
    const std::optional<QStringList> sources = platform::dialogs().openFiles(request);
    if (sources && !sources->isEmpty()) {
        repaint();
        // QPointer becomes null if the progress window is deleted, and that ends the loop below.
        QPointer<frmCpyFiles> progress = new frmCpyFiles(window());
        progress->ProgBarCpy->setMaximum(int(sources->size()));
        ShowOnScreen(progress);
        for (int i = 0; i < sources->size(); ++i) {
            QApplication::processEvents();
            if (!progress)
                break;
            const QString &source = sources->at(i);
            // Shows the source, the target name in the cursor folder and a 1-based count that
            // reaches the bar's maximum on the last file.
            progress->showFile(source, cursorFolder() + copyTargetName(source), i + 1);
            bool stopped = false;
            // Unlike Copy All, the first file that is neither copied nor kept ends the run.
            if (!copyOneFile(source, stopped))
                break;
        }
        if (progress)
            progress->close();
        fillFileList(File1, dir1Path_, File1Pattern());
        fillFileList(File2, cursorFolder(), File2Pattern());
    }
    movingSampleSpeed_->setValue(speed);
}

} // namespace orv
