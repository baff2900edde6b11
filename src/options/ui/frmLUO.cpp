/*
 * The single, modeless "Little unknown options" window. showOptions keeps the open window in a
 * static QPointer and brings it forward instead of building a second one. The constructor builds a
 * tab bar and six pages at one position, installs an application-wide key filter and loads the
 * pages. tbsOptions_Click leaves only the current page enabled and visible, and currentPage reads
 * that enabled state back, so Apply saves just that page. OK saves four pages and closes. Closing
 * or destruction runs Form_Unload once: it clears the static pointer, stops the progress sample
 * timer and the cursor preview, writes a settings key and plays a sound.
 */
#include "options/ui/frmLUO.h"

#include "common/CommonSettingsKeys.h"
#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "common/HelpLauncher.h"
#include "common/OptionsWindowHost.h"
#include "common/ui/HelpKey.h"
#include "common/ui/WindowHelpers.h"
#include "options/ui/OptionsCursorPage.h"
#include "options/ui/OptionsDriveSkipPage.h"
#include "options/ui/OptionsFontSmootherPage.h"
#include "options/ui/OptionsOtherPage.h"
#include "options/ui/OptionsProgressPage.h"
#include "options/ui/OptionsSavingNamesPage.h"
#include "options/ui/OptionsWhatsThis.h"
#include "platform/Units.h"
#include "platform/ui/FixedFrame.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QWhatsThis>

namespace orv {
namespace {

constexpr int kPageShownLeft = 210;
// A hidden page is also moved far off the window, as well as hidden and disabled.
constexpr int kPageHiddenLeft = -20000;
constexpr int kCopySubPage = 2;

// A QPointer turns null when its window is destroyed, so a deleted window is never handed out
// again.
QPointer<frmLUO> &openInstance()
{
    static QPointer<frmLUO> instance;
    return instance;
}

} // namespace

frmLUO *frmLUO::showOptions(std::unique_ptr<OptionsWindowHost> host, QWidget *owner)
{
    if (frmLUO *open = openInstance()) {
        open->raise();
        open->activateWindow();
        return open;
    }
    // When a window is already open, the host passed in is not used and is destroyed with the
    // parameter on return.
    auto *window = new frmLUO(std::move(host), owner);
    openInstance() = window;
    Forms::instance().show(window);
    return window;
}

frmLUO *frmLUO::openWindow()
{
    return openInstance();
}

frmLUO::frmLUO(std::unique_ptr<OptionsWindowHost> host, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), host_(std::move(host))
{
    setObjectName(QStringLiteral("frmLUO"));
    keepFixedFrame(this);
    HelpKey::install(this,
                     [this](Qt::KeyboardModifiers modifiers) -> std::optional<HelpTopic> {
                         // Any combination other than Shift alone, including no modifier, gives
                         // the options topic. Shift alone gives the copy topic only on the cursor
                         // page's copy sub-page, and no topic elsewhere.
                         if (modifiers != Qt::ShiftModifier)
                             return HelpTopic::Options;
                         if (currentPage() == CursorPage && page2->shownSubPage() == kCopySubPage)
                             return HelpTopic::CopySettings;
                         return std::nullopt;
                     },
                     {.beforeControls = true, .onRelease = true});
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("  Little unknown options"));
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    createFrame();
    // The filter sits on the application, so it sees key events of every widget before they
    // arrive; the destructor removes it.
    qApp->installEventFilter(this);
    Form_Load();
}

frmLUO::~frmLUO()
{
    qApp->removeEventFilter(this);
    // Form_Unload also runs here for a window deleted without a close event; unloaded_ keeps its
    // work to a single run.
    Form_Unload();
}

void frmLUO::createFrame()
{
    tbsOptions = new QTabBar(this);
    tbsOptions->setObjectName(QStringLiteral("tbsOptions"));
    tbsOptions->setDrawBase(false);
    tbsOptions->setExpanding(false);
    tbsOptions->setUsesScrollButtons(false);
    const struct {
        const char *caption;
        const char *tip;
    } tabs[6] = {{"Progress bar", "Set progress bar color type"},
                 {"Saving names", "Set default names to save to a file "},
                 {"Animated Icons", "Set Animated Icons on or off"},
                 {"Other options", "Set tips and other options"},
                 {"Font smoother", "Set font smoothing on or off"},
                 {"Drive search options", "Set what drive types to skip on icon and picture searches"}};
    for (int i = 0; i < 6; ++i) {
        tbsOptions->addTab(QLatin1String(tabs[i].caption));
        tbsOptions->setTabToolTip(i, QLatin1String(tabs[i].tip));
    }
    // Our tab captions are wider than the ones the window was drawn for: the
    // window grows to show all six tabs.
    const int stripWidth = std::max(px(6405), tbsOptions->sizeHint().width());
    setFixedSize(stripWidth + px(195), px(5070));
    tbsOptions->setGeometry(px(105), px(120), stripWidth, tbsOptions->sizeHint().height());
    connect(tbsOptions, &QTabBar::currentChanged, this, &frmLUO::tbsOptions_Click);
    auto *strip = new QFrame(this);
    strip->setFrameShape(QFrame::StyledPanel);
    strip->setGeometry(px(105), tbsOptions->geometry().bottom(), stripWidth,
                       px(4560) - tbsOptions->geometry().bottom());
    // Lowered below its siblings, the frame stays behind the pages that are placed over it.
    strip->lower();

    page0 = new OptionsProgressPage(this);
    page1 = new OptionsSavingNamesPage(this);
    page2 = new OptionsCursorPage(page0->HScroll1, this);
    page3 = new OptionsOtherPage(*host_, this);
    page4 = new OptionsFontSmootherPage(this);
    page5 = new OptionsDriveSkipPage(this);
    // picOptions is in Page enum order; tbsOptions_Click, currentPage and the tab help texts all
    // index it by that order.
    picOptions = {page0, page1, page2, page3, page4, page5};
    for (QWidget *page : picOptions)
        page->resize(px(6000), px(3960));
    // The pages stay centred in a wider strip: a strip 200 pixels wider than px(6405) moves them
    // 100 pixels right of px(210).
    pageLeft_ = px(kPageShownLeft) + (stripWidth - px(6405)) / 2;
    pageTop_ = tbsOptions->geometry().bottom() + px(60);

    cmdWhatsHelp = new QPushButton(QStringLiteral("?"), this);
    cmdWhatsHelp->setToolTip(QStringLiteral("Left click for context help / Right click for main help or press F1"));
    cmdWhatsHelp->setGeometry(px(105), px(4620), px(375), px(375));
    cmdWhatsHelp->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmdWhatsHelp, &QPushButton::clicked, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(cmdWhatsHelp, &QPushButton::customContextMenuRequested, this, [] { showContextHelp(HelpTopic::Options); });
    // The width is stripWidth + px(195), so right is stripWidth - px(6405) give or take rounding.
    // The three buttons keep their distance from the right edge as the strip grows.
    const int right = width() - px(6600);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(right + px(2940), px(4620), px(1095), px(375));
    connect(cmdOK, &QPushButton::clicked, this, &frmLUO::cmdOK_Click);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setGeometry(right + px(4140), px(4620), px(1095), px(375));
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    cmdApply = new QPushButton(QStringLiteral("Apply"), this);
    cmdApply->setGeometry(right + px(5340), px(4620), px(1095), px(375));
    connect(cmdApply, &QPushButton::clicked, this, &frmLUO::cmdApply_Click);
    giveOptionsWhatsThis(*this);
    // The first addTab made tab 0 current before currentChanged was connected, so the pages are
    // placed here by a direct call.
    tbsOptions_Click();
}

// Every step stands alone, so that the window opens whatever fails.
void frmLUO::Form_Load()
{
    SetBusyCursor();
    CentreOnScreen(this);
    page0->load();
    page2->load();
    page1->load();
    page3->load();
    // page4 has no load step; its state is shown each time its tab is chosen.
    page5->load();
    RestoreCursor();
}

void frmLUO::tbsOptions_Click()
{
    const int current = tbsOptions->currentIndex();
    for (int i = 0; i < int(picOptions.size()); ++i) {
        QWidget *page = picOptions[size_t(i)];
        const bool shown = i == current;
        page->move(shown ? pageLeft_ : px(kPageHiddenLeft), pageTop_);
        // The enabled state is the one that currentPage reads back to find the shown page.
        page->setEnabled(shown);
        page->setVisible(shown);
    }
    if (current == FontSmootherPage)
        page4->ShowFontSmoothingState();
}

int frmLUO::currentPage() const
{
    // The font smoother page is not checked. If none of the five listed pages is enabled, it must
    // be the shown one: with tab 4 current, all five are disabled and 4 is returned.
    for (int i : {ProgressPage, SavingNamesPage, CursorPage, OtherPage, DriveSkipPage})
        if (picOptions[size_t(i)]->isEnabled())
            return i;
    return FontSmootherPage;
}

void frmLUO::cmdApply_Click()
{
    switch (currentPage()) {
    case ProgressPage:
        page0->apply();
        break;
    case SavingNamesPage:
        page1->save();
        break;
    case CursorPage:
        page2->saveFiles();
        break;
    case OtherPage:
        page3->save();
        break;
    case DriveSkipPage:
        page5->save();
        break;
    // The font smoother page has nothing to save from Apply.
    default:
        break;
    }
}

void frmLUO::cmdOK_Click()
{
    // page0 is not saved by OK. The cursor page saves its kinds here, while Apply on that page
    // calls saveFiles instead.
    page1->save();
    page3->save();
    page2->saveKinds();
    page5->save();
    // close() sends closeEvent, which runs Form_Unload, and WA_DeleteOnClose then deletes the
    // window; the destructor's Form_Unload returns early.
    close();
}

void frmLUO::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmLUO::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    // The pointer is cleared only when it still names this window.
    if (openInstance() == this)
        openInstance() = nullptr;
    page0->TimerLUO.stop();
    page2->endPreview();
    commonkeys::writeText(commonkeys::OUL, QStringLiteral("1"));
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
}

void frmLUO::changeEvent(QEvent *event)
{
    // Losing activation ends the cursor preview, just as closing does.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        page2->endPreview();
    QWidget::changeEvent(event);
}

// The window sees its keys before its controls do.
bool frmLUO::eventFilter(QObject *watched, QEvent *event)
{
    // window() gives a widget's top-level window, so keys of this window's own controls are
    // handled, and keys of any other window pass on.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this)
        return handleKey(static_cast<QKeyEvent *>(event));
    return QWidget::eventFilter(watched, event);
}

bool frmLUO::handleKey(QKeyEvent *key)
{
    const bool press = key->type() == QEvent::KeyPress;
    // Only Ctrl with no other modifier matches. The index wraps: from tab 5 of 6, (5 + 1) % 6
    // moves to tab 0.
    if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
        if (press)
            tbsOptions->setCurrentIndex((tbsOptions->currentIndex() + 1) % tbsOptions->count());
        // The release is swallowed too, so no control sees half of a key press the window took.
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        // Escape acts on the press only; both halves are still kept from the controls.
        if (press)
            cmdCancel->click();
        return true;
    }
    return false;
}

} // namespace orv
