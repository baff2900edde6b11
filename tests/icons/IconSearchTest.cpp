/*
 * Runs IconSearch through a RecordingSearchHost that stands in for the window and the designer's
 * list, walking folder trees built under the temp path as drives. Each run starts StartIconSearch
 * and waits until running() turns false. The tests cover the limit prompt with its three answers,
 * numbered auto-increment lists, drive type skipping, paths a list file cannot hold and the stop
 * box. Pure helpers for captions, limits and the found bar are checked at the end without a
 * search.
 */
#include "icons/IconSearch.h"
#include "common/FileHelpers.h"
#include "common/Progress.h"
#include "icons/IconListFile.h"
#include "icons/IconSearchBars.h"
#include "icons/IconSearchLists.h"
#include "icons/IconSearchTexts.h"
#include "platform/Canvas.h"
#include "platform/ImageSurface.h"
#include "platform/Settings.h"
#include "support/DialogDriving.h"
#include "support/OutsideFiles.h"
#include "support/PlatformFixture.h"
#include "support/SwappedService.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <set>

namespace orv::test {
namespace {

// The window and the designer's list as the search sees them.
class RecordingSearchHost : public IconSearchHost {
  public:
    // Records the list's length before each clear: a search start clears an empty list, so it
    // records 0.
    void clearList() override
    {
        clearedAt << int(list.size());
        list.clear();
    }
    void addToList(const QString &path) override
    {
        list << path;
        // onAdd lets a test act while the search is running, right after an entry is listed.
        if (onAdd)
            onAdd();
    }
    QStringList listEntries() const override { return list; }
    int listCount() const override { return int(list.size()); }
    bool stopTicked() const override { return stop; }
    void setStopTicked(bool ticked) override { stop = ticked; }
    bool autoIncrement() const override { return increment; }
    bool skipsDrive(DriveType type) const override { return skipped.count(type) > 0; }
    bool overFlowSaveList() override { return saveIconListThroughDialog(list); }
    bool overFlowIncremList() override
    {
        // Writes the next numbered list with a name fixer that returns the typed name unchanged.
        return writeNumberedIconList(numbered, list, [](const QString &typed) { return typed; });
    }
    void searchStarted() override { ++started; }
    void showFolder(const QString &) override { ++folders; }
    void showFound(const QString &, long) override {}
    void folderListed() override {}
    void showFileTime(long) override {}
    void limitKept() override { ++kept; }
    void searchEnded() override { ++ended; }
    void searchClosed() override { ++closed; }

    QStringList list;
    QList<int> clearedAt; // the list's length each time it was emptied
    bool stop = false;
    bool increment = false;
    std::set<DriveType> skipped;
    NumberedIconLists numbered{QStringLiteral("T"), 1};
    std::function<void()> onAdd;
    // Counts of the host calls, each starting at zero for a fresh host.
    int started = 0, folders = 0, kept = 0, ended = 0, closed = 0;
};

class IconSearchTest : public PlatformFixture {
  protected:
    // The numbered and saved lists are written into the program's Iconlsts folder, so it must
    // exist before any run.
    IconSearchTest() { QDir().mkpath(programPath(QStringLiteral("Iconlsts"))); }

    // A drive holding count icon files in folders of 10, and a few others.
    QString iconDrive(const QString &name, int count)
    {
        // Icons go in folders of ten, f000/i0000.ico to f000/i0009.ico and so on; readme.txt does
        // not match the mask.
        const QString root = tempPath(name);
        for (int i = 0; i < count; ++i)
            writeFile(root + QStringLiteral("/f%1/i%2.ico").arg(i / 10, 3, 10, QChar(u'0')).arg(i, 4, 10, QChar(u'0')),
                      {});
        writeFile(root + QStringLiteral("/readme.txt"), {});
        return root + u'/';
    }

    void run(const QList<Drive> &drives, int choice = 0, const QString &mask = QStringLiteral("*.ico"))
    {
        search.StartIconSearch(mask, drives, choice);
        // Waits up to 20 s for the search to finish, while letting events run.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !search.running(); }, 20000));
    }

    QStringList savedList(const QString &name)
    {
        // A missing list reads as a one-entry list, so it cannot pass for an empty one.
        return OpenIconList(programPath(QStringLiteral("Iconlsts/") + name))
            .value_or(QStringList{QStringLiteral("missing")});
    }

    RecordingSearchHost host;
    // search holds a reference to host, which is why tests reset the host by assigning it in place
    // rather than making a new one.
    IconSearch search{host};
};

TEST_F(IconSearchTest, AtTheLimitEachAnswerKeepsOrClearsTheListAsItSays)
{
    const QList<Drive> drives{{iconDrive(QStringLiteral("c"), 150), DriveType::Fixed}};
    search.setLimit(100, QStringLiteral("100"));
    const struct {
        const char *name;
        std::initializer_list<Answer> answers;
        int listedAtEnd;
        bool stopped;
    } cases[] = {
        {"No clears and goes on", {Answer::button(vbNo)}, 51, false},
        {"Cancel keeps the file found", {Answer::button(vbCancel)}, 100, true},
        {"Yes with the save cancelled keeps the list", {Answer::button(vbYes), Answer::cancel()}, 100, true},
    };
    // With 150 icons and limit 100, the limit box comes up once 99 are listed. No clears those 99
    // and the rest of the walk lists 150 − 99 = 51. Cancel, or Yes followed by a cancelled save,
    // stops with 100 listed and calls limitKept once.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        host = RecordingSearchHost{};
        dialogs().queue(c.answers);
        run(drives);
        EXPECT_EQ(host.list.size(), c.listedAtEnd);
        EXPECT_EQ(host.clearedAt, c.stopped ? QList<int>{0} : (QList<int>{0, 99}));
        EXPECT_EQ(host.stop, c.stopped);
        EXPECT_EQ(host.kept, c.stopped ? 1 : 0);
        EXPECT_EQ(host.ended, 1);
        EXPECT_EQ(dialogs().unansweredCount(), 0);
    }
    // Prompts pile up over the three cases, so first() is the limit box of the No case.
    const Prompt &prompt = dialogs().prompts().first();
    EXPECT_EQ(prompt.title, QStringLiteral("Specified Search Limit Reached"));
    EXPECT_EQ(prompt.style, vbYesNoCancel + vbExclamation + vbSystemModal);
    EXPECT_TRUE(prompt.text.startsWith(
        QStringLiteral("You have reached the Specified Icon   \r\n Search Limit of  100  Icons.  \r\n")));
    // One beep for each of the three runs, as in the drive test below.
    EXPECT_EQ(sound().beeps(), 3);
}

TEST_F(IconSearchTest, YesSavesTheListAtTheLimitThroughTheDialog)
{
    search.setLimit(100, QStringLiteral("100"));
    // The stored iName is the name the save dialog proposes.
    settings().save(QStringLiteral("CColors"), QStringLiteral("iName"), QStringLiteral("Mine"));
    dialogs().queue({Answer::button(vbYes), Answer::enter()});
    run({{iconDrive(QStringLiteral("c"), 150), DriveType::Fixed}});
    const Prompt &save = dialogs().prompts().last();
    EXPECT_EQ(save.kind, Prompt::SaveFile);
    EXPECT_EQ(save.file.fileName, QStringLiteral("Mine"));
    EXPECT_EQ(save.file.filter, QStringLiteral("Icon List (*.ovilst)|*.ovilst|"));
    // The save at the limit holds the 99 entries listed so far, and the search then goes on to
    // list the remaining 51.
    EXPECT_EQ(savedList(QStringLiteral("Mine.ovilst")).size(), 99);
    EXPECT_EQ(host.list.size(), 51);
}

// Kept as proposed, the list's name is written with the list type: the real
// save dialog asks before replacing that file, No keeps it and the dialog
// open, Yes replaces it.
TEST_F(IconSearchTest, TheListDialogAsksBeforeReplacingTheListFileOfTheProposedName)
{
    const QString file = writeFile(iconListFolder() + QStringLiteral("/Icnlst.ovilst"), "\"C:\\old.ico\"\r\n");
    const test::PathSnapshot before = test::snapshotOf(file);
    const test::RealDialogs real;
    // No is answered first, so the file is still unchanged when Yes replaces it.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString question;
        bool stillOpen = false;
        test::whenUp<QFileDialog>([&](QFileDialog &dialog) {
            test::whenUp<QMessageBox>([&](QMessageBox &box) {
                question = box.text();
                box.button(answer)->click();
            });
            // An empty name leaves the proposed name in place; the replace question comes up
            // inside this call.
            test::enterName(dialog, QString());
            stillOpen = dialog.isVisible();
            if (stillOpen)
                dialog.reject();
        });
        const bool saved = saveIconListThroughDialog({QStringLiteral("/icons/new.ico")});
        EXPECT_EQ(question.toStdString(), replaceQuestion(file).toStdString());
        EXPECT_EQ(stillOpen, answer == QMessageBox::No);
        EXPECT_EQ(saved, answer == QMessageBox::Yes);
        if (answer == QMessageBox::No) {
            EXPECT_EQ(test::snapshotOf(file), before);
        }
    }
    EXPECT_NE(test::snapshotOf(file), before);
    EXPECT_EQ(test::fileContents(file), "\"/icons/new.ico\"\r\n");
}

// With auto-increment on, the limit writes T1 with 99 entries with no prompt, the end of the walk
// writes T2 with the last 51, and the number then stands at 3.
TEST_F(IconSearchTest, AutoIncrementWritesNumberedListsAtTheLimitAndAtTheEnd)
{
    host.increment = true;
    search.setLimit(100, QStringLiteral("100"));
    run({{iconDrive(QStringLiteral("c"), 150), DriveType::Fixed}});
    EXPECT_TRUE(dialogs().prompts().isEmpty());
    const QStringList first = savedList(QStringLiteral("T1.ovilst"));
    EXPECT_EQ(first.size(), 99);
    // The first entry found is the first file of the first folder.
    EXPECT_TRUE(first.first().endsWith(QStringLiteral("/c/f000/i0000.ico")));
    EXPECT_EQ(savedList(QStringLiteral("T2.ovilst")).size(), 51);
    EXPECT_EQ(host.numbered.number, 3);

    // An empty list at the end writes nothing.
    run({{iconDrive(QStringLiteral("empty"), 0), DriveType::Fixed}});
    // nextPath() is T3 now; a walk that finds nothing does not write it.
    EXPECT_FALSE(QFile::exists(host.numbered.nextPath()));
}

// A base naming another folder is refused as a failed write: the prompt asks
// for another; no answer keeps the list and ends the search.
TEST_F(IconSearchTest, AFailedNumberedWriteAsksForANameAndNoAnswerEndsTheSearch)
{
    host.increment = true;
    host.numbered.base = QStringLiteral("../out");
    search.setLimit(100, QStringLiteral("100"));
    const QList<Drive> drives{{iconDrive(QStringLiteral("c"), 150), DriveType::Fixed}};
    // An empty answer to the name prompt stops the search with all 100 entries still in the list.
    dialogs().queue(Answer::text(QString()));
    run(drives);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Incorrect Chr's in filename"));
    EXPECT_EQ(dialogs().last().defaultText, QStringLiteral("../out"));
    EXPECT_EQ(host.list.size(), 100);
    EXPECT_TRUE(host.stop);
    EXPECT_FALSE(QFile::exists(programPath(QStringLiteral("out1.ovilst"))));

    host = RecordingSearchHost{};
    host.increment = true;
    // A name holding ':' fails too; the typed "Good" is then used for this list and for the one
    // written at the end.
    host.numbered.base = QStringLiteral("a:b");
    dialogs().queue(Answer::text(QStringLiteral("Good")));
    run(drives);
    EXPECT_EQ(savedList(QStringLiteral("Good1.ovilst")).size(), 99);
    EXPECT_EQ(savedList(QStringLiteral("Good2.ovilst")).size(), 51);
}

TEST_F(IconSearchTest, AllDrivesPassOverTheMarkedTypesAndOneDriveIsWalkedAlone)
{
    // Choice 0 walks every drive and skips the marked types; a choice n ≥ 1 walks only the nth
    // drive, so choice 2 takes the removable drive with its 2 icons whatever is marked.
    const QList<Drive> drives{{iconDrive(QStringLiteral("fixed"), 3), DriveType::Fixed},
                              {iconDrive(QStringLiteral("stick"), 2), DriveType::Removable},
                              {iconDrive(QStringLiteral("disc"), 1), DriveType::CdRom}};
    const struct {
        const char *name;
        std::set<DriveType> skipped;
        int choice;
        int listed;
    } cases[] = {
        {"every drive", {}, 0, 6},
        {"removable and CD passed over", {DriveType::Removable, DriveType::CdRom}, 0, 3},
        {"every type passed over",
         {DriveType::Removable, DriveType::Fixed, DriveType::Remote, DriveType::CdRom, DriveType::RamDisk},
         0,
         0},
        {"one drive, marks ignored", {DriveType::Removable}, 2, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        host = RecordingSearchHost{};
        host.skipped = c.skipped;
        const int beeps = sound().beeps();
        run(drives, c.choice);
        EXPECT_EQ(host.list.size(), c.listed);
        EXPECT_EQ(host.ended, 1);
        // Every run ends with exactly one beep.
        EXPECT_EQ(sound().beeps(), beeps + 1);
    }
}

// No icon list file can hold a path with a double quote or a line break, so
// the search passes such files over, also below a folder named so.
TEST_F(IconSearchTest, PathsNoListFileCanHoldAreNotListed)
{
    const QString root = tempPath(QStringLiteral("odd/"));
    for (const char *name : {"a.ico", "quo\"te.ico", "line\nbreak.ico", "quo\"ted/in.ico", "plain/b.ico"})
        writeFile(root + QLatin1String(name), {});
    run({{root, DriveType::Fixed}});
    // Everything under the folder whose name holds a quote is left out, not only files with such
    // names.
    EXPECT_EQ(host.list, QStringList({root + "a.ico", root + "plain/b.ico"}));
}

// The stop box ticked by an event while the search runs ends it at its next step.
TEST_F(IconSearchTest, TheStopBoxTickedThroughTheEventLoopEndsTheWalk)
{
    const QList<Drive> drives{{iconDrive(QStringLiteral("c"), 400), DriveType::Fixed}};
    // The stop is set from a zero timer scheduled at the first add, so it only takes effect if the
    // search lets events run during its walk.
    host.onAdd = [this] {
        if (host.list.size() == 1)
            QTimer::singleShot(0, [this] { host.stop = true; });
    };
    run(drives);
    // At least the first icon is listed, and the stop ends the walk well before all 400.
    EXPECT_GE(host.list.size(), 1);
    EXPECT_LT(host.list.size(), 400);
    EXPECT_EQ(host.ended, 1);
    EXPECT_EQ(host.closed, 1);
}

TEST(IconSearchTexts, LimitsCaptionsAndCounts)
{
    const struct {
        const char *stored;
        int limit;
    } limits[] = {{"50", 32000}, {"40000", 32000}, {"100", 100}, {"32000", 32000}, {"2500", 2500}, {"x", 32000}};
    for (const auto &c : limits)
        EXPECT_EQ(iconSearchLimitFrom(QLatin1String(c.stored)), c.limit) << c.stored;
    EXPECT_EQ(iconSearchCaption(QStringLiteral("32000")),
              QStringLiteral("Icon Search           Specified Search Limit 32,000"));
    EXPECT_EQ(iconSearchCaption(QStringLiteral("100")),
              QStringLiteral("Icon Search           Specified Search Limit 100"));
    EXPECT_EQ(iconsFoundText(7),
              QStringLiteral("--------------------------------------------- 7   \u00a4   Icons Found "
                             "---------------------------------------------"));
    // TickSpan gives end minus start in ticks: 1042 − 1000 = 42.
    EXPECT_EQ(TickSpan(1000, 1042), 42);
    EXPECT_TRUE(holdsForbiddenFileNameCharacter(QStringLiteral("a|b")));
    EXPECT_FALSE(holdsForbiddenFileNameCharacter(QStringLiteral("Icnlst 2")));
    // The invalid name text ends with 24 blanks and then the forbidden characters, each two blanks
    // apart.
    EXPECT_TRUE(invalidNameText().endsWith(QString(24, u' ') + QStringLiteral("*  <  >  /  \\  :  ?  \"  |")));
}

// The bar's width is the count against the limit, over the whole height,
// inverting what is under it in the default draw mode.
TEST(IconSearchBars, TheFoundBarReachesTheCountOutOfTheLimit)
{
    Canvas box(std::make_unique<ImageSurface>(QSize(200, 8), qRgb(255, 255, 255)));
    // The 200-pixel width maps to 1000 scale units, 5 units to a pixel, so 250 units end at pixel
    // 50.
    box.setScale(QPointF(0, 0), QPointF(1000, 100));
    // ProgressForeColor is a global setting, so it is saved here and put back after drawing.
    const int savedFore = ProgressForeColor;
    ProgressBackColor = 15;
    ProgressForeColor = 0;
    ProgressDrawMode = 6;
    drawFoundBar(box, 250, QString());
    ProgressForeColor = savedFore;
    const QImage &image = static_cast<const ImageSurface &>(box.surface()).image();
    // Checking the top and bottom rows shows the bar covers the whole height; black at pixel 49
    // and white at 51 show its edge is at 50.
    for (int y : {0, 7}) {
        EXPECT_EQ(QColor(image.pixel(49, y)), QColor(Qt::black)) << y;
        EXPECT_EQ(QColor(image.pixel(51, y)), QColor(Qt::white)) << y;
    }
}

} // namespace
} // namespace orv::test
