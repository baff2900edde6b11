/*
 * Browser for the saved case projects or templates of the design folder, kept as a single instance
 * by showBrowser. File1 lists the folder's design files. Picking one shows its title, or with
 * Preview on its pictures in the four thumbnails, and enables the commands. Load hands the file to
 * ProjectOpening. The apply commands and thumbnail double clicks push the designer's current
 * picture onto the undo store before replacing it. Delete removes a design and its pictures. In
 * template mode the TemplatePaths menu can switch the list to the CD's sample templates, which can
 * be imported but not deleted. Closing writes the check box choices to the settings.
 */
#include "projects/ui/frmCaseProjects.h"

#include "common/CursorHandOver.h"
#include "common/ErrorLog.h"
#include "common/EventSounds.h"
#include "common/RedrawPace.h"
#include "common/ui/HelpKey.h"
#include "common/ui/InputDuringJob.h"
#include "common/ui/WhatsThisHelp.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "platform/Dialogs.h"
#include "platform/EndRequest.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Units.h"
#include "platform/VbRuntime.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "projects/BrowsedDesigns.h"
#include "projects/CdTemplates.h"
#include "projects/DesignFile.h"
#include "projects/ProjectSettingsKeys.h"
#include "projects/ProjectState.h"
#include "projects/ZipFiles.h"
#include "projects/ui/DesignerRecord.h"
#include "projects/ui/ProjectOpening.h"
#include "projects/ui/frmCDdrives.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace orv {
namespace {

// Places and sizes in twips.
constexpr int kBrowserNarrowWidth = 1725;
// Preview widens the window to 6525 twips so the thumbnails to the right of the list are seen.
// Without it, only the 1725-twip list column shows.
constexpr int kBrowserWideWidth = 6525;
constexpr int kBrowserHeight = 3330;
// Each row gives left, top, width and height. Thumbnail 0 is the large bottom picture and 1 the
// top picture. Thumbnails 2 and 3 are thin strips above and below thumbnail 0, and both show the
// end label.
constexpr int kBrowserThumbnails[4][4] = {
    {1890, 270, 2175, 2490}, {4125, 390, 2235, 2235}, {1890, 90, 2175, 195}, {1890, 2745, 2175, 195}};
// The panel each thumbnail applies (1 top, 2 bottom, 3 end label).
constexpr int kBrowserThumbnailPanel[4] = {2, 1, 3, 3};

// A function static holds the one browser. The QPointer clears itself when the window is deleted
// after closing, so the next showBrowser builds a new one.
QPointer<frmCaseProjects> &theBrowser()
{
    static QPointer<frmCaseProjects> browser;
    return browser;
}

QString verifyDeleteCaption(bool verify)
{
    return verify ? QStringLiteral("Verify Delete (Yes)") : QStringLiteral("Verify Delete (No)");
}

void browserMessage(const QString &text)
{
    platform::dialogs().msgBox(text, vbOKOnly, QStringLiteral("Orvanta"));
}

void browserError(int number)
{
    browserMessage(QStringLiteral("ERROR: %1\n%2").arg(number).arg(vb::errorText(number)));
}

// A picture of the listed design; a missing file gives an empty picture
// silently, one that is no picture is reported and also gives none.
QImage browsedPicture(const QString &path)
{
    // No path or no file gives a null image without a message. A file that fails to load is
    // reported as InvalidPicture, and the failed result's image is still returned.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    PictureResult picture = loadPictureFile(path);
    if (!picture.ok())
        browserError(vb::InvalidPicture);
    return picture.image;
}

bool missingFolderCreated(DesignKind kind)
{
    const QString folder = designFolder(kind);
    const QString name = QLatin1String(designFileKind(kind).pictureFolder);
    const QString text = QStringLiteral("The following folder was not found and  \r\n"
                                        " should be recreated before the viewer will load. \r\n  \r\n") +
                         QDir::toNativeSeparators(folder) +
                         QStringLiteral("\r\n  \r\n Do you want me to create it for you?");
    // A refusal returns false. A yes returns whether mkpath made the folder, along with any
    // missing parents.
    if (platform::dialogs().msgBox(text, vbYesNo + vbCritical + vbSystemModal,
                                   QStringLiteral("Missing Folder - ") + name) != vbYes)
        return false;
    return QDir().mkpath(folder);
}

// A caption "-" is a separator, which shows no caption beside its line.
QAction *addBrowserMenuItem(QMenu *menu, const char *caption)
{
    const QString text = QLatin1String(caption);
    return text == QLatin1String("-") ? menu->addSeparator() : menu->addAction(text);
}

} // namespace

frmCaseProjects::frmCaseProjects(DesignControls &controls, ProjectOpening &opening, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      controls_(controls), opening_(opening)
{
    setObjectName(QStringLiteral("frmCaseProjects"));
    // Before the What's This ids: the filter installed last sees the key
    // first, so Shift+F1 starts What's This and never reaches the help key.
    HelpKey::install(this, [this](Qt::KeyboardModifiers) { return std::optional(browserMode(kind()).helpTopic); });
    auto *menuBar = new QMenuBar(this);
    QMenu *mnuCDDrives = menuBar->addMenu(QStringLiteral("TemplatePaths"));
    mnuCDDrives->setObjectName(QStringLiteral("mnuCDDrives"));
    const char *const pathItems[] = {"Program-Templates", "CD-Templates"};
    for (int i = 0; i < 2; ++i) {
        mnuCDPath[size_t(i)] = mnuCDDrives->addAction(QLatin1String(pathItems[i]));
        mnuCDPath[size_t(i)]->setCheckable(true);
        connect(mnuCDPath[size_t(i)], &QAction::triggered, this, [this, i] { mnuCDPath_Click(i); });
    }
    // The program's own templates are ticked at the start, and applyMode ticks them again on every
    // show.
    tickTemplatePath(0);
    // The body starts below the menu bar's own height, and the window's height adds that height to
    // 3330 twips.
    const int top = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, px(kBrowserWideWidth), top);

    auto *body = new QWidget(this);
    // The narrow list column must hold the check boxes' captions: a small font of Arial's measures.
    body->setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    body->setGeometry(0, top, px(kBrowserWideWidth), px(kBrowserHeight));
    // Widgets below are created without a parent. This lambda moves each one into body and places
    // it in twips.
    auto place = [&](QWidget *w, int x, int y, int width, int height) {
        w->setParent(body);
        w->setGeometry(px(x), px(y), px(width), px(height));
    };

    File1 = new QListWidget;
    File1->setObjectName(QStringLiteral("File1"));
    place(File1, 30, 30, 1590, 1980);
    Check3 = new QCheckBox(QStringLiteral("Preview"));
    place(Check3, 30, 2055, 1680, 240);
    Check1 = new QCheckBox(verifyDeleteCaption(true));
    Check1->setChecked(true);
    place(Check1, 30, 2310, 1680, 240);
    cmdDLTE = new QPushButton(QStringLiteral("Delete Project"));
    cmdDLTE->setEnabled(false);
    place(cmdDLTE, 45, 2565, 1560, 360);
    cmdoku = new QPushButton(QStringLiteral("OK"));
    place(cmdoku, 45, 2940, 1560, 345);
    zProgbar = new QProgressBar;
    zProgbar->setTextVisible(false);
    zProgbar->hide();
    place(zProgbar, 15, 3300, 1605, 225);
    cmdLoad = new QPushButton(QStringLiteral("Load"));
    cmdLoad->setEnabled(false);
    place(cmdLoad, 4575, 2820, 1560, 345);
    // Enter in the list must not delete or load: no button answers it.
    for (QPushButton *button : {cmdDLTE, cmdoku, cmdLoad})
        button->setAutoDefault(false);
    // Only the large bottom thumbnail gets a frame. eventFilter watches every thumbnail for the
    // double click and the right click.
    for (int i = 0; i < 4; ++i) {
        imgPrevP[size_t(i)] = new PlainLabel;
        imgPrevP[size_t(i)]->setObjectName(QStringLiteral("imgPrevP%1").arg(i));
        imgPrevP[size_t(i)]->setScaledContents(true);
        if (i == 0)
            imgPrevP[0]->setFrameShape(QFrame::Box);
        const int *r = kBrowserThumbnails[i];
        place(imgPrevP[size_t(i)], r[0], r[1], r[2], r[3]);
        imgPrevP[size_t(i)]->installEventFilter(this);
    }

    mnuFile = new QMenu(this);
    // Separators sit at 1 and 5. The apply entries at 2, 3 and 4 are connected below to panels 2
    // (bottom), 1 (top) and 3 (end label). Entry 6 is the double-click option.
    const char *const fileItems[] = {"Load Project",
                                     "-",
                                     "Apply bottom label only",
                                     "Apply top label only",
                                     "Apply end label (spline) only",
                                     "-",
                                     "Allow double click from pictures"};
    for (int i = 0; i < 7; ++i)
        mnuFiles[size_t(i)] = addBrowserMenuItem(mnuFile, fileItems[i]);
    mnuFile->setDefaultAction(mnuFiles[0]);
    mnuFiles[6]->setCheckable(true);
    mnuZip = new QMenu(this);
    // Separators sit at the even indices. Entry 1 imports the selected template, 3 imports all
    // listed templates, and 5 exports.
    const char *const zipItems[] = {"-", "Import project from CD", "-", "Import all projects from CD",
                                    "-", "Zip All && Export",      "-"};
    for (int i = 0; i < 7; ++i)
        mnuZipAll[size_t(i)] = addBrowserMenuItem(mnuZip, zipItems[i]);

    // Turning Preview on widens the window and previews the selection at once; turning it off only
    // narrows the window.
    connect(Check3, &QCheckBox::toggled, this, [this](bool on) {
        setWide(on);
        if (on)
            PreviewCaseProject();
    });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        Check1->setText(verifyDeleteCaption(on));
        PlayFunSound(on ? 11 : 32);
    });
    connect(File1, &QListWidget::itemSelectionChanged, this, &frmCaseProjects::File1_Click);
    connect(File1, &QListWidget::itemPressed, this, [this](QListWidgetItem *item) {
        // A press that picked a new file has shown it already.
        if (!Check3->isChecked())
            LoadCaseProject();
        else if (item == selectedBeforePress_)
            PreviewCaseProject();
        // The right button also opens the zip menu when the press is on a file. A press on empty
        // space is handled in eventFilter.
        if (QGuiApplication::mouseButtons() & Qt::RightButton)
            mnuZip->popup(QCursor::pos());
    });
    File1->viewport()->installEventFilter(this);
    connect(cmdLoad, &QPushButton::clicked, this, &frmCaseProjects::LoadCaseProject);
    connect(cmdDLTE, &QPushButton::clicked, this, &frmCaseProjects::cmdDLTE_Click);
    // Delete turns itself off once used; picking a file again turns it on.
    connect(cmdDLTE, &QPushButton::clicked, cmdDLTE, [this] { cmdDLTE->setEnabled(false); });
    // Closing writes the settings, the Verify Delete choice among them.
    connect(cmdoku, &QPushButton::clicked, this, &QWidget::close);
    connect(mnuFiles[0], &QAction::triggered, this, &frmCaseProjects::LoadCaseProject);
    connect(mnuFiles[2], &QAction::triggered, this, [this] { applyFromMenu(2); });
    connect(mnuFiles[3], &QAction::triggered, this, [this] { applyFromMenu(1); });
    connect(mnuFiles[4], &QAction::triggered, this, [this] { applyFromMenu(3); });
    connect(mnuFiles[6], &QAction::toggled, this, &frmCaseProjects::SetThumbnailTips);
    // With nothing selected, the menu's commands are turned off before it opens. With a selection,
    // they keep the state the last pick gave them.
    connect(mnuFile, &QMenu::aboutToShow, this, [this] {
        if (!selectedItem())
            EnableBrowserCommands(false);
    });
    // Export needs at least one listed file. This handler only turns the import entries off;
    // EnableBrowserCommands turns them on.
    connect(mnuZip, &QMenu::aboutToShow, this, [this] {
        const bool any = File1->count() > 0;
        mnuZipAll[5]->setEnabled(any);
        if (!any) {
            mnuZipAll[1]->setEnabled(false);
            mnuZipAll[3]->setEnabled(false);
        }
    });
    connect(mnuZipAll[5], &QAction::triggered, this, &frmCaseProjects::ZipAndExportProjects);
    connect(mnuZipAll[1], &QAction::triggered, this, &frmCaseProjects::ImportTemplateFromCD);
    connect(mnuZipAll[3], &QAction::triggered, this, &frmCaseProjects::ImportAllTemplatesFromCD);

    helpIds_ = new WhatsThisHelpIds(this);

    setFixedHeight(top + px(kBrowserHeight));
    // Setting Preview from the settings emits toggled only when the state changes. setWide
    // therefore runs again here for the case where no signal came.
    Check3->setChecked(projectkeys::readText(projectkeys::CasPre) == QLatin1String("1"));
    setWide(Check3->isChecked());
    {
        // Signals are blocked so loading the saved choice plays no sound, and the caption is then
        // set by hand. Any stored value but 0, including none, means verify.
        const QSignalBlocker quiet(Check1);
        Check1->setChecked(projectkeys::readText(projectkeys::CkNoDLTE) != QLatin1String("0"));
        Check1->setText(verifyDeleteCaption(Check1->isChecked()));
    }
    // Only the text True, in any case, ticks the double-click option.
    mnuFiles[6]->setChecked(
        projectkeys::readText(projectkeys::CPreDC).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
    SetThumbnailTips();
    if (mainWindow)
        move(mainWindow->x() + px(1630), mainWindow->y() + mainWindow->height() / 3);
}

frmCaseProjects::~frmCaseProjects() = default;

frmCaseProjects *frmCaseProjects::showBrowser(DesignControls &controls, ProjectOpening &opening, QWidget *mainWindow)
{
    QPointer<frmCaseProjects> &browser = theBrowser();
    // A fresh window whose folder is missing and not created is deleted again. An existing window
    // is kept, and the caller gets nullptr either way.
    const bool fresh = !browser;
    if (fresh)
        browser = new frmCaseProjects(controls, opening, mainWindow);
    if (!browser->applyMode()) {
        if (fresh)
            delete browser.data();
        return nullptr;
    }
    Forms::instance().show(browser);
    return browser;
}

void frmCaseProjects::refreshOpenBrowser(const QString &savedPath)
{
    // Only an open browser is refreshed; with none, nothing happens.
    if (frmCaseProjects *browser = theBrowser())
        browser->showSaved(savedPath);
}

void frmCaseProjects::showSaved(const QString &savedPath)
{
    refreshList();
    const QFileInfo saved(savedPath);
    // Canonical paths let links and relative forms of the same folder match. A file saved to
    // another folder selects nothing.
    const bool listedHere = saved.absoluteDir().canonicalPath() == QDir(listFolder_).canonicalPath();
    const QList<QListWidgetItem *> found =
        listedHere ? File1->findItems(saved.fileName(), Qt::MatchFixedString | Qt::MatchCaseSensitive)
                   : QList<QListWidgetItem *>{};
    if (found.isEmpty()) {
        // Nothing is selected: the preview and the caption show no file either.
        for (QLabel *thumbnail : imgPrevP)
            thumbnail->clear();
        setWindowTitle(QLatin1String(browserMode(kind()).caption));
        return;
    }
    // Shown as a pick of it shows it (preview or caption).
    File1->setCurrentItem(found.first());
    cmdDLTE->setEnabled(false);
}

DesignKind frmCaseProjects::kind() const
{
    // The mode is read from the shared project state on every call, not stored in the window.
    return projectState().bTemplateView ? DesignKind::Template : DesignKind::Project;
}

bool frmCaseProjects::applyMode()
{
    const BrowserMode &mode = browserMode(kind());
    const QString folder = designFolder(kind());
    // The folder check repeats until the folder exists. A refusal or a failed mkpath returns
    // false, and showBrowser then shows nothing.
    while (!QFileInfo(folder).isDir()) {
        if (!missingFolderCreated(kind()))
            return false;
    }
    setWindowTitle(QLatin1String(mode.caption));
    cmdDLTE->setText(QLatin1String(mode.deleteCaption));
    // The first menu, TemplatePaths, is offered only for templates, and every show goes back to
    // the program's own templates.
    menuBar()->actions().first()->setEnabled(kind() == DesignKind::Template);
    tickTemplatePath(0);
    showListFolder(folder);
    SetBrowserHelpIds(kind() == DesignKind::Template);
    return true;
}

bool frmCaseProjects::cdMode() const
{
    // CD mode needs both template mode and the CD-Templates tick.
    return kind() == DesignKind::Template && mnuCDPath[1]->isChecked();
}

void frmCaseProjects::showListFolder(const QString &folder)
{
    listFolder_ = folder;
    for (QLabel *thumbnail : imgPrevP)
        thumbnail->clear();
    refreshList();
}

void frmCaseProjects::tickTemplatePath(int index)
{
    mnuCDPath[0]->setChecked(index == 0);
    mnuCDPath[1]->setChecked(index == 1);
}

void frmCaseProjects::mnuCDPath_Click(int index)
{
    tickTemplatePath(index);
    if (index == 1) {
        cmdDLTE->setEnabled(false);
        // A remembered folder that still exists is used without asking. Otherwise the chooser
        // runs, and its Cancel returns an empty folder.
        QString folder = projectkeys::readText(projectkeys::CDTEMPPATH);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = frmCDdrives::chooseCdTemplatesFolder(this);
        if (!folder.isEmpty()) {
            showListFolder(folder);
            return;
        }
        // After Cancel the tick and the list agree again, so Delete never
        // reaches a file of the CD.
        tickTemplatePath(0);
    }
    showListFolder(designFolder(DesignKind::Template));
}

void frmCaseProjects::runCdImport(const QStringList &names)
{
    // Import runs only while the CD list is shown. The window is disabled during the copy, so no
    // other command starts.
    if (!cdMode())
        return;
    setEnabled(false);
    SetAppStartCursor();
    importCdTemplates(listFolder_, names);
    RestoreCursor();
    setEnabled(true);
}

void frmCaseProjects::ImportTemplateFromCD()
{
    if (const QListWidgetItem *item = selectedItem())
        runCdImport({item->text()});
}

void frmCaseProjects::ImportAllTemplatesFromCD()
{
    QStringList names;
    for (int i = 0; i < File1->count(); ++i)
        names.append(File1->item(i)->text());
    runCdImport(names);
}

QMenuBar *frmCaseProjects::menuBar() const
{
    return findChild<QMenuBar *>();
}

void frmCaseProjects::refreshList()
{
    File1->clear();
    const QString extension = QLatin1String(designFileKind(kind()).extension).mid(1);
    QDir dir(listFolder_);
    // Only designs are listed, what Load opens: regular files and links to
    // them. A link to nothing, a pipe or a device of the extension is none.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        // QFileInfo of a bare name still gives its last suffix. For example, a.qln matches QLN
        // because case is ignored, while a.QLN.bak has the suffix bak and is skipped.
        if (QFileInfo(name).suffix().compare(extension, Qt::CaseInsensitive) == 0)
            File1->addItem(name);
    }
    // A new list has no selection, so the commands stay off until a file is picked.
    EnableBrowserCommands(false);
}

void frmCaseProjects::setWide(bool wide)
{
    setFixedWidth(px(wide ? kBrowserWideWidth : kBrowserNarrowWidth));
    // The progress bar spans the whole width in the wide window and only the list column in the
    // narrow one.
    zProgbar->resize(px(wide ? 6405 : 1605), zProgbar->height());
    // Load can be used only in the wide window and only with a selection.
    cmdLoad->setEnabled(wide && selectedItem());
}

void frmCaseProjects::EnableBrowserCommands(bool enabled)
{
    cmdLoad->setEnabled(enabled);
    // Delete is never enabled for the CD list, and the import entries are enabled only for it.
    cmdDLTE->setEnabled(enabled && !cdMode());
    mnuZipAll[1]->setEnabled(enabled && cdMode());
    mnuZipAll[3]->setEnabled(enabled && cdMode());
    for (int i : {0, 2, 3, 4})
        mnuFiles[size_t(i)]->setEnabled(enabled);
}

void frmCaseProjects::SetThumbnailTips()
{
    static const char *const tips[] = {"Double click to set Bottom picture", "Double click to set Top picture",
                                       "Double click to set End(spline) picture",
                                       "Double click to set End(spline) picture"};
    // With the double-click option off, every thumbnail tells of the right-click menu and keeps
    // the normal cursor.
    const bool doubleClick = mnuFiles[6]->isChecked();
    for (int i = 0; i < 4; ++i) {
        imgPrevP[size_t(i)]->setToolTip(doubleClick ? QLatin1String(tips[i]) : QStringLiteral("Right click for menu"));
        if (doubleClick)
            imgPrevP[size_t(i)]->setCursor(Qt::PointingHandCursor);
        else
            imgPrevP[size_t(i)]->unsetCursor();
    }
}

void frmCaseProjects::SetBrowserHelpIds(bool templateMode)
{
    // Template mode uses each id plus one; for example, the list's 4060 becomes 4061.
    const std::pair<QWidget *, long> ids[] = {
        {File1, 4060}, {Check3, 4070}, {Check1, 4080}, {cmdDLTE, 4085}, {cmdLoad, 5000}};
    for (const auto &[control, id] : ids)
        helpIds_->set(control, id + (templateMode ? 1 : 0));
}

QListWidgetItem *frmCaseProjects::selectedItem() const
{
    const QList<QListWidgetItem *> selected = File1->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void frmCaseProjects::File1_Click()
{
    if (Check3->isChecked()) {
        PreviewCaseProject();
        return;
    }
    // Without Preview only a click loads the design; keys show which one
    // Load and Delete now mean.
    if (const QString path = selectedPath(); !path.isEmpty())
        showDesignTitle(path);
}

QString frmCaseProjects::selectedPath()
{
    const QListWidgetItem *item = selectedItem();
    // This also sets the commands: off with no selection, on with one, even when the CD check
    // below then fails.
    if (!item) {
        EnableBrowserCommands(false);
        return {};
    }
    EnableBrowserCommands(true);
    if (cdMode()) {
        const QString root = cdRootOf(listFolder_);
        // The CD folder is checked on each use, since the disc may have been removed. An error is
        // shown and the path returned is empty.
        if (const int error = cdFolderError(root, listFolder_)) {
            browserMessage(cdBrowserErrorText(error, root));
            return {};
        }
    }
    return QDir(listFolder_).filePath(item->text());
}

void frmCaseProjects::showDesignTitle(const QString &path)
{
    setWindowTitle(QLatin1String(browserMode(kind()).titlePrefix) + designTitle(path, kind()));
}

void frmCaseProjects::PreviewCaseProject()
{
    const QString path = selectedPath();
    if (path.isEmpty())
        return;
    SetAppStartCursor();
    showDesignTitle(path);
    // Stored picture paths are resolved against the listed folder, so CD and program folders both
    // work. A missing picture leaves its thumbnail empty.
    const std::array<QString, 3> stored = storedPicturePaths(path, kind());
    const QImage top = browsedPicture(ProjectPicturePath(listFolder_, stored[0]));
    const QImage bottom = browsedPicture(ProjectPicturePath(listFolder_, stored[1]));
    const QImage endLabel = browsedPicture(ProjectPicturePath(listFolder_, stored[2]));
    imgPrevP[1]->setPixmap(QPixmap::fromImage(top));
    imgPrevP[0]->setPixmap(QPixmap::fromImage(bottom));
    imgPrevP[2]->setPixmap(QPixmap::fromImage(endLabel));
    imgPrevP[3]->setPixmap(QPixmap::fromImage(endLabel));
    RestoreCursor();
    PlayFunSound();
}

void frmCaseProjects::ApplyProjectPanel(int which)
{
    const QString path = selectedPath();
    if (path.isEmpty())
        return;
    SetAppStartCursor();
    showDesignTitle(path);
    // A which of 1 means top, 2 means bottom, and any other value means the end label. Only 1 to 3
    // load a picture, but every call that reaches here marks the design as changed.
    const DesignPicture panel = which == 1 ? TopPicture : which == 2 ? BottomPicture : EndLabelPicture;
    if (which >= 1 && which <= 3) {
        const QString stored = storedPicturePaths(path, kind())[size_t(panel)];
        showDesignPicture(controls_, panel, browsedPicture(ProjectPicturePath(listFolder_, stored)));
    }
    controls_.DirtyFlag = true;
    RestoreCursor();
    PlayEventSound(QStringLiteral("Openfile"), 0);
    PlayFunSound();
}

void frmCaseProjects::applyFromMenu(int which)
{
    switch (which) {
    // The designer's current picture of that panel is pushed before ApplyProjectPanel replaces it,
    // so undo can restore it.
    case 1:
        undoStore().PushUndoTop(controls_.picTpictureB->image());
        break;
    case 2:
        undoStore().PushUndoBottom(controls_.picDPictureB->image());
        break;
    default:
        undoStore().PushUndoEndLabel(controls_.pic[4]->image());
        break;
    }
    ApplyProjectPanel(which);
}

void frmCaseProjects::LoadCaseProject()
{
    const QString path = selectedPath();
    if (path.isEmpty())
        return;
    // The title changes only when the opening reports success.
    if (opening_.LoadCaseProject(path, kind()))
        showDesignTitle(path);
}

void frmCaseProjects::ZipAndExportProjects()
{
    const bool templates = kind() == DesignKind::Template;
    FileDialogRequest request;
    request.initialDir = platform::programFolder().path(QStringLiteral("Export"));
    request.fileName = templates ? QStringLiteral("TempPjts") : QStringLiteral("CasePjts");
    request.filter = templates ? QStringLiteral("All Templates zipped (*.CTZ)|*.CTZ|")
                               : QStringLiteral("All Cases zipped (*.CTZ)|*.CTZ|");
    request.defaultExt = QStringLiteral("CTZ");
    request.mustExist = true;
    const std::optional<SaveFileChoice> chosen = platform::dialogs().saveFile(request);
    if (!chosen)
        return;
    const DesignFileKind &files = designFileKind(kind());
    const QDir folder(listFolder_);
    const QString list = folder.filePath(QLatin1Char('*') + QLatin1String(files.extension)) + QLatin1Char('!') +
                         folder.filePath(QLatin1Char('*') + QLatin1String(files.pictureExtension));
    setEnabled(false);
    SetAppStartCursor();
    zProgbar->setValue(0);
    zProgbar->show();
    // The windows are drawn while the archive is written, the progress
    // among them, and nothing of ours runs inside the export but what a
    // modal box's loop would run too: what a person types or clicks
    // meanwhile is dropped, except Escape in the browser, which stops the
    // export. An end asked from outside stops it too, and the event loop
    // hears of it once the export is through. A stopped export keeps the
    // earlier archive. An Escape that comes once the export has ended, as
    // the last input is taken, stops nothing: what it ended with is told.
    bool escaped = false;
    bool stopped = false;
    QString message;
    {
        InputDuringJob input(this, [&escaped] { escaped = true; });
        RedrawPace pace;
        message = ZipFiles(
            listFolder_, chosen->path, list, [this](int percent) { zProgbar->setValue(percent); },
            [&] {
                // stopped latches, so once an Escape is seen it stays true. Returning true tells
                // ZipFiles to stop, as does an end asked from outside.
                stopped = stopped || escaped;
                if (stopped || platform::endWasAsked())
                    return true;
                // Events are served only when RedrawPace says a redraw is due, which limits how
                // often the loop runs during the export.
                if (pace.due())
                    input.serveEvents();
                return false;
            });
    }
    zProgbar->hide();
    RestoreCursor();
    setEnabled(true);
    // An empty message means there is nothing to report.
    if (message.isEmpty())
        return;
    // The end runs once the event loop is back, and nobody is there to read
    // a box; the person who stopped the export knows.
    if (platform::endWasAsked())
        LogError(QStringLiteral("ZipAndExportProjects"), message, QString(), errorLogFileName());
    else if (!stopped)
        platform::dialogs().msgBox(message, vbExclamation + vbSystemModal, QStringLiteral("!"));
}

void frmCaseProjects::cmdDLTE_Click()
{
    // The sample templates of the CD are never deleted.
    const QString path = cdMode() ? QString() : selectedPath();
    if (path.isEmpty())
        return;
    const BrowserMode &mode = browserMode(kind());
    bool remove = true;
    // With Verify Delete off, the design is removed without a question.
    if (Check1->isChecked()) {
        const QString text = QLatin1String(mode.deleteText) + QStringLiteral("\r\n") + QDir::toNativeSeparators(path) +
                             QStringLiteral("\r\n and all of its coresponding picture files.  \r\n"
                                            " Are you 100% sure? Choose yes or no.");
        remove = platform::dialogs().msgBox(text, vbYesNo + vbQuestion + vbSystemModal,
                                            QLatin1String(mode.deleteTitle)) == vbYes;
        if (remove)
            projectState().open.clear();
    }
    if (remove) {
        // A failed delete is reported as PermissionDenied. The list is read again and the
        // thumbnails are cleared either way.
        if (!deleteListedDesign(path, kind()))
            browserError(vb::PermissionDenied);
        refreshList();
        for (QLabel *thumbnail : imgPrevP)
            thumbnail->clear();
    }
    RestoreCursor();
    PlayEventSound(QStringLiteral("Delete"), 0);
}

bool frmCaseProjects::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == File1->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The selection before the press is kept so the itemPressed handler can tell a press on
        // the file already selected, whose preview it shows again.
        selectedBeforePress_ = selectedItem();
        auto *press = static_cast<QMouseEvent *>(event);
        // A press on a file is handled once the list has selected it.
        if (press->button() == Qt::RightButton && !File1->itemAt(press->position().toPoint()))
            mnuZip->popup(press->globalPosition().toPoint());
        // Returning false lets the list still handle the press and select the file.
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (watched != imgPrevP[size_t(i)])
            continue;
        // A left double click applies the thumbnail's panel from kBrowserThumbnailPanel, but only
        // while the option is ticked. For example, thumbnail 1 maps to panel 1, the top picture.
        if (event->type() == QEvent::MouseButtonDblClick && mnuFiles[6]->isChecked() &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            applyFromMenu(kBrowserThumbnailPanel[i]);
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            mnuFile->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCaseProjects::changeEvent(QEvent *event)
{
    // Coming back to the browser turns Delete off until a file is picked again;
    // a click that brings the window forward picks its file itself.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        QGuiApplication::mouseButtons() == Qt::NoButton)
        cmdDLTE->setEnabled(false);
    QDialog::changeEvent(event);
}

void frmCaseProjects::closeEvent(QCloseEvent *event)
{
    writeSettings();
    QDialog::closeEvent(event);
    // The window deletes itself after closing, so theBrowser's pointer clears and the next
    // showBrowser builds a new window.
    deleteLater();
}

void frmCaseProjects::writeSettings()
{
    using namespace projectkeys;
    // Values are stored as text: 1 or 0 for the check boxes, and True or False for the
    // double-click option.
    writeText(CkNoDLTE, Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    writeText(CasPre, Check3->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    writeText(CPreDC, mnuFiles[6]->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace orv
