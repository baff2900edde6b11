#pragma once

#include "backup/BackupLayout.h"
#include "backup/FolderCopy.h"
#include "common/RedrawPace.h"

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QProgressBar;
class QWidget;

namespace orv {

class BackupAnimation;
class BackupMarks;
class CopyRateMeter;
class StatsBar;
class StatusBanner;

// What the backup window shows while a backup or a restore runs: the status
// frame with the drive statistics, the status line, the animation and the
// rate meter; the banner; the progress marks and category signs; the
// progress bar. It makes these controls on the window (which places them)
// and runs the folder copies that report on them.
class BackupStatusDisplay : public QObject, public FolderCopyObserver {
  public:
    explicit BackupStatusDisplay(QWidget *window);
    ~BackupStatusDisplay() override;

    // The controls, under the names the window's layout uses.
    QGroupBox *fmStatus = nullptr;
    QWidget *picStat = nullptr;
    std::array<QLabel *, 6> lblStats{};
    std::array<StatsBar *, 3> picStats{};
    BackupAnimation *Animation1 = nullptr;
    CopyRateMeter *rateMeter = nullptr;
    StatusBanner *banner = nullptr;
    BackupMarks *marks = nullptr;
    QProgressBar *prgB = nullptr;
    QLabel *percentLabel = nullptr; // above the bar: "100%" at rest
    QTimer tmrBusy;
    QTimer tmrBsec;

    qint64 BytesCopied = 0;
    qint64 LastFileLength = 0;

    // What the window decides: whether the busy banner is switched off (its
    // menu check), whether the person cancelled (for the failure banner), and
    // for a restore whether a file is copied over the current one.
    std::function<bool()> busyBannerHidden;
    std::function<bool()> cancelledByUser;
    // Whether the work goes on (nothing given: it always does); a folder
    // copy stops inside when it answers false.
    std::function<bool()> workGoesOn;
    std::function<bool(const QString &source, const QString &target)> decideCopy;
    // Whether the folder copies count and digest what they write (a backup
    // that is read back).
    bool digestCopies = false;

    // The status frame and the statistics panel, shown or taken away.
    void showStatus(bool frame, bool statistics);
    void setStatusLine(const QString &text);
    QString statusLine() const;

    // Fills the statistics of the drive at root and the space the chosen
    // categories need. True when the space is short; nothing when the drive
    // cannot be asked; false when it tells no size.
    std::optional<bool> ShowDriveStats(const QString &root, const BackupCategories &chosen, bool threeAndHalfInchDisk);
    qint64 ShowRequiredSpace(int scaleFactor, const BackupCategories &chosen, bool threeAndHalfInchDisk);
    // Makes missing list files; a failure shows the "Missing files" warning.
    void EnsureListFiles();

    // kind 1 success, 2 failure or cancellation, 3 busy, 4 clear, 5 write
    // protection; subject and error text as the banner shows them.
    void ShowStatusBanner(int kind, int subject, const QString &errorText);
    // Yields until the banner's cycle has ended, then shows it plain; at
    // once when the program is asked from outside to end, as nobody reads it.
    void waitForBanner();

    void StartWorkingAnimation();
    void StartMovingFilesAnimation();
    void closeAnimation();

    // The rate meter runs while a backup copies.
    void startRateMeter();
    void stopRateMeter();

    // A file was handled: the status line names it and its bytes count.
    void CountCopiedFile(const QString &path);

    [[nodiscard]] FolderCopyResult CopyFolderFiles(const QString &source, const QString &target,
                                                   const QString &pattern);
    [[nodiscard]] FolderCopyResult CopyFolderWithProgress(const QString &source, const QString &target,
                                                          const QString &pattern);
    [[nodiscard]] FolderCopyResult CopyBackupSubFolder(const QString &source, const QString &target);

    static constexpr int kBusyMs = 80;
    static constexpr int kRateMs = 2000;

  private:
    // The window is painted and takes its events (a close, the timers) at
    // the pace of every progress drawing while files are copied: drawing it
    // after each of thousands of small files would cost more than copying them.
    RedrawPace pace_;

    // FolderCopyObserver
    void progressReset() override;
    void listed(qint64 entries) override;
    void entryStarted(const QString &name) override;
    bool shouldCopy(const QString &source, const QString &target) override;
    void fileHandled(const QString &sourcePath) override;
    void entryFinished() override;
    void copying() override;
    bool goesOn() override;
    bool digestsCopies() override { return digestCopies; }

    void buildStatusFrame(QWidget *window);
    // Lets the event loop run when the pace allows.
    void yieldToWindow();
    void setStatLabel(int index, const QString &caption, qint64 bytes);
};

} // namespace orv
