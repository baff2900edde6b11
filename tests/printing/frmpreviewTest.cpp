/*
 * Tests frmpreview, the print preview window, through its menus, keys, mouse and up-downs against
 * the fixture's recording printer, dialogs, settings, help and sound. Each test opens the window
 * with open, which queues a callback for the modal loop. The callback runs while showModalPreview
 * blocks, acts on the shown window and then closes it, so checks made after open see whatever
 * closing wrote to keys, layouts files and print jobs. Dialog answers are queued before the action
 * that asks for them, and prompts are read back in the order they came. Offsets and page sizes are
 * in twips, and widget sizes divide them by 15 to get pixels.
 */
#include "printing/ui/frmpreview.h"
#include "PrintJobFixture.h"
#include "common/FileHelpers.h"
#include "common/ui/EmbossLabel3DX.h"
#include "common/ui/ExitAll.h"
#include "platform/Canvas.h"
#include "platform/Registry.h"
#include "platform/ui/PictureBox.h"
#include "printing/PreviewLayouts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace orv::test {
namespace {

class PreviewWindowTest : public PrintJobFixture {
  protected:
    // Opens the preview modal, lets act work on it, then closes it as the user would.
    void open(int whPreview, const std::function<void(frmpreview &)> &act, const IconSheetSource &icons = {})
    {
        bool shown = false;
        // The callback is set before showModalPreview because the modal call does not return until
        // the window is closed.
        onModal([&](QWidget *window) {
            shown = true;
            auto &preview = static_cast<frmpreview &>(*window);
            preview.show();
            // Waiting until the window is exposed gives act a window with real geometry to click
            // and measure.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
            act(preview);
            // Closing runs whatever the window does when it closes, so the later checks see the
            // keys and files it writes.
            preview.close();
        });
        frmpreview::showModalPreview(host, whPreview, icons);
        // shown is checked after the modal call returns, so a preview that never reached the modal
        // loop fails the test instead of quietly skipping act.
        EXPECT_TRUE(shown);
    }
    QString stored(const char *key, const char *section = "MRG")
    {
        // The "-" default marks a key that was never written, as several tests expect.
        return settings().get(QLatin1String(section), QLatin1String(key), QStringLiteral("-"));
    }
    // The widget position of a point of the page, in page twips.
    static QPoint pageAt(frmpreview &w, QPointF twips)
    {
        // Page twips go through the canvas scale to device pixels and are then moved by the client
        // origin into picPreView's widget coordinates; pageOf undoes both steps.
        return (w.picPreView->canvas().scale().toDevice(twips) + QPointF(0.5, 0.5)).toPoint() +
               w.picPreView->clientOrigin();
    }
    // The page point the click at that widget position stands for.
    static QPointF pageOf(frmpreview &w, QPoint widgetPos)
    {
        return w.picPreView->canvas().scale().fromDevice(QPointF(widgetPos - w.picPreView->clientOrigin()));
    }
};

TEST_F(PreviewWindowTest, OpensOnBothPanelsAndTheViewMenuRedrawsAndParksTheMarginBar)
{
    open(frmpreview::BothPanels, [&](frmpreview &w) {
        // The title names the printer's paper, which is A4 on the standard device.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("PrintPreview - Papersize(A4, 210 x 297 mm)"));
        EXPECT_TRUE(w.mnuViewPrt[0]->isChecked());
        EXPECT_TRUE(w.mnuTop[0]->isChecked());
        EXPECT_TRUE(w.mnuPrintAso->isEnabled());
        EXPECT_EQ(w.cmd->text(), QStringLiteral("in."));
        QTest::keyClick(&w, Qt::Key_F1);
        ASSERT_EQ(help().requests().size(), 1);
        // F1 asks the help system for topic 20018.
        EXPECT_EQ(help().requests()[0].data, 20018);
        // A4 turned to landscape, as the shared page prints, fills the box's width.
        EXPECT_EQ(w.picPreView->width(), 6690 / 15);

        w.mnuMargins->trigger();
        const int shownAt = w.marginBar->x();
        // 435 / 15 puts the shown bar at x = 29.
        EXPECT_EQ(shownAt, 435 / 15);
        EXPECT_TRUE(w.updM[0]->isVisibleTo(&w));
        EXPECT_FALSE(w.updM[4]->isVisibleTo(&w));
        w.mnuViewPrt[0]->trigger();
        // Choosing the view that is already shown keeps the bar where it was.
        EXPECT_EQ(w.marginBar->x(), shownAt);
        QTest::keyClick(&w, Qt::Key_B, Qt::ControlModifier);
        EXPECT_TRUE(w.mnuViewPrt[1]->isChecked());
        EXPECT_FALSE(w.mnuViewPrt[0]->isChecked());
        EXPECT_EQ(w.whPreview, frmpreview::BottomPanel);
        // Switching to another view parks the margin bar beyond the window's right edge.
        EXPECT_GT(w.marginBar->x(), w.width());
    });
}

// From the first opening on, the shared page is shown on the sheet its print
// uses: landscape, unless the print code keeps the printer's orientation.
// The panels alone print as the printer stands, and a preview leaves the
// printer as it found it.
TEST_F(PreviewWindowTest, EachViewIsShownOnTheSheetItsPrintUses)
{
    PrinterDevice device = RecordingPrintBackEnd::standardDevice();
    device.margins = QMarginsF(300, 200, 240, 160);
    usePrinter(device);
    // The front insert's right edge, on the shared page at the default offsets.
    const double frontRight = 7100 + 6875;
    struct Case {
        const char *name;
        const char *keepOrientation; // PEC2
        QSizeF sharedSheet;
    };
    const Case cases[] = {
        {"landscape", "0", QSizeF(16838, 11906)},
        {"kept by the print code", "1", QSizeF(11906, 16838)},
    };
    for (const Case &c : cases) {
        store(QStringLiteral("PEC2"), QLatin1String(c.keepOrientation));
        open(frmpreview::BothPanels, [&](frmpreview &w) {
            const Canvas &page = w.picPreView->canvas();
            EXPECT_EQ(QSizeF(page.scaleWidth(), page.scaleHeight()), c.sharedSheet) << c.name;
            if (c.sharedSheet.width() > c.sharedSheet.height()) {
                // The front insert's outline lies on the page, where the printer puts it.
                const QImage shown = w.picPreView->image();
                // 200 and 240, the top and right margins given to the printer, are added across
                // and down. A black pixel within two pixels either side of that point shows the
                // outline.
                const QPoint edge = page.scale().toDevice(QPointF(200 + frontRight, 240 + 5000)).toPoint();
                bool outlined = false;
                for (int dx = -2; dx <= 2; ++dx)
                    if (const QPoint at = edge + QPoint(dx, 0); shown.rect().contains(at))
                        outlined = outlined || shown.pixel(at) == qRgb(0, 0, 0);
                EXPECT_TRUE(outlined) << c.name;
            }
            // Ctrl+T shows a view printed on the upright A4 sheet, 11906 by 16838 twips, in both
            // cases; Ctrl+A returns to the shared page on its case's sheet.
            QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
            EXPECT_EQ(QSizeF(page.scaleWidth(), page.scaleHeight()), QSizeF(11906, 16838)) << c.name;
            QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
            EXPECT_EQ(QSizeF(page.scaleWidth(), page.scaleHeight()), c.sharedSheet) << c.name;
        });
        // After closing, the printer is back to portrait, whichever sheet the shared page used.
        EXPECT_EQ(printer().orientation(), kPortrait) << c.name;
    }
}

TEST_F(PreviewWindowTest, SavedLayoutIsWrittenOnCloseAndTheSameRecordAsksBeforeReplacing)
{
    dialogs().queue({Answer::text(QStringLiteral("Layout1"))});
    open(frmpreview::BothPanels, [&](frmpreview &w) { w.mnuSavelayout->trigger(); });
    QFile file(layoutsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The record is the name padded with spaces to 60 characters (7 + 53), then ten #-separated
    // numbers and Z, all in quotes and ended by CR LF.
    EXPECT_EQ(file.readAll(), "\"Layout1" + QByteArray(53, ' ') + "#0#0#100#1200#7100#100#100#1200#100#100#Z\"\r\n");
    file.close();

    // A name that would break the record is refused and asked again; the
    // same record in other letters asks; No asks the name again.
    dialogs().queue({Answer::text(QStringLiteral("Lay#out")), Answer::enter(), Answer::text(QStringLiteral("LAYOUT1")),
                     Answer::button(vbNo), Answer::cancel()});
    open(frmpreview::BothPanels, [&](frmpreview &w) {
        EXPECT_TRUE(w.cboLayouts->isVisibleTo(&w));
        w.mnuSavelayout->trigger();
        // After the final Cancel, the list still holds the one Layout1 entry.
        EXPECT_EQ(w.cboLayouts->count(), 1);
        // Deleting the entry empties the list, and the file with it.
        w.cboLayouts->setCurrentIndex(0);
        // Delete on the chosen entry removes it, and with the list empty the file is written with
        // nothing in it.
        QTest::keyClick(w.cboLayouts, Qt::Key_Delete);
    });
    const QList<Prompt> &p = dialogs().prompts();
    // Prompts count over both openings. First comes the first opening's name box. Then the second
    // opening gives Lay#out typed, the refusal answered with Enter, LAYOUT1 typed, No to
    // replacing, and Cancel on the name asked again. That makes six.
    ASSERT_EQ(p.size(), 6);
    EXPECT_EQ(p[0].title, QStringLiteral("Layout Name"));
    EXPECT_EQ(p[0].text, QStringLiteral("Please note that when you load a saved layout it will\r\n"
                                        "be used every time you print untill you change it to \r\n"
                                        "some thing else.\r\n\r\n\r\n"
                                        "Please type a discriptive name for this layout."));
    EXPECT_EQ(p[0].defaultText, QStringLiteral("Layout1"));
    // p[2] is the refusal, and it names the # sign.
    EXPECT_EQ(p[2].text.contains(QLatin1Char('#')), true);
    EXPECT_EQ(p[4].title, QStringLiteral("Settings Name in use"));
    EXPECT_EQ(p[4].text,
              QStringLiteral("The setting name:\n\n\nLAYOUT1\n\n\nis already in the list do you want to replace it?"));
    // The name asked again after No offers the name that was just declined.
    EXPECT_EQ(p[5].defaultText, QStringLiteral("LAYOUT1"));
    EXPECT_EQ(QFile(layoutsFilePath()).size(), 0);
}

// A program ended from outside while the preview is up closes it with
// nobody there: the layouts file that cannot be written is told to the error
// log, and no box holds the end up.
TEST_F(PreviewWindowTest, ALayoutsFileThatCannotBeWrittenAtAnEndFromOutsideIsLoggedWithoutABox)
{
    open(frmpreview::BothPanels, [&](frmpreview &) {
        // Where the file goes, a folder now stands.
        ASSERT_TRUE(QDir().mkpath(layoutsFilePath()));
        // From here the window closes without asking questions, so the failed write must go to the
        // log and not to a box.
        ExitWithoutQuestionsFromNowOn();
    });
    // If a prompt did appear, its text is printed to show what held the end up.
    EXPECT_TRUE(dialogs().prompts().isEmpty()) << dialogs().prompts().value(0).text.toStdString();
    QFile log(programPath(QStringLiteral("Errorlog.dat")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("The saved layouts could not be written to"));
}

TEST_F(PreviewWindowTest, ChoosingALayoutWritesOnlyItsOwnViewAndIgnoresForeignRecords)
{
    PrintLayout bottom;
    bottom.name = QStringLiteral("wide");
    bottom.view = PreviewView::Bottom;
    bottom.style = 2;
    bottom.offsets = {900, 900, 900, 900, 440, 1600, 900, 900};
    // The first record is listed by the window but not applied: choosing it below leaves the view
    // unchanged.
    ASSERT_TRUE(writeLayoutsFile(layoutsFilePath(), {QStringLiteral("x#5#0#1#1#1#1#1#1#1#1#Z"), layoutRecord(bottom)}))
        << "the layouts file was not written";
    store(QStringLiteral("pmblft"), QStringLiteral("300"));
    open(frmpreview::BothPanels, [&](frmpreview &w) {
        ASSERT_EQ(w.cboLayouts->count(), 2);
        // activated is emitted directly, as a choice in the list would send it.
        emit w.cboLayouts->activated(0);
        EXPECT_TRUE(w.mnuViewPrt[0]->isChecked());
        emit w.cboLayouts->activated(1);
        EXPECT_TRUE(w.mnuViewPrt[1]->isChecked());
        EXPECT_TRUE(w.mnuTop[0]->isChecked()); // a bottom layout keeps the cutting lines
        // updM[4] now holds offsets[4], which is 440.
        EXPECT_EQ(w.updM[4]->value(), 440);
    });
    // On close, the layout's offsets[4] and [5] reach pmblfts and pmbtops. pmblft keeps its stored
    // 300, and tplyo, never written, reads as the default.
    EXPECT_EQ(stored("pmblfts"), QStringLiteral("440"));
    EXPECT_EQ(stored("pmbtops"), QStringLiteral("1600"));
    EXPECT_EQ(stored("pmblft"), QStringLiteral("300"));
    EXPECT_EQ(stored("tplyo"), QStringLiteral("-"));
}

TEST_F(PreviewWindowTest, ALayoutsFileTooLargeToListKeepsEveryLayoutItDoesNotShow)
{
    // Both cases make a file too large to list whole: one by the number of records, the other by
    // their length.
    const struct {
        const char *name;
        int records;
        int nameLength;
    } cases[] = {
        {"many short records", 10000, 8},
        {"long records past the read limit", 3000, 200},
    };
    for (const auto &c : cases) {
        QStringList saved;
        for (int i = 0; i < c.records; ++i) {
            PrintLayout layout;
            layout.name = QStringLiteral("L%1").arg(i).leftJustified(c.nameLength, QLatin1Char('x'));
            saved << layoutRecord(layout);
        }
        ASSERT_TRUE(writeLayoutsFile(layoutsFilePath(), saved));
        dialogs().clear();
        // Enter answers the "Saved layouts" notice that comes before the name box, and then Added
        // is typed as the new name.
        dialogs().queue({Answer::enter(), Answer::text(QStringLiteral("Added"))});
        open(frmpreview::BothPanels, [&](frmpreview &w) {
            // Fewer entries than records shows the list was cut.
            EXPECT_LT(w.cboLayouts->count(), c.records) << c.name;
            w.mnuSavelayout->trigger();
        });
        ASSERT_EQ(dialogs().prompts().size(), 2) << c.name;
        EXPECT_EQ(dialogs().prompts()[0].title, QStringLiteral("Saved layouts")) << c.name;
        QFile file(layoutsFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList written = readTextList(file.readAll());
        // The written file must still hold every saved record, listed or not, plus the new one,
        // with the old records in their original order.
        ASSERT_EQ(written.size(), c.records + 1) << c.name;
        // Names are padded with spaces, so "Added " matches only the new record.
        const QStringList added = written.filter(QStringLiteral("Added "));
        ASSERT_EQ(added.size(), 1) << c.name;
        QStringList kept = written;
        kept.removeOne(added[0]);
        EXPECT_EQ(kept, saved) << c.name;
    }
}

TEST_F(PreviewWindowTest, AStoredOffsetTheUpDownCannotHoldAsksAndKeepsTheDesignValue)
{
    // 5 is a value the pmbtop up-down cannot take, while 640 for pmttops is one it can.
    store(QStringLiteral("pmbtop"), QStringLiteral("5"));
    store(QStringLiteral("pmttops"), QStringLiteral("640"));
    // Retry brings the error back, and Ignore goes on with the design value 1200.
    dialogs().queue({Answer::button(vbRetry), Answer::button(vbIgnore)});
    open(frmpreview::BothPanels, [&](frmpreview &w) {
        EXPECT_EQ(w.updM[1]->value(), 1200);
        EXPECT_EQ(w.updM[7]->value(), 640);
    });
    ASSERT_EQ(dialogs().prompts().size(), 2);
    // The second prompt, the one answered with Ignore, carries Error 380 under the title Orvanta
    // Error.
    EXPECT_EQ(dialogs().prompts()[1].text, QStringLiteral("Error 380: Invalid property value"));
    EXPECT_EQ(dialogs().prompts()[1].title, QStringLiteral("Orvanta Error"));
}

TEST_F(PreviewWindowTest, StyleDefaultAndUpDownsWriteTheirKeysAtOnce)
{
    store(QStringLiteral("pmtlfts"), QStringLiteral("640"));
    open(frmpreview::BothPanels, [&](frmpreview &w) {
        // F7 picks style 2 and writes tplyo at once, before the window closes.
        QTest::keyClick(&w, Qt::Key_F7);
        EXPECT_EQ(stored("tplyo"), QStringLiteral("2"));
        EXPECT_TRUE(w.mnuTop[2]->isChecked());

        w.mnuMargins->trigger();
        w.updM[0]->setFocus();
        QTest::keyClick(w.updM[0], Qt::Key_Up);
        // One step up from 100 writes 120 to pmblft straight away.
        EXPECT_EQ(stored("pmblft"), QStringLiteral("120"));

        w.mnuViewPrt[2]->trigger();
        // The top panel's up-down shows the 640 stored for pmtlfts.
        EXPECT_EQ(w.updM[6]->value(), 640);
        // WLcmdD sets the top panel's offsets back to 100, overwriting the stored 640 and also
        // writing pmttops.
        QTest::mouseClick(w.WLcmdD, Qt::LeftButton);
    });
    EXPECT_EQ(stored("pmtlfts"), QStringLiteral("100"));
    EXPECT_EQ(stored("pmttops"), QStringLiteral("100"));
    EXPECT_EQ(stored("pmtlft"), QStringLiteral("-")); // the shared page's top panel is left alone
}

TEST_F(PreviewWindowTest, ShiftClickPutsThePanelCornerWhereThePrinterWillPrintIt)
{
    // A printer that cannot print the outer 300 by 200 twips of its upright
    // sheet counts from there; the shared page lies across it, 200 by 300.
    PrinterDevice device = RecordingPrintBackEnd::standardDevice();
    device.margins = QMarginsF(300, 200, 300, 200);
    usePrinter(device);
    QPointF clicked;
    open(frmpreview::BothPanels, [&](frmpreview &w) {
        // (2300, 3200) lies 2100 across and 2900 down inside the printable area. pageOf gives the
        // page point that this widget pixel really stands for after rounding.
        const QPoint at = pageAt(w, QPointF(2300, 3200));
        clicked = pageOf(w, at);
        QTest::mouseClick(w.picPreView, Qt::LeftButton, Qt::NoModifier, at); // no Shift: nothing
        EXPECT_EQ(stored("pmblft"), QStringLiteral("-"));
        QTest::mouseClick(w.picPreView, Qt::LeftButton, Qt::ShiftModifier, at);
        // A Shift+click sets the left offset to the click's x less the 200-twip printable margin.
        EXPECT_EQ(w.updM[0]->value(), std::lround(clicked.x() - 200));
        // Left of the printable area nothing is placed.
        QTest::mouseClick(w.picPreView, Qt::LeftButton, Qt::ShiftModifier, pageAt(w, QPointF(100, 3200)));
        EXPECT_EQ(w.updM[0]->value(), std::lround(clicked.x() - 200));
    });
    // The tolerance covers the pixel rounding of the clicked point.
    EXPECT_NEAR(stored("pmblft").toDouble(), 2100, 60);
    EXPECT_NEAR(stored("pmbtop").toDouble(), 2900, 60);
    EXPECT_EQ(stored("pmtlft"), QStringLiteral("7100")); // every key is written

    // Printing the shared page after the window closed must draw the box at the stored corner.
    asPrtunld(host);
    ASSERT_EQ(jobs().size(), 1);
    const QString corner = QStringLiteral("box (%1,%2)").arg(stored("pmblft"), stored("pmbtop"));
    // On failure, every operation on the page is printed.
    EXPECT_TRUE(hasOp(jobs()[0].pages[0], corner)) << opsOf(jobs()[0].pages[0]).join(u'\n').toStdString();
}

TEST_F(PreviewWindowTest, TheMarginBarFollowsTheDraggedMouse)
{
    open(frmpreview::BothPanels, [&](frmpreview &w) {
        QWidget *client = w.picPreView->parentWidget();
        // ground is ten pixels below the picture box's bottom-left corner, in the client's
        // coordinates.
        const QPoint ground(w.picPreView->x() + 10, w.picPreView->y() + w.picPreView->height() + 10);
        QTest::mousePress(client, Qt::LeftButton, Qt::NoModifier, ground);
        QTest::mouseMove(client, ground + QPoint(0, -40));
        // Dragging while the bar is parked does not move it.
        EXPECT_GT(w.marginBar->x(), w.width()); // a parked bar stays parked

        w.mnuMargins->trigger();
        QTest::mouseMove(client, ground + QPoint(0, -40));
        // Once shown, the bar follows the mouse with its y kept 29 pixels (435 twips) above the
        // pointer.
        EXPECT_EQ(w.marginBar->y(), ground.y() - 40 - 435 / 15);
        EXPECT_EQ(client->cursor().shape(), Qt::SizeVerCursor);
        QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier, ground + QPoint(0, -40));
    });
}

TEST_F(PreviewWindowTest, TheRulerUnitIsKeptBetweenOpenings)
{
    open(frmpreview::BothPanels, [&](frmpreview &w) {
        // A click on cmd switches the ruler unit from inches to millimetres.
        QTest::mouseClick(w.cmd, Qt::LeftButton);
        EXPECT_EQ(w.cmd->text(), QStringLiteral("mm"));
    });
    // The unit is kept as SOP3 in the CColors section, with 1 for millimetres.
    EXPECT_EQ(stored("SOP3", "CColors"), QStringLiteral("1"));
    open(frmpreview::BothPanels, [&](frmpreview &w) { EXPECT_EQ(w.cmd->text(), QStringLiteral("mm")); });
}

TEST_F(PreviewWindowTest, EscapeDoesNothingAndTheCloseBoxUnloadsTheWindow)
{
    const QString closeWave = writeFile(programPath(QStringLiteral("ASounds/closesec.wav")), "RIFF");
    // The close sound is set in the registry so the sound played by the close box can be checked
    // by its path.
    registry().setValue(
        QStringLiteral("HKEY_USERS\\.Default\\AppEvents\\Schemes\\Apps\\Orvanta\\CloseSecondary\\.current"), {},
        closeWave);
    dialogs().queue(Answer::text(QStringLiteral("Layout1")));
    bool shownAfterEscape = false;
    bool layoutsWrittenBeforeClosing = true;
    onModal([&](QWidget *window) {
        // QPointer becomes null if the window is deleted, so ASSERT_TRUE(w) after the posted
        // deletions shows that Escape did not destroy it.
        QPointer<frmpreview> w = static_cast<frmpreview *>(window);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(w->cmd, Qt::LeftButton); // millimetres; the page takes the focus
        w->mnuSavelayout->trigger();
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
        // Posted deferred deletions run now, so a deleteLater caused by Escape would already have
        // taken effect.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(w);
        shownAfterEscape = w->isVisible();
        // The layout saved above must not reach the file until the window closes.
        layoutsWrittenBeforeClosing = QFile::exists(layoutsFilePath());
        if (w->isVisible())
            w->windowHandle()->close(); // the close box
    });
    frmpreview::showModalPreview(host, frmpreview::BothPanels);
    EXPECT_TRUE(shownAfterEscape);
    EXPECT_FALSE(layoutsWrittenBeforeClosing);
    EXPECT_EQ(stored("SOP3", "CColors"), QStringLiteral("1"));
    // Closing with the close box wrote the layout, and the last sound played is the close sound.
    EXPECT_EQ(readLayoutsFile(layoutsFilePath()).items.size(), 1);
    ASSERT_FALSE(sound().calls().isEmpty());
    EXPECT_EQ(sound().calls().last().path, closeWave);
}

TEST_F(PreviewWindowTest, PrintPrintsTheViewShown)
{
    // With no title text, view 2 prints without any text operation, and view 1 refuses with a
    // message.
    host.design.titleText.clear();
    // Enter answers that message.
    dialogs().queue(Answer::enter());
    open(frmpreview::BothPanels, [&](frmpreview &w) {
        w.mnuViewPrt[2]->trigger();
        w.mnuPrintAso->trigger();
        ASSERT_EQ(jobs().size(), 1);
        // View 2 prints on the upright sheet.
        EXPECT_EQ(jobs()[0].orientation, kPortrait);
        EXPECT_FALSE(hasOp(jobs()[0].pages[0], QStringLiteral("text")));
        w.mnuViewPrt[1]->trigger();
        w.mnuPrintAso->trigger();
    });
    // The refused print adds no job.
    EXPECT_EQ(jobs().size(), 1);
    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(dialogs().prompts()[0].text, QStringLiteral("No Label Text to print !"));
}

TEST_F(PreviewWindowTest, PrinterSetupRedrawsForTheNewSheetAndCancelLeavesThePage)
{
    open(frmpreview::BothPanels, [&](frmpreview &w) {
        w.mnuViewPrt[2]->trigger();
        PrinterDevice letter = RecordingPrintBackEnd::standardDevice();
        // The printer becomes Letter before the setup dialog opens, so only an accepted setup
        // shows it.
        letter.paperSize = 1;
        letter.paper = QSizeF(12240, 15840);
        usePrinter(letter);
        dialogs().queue(Answer::cancel());
        w.mnuPSetup->trigger();
        // Cancel leaves the title on A4.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("PrintPreview - Papersize(A4, 210 x 297 mm)"));
        dialogs().queue(Answer::enter());
        w.mnuPSetup->trigger();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("PrintPreview - Papersize(Letter, 8 1/2 x 11 in.)"));
        // Accepting redraws the page at Letter's 12240 twips across and keeps view 2 chosen.
        EXPECT_EQ(w.picPreView->canvas().scaleWidth(), 12240);
        EXPECT_TRUE(w.mnuViewPrt[2]->isChecked());
    });
}

TEST_F(PreviewWindowTest, GridSheetAsksFirstAndPrintsTheMarks)
{
    PrinterDevice letter = RecordingPrintBackEnd::standardDevice();
    letter.paperSize = 1;
    letter.paper = QSizeF(12240, 15840);
    usePrinter(letter);
    printer().setOrientation(kLandscape);
    // Enter gives the default No to the first question, and Yes prints on the second.
    dialogs().queue({Answer::enter(), Answer::button(vbYes)});
    open(frmpreview::BothPanels, [&](frmpreview &w) {
        w.mnuPrtGridlayout->trigger();
        EXPECT_TRUE(jobs().isEmpty()); // No is the default answer
        w.mnuPrtGridlayout->trigger();
    });
    EXPECT_EQ(dialogs().prompts()[0].text, QStringLiteral("Print grid layout marks"));
    EXPECT_EQ(dialogs().prompts()[0].title, QStringLiteral("....."));
    ASSERT_EQ(jobs().size(), 1);
    const QStringList ops = jobs()[0].pages[0].describe();
    // The page must carry a mark with 15700 and the line at x = 13000 from y 900 to 11640.
    EXPECT_FALSE(ops.filter(QStringLiteral(" 15700")).isEmpty());
    EXPECT_TRUE(hasOp(jobs()[0].pages[0], QStringLiteral("line (13000,900) (13000,11640)")));
}

TEST_F(PreviewWindowTest, WithRenderPrintingTheWindowShowsOnlyTheBannerWhilePrinting)
{
    struct Seen {
        int clientHeight = 0;
        bool effect = false;
    };
    // Rend decides whether the window shrinks to its banner while a job prints.
    for (const char *render : {"True", "False"}) {
        store(QStringLiteral("Rend"), QLatin1String(render));
        Seen seen;
        open(frmpreview::BothPanels, [&](frmpreview &w) {
            w.mnuViewPrt[2]->trigger();
            // The job reads the design once it has begun.
            QWidget *client = w.picPreView->parentWidget();
            // onPrintDesign runs inside the job, so it sees the window as it is during printing.
            host.onPrintDesign = [&] { seen = {client->height(), w.EmbossLabel3DX1->effectOn()}; };
            w.mnuPrintAso->trigger();
            // The hook is cleared before the captured client and w go out of scope.
            host.onPrintDesign = nullptr;
            // After the job, the client is back to its full 5730 twips, 382 pixels.
            EXPECT_EQ(client->height(), 5730 / 15);
        });
        // With Rend True, the client is 1080 / 15 = 72 pixels high during the job and the banner's
        // effect is on.
        EXPECT_EQ(seen.clientHeight, QLatin1String(render) == QLatin1String("True") ? 1080 / 15 : 5730 / 15) << render;
        EXPECT_EQ(seen.effect, QLatin1String(render) == QLatin1String("True")) << render;
    }
}

TEST_F(PreviewWindowTest, IconSheetShowsTheNoIconPictureForAMissingFileAndLocksTheMenus)
{
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(Qt::blue);
    const QString good = tempPath(QStringLiteral("a.bmp"));
    ASSERT_TRUE(icon.save(good, "BMP"));
    IconSheetSource icons;
    icons.files = {good, tempPath(QStringLiteral("missing.ico"))};
    // noIcon is the picture expected in place of the missing file.
    icons.noIcon = QImage(32, 32, QImage::Format_RGB32);
    icons.noIcon.fill(Qt::red);
    open(
        frmpreview::IconSheet,
        [&](frmpreview &w) {
            // The icon sheet locks View, Options and Print.
            EXPECT_FALSE(w.mnuView->isEnabled());
            EXPECT_FALSE(w.mnuOptions->isEnabled());
            EXPECT_FALSE(w.mnuPrintAso->isEnabled());
            const QImage page = w.picPreView->image();
            // Points at 240 and 720 twips across fall in the first and second cells: the blue
            // bitmap and the red noIcon.
            const QPointF cell = w.picPreView->canvas().scale().toDevice(QPointF(240, 240));
            const QPointF second = w.picPreView->canvas().scale().toDevice(QPointF(720, 240));
            EXPECT_EQ(page.pixel(cell.toPoint()), qRgb(0, 0, 255));
            EXPECT_EQ(page.pixel(second.toPoint()), qRgb(255, 0, 0));
        },
        icons);
}

} // namespace
} // namespace orv::test
