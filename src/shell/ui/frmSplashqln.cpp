/*
 * A splash window that paints from an off-screen image, image_, and shows either the extracted
 * clip or a still picture over it, with a version label. Form_Load runs the start; in full screen
 * it also tiles picture2_ into image_ (sounds on) or runs a spark burst (sounds off). Each step
 * that yields checks nobodyAnswers and stops early. The single-shot timer hands the window to
 * Forms for unloading. Form_Unload then frees the clip, deletes the files it extracted and calls
 * the callback that loads the main window.
 */
#include "shell/ui/frmSplashqln.h"

#include "common/CommonSettingsKeys.h"
#include "common/EventSounds.h"
#include "common/FileHelpers.h"
#include "platform/NobodyAnswers.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"
#include "platform/ui/Forms.h"
#include "platform/ui/GifMovie.h"
#include "platform/ui/PlainText.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVersionNumber>
#include <cmath>

namespace orv {
namespace {

// Sizes in pixels of the window's twip measures (15 twips a pixel).
constexpr QSize kWindowSize(304, 225);
constexpr QRect kAnimationRect(-1, 0, 307, 231);
constexpr QRect kPicture1Rect(-2, -4, 308, 231);
constexpr int kNormalLabelPoints = 8;
// Form_Resize uses 8 points when the splash setting is "0" and 24 points otherwise.
constexpr int kFullScreenLabelPoints = 24;

// Both are written into the program folder during the splash, and Form_Unload deletes them.
const QString kClipFile = QStringLiteral("temp.avi");
const QString kIntroFile = QStringLiteral("Intro.wav");

// Returns a null image when the resource is missing, and the same RGB32 format as image_
// otherwise.
QImage bitmapResource(int id)
{
    const std::optional<QByteArray> data = resourceData(id, QStringLiteral("BITMAP"));
    if (!data)
        return {};
    return QImage::fromData(*data).convertToFormat(QImage::Format_RGB32);
}

// Lets pending events run, so a signal taken here is seen by the nobodyAnswers checks in
// Form_Load.
void yieldOnce()
{
    QCoreApplication::processEvents();
}

// Keeps the hourglass up while a long drawing runs, whatever way it ends.
class HourglassScope {
  public:
    // Override cursors stack, so each scope restores only the one it set.
    HourglassScope() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassScope() { QGuiApplication::restoreOverrideCursor(); }
    HourglassScope(const HourglassScope &) = delete;
    HourglassScope &operator=(const HourglassScope &) = delete;
};

// Uses integer halves: a 100x50 control in a 304x225 area moves to (102, 87).
void centreIn(QWidget *control, QSize area)
{
    control->move(area.width() / 2 - control->width() / 2, area.height() / 2 - control->height() / 2);
}

} // namespace

// With no primary screen the window keeps its default position.
frmSplashqln::frmSplashqln(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplashqln"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kWindowSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    buildControls();
}

frmSplashqln::~frmSplashqln() = default;

void frmSplashqln::buildControls()
{
    animation1_ = new PlainLabel(this);
    animation1_->setGeometry(kAnimationRect);
    animation1_->setAlignment(Qt::AlignCenter);
    animation1_->hide();

    picture1_ = new PlainLabel(this);
    picture1_->setGeometry(kPicture1Rect);
    picture1_->setStyleSheet(QStringLiteral("background-color: black"));
    picture1_->hide();

    label5_ = new PlainLabel(this);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    label5_->setFont(font);
    label5_->setAlignment(Qt::AlignCenter);
    label5_->setStyleSheet(QStringLiteral("color: #FF00FF; background: transparent"));
    label5_->hide();

    // Started only after Form_Load's first yield, so the six seconds count from after the window
    // is shown.
    tmrTmit_ = new QTimer(this);
    tmrTmit_->setSingleShot(true);
    tmrTmit_->setInterval(kShowMs);
    connect(tmrTmit_, &QTimer::timeout, this, &frmSplashqln::tmrTmit_Timer);
}

frmSplashqln *frmSplashqln::showSplash(std::function<void()> loadMainWindow)
{
    auto *splash = new frmSplashqln;
    // Set before Form_Load, so the callback is in place before any of its yields can close the
    // window.
    splash->setOnClosed(std::move(loadMainWindow));
    splash->Form_Load();
    return splash;
}

void frmSplashqln::setOnClosed(std::function<void()> loadMainWindow)
{
    onClosed_ = std::move(loadMainWindow);
}

void frmSplashqln::setSparkSeed(quint32 seed)
{
    // Replaces any earlier generator; SplashParticleBurst seeds from the global generator only
    // when none is set, so this must come before the burst.
    sparkRandom_.emplace(seed);
}

QString frmSplashqln::versionText()
{
    // Missing parts read as 0: a version string "2.5" gives "Orvanta  Ver. - 2.5.0".
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(ORVANTA_VERSION));
    return QStringLiteral("Orvanta  Ver. - %1.%2.%3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion());
}

bool frmSplashqln::eventSoundsOn() const
{
    // Only a stored 1 counts as sounds on.
    return commonkeys::readNumber(commonkeys::evtsnds) == 1;
}

QString frmSplashqln::programFile(const QString &name) const
{
    return platform::programFolder().path(name);
}

void frmSplashqln::Form_Load()
{
    clearWindow();
    label5_->setText(versionText());
    label5_->adjustSize();
    // Full screen only for the text "1"; Form_Resize treats every value except "0" as full-screen
    // layout.
    fullScreen_ = commonkeys::readText(commonkeys::splash) == QLatin1String("1");
    if (fullScreen_)
        setWindowState(windowState() | Qt::WindowFullScreen);
    Forms::instance().show(this);
    const bool sounds = eventSoundsOn();
    if (fullScreen_ && sounds) {
        // Tiled before the yield so that the first paint already shows the tiles.
        picture2_ = bitmapResource(kTileId);
        TileSplashBackground();
        update();
    }
    yieldOnce();
    tmrTmit_->start();
    // A signal taken in a yield ends the steps: nothing more is shown or heard.
    if (platform::nobodyAnswers())
        return;
    // A result of 0 plays the clip; any other result shows the still picture instead.
    if (ExtractResource(kClipId, QStringLiteral("CUSTOM"), programFile(kClipFile)) == 0)
        showClip();
    else
        showStillPicture();
    if (platform::nobodyAnswers())
        return;
    PlayEventSound(QStringLiteral("Open"), 0);
    PlayWaveResource(kIntroSoundId, QStringLiteral("\\") + kIntroFile, SND_NODEFAULT | SND_ASYNC, 1);
    // Full screen with sounds off swaps in the spark sheet and ends with the burst. Full screen
    // with sounds on reloads the tile instead.
    if (fullScreen_ && !sounds) {
        picture2_ = bitmapResource(kSparkSheetId);
        SplashParticleBurst();
        return;
    }
    if (fullScreen_) {
        picture2_ = bitmapResource(kTileId);
        label5_->update();
    }
}

void frmSplashqln::showClip()
{
    // The file keeps its old name, but what it holds is a GIF.
    clip_ = gifMovieOfFile(programFile(kClipFile), this);
    // An unreadable clip falls back to the still picture.
    if (!clip_->isValid()) {
        delete clip_;
        clip_ = nullptr;
        showStillPicture();
        return;
    }
    // Played once: it rests on its last frame instead of starting over.
    connect(clip_, &QMovie::frameChanged, this, [this](int frame) {
        if (frame == clip_->frameCount() - 1)
            clip_->setPaused(true);
    });
    picture1_->hide();
    animation1_->setMovie(clip_);
    animation1_->show();
    clip_->start();
}

void frmSplashqln::showStillPicture()
{
    picture1_->setPixmap(QPixmap::fromImage(bitmapResource(kStillPictureId)));
    // Sizes the label to the picture, keeping the top-left corner from kPicture1Rect.
    picture1_->adjustSize();
    picture1_->show();
    yieldOnce();
}

void frmSplashqln::clearWindow()
{
    // Filling a null image does nothing, so this has no effect before the first resizeEvent.
    image_.fill(Qt::black);
}

void frmSplashqln::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The image is kept at the widget's size, which lets WA_OpaquePaintEvent skip the background
    // clear.
    painter.drawImage(0, 0, image_);
}

void frmSplashqln::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Reallocated only on a size change, so a same-size resize keeps what is drawn.
    if (image_.size() != size()) {
        image_ = QImage(size(), QImage::Format_RGB32);
        clearWindow();
    }
    Form_Resize();
}

void frmSplashqln::Form_Resize()
{
    if (commonkeys::readText(commonkeys::splash) == QLatin1String("0")) {
        if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        QFont font = label5_->font();
        font.setPointSize(kNormalLabelPoints);
        label5_->setFont(font);
        return;
    }
    clearWindow();
    QFont font = label5_->font();
    font.setPointSize(kFullScreenLabelPoints);
    label5_->setFont(font);
    label5_->adjustSize();
    // Bottom centre: a 100-pixel label in a 304-pixel window goes to x = 102.
    label5_->move((width() - label5_->width()) / 2, height() - label5_->height());
    label5_->show();
    centreIn(animation1_, size());
    centreIn(picture1_, size());
    clearWindow();
    update();
}

void frmSplashqln::TileSplashBackground()
{
    const HourglassScope hourglass;
    const int w = picture2_.width();
    const int h = picture2_.height();
    if (w > 0 && h > 0) {
        const int nx = width() / w;
        const int ny = height() / h;
        QPainter painter(&image_);
        // Runs to nx+1 and ny+1 to cover the partial edge tile: width 304 with a 100-pixel tile
        // gives nx = 3 and columns at 0 to 400, and the painter clips the rest.
        for (int i = 0; i <= nx + 1; ++i)
            for (int j = 0; j <= ny + 1; ++j)
                painter.drawImage(i * w, j * h, picture2_);
    }
    yieldOnce();
}

void frmSplashqln::SplashParticleBurst()
{
    // A second call while a burst runs returns at once.
    if (burstRunning_)
        return;
    burstRunning_ = true;
    if (!sparkRandom_)
        sparkRandom_.emplace(QRandomGenerator::global()->generate());
    // Halves are rounded under the default mode: 225 / 2 = 112.5 gives 112.
    const QPoint centre(int(std::nearbyint(width() / 2.0)), int(std::nearbyint(height() / 2.0)));
    QList<Spark> sparks = launchSparks(*sparkRandom_);
    for (int step = 0; step < kBurstSteps; ++step) {
        for (const SparkDraw &draw : sparkStep(sparks, step, centre, *sparkRandom_))
            DrawSpark(image_, draw.at.x(), draw.at.y(), draw.frame, draw.row);
        // Painted at once, without yielding: the burst takes no input while it runs.
        repaint();
        // Each step starts again from black. The final repaint after the loop shows the cleared
        // window.
        clearWindow();
    }
    repaint();
    burstRunning_ = false;
}

void frmSplashqln::DrawSpark(QImage &dc, int x, int y, int frame, int row) const
{
    orv::DrawSpark(dc, picture2_, x, y, frame, row);
}

void frmSplashqln::tmrTmit_Timer()
{
    tmrTmit_->stop();
    Forms::instance().unload(this);
}

void frmSplashqln::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmSplashqln::Form_Unload()
{
    // Keeps the cleanup, and so the main-window callback, to one run even if closeEvent comes
    // twice.
    if (closed_)
        return;
    closed_ = true;
    tmrTmit_->stop();
    const QString intro = programFile(kIntroFile);
    // The intro sound is stopped here, before its file is deleted below.
    if (eventSoundsOn() && FileExists(intro))
        platform::sound().playFile(intro, SND_PURGE);
    if (clip_) {
        // Detached from the label before deletion, so the label holds no deleted movie and the
        // clip file can be removed.
        clip_->stop();
        animation1_->setMovie(nullptr);
        delete clip_;
        clip_ = nullptr;
    }
    for (const QString &name : {kClipFile, kIntroFile}) {
        const QString path = programFile(name);
        if (FileExists(path))
            QFile::remove(path);
    }
    // Runs before the images are released, while the splash still exists.
    if (onClosed_)
        onClosed_();
    picture2_ = QImage();
    image_ = QImage();
}

} // namespace orv
