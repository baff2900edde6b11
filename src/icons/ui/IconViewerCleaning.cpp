/*
 * Runs one of the viewer's two list cleaners over List32, after a timed estimate and a question.
 * clean first rules out an empty list and a clean that is already running, then asks through
 * confirmed. Once confirmed, it shows the clock, bar, counter and meter, walks the list, and ends
 * with finish, which restores the viewer and redraws the icon page. walk hands cleanIconList
 * callbacks that record changes after each entry and redraw the displays only when RedrawPace
 * allows. The cleaned list replaces List32's items only when cleanIconList returns a positive
 * count.
 */
#include "icons/ui/IconViewerCleaning.h"

#include "common/CursorHandOver.h"
#include "common/FileHelpers.h"
#include "common/HelpLauncher.h"
#include "common/RedrawPace.h"
#include "common/TextFitting.h"
#include "icons/IconEntryLoad.h"
#include "icons/IconListCleaner.h"
#include "icons/IconSettingsKeys.h"
#include "icons/ui/IconCleanDisplays.h"
#include "icons/ui/IconPowerSelector.h"
#include "icons/ui/frmIconV.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ui/PictureBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

namespace orv {
namespace {

const commonkeys::Key &cleanQuestionKey(IconCleaner cleaner)
{
    // IconCleaner::Paths has its own question key, and every other cleaner shares the second one.
    return cleaner == IconCleaner::Paths ? iconkeys::PreclenFP : iconkeys::PreclenNiF;
}

} // namespace

std::optional<QString> IconViewerCleaning::estimate(IconCleaner cleaner)
{
    const int count = v_.List32->count();
    const int power = v_.power().power();
    // When the list is no longer than the power, nothing is sampled and no estimate is returned.
    if (power >= count)
        return std::nullopt;
    SetBusyCursor();
    v_.Image1->hide();
    v_.lblPage->setText(QString::number(v_.VScroll1->value() + 1));
    QElapsedTimer clock;
    clock.start();
    // Each sampled entry does the same kind of work as the cleaner: a file-existence check for
    // paths, or otherwise loading and previewing the icon. This makes the timing reflect the real
    // walk.
    const auto testEntry = [this, cleaner](int k) {
        const QString path = v_.List32->item(k)->text();
        if (cleaner == IconCleaner::Paths)
            FileExists(path);
        else
            v_.showPreview(loadIconEntry(path).image);
        v_.Label2->setText(QString::number(k + 1));
        // repaint draws at once, because no events are processed while the sample runs.
        v_.Label2->repaint();
    };
    const std::optional<QString> result =
        EstimateCleanTime(count, power, testEntry, [&clock] { return clock.elapsed(); });
    v_.Image1->show();
    v_.lblPage->setText(QString::number(v_.VScroll1->value() + 1));
    RestoreCursor();
    return result;
}

bool IconViewerCleaning::confirmed(IconCleaner cleaner)
{
    const commonkeys::Key &key = cleanQuestionKey(cleaner);
    const QString stored = readText(key);
    // A stored value that is neither "0" nor "1" is rewritten as "1". This call still uses the old
    // value, which is not "0", so the question is asked.
    if (stored != QLatin1String("0") && stored != QLatin1String("1"))
        writeText(key, QStringLiteral("1"));
    // A stored "0" skips both the estimate and the question.
    if (stored == QLatin1String("0"))
        return true;
    const QString timeText = cleanTimeText(estimate(cleaner));
    const HelpRequest help = helpTopicRequest(HelpTopic::IconCleaning);
    const MsgBoxResult answer =
        platform::dialogs().msgBox(cleanQuestionText(cleaner, timeText),
                                   vbYesNoCancel + vbInformation + vbMsgBoxHelpButton, cleanQuestionTitle(), help);
    // No stops the clean. Cancel goes ahead but stores "0", so later cleans do not ask. Yes simply
    // goes ahead.
    if (answer == vbNo)
        return false;
    if (answer == vbCancel)
        writeText(key, QStringLiteral("0"));
    return true;
}

void IconViewerCleaning::clean(IconCleaner cleaner)
{
    IconCleanDisplays &displays = v_.cleanDisplays();
    displays.clearRemoved();
    // An empty list only blanks picIn. It is checked before running_ and the question.
    if (v_.List32->count() == 0) {
        v_.picIn->canvas().cls();
        v_.picIn->update();
        return;
    }
    // running_ blocks a second clean started from events that are processed during the walk.
    if (running_ || !confirmed(cleaner))
        return;
    running_ = true;
    displays.startClock();
    displays.showCleanDisplays(true);
    v_.List32->hide();
    v_.Image1->hide();
    displays.startMeter();
    walk(cleaner);
    finish();
    running_ = false;
}

void IconViewerCleaning::walk(IconCleaner cleaner)
{
    IconCleanDisplays &displays = v_.cleanDisplays();
    v_.lblPage->setText(QString::number(v_.VScroll1->value() + 1));
    SetBusyCursor();
    QElapsedTimer clock;
    clock.start();
    PowerMeter meter(v_.power().power(), [&clock] { return clock.elapsed(); });
    // Processing events here lets the newly shown displays paint before the busy walk starts.
    QCoreApplication::processEvents();
    QStringList entries = v_.listedFiles();
    // What changed since the displays were last drawn; they show the latest
    // state when the pace allows, and at the last entry.
    RedrawPace pace;
    // These values carry what stepDone records until drawDisplays shows it, so a change made
    // between paced draws is not lost.
    int barStep = 0;
    int removed = 0;
    bool removedChanged = false;
    std::optional<PowerMeter::Reading> reading;
    qint64 baseline = 0;
    qint64 stretch = 0;
    // Input is yielded every 100 entries for the path cleaner and every 500 for the other one.
    const int yieldEvery = cleaner == IconCleaner::Paths ? 100 : 500;
    const auto drawDisplays = [&](const CleanStep &step) {
        // The counter and preview are redrawn only when something was removed since the last draw.
        if (removedChanged) {
            displays.drawRemoved(cleaner, removed, barStep);
            v_.showPreview(v_.placeholder());
            removedChanged = false;
        }
        v_.Label2->setText(QString::number(step.index + 1));
        v_.Label2->repaint();
        displays.drawCleanProgress(step.processed, step.count);
        // The reading is cleared once drawn, so the meter is redrawn only for a new reading.
        if (reading) {
            displays.drawMeter(*reading, baseline, stretch);
            reading.reset();
        }
        YieldToInput(step.index, yieldEvery);
    };
    const auto stepDone = [&](const CleanStep &step) {
        if (step.removedNow) {
            barStep = nextRemovedBarStep(barStep);
            removed = step.removed;
            removedChanged = true;
        }
        // An Unchanged reading never overwrites a pending reading that has not been drawn yet.
        if (const PowerMeter::Reading now = meter.entryDone(); now != PowerMeter::Reading::Unchanged) {
            reading = now;
            baseline = meter.baseline();
            stretch = meter.lastStretch();
        }
        // Entry 0 is always drawn, whatever the pace allows.
        if (pace.due() || step.index == 0)
            drawDisplays(step);
    };
    const auto reportError = [](int error) {
        platform::dialogs().msgBox(QStringLiteral("ERROR %1  Please report this error # Thank You").arg(error),
                                   vbOKOnly, QString());
    };
    // The list is hidden while the walk runs and takes the cleaned entries
    // at once: one removal at a time moves every entry after it.
    if (cleanIconList(entries, cleaner, stepDone, reportError) > 0) {
        // The items are replaced all at once, and only when cleanIconList reports a positive
        // count.
        v_.List32->clear();
        v_.List32->addItems(entries);
    }
}

void IconViewerCleaning::finish()
{
    IconCleanDisplays &displays = v_.cleanDisplays();
    displays.stopClock();
    v_.Image1->show();
    v_.lblPage->setText(QString::number(v_.VScroll1->value() + 1));
    RestoreCursor();
    displays.showCleanDisplays(false);
    v_.List32->show();
    SetBusyCursor();
    v_.DrawIconPage();
    // When the clean leaves the list empty, the page area is blanked and the page bar is zeroed,
    // with pageCountBusy_ held true around both changes.
    if (v_.List32->count() == 0) {
        v_.picIn->canvas().cls();
        v_.picIn->update();
        v_.pageCountBusy_ = true;
        v_.VScroll1->setValue(0);
        v_.VScroll1->setMaximum(0);
        v_.pageCountBusy_ = false;
    }
    // The clock label is hidden last, after the redrawn page, so it shows the final time until
    // then.
    displays.lblSec->hide();
}

} // namespace orv
