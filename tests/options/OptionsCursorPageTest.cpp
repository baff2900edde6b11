/*
 * Exercises the cursor page of the options window: the default animated cursor files, browsing for
 * and saving a custom file, copying cursor files into the program's Anicon folder, and previewing
 * a cursor while a button is held. The destructor restores the application cursor so a preview
 * left applied cannot reach other tests. content reads a whole file, giving an empty array when it
 * cannot be opened, and anicon builds a path in the Anicon folder.
 */
#include "options/ui/OptionsCursorPage.h"
#include "options/BusyCursorChoices.h"
#include "options/OptionsWindowFixture.h"
#include "options/ui/OptionsProgressPage.h"
#include "options/ui/frmCpyFiles.h"
#include "platform/Cursors.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace orv::test {
namespace {

class OptionsCursorPageTest : public OptionsWindowTest {
  protected:
    ~OptionsCursorPageTest() override { Cursors::instance().restore(); }

    QByteArray content(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString anicon(const QString &name) const { return programPath(QStringLiteral("Anicon/") + name); }
};

TEST_F(OptionsCursorPageTest, WithoutSettingsAllThreeAreAnimatedAndTheirFilesAreThere)
{
    // Progres.ani is removed first; opening the page is expected to write any missing default file
    // back.
    QFile::remove(anicon(QStringLiteral("Progres.ani")));
    OptionsCursorPage &p = *open().page2;
    const char *files[] = {"FsHourglass.ani", "Appstartsk.ani", "Progres.ani"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.aniM[size_t(i)]->checkState(), Qt::Checked);
        EXPECT_EQ(p.wLAni[size_t(i)]->text(), anicon(QLatin1String(files[i])));
        EXPECT_TRUE(QFile::exists(anicon(QLatin1String(files[i])))) << files[i];
    }
    EXPECT_EQ(p.aniM[0]->text(), QStringLiteral("Wait working Animated"));

    QFile::remove(anicon(QStringLiteral("FsHourglass.cur")));
    showPage(frmLUO::CursorPage);
    // Unchecking switches slot 0 to its still cursor; FsHourglass.cur was deleted just before, so
    // the click writes it again.
    p.aniM[0]->click();
    EXPECT_EQ(p.aniM[0]->text(), QStringLiteral("Wait working Cursor"));
    EXPECT_EQ(p.wLAni[0]->text(), anicon(QStringLiteral("FsHourglass.cur")));
    EXPECT_TRUE(QFile::exists(anicon(QStringLiteral("FsHourglass.cur"))));
}

TEST_F(OptionsCursorPageTest, ABrowsedFileIsSavedByApplyButNotByOk)
{
    const QString chosen = writeFile(tempPath(QStringLiteral("mine.ani")), "RIFF");
    for (bool apply : {false, true}) {
        SCOPED_TRACE(apply ? "Apply" : "OK");
        // Clearing ANIM makes each pass start from the defaults.
        settings().removeSection(QStringLiteral("ANIM"));
        frmLUO &w = open();
        showPage(frmLUO::CursorPage);
        dialogs().queue(Answer::text(chosen));
        w.page2->wLCAni[1]->click();
        EXPECT_EQ(dialogs().last().title, QStringLiteral("Open Custom Animated Cursor"));
        EXPECT_EQ(dialogs().last().text, QString());
        EXPECT_EQ(w.page2->wLAni[1]->text(), chosen);
        (apply ? w.cmdApply : w.cmdOK)->click();
        EXPECT_EQ(setting("ANIM", "aniWb"), QStringLiteral("1"));
        EXPECT_EQ(setting("ANIM", "aniAWb"), apply ? chosen : QStringLiteral("<none>"));
        // OK closes the window, so Cancel is clicked only when the window is still open.
        if (window)
            window->cmdCancel->click();
    }
}

TEST_F(OptionsCursorPageTest, SelectCopiesTheChosenFilesAndAsksBeforeReplacing)
{
    frmLUO &w = open();
    OptionsCursorPage &p = *w.page2;
    // A value on another page, checked at the end to show copying did not change it.
    w.page0->HScroll1->setValue(40);
    showPage(frmLUO::CursorPage);
    const QStringList sources = {writeFile(tempPath(QStringLiteral("in/a.cur")), "A"),
                                 writeFile(tempPath(QStringLiteral("in/Progres.ani")), "new"),
                                 writeFile(tempPath(QStringLiteral("in/c.ani")), "C")};
    const QByteArray before = content(anicon(QStringLiteral("Progres.ani")));
    // The file pick returns all three sources; No answers the replace question for Progres.ani,
    // which is already there.
    dialogs().queue({Answer::files(sources), Answer::button(vbNo)});
    p.WLCommand2[1]->click();
    ASSERT_EQ(dialogs().prompts().size(), 2);
    EXPECT_EQ(dialogs().prompts()[0].title,
              QStringLiteral("Pick just the cursor or multible cursors you want to copy"));
    EXPECT_EQ(dialogs().prompts()[1].title, QStringLiteral("Confirm File Replace"));
    EXPECT_EQ(content(anicon(QStringLiteral("a.cur"))), QByteArray("A"));
    EXPECT_EQ(content(anicon(QStringLiteral("Progres.ani"))), before);
    EXPECT_EQ(content(anicon(QStringLiteral("c.ani"))), QByteArray("C"));
    EXPECT_EQ(w.page0->HScroll1->value(), 40);
    // The progress window is closed; it goes once the event loop runs again.
    const QList<frmCpyFiles *> progress = w.findChildren<frmCpyFiles *>();
    ASSERT_EQ(progress.size(), 1);
    EXPECT_FALSE(progress[0]->isVisible());
    // Three files counted, including the one that was not replaced.
    EXPECT_EQ(progress[0]->ProgBarCpy->value(), 3);
    EXPECT_EQ(progress[0]->ProgBarCpy->maximum(), 3);
    // The last target, its folders shortened where the path is too long for the label.
    const QLabel *target = progress[0]->lblCpyFr[3];
    const QString shown = target->text();
    const qsizetype dots = shown.indexOf(QStringLiteral("..."));
    // Either the whole target path fits, or its start is a prefix of the Anicon path and its end
    // keeps the file name, with ... between them.
    EXPECT_TRUE(dots < 0 ? shown == anicon(QStringLiteral("c.ani"))
                         : anicon({}).startsWith(shown.left(dots)) && shown.endsWith(QStringLiteral("/c.ani")))
        << shown.toStdString();
    EXPECT_LE(target->fontMetrics().horizontalAdvance(shown), target->width()) << shown.toStdString();
    EXPECT_EQ(dialogs().unansweredCount(), 0);
}

TEST_F(OptionsCursorPageTest, CopyAllCopiesTheFolderFilesOfTheChosenTypes)
{
    OptionsCursorPage &p = *open().page2;
    showPage(frmLUO::CursorPage);
    writeFile(tempPath(QStringLiteral("src/x.ani")), "X");
    writeFile(tempPath(QStringLiteral("src/y.cur")), "Y");
    writeFile(tempPath(QStringLiteral("src/z.txt")), "Z");
    p.wLGotoBack_Click(2);
    // Pointing the folder at src lists two of its three files, leaving out the .txt.
    p.setDir1Path(tempPath(QStringLiteral("src")));
    EXPECT_EQ(p.File1->count(), 2);
    // wlFTP[2] narrows the copy to .cur files, so Copy All copies only y.cur and asks nothing.
    p.wlFTP[2]->click();
    p.WLCommand2[0]->click();
    EXPECT_FALSE(QFile::exists(anicon(QStringLiteral("x.ani"))));
    EXPECT_EQ(content(anicon(QStringLiteral("y.cur"))), QByteArray("Y"));
    EXPECT_FALSE(QFile::exists(anicon(QStringLiteral("z.txt"))));
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

TEST_F(OptionsCursorPageTest, HoldingThePreviewButtonShowsTheCursorUntilReleased)
{
    QDir().mkpath(cursorFolder());
    // Default cursor files are written into the cursor folder first, so Progres.cur is there to
    // pick.
    ASSERT_EQ(RestoreDefaultCursorFiles(QString(), 2, 0)->error, 0);
    frmLUO &w = open();
    w.show();
    showPage(frmLUO::CursorPage);
    OptionsCursorPage &p = *w.page2;
    p.wLGotoBack[1]->click();
    EXPECT_EQ(p.shownSubPage(), 1);
    const QList<QListWidgetItem *> found = p.File2->findItems(QStringLiteral("Progres.cur"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    p.File2->setCurrentItem(found[0]);
    EXPECT_TRUE(p.img->isVisibleTo(&p));
    EXPECT_EQ(p.lblPn->text(), QStringLiteral("Progres.cur"));
    ASSERT_TRUE(p.WLCommand1->isEnabled());

    // Pressing applies the cursor and releasing takes it off.
    QTest::mousePress(p.WLCommand1, Qt::LeftButton);
    EXPECT_TRUE(Cursors::instance().isApplied());
    QTest::mouseRelease(p.WLCommand1, Qt::LeftButton);
    EXPECT_FALSE(Cursors::instance().isApplied());

    // Another window taking over ends the preview as well.
    QApplication::setActiveWindow(&w);
    QTest::mousePress(p.WLCommand1, Qt::LeftButton);
    ASSERT_TRUE(Cursors::instance().isApplied());
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    // QTRY waits for the activation change to be handled before the check passes.
    QTRY_VERIFY(!Cursors::instance().isApplied());
}

TEST_F(OptionsCursorPageTest, AFileThatIsNoCursorIsNotPreviewed)
{
    // A .cur name whose content is no cursor, so the preview image stays hidden.
    writeFile(anicon(QStringLiteral("fake.cur")), "not a cursor");
    OptionsCursorPage &p = *open().page2;
    p.wLGotoBack_Click(1);
    p.File2->setCurrentItem(p.File2->findItems(QStringLiteral("fake.cur"), Qt::MatchExactly).value(0));
    EXPECT_FALSE(p.img->isVisibleTo(&p));
}

} // namespace
} // namespace orv::test
