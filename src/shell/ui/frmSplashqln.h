#pragma once

#include "shell/SplashSparks.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QMovie;
class QTimer;

namespace orv {

// The splash shown at a start without a command line: the intro clip, the
// intro sound and, full screen, a tiled background (sounds on) or a spark
// burst (sounds off). It closes itself after six seconds, and its closing
// hands over to the main window through the callback set by whoever shows it.
// Nothing the user does ends it early.
class frmSplashqln : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kShowMs = 6000;
    static constexpr int kClipId = 105;
    static constexpr int kIntroSoundId = 503;
    static constexpr int kStillPictureId = 1215;
    static constexpr int kSparkSheetId = 2001;
    static constexpr int kTileId = 2002;

    explicit frmSplashqln(QWidget *parent = nullptr);
    ~frmSplashqln() override;

    // Makes the splash and runs its Load; it releases itself when it closes.
    static frmSplashqln *showSplash(std::function<void()> loadMainWindow);

    // Loads the main window; called once by the closing.
    void setOnClosed(std::function<void()> loadMainWindow);
    // The spark burst's numbers start from this seed instead of a random one.
    void setSparkSeed(quint32 seed);

    // "Orvanta  Ver. - " and the program's major.minor.revision.
    static QString versionText();

    void Form_Load();
    void tmrTmit_Timer();
    void TileSplashBackground();
    void SplashParticleBurst();
    void DrawSpark(QImage &dc, int x, int y, int frame, int row) const;

    bool BurstRunning() const { return burstRunning_; }
    bool isFullScreenSplash() const { return fullScreen_; }
    // What the window shows under its controls.
    const QImage &windowImage() const { return image_; }
    const QImage &Picture2() const { return picture2_; }
    QLabel *Animation1() const { return animation1_; }
    QMovie *clip() const { return clip_; }
    QLabel *Picture1() const { return picture1_; }
    QLabel *Label5() const { return label5_; }
    QTimer *tmrTmit() const { return tmrTmit_; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void buildControls();
    void Form_Resize();
    void Form_Unload();
    void showClip();
    void showStillPicture();
    void clearWindow();
    bool eventSoundsOn() const;
    QString programFile(const QString &name) const;

    QLabel *animation1_ = nullptr;
    QMovie *clip_ = nullptr;
    QLabel *picture1_ = nullptr;
    QLabel *label5_ = nullptr;
    QTimer *tmrTmit_ = nullptr;
    QImage picture2_; // work box: the tile or the spark sheet
    QImage image_;
    std::function<void()> onClosed_;
    std::optional<SparkRandom> sparkRandom_;
    bool fullScreen_ = false;
    bool burstRunning_ = false;
    bool closed_ = false;
};

} // namespace orv
