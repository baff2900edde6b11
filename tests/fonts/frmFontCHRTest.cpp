/*
 * Drives the character map window through a fixture that supplies the font families, clipboard,
 * help, dialogs and printer. Clicking a family lists its characters in a second list. Toolbar
 * buttons choose printer or screen fonts, copy, clear and print. Menus toggle a side list, the
 * print tube, and fill or empty it. Printing goes through the orientation window, which a modal
 * handler answers inside the triggering click. Without a printer the output goes into one PDF
 * file, and a cancel mid-run must leave that file as it was.
 */
#include "fonts/ui/frmFontCHR.h"
#include "fonts/CharacterMapPrint.h"
#include "fonts/ui/frmPorLan.h"
#include "platform/Printer.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "support/OutsideFiles.h"
#include "support/PdfPages.h"
#include "support/PlatformFixture.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

class CharacterMapWindowTest : public PlatformFixture {
  protected:
    CharacterMapWindowTest()
    {
        // The flag on each family decides whether it counts as a printer font. The three marked
        // true are the ones button 3 lists and the tube's add-all takes; the one marked false is
        // only ever a screen font.
        fonts().setFamilies({{QStringLiteral("Liberation Serif"), true},
                             {QStringLiteral("Arial Rounded"), false},
                             {QStringLiteral("DejaVu Sans"), true},
                             {QStringLiteral("aria Light"), true}});
        // showCharacterMap keeps a single window. Making it active and waiting until it is exposed
        // lets the simulated keys and clicks reach it.
        window = frmFontCHR::showCharacterMap(nullptr);
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    void click(QToolButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    static QPoint rowCentre(QListWidget *list, int row) { return list->visualItemRect(list->item(row)).center(); }
    // Needs exactly one exact match. The row is scrolled into view first, since its rectangle is
    // only clickable once it is shown.
    void clickFamily(const QString &family)
    {
        const QList<QListWidgetItem *> found = window->List1->findItems(family, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << family.toStdString();
        window->List1->scrollToItem(found[0]);
        QTest::mouseClick(window->List1->viewport(), Qt::LeftButton, {},
                          rowCentre(window->List1, window->List1->row(found[0])));
    }
    void clickCharacter(int code, Qt::MouseButton button = Qt::LeftButton)
    {
        QListWidget *list = window->List2;
        // List2's rows start at code 33, so code 33 is row 0 and code 128 is row 95.
        list->scrollToItem(list->item(code - 33));
        QTest::mouseClick(list->viewport(), button, {}, rowCentre(list, code - 33));
    }
    // A press on the family's row and a release over the tube, as a drag does.
    void dragToTube(const QString &family)
    {
        QListWidget *list = window->List1;
        const int row = list->row(list->findItems(family, Qt::MatchExactly).value(0));
        const QPoint at = rowCentre(list, row);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        // Maps the tube's centre into List1's viewport coordinates, so the release goes to List1,
        // where the press was, at a point lying over the tube.
        const QPoint overTube = list->viewport()->mapFromGlobal(
            window->lstTube->viewport()->mapToGlobal(window->lstTube->viewport()->rect().center()));
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, overTube);
    }
    QStringList tube() const
    {
        QStringList names;
        for (int row = 0; row < window->lstTube->count(); ++row)
            names << window->lstTube->item(row)->text();
        return names;
    }
    // Menu item 3 toggles the tube, so each call flips it between shown and hidden.
    void showTube() { window->mnuCHRCS[3]->trigger(); }

    // A QPointer, so it reads null if the window is destroyed.
    QPointer<frmFontCHR> window;
};

// Until a family is picked, no characters are listed and print buttons 7 and 11 stay off. The
// hidden tube lies past the window's right edge.
TEST_F(CharacterMapWindowTest, OpensWithEveryFamilyNoCharactersAndTheTubeOutOfSight)
{
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Charecter Mapping Tool & Printer            4 - Printer & Screen Fonts"));
    EXPECT_EQ(window->List2->count(), 0);
    EXPECT_FALSE(window->wlToolbar1[7]->isEnabled());
    EXPECT_FALSE(window->wlToolbar1[11]->isEnabled());
    EXPECT_FALSE(window->tubeShown());
    EXPECT_GE(window->lstTube->x(), window->width());
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Print Tube Count - 0"));
    // A second call returns the open window instead of making another.
    EXPECT_EQ(frmFontCHR::showCharacterMap(nullptr), window.data()) << "a single instance";

    QTest::keyClick(window->Text1, Qt::Key_F1);
    ASSERT_EQ(help().requests().size(), 1);
    // F1 in the search box asks for help topic 20004.
    EXPECT_EQ(help().requests()[0].data, 20004);
}

// Codes 33 to 255 make 223 rows, with code 128 shown as the euro sign. Button 3 lists only printer
// fonts and enables printing for them. Buttons 4 and 5 both list screen fonts, where printing
// stays off even for a family that is also a printer font.
TEST_F(CharacterMapWindowTest, FamilyClickListsTheCodesInOrderAndEnablesPrintingOnlyForPrinterFonts)
{
    clickFamily(QStringLiteral("DejaVu Sans"));
    ASSERT_EQ(window->List2->count(), 223);
    EXPECT_EQ(window->List2->item(0)->text(), QStringLiteral("!"));
    EXPECT_EQ(window->List2->item(128 - 33)->text(), QString(QChar(0x20AC)));
    EXPECT_EQ(window->List2->item(222)->text(), QString(QChar(0xFF)));
    EXPECT_EQ(window->List2->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_FALSE(window->wlToolbar1[7]->isEnabled());

    click(window->wlToolbar1[3]);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Charecter Mapping Tool & Printer            3 - Printer  Fonts"));
    clickFamily(QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(window->wlToolbar1[7]->isEnabled());

    for (const int button : {4, 5}) {
        click(window->wlToolbar1[button]);
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Charecter Mapping Tool & Printer            4 -  Screen Fonts"));
        EXPECT_FALSE(window->wlToolbar1[7]->isEnabled());
        clickFamily(QStringLiteral("Liberation Serif"));
        EXPECT_FALSE(window->wlToolbar1[7]->isEnabled());
        EXPECT_EQ(window->PrinterFontsListed, 0);
    }
}

// The selection follows each key. "ar" picks the first family that begins so in any case, and
// "arial" picks the one that still matches. A further key that matches nothing leaves the
// selection where it was. The character list takes the selected family's font.
TEST_F(CharacterMapWindowTest, SearchBoxSelectsTheFirstFamilyBeginningWithTheTextInAnyCase)
{
    QTest::keyClicks(window->Text1, QStringLiteral("ar"));
    ASSERT_NE(window->List1->currentItem(), nullptr);
    EXPECT_EQ(window->List1->currentItem()->text(), QStringLiteral("aria Light"));
    EXPECT_EQ(window->List2->font().family(), QStringLiteral("aria Light"));
    QTest::keyClicks(window->Text1, QStringLiteral("ial"));
    EXPECT_EQ(window->List1->currentItem()->text(), QStringLiteral("Arial Rounded"));
    QTest::keyClicks(window->Text1, QStringLiteral("x"));
    EXPECT_EQ(window->List1->currentItem()->text(), QStringLiteral("Arial Rounded"));
}

// The size moves in steps of 2 from 24, with Down lowering it. The label and the character list's
// font follow the bar.
TEST_F(CharacterMapWindowTest, SizeBarSetsTheCharacterSizeByKeys)
{
    clickFamily(QStringLiteral("DejaVu Sans"));
    window->VScroll1->setFocus();
    QTest::keyClick(window->VScroll1, Qt::Key_Down);
    EXPECT_EQ(window->VScroll1->value(), 22);
    EXPECT_EQ(window->lblFS->text(), QStringLiteral("22"));
    EXPECT_EQ(window->List2->font().pointSize(), 22);
    QTest::keyClick(window->VScroll1, Qt::Key_Up);
    EXPECT_EQ(window->VScroll1->value(), 24);
    QTest::keyClick(window->VScroll1, Qt::Key_Up);
    EXPECT_EQ(window->VScroll1->value(), 26);
    EXPECT_EQ(window->lblFS->text(), QStringLiteral("26"));
}

// On code 128's menu, item 5 (large view) is on and item 2 is off while the tube is hidden; item 0
// copies the character. A double click appends the character to txtFntChr. Button 1 copies that
// text, and button 2 clears it and moves focus to Picture1. The large view appears at x 0; a right
// click leaves it there, and a left click sends it to -20000 twips.
TEST_F(CharacterMapWindowTest, CharacterMenuCopiesAddsAndShowsTheCharacterLarge)
{
    clickFamily(QStringLiteral("DejaVu Sans"));
    clickCharacter(128, Qt::RightButton);
    QTRY_VERIFY(window->mnuCHR->isVisible());
    EXPECT_TRUE(window->mnuCHRCS[5]->isEnabled());
    EXPECT_FALSE(window->mnuCHRCS[2]->isEnabled());
    window->mnuCHRCS[0]->trigger();
    window->mnuCHR->hide();
    EXPECT_EQ(clipboard().text(), QString(QChar(0x20AC)));

    QListWidget *list = window->List2;
    list->scrollToItem(list->item(65 - 33));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(65 - 33)).center());
    EXPECT_TRUE(window->txtFntChr->text().endsWith(QLatin1Char('A')))
        << window->txtFntChr->text().toStdString() << " row " << list->currentRow();
    click(window->wlToolbar1[1]);
    EXPECT_EQ(clipboard().text(), window->txtFntChr->text());
    click(window->wlToolbar1[2]);
    EXPECT_TRUE(window->txtFntChr->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), window->Picture1);

    window->mnuCHRCS[5]->trigger();
    EXPECT_EQ(window->picViewLrg->x(), 0);
    QTest::mouseClick(window->picViewLrg, Qt::RightButton, {}, QPoint(40, 40));
    EXPECT_EQ(window->picViewLrg->x(), 0);
    QTest::mouseClick(window->picViewLrg, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(window->picViewLrg->x(), px(-20000));
}

// The first call shows the tube and the second hides it. The lists shrink or widen to make room,
// while the window keeps its 9525 twips. Widths are given in twips and converted with px.
TEST_F(CharacterMapWindowTest, EnablePrintTubeSwitchesBetweenTheTwoLayouts)
{
    struct Case {
        bool shown;
        int list2Width, stripWidth, scrollLeft, tubeLeft;
    };
    for (const Case c : {Case{true, 7215, 4260, 4350, 7515}, {false, 9405, 6420, 6510, 9570}}) {
        showTube();
        EXPECT_EQ(window->tubeShown(), c.shown);
        EXPECT_EQ(window->mnuCHRCS[3]->isChecked(), c.shown);
        EXPECT_EQ(window->List2->width(), px(c.list2Width));
        EXPECT_EQ(window->List1->width(), px(c.stripWidth));
        EXPECT_EQ(window->VScroll1->x(), px(c.scrollLeft));
        EXPECT_EQ(window->lstTube->x(), px(c.tubeLeft));
        EXPECT_EQ(window->width(), px(9525));
    }
}

// While screen fonts are listed, a drag adds nothing. After button 3, a drag adds the family once,
// updates the count label and enables print-all. A family already in the tube under another case
// is refused with a beep, so the tube keeps two rows. Once printer fonts are in the tube, menu
// item 2 turns on.
TEST_F(CharacterMapWindowTest, DraggingPrinterFontsFillsTheTubeOnceEachAndScreenFontsCannotReachIt)
{
    showTube();
    clickFamily(QStringLiteral("Liberation Serif"));
    dragToTube(QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(tube().isEmpty()) << "screen fonts stay out of the tube";

    click(window->wlToolbar1[3]);
    clickFamily(QStringLiteral("Liberation Serif"));
    dragToTube(QStringLiteral("Liberation Serif"));
    EXPECT_EQ(tube(), QStringList{QStringLiteral("Liberation Serif")});
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Print Tube Count - 1"));
    EXPECT_TRUE(window->wlToolbar1[11]->isEnabled());

    window->lstTube->addItem(QStringLiteral("DEJAVU SANS"));
    clickFamily(QStringLiteral("DejaVu Sans"));
    dragToTube(QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(sound().beeps(), 1);
    EXPECT_EQ(tube().size(), 2);

    clickCharacter(65, Qt::RightButton);
    QTRY_VERIFY(window->mnuCHR->isVisible());
    EXPECT_TRUE(window->mnuCHRCS[2]->isEnabled());
    window->mnuCHR->hide();
}

// Option 2 fills the tube with every printer font, sorted without regard to case. Option 1 with
// nothing selected removes nothing. Button 10 removes the selected row, and button 9 empties the
// tube, which turns print-all off again.
TEST_F(CharacterMapWindowTest, TubeMenuClearsRemovesAndAddsEveryPrinterFont)
{
    showTube();
    QTest::mouseClick(window->lstTube->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    QTRY_VERIFY(window->mnuADALL->isVisible());
    window->mnuADALLopts[2]->trigger();
    window->mnuADALL->hide();
    EXPECT_EQ(tube(), (QStringList{"aria Light", "DejaVu Sans", "Liberation Serif"}));
    EXPECT_TRUE(window->wlToolbar1[11]->isEnabled());

    window->lstTube->clearSelection();
    window->mnuADALLopts[1]->trigger();
    EXPECT_EQ(tube().size(), 3);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Print Tube Count - 3"));

    QTest::mouseClick(window->lstTube->viewport(), Qt::LeftButton, {}, rowCentre(window->lstTube, 0));
    click(window->wlToolbar1[10]);
    EXPECT_EQ(tube(), (QStringList{"DejaVu Sans", "Liberation Serif"}));
    click(window->wlToolbar1[9]);
    EXPECT_TRUE(tube().isEmpty());
    EXPECT_FALSE(window->wlToolbar1[11]->isEnabled());
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Print Tube Count - 0"));
}

// Twenty families print without asking. A twenty-first brings a warning with No as the default: No
// prints nothing, and Yes opens the orientation window. The handler closes that window unanswered,
// which leaves MapPrintAll at -1. Once the tube is cleared the button is off, and a click neither
// prints nor beeps.
TEST_F(CharacterMapWindowTest, PrintAllAsksAboveTwentyFamiliesWithNoPreselected)
{
    showTube();
    int orientationWindows = 0;
    Forms::instance().setModalHandler([&](QWidget *w) {
        ++orientationWindows;
        w->close();
    });
    for (int i = 0; i < 20; ++i)
        window->lstTube->addItem(QStringLiteral("Family %1").arg(i, 2, 10, QLatin1Char('0')));
    window->wlToolbar1[11]->setEnabled(true);
    click(window->wlToolbar1[11]);
    EXPECT_EQ(orientationWindows, 1);
    EXPECT_TRUE(dialogs().prompts().isEmpty());
    EXPECT_EQ(MapPrintAll, -1);

    window->lstTube->addItem(QStringLiteral("Family 20"));
    dialogs().queue(Answer::button(vbNo));
    click(window->wlToolbar1[11]);
    ASSERT_EQ(dialogs().prompts().size(), 1);
    const Prompt &warning = dialogs().last();
    EXPECT_EQ(warning.title, QStringLiteral("Warning!"));
    EXPECT_EQ(warning.buttons(), vbYesNo);
    EXPECT_EQ(warning.icon(), vbCritical);
    EXPECT_EQ(warning.defaultButton(), vbDefaultButton2);
    EXPECT_TRUE(
        warning.text.endsWith(QLatin1String("to the list tube at a time.\r\n\r\nDo you still wish to continue?")));
    EXPECT_EQ(orientationWindows, 1);

    dialogs().queue(Answer::button(vbYes));
    click(window->wlToolbar1[11]);
    EXPECT_EQ(orientationWindows, 2);

    click(window->wlToolbar1[9]);
    click(window->wlToolbar1[11]);
    EXPECT_EQ(sound().beeps(), 0) << "a disabled button does nothing";
}

// Button 7 prints the selected printer family through the orientation window, which opens on
// portrait. Picking landscape and then Command1 gives one landscape job. Command2 gives none, and
// Escape gives none and leaves MapPrintCancel at -1.
TEST_F(CharacterMapWindowTest, OrientationWindowPrintsTheChosenFamilyOrNothingOnCancel)
{
    click(window->wlToolbar1[3]);
    clickFamily(QStringLiteral("Liberation Serif"));
    struct Case {
        bool landscape;
        bool print;
        int jobs;
    };
    for (const Case c : {Case{true, true, 1}, {false, false, 0}}) {
        printBackEnd().jobs.clear();
        Forms::instance().setModalHandler([&](QWidget *w) {
            auto *porLan = qobject_cast<frmPorLan *>(w);
            ASSERT_NE(porLan, nullptr);
            EXPECT_TRUE(porLan->optPorLan[0]->isChecked());
            if (c.landscape)
                QTest::mouseClick(porLan->optPorLan[1], Qt::LeftButton);
            QTest::mouseClick(c.print ? porLan->Command1 : porLan->Command2, Qt::LeftButton);
        });
        click(window->wlToolbar1[7]);
        ASSERT_EQ(printBackEnd().jobs.size(), c.jobs);
        if (c.print) {
            EXPECT_EQ(printBackEnd().jobs[0].orientation, kLandscape);
        }
    }
    Forms::instance().setModalHandler([&](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    click(window->wlToolbar1[7]);
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());
    EXPECT_EQ(MapPrintCancel, -1);
}

// With no printer, the whole tube goes into one PDF file with the families in tube order. The save
// dialog suggests a file name and no printer job is made.
TEST_F(CharacterMapWindowTest, WithoutAPrinterTheTubePrintsIntoOnePdfFileAskedForOnce)
{
    useNoPrinter();
    showTube();
    window->lstTube->addItems({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans")});
    window->wlToolbar1[11]->setEnabled(true);
    Forms::instance().setModalHandler(
        [](QWidget *w) { QTest::mouseClick(qobject_cast<frmPorLan *>(w)->Command1, Qt::LeftButton); });
    const QString pdf = tempPath(QStringLiteral("maps.pdf"));
    dialogs().queue(Answer::saveAs(pdf, 1));
    click(window->wlToolbar1[11]);

    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(dialogs().last().kind, Prompt::SaveFile);
    EXPECT_EQ(dialogs().last().file.fileName, QStringLiteral("Orvanta fonts.pdf"));
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());
    const QString text = pdfPageTexts(pdf).join(QString());
    const qsizetype serif = text.indexOf(QStringLiteral("Liberation Serif"));
    EXPECT_GE(serif, 0);
    EXPECT_GT(text.indexOf(QStringLiteral("DejaVu Sans")), serif);

    // The print's file is not the next print's: that one asks again.
    dialogs().queue(Answer::cancel());
    click(window->wlToolbar1[11]);
    EXPECT_EQ(dialogs().prompts().size(), 2);
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());
}

// Cancel or Escape while the tube prints into a PDF file, once a family is
// in the file's run: the run is dropped. An old file stays byte for byte with
// nothing beside it; where there was none, none is made.
TEST_F(CharacterMapWindowTest, CancelWhileTheTubePrintsIntoAFileLeavesTheFileAsItWas)
{
    useNoPrinter();
    showTube();
    const QStringList tube{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Liberation Sans")};
    window->lstTube->addItems(tube);
    window->wlToolbar1[11]->setEnabled(true);
    const QString folder = tempPath(QStringLiteral("maps"));
    const QString pdf = QDir(folder).filePath(QStringLiteral("maps.pdf"));
    const struct {
        const char *name;
        bool oldFile;
        std::function<void(frmPorLan &)> cancel;
    } cases[] = {
        {"Cancel over an old file", true,
         [](frmPorLan &porLan) { QTest::mouseClick(porLan.Command2, Qt::LeftButton); }},
        {"Escape where there was no file", false, [](frmPorLan &porLan) { QTest::keyClick(&porLan, Qt::Key_Escape); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        if (c.oldFile)
            writeFile(pdf, "%PDF-1.4 the old file");
        // Taken before the print, so the file, or its absence, can be compared afterwards.
        const test::PathSnapshot before = test::snapshotOf(pdf);
        QTimer poll;
        Forms::instance().setModalHandler([&](QWidget *w) {
            auto *porLan = qobject_cast<frmPorLan *>(w);
            ASSERT_NE(porLan, nullptr);
            // The second family under way: the first is in the run.
            QObject::connect(&poll, &QTimer::timeout, porLan, [&, porLan] {
                if (porLan->lblPage->text().contains(tube[1])) {
                    poll.stop();
                    c.cancel(*porLan);
                }
            });
            poll.start(0);
            // The handler runs inside the click below, so the whole print and its cancel finish
            // before that click returns.
            QTest::mouseClick(porLan->Command1, Qt::LeftButton);
        });
        dialogs().queue(Answer::saveAs(pdf, 1));
        // Over an old file the overwrite question comes next, and it is answered Yes.
        if (c.oldFile)
            dialogs().queue(Answer::button(vbYes));
        click(window->wlToolbar1[11]);

        // A timer still running would mean the label never named the second family, so no cancel
        // took place.
        EXPECT_FALSE(poll.isActive()) << "the print ended before the cancel";
        EXPECT_EQ(test::snapshotOf(pdf), before);
        // Only the old file remains, or nothing: no partial or working file is left beside it.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  c.oldFile ? QStringList{QStringLiteral("maps.pdf")} : QStringList());
        EXPECT_TRUE(printBackEnd().jobs.isEmpty());
    }
}

} // namespace
} // namespace orv::test
