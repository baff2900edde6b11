/*
 * Runs the About dialog: title labels, a system-information list, an animation extracted from
 * resources, and a stats panel read from a file also written from resources. Form_Load fills
 * everything once under a wait cursor and starts Timer1, whose ticks use lblct's caption as a
 * counter to switch Image1 between the window icon and the logo. While the logo shows, a left
 * click on Image1 closes the dialog and runs the registered options opener, and a right click asks
 * about the splash setting. Form_Unload, reached once from done or the destructor, stops the
 * timer, frees the movie and deletes both extracted files.
 */
#include "shell/ui/frmaboutbox2.h"

#include "common/CommonSettingsKeys.h"
#include "common/ErrorBoxStep.h"
#include "common/EventSounds.h"
#include "common/FileHelpers.h"
#include "common/FileVersion.h"
#include "common/HelpPages.h"
#include "common/OSVersionInfo.h"
#include "platform/Colors.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/VbRuntime.h"
#include "platform/ProgramFolder.h"
#include "platform/ResourcePicture.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/GifMovie.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"
#include "shell/AboutSystemInfo.h"
#include "shell/ui/AboutPictures.h"
#include "shell/ui/StatsPanelX.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace orv {

namespace {
// The title bar and border take this much of the outer height.
constexpr int kFrameTwips = 375;
constexpr int kAboutClientWidth = 6660;
constexpr int kAboutCaptionColor = 2;
constexpr int kEtchShadowColor = 21;
constexpr int kEtchLightColor = 20;

// Both files are written into the program folder and deleted again in Form_Unload.
const QString kAnimationFile = QStringLiteral("tarnp.avi");
const QString kStatsFile = QStringLiteral("OVVerStats.vsui");

// A function-local static, so every About dialog shares one opener, which setOptionsOpener
// replaces.
frmaboutbox2::OptionsOpener &optionsOpener()
{
    static frmaboutbox2::OptionsOpener opener;
    return opener;
}

QFont serifFont(qreal points, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void setTextColor(QWidget *widget, BgrColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color.toQColor());
    widget->setPalette(palette);
}

QToolButton *smallButton(QWidget *parent, int left, const QString &tooltip)
{
    auto *button = new QToolButton(parent);
    button->setGeometry(px(left), px(60), px(270), px(270));
    button->setToolTip(tooltip);
    return button;
}
} // namespace

frmaboutbox2::frmaboutbox2(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmaboutbox2"));
    setWindowTitle(QStringLiteral(" About"));
    icon_ = aboutIconPicture(px(480));
    setWindowIcon(icon_);
    createControls();
    setHeights(kHeightCompact, kListHeightCompact);
}

frmaboutbox2::~frmaboutbox2()
{
    Form_Unload();
}

void frmaboutbox2::createControls()
{
    Image1 = new PlainLabel(this);
    Image1->setGeometry(px(75), px(90), px(480), px(465));
    // Presses and releases on Image1 are handled in eventFilter and sent to Image1_MouseDown and
    // Image1_MouseUp.
    Image1->installEventFilter(this);
    Image2 = new PlainLabel(this);
    Image2->setGeometry(px(30), px(6885), px(480), px(480));
    Image2->setPixmap(aboutLogoPicture(px(480)));
    createLabels();

    const BgrColor etch[] = {systemColor(kEtchShadowColor), systemColor(kEtchLightColor)};
    for (int i = 0; i < 2; ++i) {
        Line1[i] = new QWidget(this);
        Line1[i]->setGeometry(px(45), px(1545 + 15 * i), px(6540 + 10 * i), 1);
        Line1[i]->setAutoFillBackground(true);
        QPalette palette = Line1[i]->palette();
        palette.setColor(QPalette::Window, etch[i].toQColor());
        Line1[i]->setPalette(palette);
    }

    LstVFstatus = new QTreeWidget(this);
    LstVFstatus->setColumnCount(2);
    LstVFstatus->setHeaderLabels({QStringLiteral("Info"), QStringLiteral("InfoStatus")});
    LstVFstatus->setRootIsDecorated(false);
    LstVFstatus->setIconSize(QSize(16, 16));
    LstVFstatus->header()->resizeSection(0, px(2400));

    Animation1 = new PlainLabel(this);
    Animation1->setGeometry(px(30), px(2970), px(6600), px(900));
    Animation1->setAlignment(Qt::AlignCenter);

    StatsPanelX1 = new StatsPanelX(this);
    StatsPanelX1->setGeometry(px(30), px(3915), px(6600), px(2070));
    createButtons();

    Timer1 = new QTimer(this);
    Timer1->setInterval(kTimer1Ms);
    connect(Timer1, &QTimer::timeout, this, &frmaboutbox2::Timer1_Timer);
}

void frmaboutbox2::createLabels()
{
    const BgrColor titleColor = systemColor(kAboutCaptionColor);
    Label1 = new PlainLabel(this);
    Label1->setFont(serifFont(27.75, true, true));
    Label3 = new PlainLabel(this);
    QFont small(QStringLiteral("MS Serif"));
    small.setPointSizeF(6.75);
    Label3->setFont(small);
    Label2 = new PlainLabel(this);
    Label2->setFont(serifFont(14.25));
    Label5 = new PlainLabel(this);
    Label5->setFont(serifFont(11.25, true));
    const struct {
        QLabel *label;
        int left, top;
    } places[] = {{Label1, 3150, 45}, {Label3, 3150, 630}, {Label2, 3390, 780}, {Label5, 3135, 1050}};
    for (const auto &place : places) {
        place.label->move(px(place.left), px(place.top));
        // Mouse tracking delivers moves without a button held; eventFilter acts on moves over
        // Label1, Label2 and Label3.
        place.label->setMouseTracking(true);
        place.label->installEventFilter(this);
        if (place.label != Label3)
            setTextColor(place.label, titleColor);
    }
    Label1->setAlignment(Qt::AlignCenter);

    lblct = new VbLabel(this);
    lblct->move(px(870), px(7020));
    // lblct's caption is the timer counter: logoTick reads it on each tick and returns the next
    // value to store.
    lblct->setCaption(QStringLiteral("0"));
}

void frmaboutbox2::createButtons()
{
    WLCsplashW = smallButton(this, 5280, QString());
    WLCsplashW->setIcon(aboutListIcon(2));
    connect(WLCsplashW, &QToolButton::clicked, this, &frmaboutbox2::WLCsplashW_Click);
    WLCredits = smallButton(this, 6030, QStringLiteral("Credits"));
    WLCredits->setIcon(aboutListIcon(4));
    connect(WLCredits, &QToolButton::clicked, this, &frmaboutbox2::WLCredits_Click);
    cmdVerstats = smallButton(this, 6390, QStringLiteral("Version Stats"));
    QFont arrows(QStringLiteral("DejaVu Sans"));
    arrows.setPointSizeF(8.25);
    arrows.setBold(true);
    cmdVerstats->setFont(arrows);
    // The arrow text is cmdVerstats' state: kArrowDown while compact, kArrowUp while showing
    // details.
    cmdVerstats->setText(QString(QChar(kArrowDown)));
    connect(cmdVerstats, &QToolButton::clicked, this, &frmaboutbox2::cmdVerstats_Click);
    // After a key or mouse release on these two buttons, focus goes back to cmdDummy.
    for (QWidget *button : {static_cast<QWidget *>(WLCredits), static_cast<QWidget *>(cmdVerstats)})
        button->installEventFilter(this);

    cmdDummy = new QPushButton(this);
    cmdDummy->setGeometry(px(6675), px(495), px(255), px(210));
    cmdDummy->setAutoDefault(false);
}

void frmaboutbox2::showAbout(QWidget *owner)
{
    // The dialog is destroyed when showAbout returns; the destructor's Form_Unload does nothing if
    // done already ran it.
    auto about = std::make_unique<frmaboutbox2>(owner);
    about->Form_Load();
    Forms::instance().showModal(about.get());
}

void frmaboutbox2::setOptionsOpener(OptionsOpener opener)
{
    optionsOpener() = std::move(opener);
}

void frmaboutbox2::Form_Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    // Paired with restoreOverrideCursor at the end of Form_Load; no return comes between them.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    StatsPanelX1->setPicture(
        QPixmap::fromImage(resourcePicture(resourcePath(QStringLiteral("BITMAP"), kStatsPictureId))));
    showIcon();
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        // Horizontally centred, with a sixth of the spare height above: a 1080-pixel screen and a
        // 480-pixel window give a top of 100.
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 6);
    }

    Label1->setText(QStringLiteral("Orvanta"));
    Label2->setText(QStringLiteral("by the Orvanta developers"));
    Label5->setText(QStringLiteral("Ver. - ") + programVersion());
    // The labels were only moved, never sized, so adjustSize fits each to its text.
    for (QLabel *label : {Label1, Label2, Label3, Label5})
        label->adjustSize();
    fillInfoRows();

    PlayAboutAnimation();
    EnsureStatsFile(statsFile());
    showIcon();
    WLCsplashW->setToolTip(splashTooltip(commonkeys::readText(commonkeys::splash)));
    cmdDummy->setFocus();
    Timer1->start();
    QGuiApplication::restoreOverrideCursor();
}

void frmaboutbox2::fillInfoRows()
{
    // The third argument is the aboutListIcon index shown in the row.
    AddInfoRow(QStringLiteral("System"), GetOSName(), 11);
    AddInfoRow(QStringLiteral("Resolution"), GetResolution(false), 11);
    AddInfoRow(QStringLiteral("Total Physical Memory"), tMEMph(), 10);
    AddInfoRow(QStringLiteral("Color"), GetColor(), 3);
    AddInfoRow(QStringLiteral("OV Help"), HelpFileDate(QString::fromLatin1(kHelpIndexPage)), 4);
    for (const SiblingHelpRow &row : siblingHelpRows())
        AddInfoRow(row.info, HelpFileDate(row.helpFile), 4);
    for (const SiblingProgramRow &row : siblingProgramRows())
        AddInfoRow(row.info, FileVersionText(platform::programFolder().path(row.program)), row.icon);
}

QString frmaboutbox2::GetColor() const
{
    const QScreen *screen = this->screen();
    // Without a screen the depth passed on is 0.
    return colorDepthText(screen ? screen->depth() : 0);
}

QString frmaboutbox2::GetResolution(bool bReturnColors) const
{
    const QScreen *screen = this->screen();
    if (!screen)
        return resolutionText(0, 0);
    const QSize size = screen->size();
    // Passing true adds the colour depth to the resolution text.
    return resolutionText(size.width(), size.height(),
                          bReturnColors ? std::optional<int>(screen->depth()) : std::nullopt);
}

QString frmaboutbox2::tMEMph() const
{
    return memoryText(physicalMemoryBytes());
}

QString frmaboutbox2::HelpFileDate(const QString &fileName) const
{
    return helpFileDate(commonkeys::readPath(commonkeys::dfHlpF), fileName);
}

void frmaboutbox2::AddInfoRow(const QString &name, const QString &value, int icon)
{
    auto *item = new QTreeWidgetItem(LstVFstatus, {name, value});
    item->setIcon(0, aboutListIcon(icon));
}

long frmaboutbox2::WriteResourceFile(int id, const QString &resType, const QString &path)
{
    return ExtractResource(id, resType, path);
}

QString frmaboutbox2::animationFile() const
{
    return platform::programFolder().path(kAnimationFile);
}

QString frmaboutbox2::statsFile() const
{
    return platform::programFolder().path(kStatsFile);
}

void frmaboutbox2::PlayAboutAnimation()
{
    // A non-zero result means extraction failed; the animation is then skipped without a message.
    if (WriteResourceFile(kAnimationId, QStringLiteral("CUSTOM"), animationFile()) != 0)
        return;
    // The unique_ptr deletes an invalid movie; a valid one passes to clip, is parented to the
    // dialog and is deleted in Form_Unload.
    std::unique_ptr<QMovie> movie(gifMovieOfFile(animationFile()));
    if (!movie->isValid())
        return;
    clip = movie.release();
    clip->setParent(this);
    Animation1->setMovie(clip);
    clip->start();
}

void frmaboutbox2::EnsureStatsFile(const QString &path)
{
    // Written only when missing; a failed write is reported, but the panel still tries to load the
    // path.
    if (!FileExists(path))
        if (const long failed = WriteResourceFile(kStatsId, QStringLiteral("CUSTOM"), path))
            tellFileWriteError(vb::FileWriteError(int(failed), path));
    StatsPanelX1->setShowStats(true);
    StatsPanelX1->LoadStatsFile(path);
}

void frmaboutbox2::showIcon()
{
    // Comparing cache keys avoids setting the same pixmap again on every mouse move or tick.
    if (Image1->pixmap().cacheKey() != icon_.cacheKey())
        Image1->setPixmap(icon_);
}

bool frmaboutbox2::logoShowing() const
{
    // The logo counts as showing when Image1 holds Image2's pixmap, which Timer1_Timer copies and
    // which keeps the same cache key.
    return !Image1->pixmap().isNull() && Image1->pixmap().cacheKey() == Image2->pixmap().cacheKey();
}

void frmaboutbox2::Timer1_Timer()
{
    const LogoTick tick = logoTick(lblct->caption());
    if (tick.showLogo)
        Image1->setPixmap(Image2->pixmap());
    else
        showIcon();
    lblct->setCaption(tick.counter);
}

void frmaboutbox2::setHeights(int windowTwips, int listTwips)
{
    heightTwips_ = windowTwips;
    // The stored height is the outer height, so the frame allowance is subtracted to give the
    // fixed client height.
    setFixedSize(px(kAboutClientWidth), px(windowTwips - kFrameTwips));
    LstVFstatus->setGeometry(px(30), px(1890), px(6600), px(listTwips));
    // The longer list covers the animation rather than slipping behind it.
    LstVFstatus->raise();
}

void frmaboutbox2::cmdVerstats_Click()
{
    // The button's arrow decides which height applies and is flipped along with it.
    if (cmdVerstats->text() == QString(QChar(kArrowUp))) {
        cmdVerstats->setText(QString(QChar(kArrowDown)));
        setHeights(kHeightCompact, kListHeightCompact);
    } else {
        cmdVerstats->setText(QString(QChar(kArrowUp)));
        setHeights(kHeightDetails, kListHeightDetails);
    }
}

void frmaboutbox2::WLCsplashW_Click()
{
    // toggledSplash gives both the new stored value and the matching tooltip.
    const SplashToggle toggle = toggledSplash(commonkeys::readText(commonkeys::splash));
    commonkeys::writeText(commonkeys::splash, toggle.value);
    WLCsplashW->setToolTip(toggle.tooltip);
}

void frmaboutbox2::WLCredits_Click()
{
    platform::dialogs().msgBox(QStringLiteral("Orvanta is written by the Orvanta developers.\n\n"
                                              "Thanks to everyone who tried the early versions, reported what went "
                                              "wrong and suggested what was missing, and to the makers of the free "
                                              "tools and fonts the program is built with."),
                               vbOKOnly, QStringLiteral("Credits"));
}

void frmaboutbox2::Image1_MouseDown(Qt::MouseButton button)
{
    if (!logoShowing())
        return;
    if (button == Qt::LeftButton) {
        // Form_Unload runs and the modal loop is told to end before the opener is called.
        done(Accepted);
        if (optionsOpener())
            optionsOpener()();
    } else if (button == Qt::RightButton) {
        const MsgBoxResult answer =
            platform::dialogs().msgBox(QStringLiteral("Splash screen wide to cover the whole screen at start up?\n\n"
                                                      "                Yes = On              No = Off"),
                                       vbYesNo + vbQuestion, QStringLiteral("Splash It!"));
        // Yes stores "1"; any other answer stores "0".
        commonkeys::writeText(commonkeys::splash, answer == vbYes ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void frmaboutbox2::Image1_MouseUp(Qt::MouseButton button)
{
    // A left-button release puts the icon back straight away, without waiting for the timer.
    if (button == Qt::LeftButton)
        showIcon();
}

void frmaboutbox2::Label_MouseMove()
{
    showIcon();
}

bool frmaboutbox2::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (watched == Image1 && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
        const auto button = static_cast<QMouseEvent *>(event)->button();
        // Returning true keeps presses and releases from reaching the label itself.
        type == QEvent::MouseButtonPress ? Image1_MouseDown(button) : Image1_MouseUp(button);
        return true;
    }
    if (type == QEvent::MouseMove && (watched == Label1 || watched == Label2 || watched == Label3))
        Label_MouseMove();
    if ((watched == WLCredits || watched == cmdVerstats) &&
        (type == QEvent::KeyRelease || type == QEvent::MouseButtonRelease))
        QTimer::singleShot(0, cmdDummy, qOverload<>(&QWidget::setFocus));
    return QDialog::eventFilter(watched, event);
}

void frmaboutbox2::showEvent(QShowEvent *event)
{
    Form_Load();
    QDialog::showEvent(event);
}

void frmaboutbox2::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmaboutbox2::Form_Unload()
{
    // A dialog that was never loaded has no timer, movie or files to undo.
    if (unloaded_ || !loaded_)
        return;
    unloaded_ = true;
    Timer1->stop();
    if (clip) {
        // The movie is detached before deletion so the label never holds a deleted movie.
        Animation1->setMovie(nullptr);
        delete clip;
        clip = nullptr;
    }
    // Both files are removed on every close, so the next Form_Load extracts the stats file again.
    QFile::remove(animationFile());
    QFile::remove(statsFile());
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
}

} // namespace orv
