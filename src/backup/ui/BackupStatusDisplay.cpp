/*
 * Builds the backup window's progress controls, all parented to the window it is given, and keeps
 * them up to date while a command runs. Drive statistics share one scale factor so the used, free
 * and required bars can be compared, and the required bar is refilled as requiredBackupSpace
 * reports. Folder copies go through the free copy functions with this object as their
 * FolderCopyObserver, so each listing, entry and handled file moves the progress bar, the status
 * line and BytesCopied. Two timers share that state: tmrBusy raises the busy banner while an entry
 * runs past kBusyMs, and tmrBsec turns BytesCopied into a rate every kRateMs.
 */
#include "backup/ui/BackupStatusDisplay.h"

#include "backup/BackupSizes.h"
#include "backup/DriveSpace.h"
#include "backup/ListFiles.h"
#include "backup/StatusBannerText.h"
#include "backup/ui/BackupAnimation.h"
#include "backup/ui/BackupMarks.h"
#include "backup/ui/CopyRateMeter.h"
#include "backup/ui/StatsBar.h"
#include "backup/ui/StatusBanner.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/EndRequest.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/VbRuntime.h"
#include "platform/ui/PlainText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace orv {
namespace {

// The status line's prefix: file and entry names are appended to it, and it is put back alone when
// a banner ends a command.
const QString kStatusProcessing = QStringLiteral("Processing;  ");

// Indices into lblStats; the first three also index picStats, so Used, Free and Required each have
// a bar, while kStatusLine sits in the status frame rather than the statistics grid.
enum StatusStatIndex {
    kUsedStat = 0,
    kFreeStat = 1,
    kRequiredStat = 2,
    kDriveStat = 3,
    kTotalStat = 4,
    kStatusLine = 5
};

// Whole bytes grouped in thousands; the trailing 0 in the pattern makes a count of 0 show as "0"
// rather than nothing.
QString statusByteCount(qint64 bytes)
{
    return vb::Format(double(bytes), QStringLiteral("###,###,###,###,##0"));
}

} // namespace

// Every control gets the window as its Qt parent and is deleted with it, which is why the
// destructor is defaulted.
BackupStatusDisplay::BackupStatusDisplay(QWidget *window) : QObject(window)
{
    buildStatusFrame(window);
    banner = new StatusBanner(window);
    marks = new BackupMarks(window);
    prgB = new QProgressBar(window);
    prgB->setOrientation(Qt::Vertical);
    prgB->setTextVisible(false);
    prgB->setRange(0, 100);
    prgB->setValue(0);
    percentLabel = new PlainLabel(QStringLiteral("100%"), window);

    // The busy timer repeats while an entry runs: entryStarted starts it and entryFinished stops
    // it, so only an entry lasting past kBusyMs brings up the busy banner.
    tmrBusy.setInterval(kBusyMs);
    connect(&tmrBusy, &QTimer::timeout, this, [this] { ShowStatusBanner(3, 3, {}); });
    tmrBsec.setInterval(kRateMs);
    // meter returns 0, so BytesCopied restarts at every tick and each reading covers only the
    // bytes copied since the previous one.
    connect(&tmrBsec, &QTimer::timeout, this, [this] { BytesCopied = rateMeter->meter(BytesCopied); });
}

BackupStatusDisplay::~BackupStatusDisplay() = default;

void BackupStatusDisplay::buildStatusFrame(QWidget *window)
{
    picStat = new QWidget(window);
    auto *stats = new QGridLayout(picStat);
    stats->setContentsMargins(4, 4, 4, 4);
    const std::array<QColor, 3> barColours = {QColor(128, 0, 0), QColor(0, 0, 128), QColor(0, 128, 0)};
    // The status-line label is made with no parent so it never joins the statistics grid; it is
    // moved into the status frame further down.
    for (int i = 0; i < 6; ++i)
        lblStats[size_t(i)] = new PlainLabel(i == kStatusLine ? nullptr : picStat);
    stats->addWidget(lblStats[kDriveStat], 0, 0, 1, 2);
    stats->addWidget(lblStats[kTotalStat], 1, 0, 1, 2);
    // Rows 2 to 4 pair the Used, Free and Required labels with bars in dark red, dark blue and
    // dark green, by the same index.
    for (int i = 0; i < 3; ++i) {
        picStats[size_t(i)] = new StatsBar(barColours[size_t(i)], picStat);
        picStats[size_t(i)]->setFixedWidth(120);
        stats->addWidget(lblStats[size_t(i)], 2 + i, 0);
        stats->addWidget(picStats[size_t(i)], 2 + i, 1);
    }
    stats->setColumnStretch(0, 1);
    picStat->setGeometry(4, 4, 420, 130);

    fmStatus = new QGroupBox(QStringLiteral("Status"), window);
    auto *frame = new QVBoxLayout(fmStatus);
    lblStats[kStatusLine]->setParent(fmStatus);
    lblStats[kStatusLine]->setText(kStatusProcessing);
    frame->addWidget(lblStats[kStatusLine]);
    Animation1 = new BackupAnimation(fmStatus);
    frame->addWidget(Animation1);
    rateMeter = new CopyRateMeter(fmStatus);
    rateMeter->setVisible(false);
    frame->addWidget(rateMeter);
    fmStatus->setGeometry(46, 140, 380, 140);
    // Both parts start hidden; a command shows the ones it needs through showStatus.
    showStatus(false, false);
}

void BackupStatusDisplay::showStatus(bool frame, bool statistics)
{
    fmStatus->setVisible(frame);
    picStat->setVisible(statistics);
}

void BackupStatusDisplay::setStatusLine(const QString &text)
{
    lblStats[kStatusLine]->setText(text);
}

QString BackupStatusDisplay::statusLine() const
{
    return lblStats[kStatusLine]->text();
}

void BackupStatusDisplay::setStatLabel(int index, const QString &caption, qint64 bytes)
{
    lblStats[size_t(index)]->setText(caption + statusByteCount(bytes) + QLatin1String(" bytes"));
}

std::optional<bool> BackupStatusDisplay::ShowDriveStats(const QString &root, const BackupCategories &chosen,
                                                        bool threeAndHalfInchDisk)
{
    // The bars are cleared first so no fill from the previously shown drive survives an early
    // return.
    for (StatsBar *bar : picStats)
        bar->clear();
    lblStats[kDriveStat]->setText(QStringLiteral("Selected Drive:  ") + root);
    const DriveSpace space = platform::drives().space(root);
    if (space.untold) {
        // A disk that tells no size is not refused for it: a copy it cannot
        // take fails, and is told, as on a full disk.
        lblStats[kUsedStat]->setText(QStringLiteral("Used Space:  unknown"));
        lblStats[kFreeStat]->setText(QStringLiteral("Free Space:  unknown"));
        lblStats[kTotalStat]->setText(QStringLiteral("Total Bytes:  unknown"));
        // With no total to scale against, Required is drawn with factor 1.
        ShowRequiredSpace(1, chosen, threeAndHalfInchDisk);
        return false;
    }
    // A total of zero or below means the drive could not be asked: the caller gets nothing, with
    // the drive named and the bars empty.
    if (space.total <= 0)
        return std::nullopt;
    const qint64 used = space.total - space.available;
    const int factor = DriveScaleFactor(space.total);
    for (StatsBar *bar : picStats)
        bar->setScale(double(space.total) / factor);
    picStats[kUsedStat]->fillTo(double(used) / factor);
    picStats[kFreeStat]->fillTo(double(space.available) / factor);
    setStatLabel(kUsedStat, QStringLiteral("Used Space:  "), used);
    setStatLabel(kFreeStat, QStringLiteral("Free Space:  "), space.available);
    setStatLabel(kTotalStat, QStringLiteral("Total Bytes:  "), space.total);
    const qint64 required = ShowRequiredSpace(factor, chosen, threeAndHalfInchDisk);
    return spaceIsShort(required, space.available);
}

qint64 BackupStatusDisplay::ShowRequiredSpace(int scaleFactor, const BackupCategories &chosen,
                                              bool threeAndHalfInchDisk)
{
    const auto show = [&](qint64 required) {
        // std::max guards against a factor of 0, which would divide by zero.
        picStats[kRequiredStat]->fillTo(double(required) / std::max(scaleFactor, 1));
        setStatLabel(kRequiredStat, QStringLiteral("Required Space:  "), required);
    };
    // The settings allowance shows at once, before the list files are made and counted;
    // requiredBackupSpace is then handed show to report its own figures and returns the amount
    // used for the shortage check.
    show(kSettingsBackupAllowance);
    EnsureListFiles();
    return requiredBackupSpace(chosen, threeAndHalfInchDisk, show);
}

void BackupStatusDisplay::EnsureListFiles()
{
    // Only whether anything failed matters here; the names of the failed files are not shown in
    // the warning.
    const QStringList failed = orv::EnsureListFiles();
    yieldToWindow();
    if (!failed.isEmpty())
        platform::dialogs().msgBox(missingListFilesText(), vbExclamation, QLatin1String(kMissingListFilesTitle));
}

void BackupStatusDisplay::ShowStatusBanner(int kind, int subject, const QString &errorText)
{
    // An unset cancelledByUser counts as not cancelled; no state means this kind and subject have
    // no banner, and the current one is left running.
    const std::optional<StatusBannerState> state =
        statusBannerFor(kind, subject, errorText, cancelledByUser && cancelledByUser());
    if (!state)
        return;
    // The running cycle stops before the hidden-busy check, so a hidden busy banner still ends the
    // previous banner's cycle.
    banner->stopCycle();
    if (BannerKind(kind) == BannerKind::Busy && busyBannerHidden && busyBannerHidden())
        return;
    banner->showState(*state);
    // A banner that ends a command also resets the frame for the next one: hidden, the status line
    // back to the bare prefix, the animation closed.
    if (state->endsCommand) {
        showStatus(false, false);
        setStatusLine(kStatusProcessing);
        closeAnimation();
    }
}

void BackupStatusDisplay::waitForBanner()
{
    if (platform::endWasAsked())
        return;
    // waitForCycle lets events run, and the banner may be deleted meanwhile; the guarded pointer
    // then skips setPlain.
    const QPointer<StatusBanner> shown = banner;
    banner->waitForCycle();
    if (shown)
        shown->setPlain();
}

void BackupStatusDisplay::StartWorkingAnimation()
{
    Animation1->play(BackupAnimation::Clip::Working);
}

void BackupStatusDisplay::StartMovingFilesAnimation()
{
    Animation1->play(BackupAnimation::Clip::MovingFiles);
}

void BackupStatusDisplay::closeAnimation()
{
    Animation1->close();
}

void BackupStatusDisplay::startRateMeter()
{
    // Count and meter clock restart together so the first reading covers only this copy.
    BytesCopied = 0;
    rateMeter->restart();
    rateMeter->setVisible(true);
    tmrBsec.start();
}

void BackupStatusDisplay::stopRateMeter()
{
    tmrBsec.stop();
    // A last reading shows the rate of the bytes since the final tick, and BytesCopied is left at
    // 0.
    BytesCopied = rateMeter->meter(0);
    rateMeter->setVisible(false);
}

void BackupStatusDisplay::CountCopiedFile(const QString &path)
{
    // A path that is not a regular file, such as a folder or a file already gone, is still named
    // on the status line but adds 0 bytes.
    const QFileInfo file(toSlashes(path));
    setStatusLine(kStatusProcessing + file.fileName());
    LastFileLength = file.isFile() ? file.size() : 0;
    BytesCopied += LastFileLength;
    yieldToWindow();
}

FolderCopyResult BackupStatusDisplay::CopyFolderFiles(const QString &source, const QString &target,
                                                      const QString &pattern)
{
    // Passing *this makes the copy report through the observer methods below.
    return orv::CopyFolderFiles(source, target, pattern, *this);
}

FolderCopyResult BackupStatusDisplay::CopyFolderWithProgress(const QString &source, const QString &target,
                                                             const QString &pattern)
{
    return orv::CopyFolderWithProgress(source, target, pattern, *this);
}

FolderCopyResult BackupStatusDisplay::CopyBackupSubFolder(const QString &source, const QString &target)
{
    return orv::CopyBackupSubFolder(source, target, *this);
}

void BackupStatusDisplay::progressReset()
{
    prgB->setValue(0);
}

void BackupStatusDisplay::listed(qint64 entries)
{
    // The bar takes an int, so a larger listing is capped at INT_MAX; the value itself is reset
    // only by progressReset.
    prgB->setMaximum(int(std::min<qint64>(entries, INT_MAX)));
}

void BackupStatusDisplay::entryStarted(const QString &name)
{
    setStatusLine(kStatusProcessing + name);
    tmrBusy.start();
}

bool BackupStatusDisplay::shouldCopy(const QString &source, const QString &target)
{
    // With no decideCopy every file is copied; a restore sets one for its run.
    return !decideCopy || decideCopy(source, target);
}

void BackupStatusDisplay::fileHandled(const QString &sourcePath)
{
    CountCopiedFile(sourcePath);
}

void BackupStatusDisplay::entryFinished()
{
    // Capped at the maximum so entries beyond the listed count leave the bar full. E.g. 3 of 8
    // done gives 37.5, which qRound turns into "38%".
    prgB->setValue(std::min(prgB->value() + 1, prgB->maximum()));
    yieldToWindow();
    const int maximum = prgB->maximum();
    // An empty listing leaves the percent label as it was instead of dividing by zero.
    if (maximum > 0)
        percentLabel->setText(QString::number(qRound(100.0 * prgB->value() / maximum)) + QLatin1Char('%'));
    tmrBusy.stop();
}

void BackupStatusDisplay::yieldToWindow()
{
    // Events are handled only when the pace says so, so a flood of small files does not redraw the
    // window after each one.
    if (pace_.due())
        QCoreApplication::processEvents();
}

void BackupStatusDisplay::copying()
{
    yieldToWindow();
}

bool BackupStatusDisplay::goesOn()
{
    // With no workGoesOn given, the work always goes on.
    return !workGoesOn || workGoesOn();
}

} // namespace orv
