/*
 * Exercises the icon viewer's two cleaning commands from its toolbar: CleanPaths drops entries
 * whose files are gone, and CleanFormats keeps only real icons. Lists are built with every third
 * entry a missing path. Tests click a button, then check the list left behind and the confirmation
 * question. They also check that a Cancel answer stored in settings skips the question later.
 * Other checks cover the hidden clean displays, the clock, and redraws paced by time while the
 * message loop keeps running. A last test steps the power selector through its three settings and
 * its menu, and checks what it stores.
 */
#include "IconViewerFixture.h"
#include "common/RedrawPace.h"
#include "icons/ui/IconCleanDisplays.h"
#include "icons/ui/IconPowerSelector.h"
#include "platform/Settings.h"
#include "platform/ui/PictureBox.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace orv::test {
namespace {

class IconViewerCleaningTest : public IconViewerFixture {
  protected:
    // n entries, every third one missing.
    QStringList listWithGaps(int n)
    {
        QStringList list = pictureFiles(n);
        // Indices 0, 3, 6 and so on are replaced, so 30 entries lose 10 and 12 lose 4 (0, 3, 6,
        // 9).
        for (int i = 0; i < n; i += 3)
            list[i] = tempPath(QStringLiteral("icons/gone%1.ico").arg(i));
        return list;
    }
};

TEST_F(IconViewerCleaningTest, TheQuestionComesFirstAndCancelCleansWithoutAskingAgain)
{
    openViewer(listWithGaps(30));
    // No ends the command after the question and leaves the list as it was.
    dialogs().queue(Answer::button(vbNo));
    viewer->Toolbar1[frmIconV::CleanPaths]->click();
    EXPECT_EQ(viewer->List32->count(), 30); // the estimate removed nothing
    const Prompt &question = dialogs().last();
    EXPECT_EQ(question.title, QStringLiteral("Icon Cleaner"));
    EXPECT_EQ(question.style, vbYesNoCancel + vbInformation + vbMsgBoxHelpButton);
    EXPECT_TRUE(question.text.startsWith(QStringLiteral("Estamated time for clean is   Less than a Minute\r\n")));
    // The help button points at topic 20029 in the program's help index.
    EXPECT_EQ(question.help.data, 20029);
    EXPECT_TRUE(question.help.address.startsWith(programPath(QStringLiteral("Help/index.html"))));

    // Cancel still cleans, removing the 10 missing entries, and stores 0 under PreclenFP.
    dialogs().queue(Answer::button(vbCancel));
    viewer->Toolbar1[frmIconV::CleanPaths]->click();
    EXPECT_EQ(settings().get("CColors", "PreclenFP"), "0");
    EXPECT_EQ(viewer->List32->count(), 20);

    dialogs().clear();
    // The list now holds 21 entries with one missing; the next click removes it with no prompt,
    // since the stored 0 skips the question.
    viewer->List32->addItem(tempPath(QStringLiteral("icons/gone.ico")));
    viewer->Toolbar1[frmIconV::CleanPaths]->click();
    EXPECT_TRUE(dialogs().prompts().isEmpty());
    EXPECT_EQ(viewer->List32->count(), 20);
}

TEST_F(IconViewerCleaningTest, AFinishedCleanRedrawsTheSheetAndPutsTheListBack)
{
    // PreclenNiF is stored as 0 before opening, and no answer is queued for this clean.
    settings().save(QStringLiteral("CColors"), QStringLiteral("PreclenNiF"), QStringLiteral("0"));
    // Of 110 entries, 37 are missing paths, entry 1 is text, entry 2 is a real icon, and the rest
    // are copies of one blue bitmap.
    QStringList list = listWithGaps(110);
    list[1] = writeFile(tempPath(QStringLiteral("icons/text.ico")), "no picture");
    list[2] = iconFile(QStringLiteral("real.ico"));
    openViewer(list);
    // Scrolling off page 1 first shows that the clean resets the scroll range and the page label.
    viewer->VScroll1->setValue(1);
    viewer->Toolbar1[frmIconV::CleanFormats]->click();
    // Only the real icon is left: the blue pictures are bitmaps.
    EXPECT_EQ(entries(viewer->List32), QStringList{list[2]});
    IconCleanDisplays &displays = viewer->cleanDisplays();
    EXPECT_FALSE(displays.Picture2->isVisible());
    EXPECT_FALSE(displays.Picture4->isVisible());
    EXPECT_FALSE(displays.picPwrMtr->isVisible());
    EXPECT_FALSE(displays.lblSec->isVisible());
    EXPECT_FALSE(displays.tmrSec->isActive());
    EXPECT_TRUE(viewer->List32->isVisible());
    EXPECT_TRUE(viewer->Image1->isVisible());
    EXPECT_EQ(viewer->VScroll1->maximum(), 0);
    EXPECT_EQ(viewer->lblPage->text(), QStringLiteral("1"));

    // A list whose entries are all missing ends empty on page 1.
    settings().save(QStringLiteral("CColors"), QStringLiteral("PreclenFP"), QStringLiteral("0"));
    viewer->List32->clear();
    viewer->List32->addItems(QStringList(3, tempPath(QStringLiteral("icons/gone.ico"))));
    // The stored 0 for PreclenFP lets this paths clean run with no question.
    viewer->Toolbar1[frmIconV::CleanPaths]->click();
    EXPECT_EQ(viewer->List32->count(), 0);
    // The sheet is redrawn white where the first icon would be.
    EXPECT_EQ(viewer->picIn->image().pixelColor(16, 16), QColor(Qt::white));
}

TEST_F(IconViewerCleaningTest, TheClockCountsTheSecondsOfAClean)
{
    openViewer({});
    IconCleanDisplays &displays = viewer->cleanDisplays();
    displays.startClock();
    EXPECT_EQ(displays.lblSec->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(displays.tmrSec->interval(), 1000);
    // QTRY polls while the event loop runs, giving the one-second tick up to three seconds to
    // show.
    QTRY_COMPARE_WITH_TIMEOUT(displays.lblSec->text(), QStringLiteral("00:00:01"), 3000);
    displays.stopClock();
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds one for a Paint event and zero otherwise; returning false lets every
        // event, paints included, still reach the widget.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// However fast the entries go, the displays are drawn at a pace of time and
// not once for every entry, so the drawing never outweighs the clean.
TEST_F(IconViewerCleaningTest, TheDisplaysAreRedrawnAtAPaceOfTimeNotForEveryEntry)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("PreclenFP"), QStringLiteral("0"));
    // 3000 entries, 1000 of them missing.
    const QStringList list = listWithGaps(3000);
    openViewer(list);
    IconCleanDisplays &displays = viewer->cleanDisplays();
    PaintCounter bar(displays.Picture2);
    PaintCounter number(viewer->Label2);
    QElapsedTimer clock;
    clock.start();
    viewer->Toolbar1[frmIconV::CleanPaths]->click();
    // The frames the elapsed time allows, rounded up: a clean lasting 2.5 redraw intervals gives 2
    // + 1 = 3, so each widget may be painted at most 2 × 3 + 3 = 9 times.
    const qint64 frames = clock.elapsed() / RedrawPace::kRedrawInterval + 1;
    QStringList kept = list;
    // Kept entries must keep their input order, with every missing path dropped.
    kept.removeIf([](const QString &path) { return path.contains(QStringLiteral("gone")); });
    EXPECT_EQ(entries(viewer->List32), kept);
    EXPECT_LE(bar.paints, 2 * frames + 3);
    EXPECT_LE(number.paints, 2 * frames + 3);
}

// The message loop runs while a clean walks: another timer sees the progress
// bar change from entry to entry and the clock tick, here with entries slowed
// down by that timer to more than a second in all.
TEST_F(IconViewerCleaningTest, TheProgressAndTheClockMoveWhileACleanRuns)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("PreclenFP"), QStringLiteral("0"));
    openViewer(listWithGaps(12));
    IconCleanDisplays &displays = viewer->cleanDisplays();
    QSet<QByteArray> bars;
    QSet<QString> clockTexts;
    QTimer watcher;
    // A zero interval fires whenever the event loop is idle, so it runs during the clean only if
    // the clean yields to the loop.
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        // Samples are taken only while the bar is shown, that is, during the clean.
        if (!displays.Picture2->isVisible())
            return;
        const QImage &bar = displays.Picture2->image();
        // The bar's raw pixel bytes are the key, so the set counts distinct bar images.
        bars.insert(QByteArray(reinterpret_cast<const char *>(bar.constBits()), bar.sizeInBytes()));
        clockTexts.insert(displays.lblSec->text());
        // Sleeping 120 ms per sample stretches the clean: if the timer fires once per entry, 12
        // entries take over 1.4 s, enough for the clock to reach one second.
        QTest::qSleep(120);
    });
    watcher.start();
    viewer->Toolbar1[frmIconV::CleanPaths]->click();
    watcher.stop();
    EXPECT_EQ(viewer->List32->count(), 8);
    // Eight or more distinct bar images show the bar changed while the clean ran.
    EXPECT_GE(bars.size(), 8);
    EXPECT_TRUE(clockTexts.contains(QStringLiteral("00:00:01")));
}

TEST_F(IconViewerCleaningTest, ThePowerButtonStepsThroughItsThreePowers)
{
    // 45 is stored before opening, so the viewer starts at the middle power, image 13.
    settings().save(QStringLiteral("CColors"), QStringLiteral("PSECount"), QStringLiteral("45"));
    openViewer({});
    IconPowerSelector &power = viewer->power();
    EXPECT_EQ(power.image(), 13);
    EXPECT_EQ(viewer->Label1[1]->text(), QStringLiteral("Search Power 45 X"));

    const struct {
        int image;
        int power;
    } steps[] = {{14, 90}, {12, 10}, {13, 45}};
    for (const auto &step : steps) {
        QTest::mouseClick(viewer->Toolbar1[frmIconV::Power], Qt::LeftButton, {}, QPoint(8, 8));
        EXPECT_EQ(power.image(), step.image);
        EXPECT_EQ(power.power(), step.power);
        EXPECT_EQ(settings().get("CColors", "PSECount"), QString::number(step.power));
    }

    // Emitting aboutToShow makes the menu mark the current power with » in front of its entry
    // text.
    emit power.mnuPower->aboutToShow();
    EXPECT_EQ(power.mnuPowerEntry[1]->text(), QStringLiteral("»  #45"));
    EXPECT_EQ(power.mnuPowerEntry[0]->text(), QStringLiteral("   #10"));
    // Choosing the third entry selects 90, with image 14 and the third option checked, and updates
    // the label.
    power.mnuPowerEntry[2]->trigger();
    EXPECT_EQ(power.image(), 14);
    EXPECT_TRUE(power.optPower[2]->isChecked());
    EXPECT_EQ(viewer->Label1[1]->text(), QStringLiteral("Search Power 90 X"));

    // A stored power that no option offers is kept; closing stores the power.
    settings().save(QStringLiteral("CColors"), QStringLiteral("PSECount"), QStringLiteral("200"));
    // restore reloads the stored 200; no option matches it, so the value is kept while the image
    // shows 12.
    power.restore();
    EXPECT_EQ(power.image(), 12);
    EXPECT_EQ(power.power(), 200);
    // Closing the viewer writes the current power back to settings.
    viewer->close();
    EXPECT_EQ(settings().get("CColors", "PSECount"), "200");
}

} // namespace
} // namespace orv::test
