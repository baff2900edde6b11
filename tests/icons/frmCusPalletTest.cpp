/*
 * Tests the custom palette window through a fixture that builds the design controls under a client
 * widget, adds a colour bar and records drags, then opens the window with showPalette. Each test
 * drives the window with synthetic mouse and key events, queued dialog answers and stored
 * settings. It then checks the palette cells, the design controls, the saved files and the
 * settings. No real drag is run: the runner installed in the constructor appends each
 * PaletteColorDrag to drags, and drop() replays a payload as enter and drop events. The destructor
 * removes the runner, discards all forms and resets the shared palette state, so each test starts
 * from the same state.
 */
#include "icons/ui/frmCusPallet.h"
#include "common/FileHelpers.h"
#include "designer/PaletteColorDrag.h"
#include "designer/UndoStore.h"
#include "designer/ui/ColorBar.h"
#include "designer/ui/ControlDrag.h"
#include "designer/ui/DesignControls.h"
#include "icons/PaletteLayout.h"
#include "icons/PaletteLoading.h"
#include "icons/ui/PaletteCells.h"
#include "paint/GradientSettings.h"
#include "platform/Canvas.h"
#include "platform/Settings.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"
#include "support/PlatformFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace orv::test {
namespace {

// Shared state that the window reads at opening (program resources, the Palettes folder,
// LastPaletteFile, gradient settings, undo history) is set in the constructor and reset in the
// destructor, so no test depends on another's choices.
class frmCusPalletTest : public PlatformFixture {
  protected:
    frmCusPalletTest()
    {
        // The default palette comes from the program's resources: the save test compares a fresh
        // save with resource 119, and "Zur-Edor" is the name shown when no file was chosen.
        useProgramResources();
        // The label test ends by checking that the EndLabel undo stack is empty, which only holds
        // if no earlier test left entries in it.
        undoStore().ClearUndoHistory();
        QDir().mkpath(programPath(QStringLiteral("Palettes")));
        // With no last file, open() shows the default palette; the Random test sets this value
        // through the file list and relies on it being empty at the start.
        LastPaletteFile().clear();
        gradientSettings() = GradientSettings{};
        client.resize(kMainClientWidth / 15, kMainClientHeight / 15);
        createDesignControls(c, &client);
        menu.addAction(QStringLiteral("Cancel"));
        // The bar is built after createDesignControls, because it takes the controls that were
        // just created.
        bar = std::make_unique<ColorBar>(c, &menu);
        client.show();
        // Press-and-move on a cell or on lblCp calls this runner instead of starting a blocking
        // system drag, so tests can inspect each drag and replay it with drop().
        setPaletteColorDragRunner([this](const PaletteColorDrag &drag) { drags.push_back(drag); });
    }
    ~frmCusPalletTest() override
    {
        // The runner captures this, so it is cleared before the fixture's members are destroyed.
        setPaletteColorDragRunner({});
        Forms::instance().discardAll();
        LastPaletteFile().clear();
        gradientSettings() = GradientSettings{};
    }

    // Waiting for exposure makes the later clicks at cell centres land on a painted, laid-out
    // Picture1.
    frmCusPallet *open()
    {
        frmCusPallet *w = frmCusPallet::showPalette(c, &client);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }

    // In Picture1's own coordinates, as the mouse helpers and QTest expect.
    static QPoint centreOf(int cell) { return PaletteCells::cellRect(cell).center(); }

    // sendEvent delivers at once, so the window has handled the event when the helper returns; the
    // global position is mapped from the target so both positions agree.
    static void mouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

    // A press and a move far enough with the left button held: the start of a drag.
    static void pressAndMove(QWidget *target, QPoint at)
    {
        mouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        // Qt compares the Manhattan length with startDragDistance; with a distance of 10 the move
        // is (10, 1), length 11, which is past the threshold.
        const QPoint away = at + QPoint(QApplication::startDragDistance(), 1);
        mouse(target, QEvent::MouseMove, away, Qt::NoButton, Qt::LeftButton);
        // The release ends the gesture, so the next pressAndMove starts from a released button.
        mouse(target, QEvent::MouseButtonRelease, away, Qt::LeftButton, Qt::NoButton);
    }

    // Drops the data on a point of a widget; whether it was taken.
    static bool drop(QWidget *target, QPoint at, QMimeData *dragData)
    {
        // Neither event takes ownership of the mime data, so it is held here and freed after both
        // events are handled.
        std::unique_ptr<QMimeData> data(dragData);
        // The enter event goes first so the target sees the data as in a real drag; only the drop
        // event's acceptance is returned.
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent event(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
        return event.isAccepted();
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        // A missing file gives an empty array, so a size check fails instead of the test stopping.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static BgrColor shown(const frmCusPallet &w, int cell)
    {
        // A stored value may carry kRandomColorFlag above the 24 colour bits, so the painted
        // colour is found through paletteScreenColor, not by reading the value as a colour.
        return BgrColor(paletteScreenColor(w.palette().cells[size_t(cell)].back));
    }

    QWidget client;
    DesignControls c;
    QMenu menu;
    std::unique_ptr<ColorBar> bar;
    // Each drag the runner was handed, in order.
    std::vector<PaletteColorDrag> drags;
};

TEST_F(frmCusPalletTest, ARightPressMarksTheRowWhoseCellsTheRowCommandHandsToTheColourBar)
{
    frmCusPallet *w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Color Palette"));
    EXPECT_EQ(w->wlTXTName->text(), QStringLiteral("Zur-Edor"));
    // Two rows are checked, so cells are mapped to bar slots by their column in the row, not by
    // their absolute index.
    for (int row : {0, 14}) {
        SCOPED_TRACE(row);
        const auto cells = paletteRowCells(row);
        // The right press goes to the row's eighth cell, so the row must be found from any cell in
        // it, not only from its first.
        QTest::mousePress(w->Picture1, Qt::RightButton, {}, centreOf(cells[7]));
        EXPECT_EQ(w->MenuCell, cells[7]);
        EXPECT_EQ(w->Picture1->markedCell(), cells[7]);
        EXPECT_TRUE(w->mnuPaletteC->isVisible());
        w->mnuPCl[0]->trigger();
        // The popup is hidden by hand because triggering an action does not close a menu shown by
        // the test.
        w->mnuPaletteC->hide();
        EXPECT_FALSE(w->Picture1->markedCell());
        // Slot 0 of lblDrwcolor is the drawing colour (see the next test), so column k of the row
        // lands in slot 1 + k for all 25 columns.
        for (int column = 0; column < 25; ++column)
            EXPECT_EQ(c.lblDrwcolor[size_t(1 + column)]->backColor(), shown(*w, cells[size_t(column)])) << column;
    }
    // A hidden cell has no row: the bar stays.
    const BgrColor first = c.lblDrwcolor[1]->backColor();
    // Cell 75 is set directly and the handler is called without the menu: with no row to copy, the
    // bar and DirtyFlag stay unchanged.
    w->MenuCell = 75;
    w->mnuPCl_Click(0);
    EXPECT_EQ(c.lblDrwcolor[1]->backColor(), first);
    EXPECT_FALSE(c.DirtyFlag);
}

TEST_F(frmCusPalletTest, TheDrawingColourCommandReachesThePaintTools)
{
    frmCusPallet *w = open();
    // Cell 120 of the default palette holds white, as the checks below show.
    QTest::mousePress(w->Picture1, Qt::RightButton, {}, centreOf(120));
    w->mnuPCl[1]->trigger();
    w->mnuPaletteC->hide();
    // One command sets the drawing colour in five places: the bar's first slot (with its caption
    // cleared), both picture canvases' fill colour and brush shape 1.
    const BgrColor white(0xFFFFFF);
    EXPECT_EQ(c.lblDrwcolor[0]->backColor(), white);
    EXPECT_EQ(c.lblDrwcolor[0]->caption(), QString());
    EXPECT_EQ(c.picTpictureB->canvas().fillColor(), white);
    EXPECT_EQ(c.picDPictureB->canvas().fillColor(), white);
    EXPECT_EQ(c.shpPBrh[1]->backColor(), white);
}

TEST_F(frmCusPalletTest, TheLabelCommandsWorkOnlyOnBothLabels)
{
    frmCusPallet *w = open();
    const BgrColor colour = shown(*w, 15);
    const BgrColor text0 = c.lbl1[0]->foreColor(), back4 = c.lbl1[4]->backColor();
    const QRgb strip = c.pic[5]->image().pixel(5, 5);
    const struct {
        bool both;
        int command;
    } cases[] = {{false, 0}, {false, 1}, {true, 0}, {true, 1}};
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.both * 10 + tc.command);
        // Opt3 is the switch that must be checked for either command to act at all.
        c.Opt3->setChecked(tc.both);
        c.DirtyFlag = false;
        // EndLabelGradient is set before each case, so its being cleared shows that a command
        // acted, and its staying set shows that none did.
        gradientSettings().EndLabelGradient = true;
        c.lbl1[0]->setForeColor(text0);
        c.lbl1[1]->setForeColor(text0);
        w->MenuCell = 15;
        w->mnuPClrs[size_t(tc.command)]->trigger();
        // Command 0 sets the text colour of labels 0 and 1; command 1 sets the back colour of
        // labels 4 and 5 and repaints their strips.
        const bool text = tc.both && tc.command == 0, back = tc.both && tc.command == 1;
        EXPECT_EQ(c.DirtyFlag, tc.both);
        EXPECT_EQ(gradientSettings().EndLabelGradient, !tc.both);
        EXPECT_EQ(c.lbl1[0]->foreColor(), text ? colour : text0);
        EXPECT_EQ(c.lbl1[1]->foreColor(), text ? colour : text0);
        if (back) {
            for (int i : {4, 5}) {
                EXPECT_EQ(c.lbl1[size_t(i)]->backColor(), colour);
                // A sample pixel inside strips 4 and 5 must carry the new colour, so the strips
                // are repainted and not only the labels' properties.
                EXPECT_EQ(c.pic[size_t(i)]->image().pixel(262, 21), colour.toRgb());
            }
        } else if (!tc.both) {
            EXPECT_EQ(c.lbl1[4]->backColor(), back4);
            EXPECT_EQ(c.pic[5]->image().pixel(5, 5), strip);
        }
    }
    // Even the cases that changed labels add nothing to the EndLabel undo stack.
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::EndLabel));
}

TEST_F(frmCusPalletTest, AClickLoadsTheMixerAndADoubleClickOpensTheColourDialog)
{
    frmCusPallet *w = open();
    // A fixed seed makes the random palette the same on each run.
    w->setRandomSeedSource([] { return quint64(42); });
    QTest::mouseClick(w->wlNewSave[2], Qt::LeftButton);
    const qint32 stored = w->palette().cells[31].back;
    // wlNewSave[2] fills the palette with random colours; each stored value keeps the flag, and
    // the caption shows only the low 24 bits.
    ASSERT_TRUE(stored & kRandomColorFlag);
    EXPECT_EQ(w->palette().cells[31].caption, QString::number(stored & 0xFFFFFF));

    // A single click loads the cell's colour into the mixer, with the flag stripped: each
    // scrollbar gets one channel, the label beside it shows the number, and lblCp previews the
    // colour.
    QTest::mouseClick(w->Picture1, Qt::LeftButton, {}, centreOf(31));
    const BgrColor plain(quint32(stored) & 0xFFFFFF);
    EXPECT_EQ(w->WLHrbg[0]->value(), plain.red());
    EXPECT_EQ(w->WLHrbg[1]->value(), plain.green());
    EXPECT_EQ(w->WLHrbg[2]->value(), plain.blue());
    EXPECT_EQ(w->lblRGB[2]->caption(), QString::number(plain.blue()));
    EXPECT_EQ(w->lblCp->backColor(), plain);

    // The keys move the mixer too.
    w->WLHrbg[0]->setFocus();
    const int red = w->WLHrbg[0]->value();
    // The arrow key changes the red scrollbar, and its caption and the preview follow, as they do
    // after a click.
    QTest::keyClick(w->WLHrbg[0], Qt::Key_Left);
    EXPECT_NE(w->WLHrbg[0]->value(), red);
    EXPECT_EQ(w->lblRGB[0]->caption(), QString::number(w->WLHrbg[0]->value()));
    EXPECT_EQ(w->lblCp->backColor().red(), w->WLHrbg[0]->value());

    const PaletteCell before = w->palette().cells[40];
    // A cancelled colour dialog leaves the cell as it was.
    dialogs().queue(Answer::cancel());
    QTest::mouseDClick(w->Picture1, Qt::LeftButton, {}, centreOf(40));
    EXPECT_EQ(w->palette().cells[40], before);
    dialogs().queue(Answer::color(BgrColor(0x123456)));
    QTest::mouseDClick(w->Picture1, Qt::LeftButton, {}, centreOf(40));
    // The dialog starts from the cell's screen colour, not from its raw stored value.
    EXPECT_EQ(dialogs().last().color, BgrColor(paletteScreenColor(before.back)));
    // The chosen colour replaces the whole cell: its caption becomes the decimal number and both
    // stored values become 0x123456, with no flag.
    EXPECT_EQ(w->palette().cells[40], (PaletteCell{QString::number(0x123456), 0x123456, 0x123456}));
}

TEST_F(frmCusPalletTest, ColoursAreDraggedOnlyWhileDragIsOnAndDropWhereThePaletteTakesThem)
{
    frmCusPallet *w = open();
    // Drag is off when the window opens, so a press-and-move starts nothing.
    pressAndMove(w->Picture1, centreOf(76));
    EXPECT_TRUE(drags.empty());

    QTest::mouseClick(w->WLCheck1[0], Qt::LeftButton);
    EXPECT_EQ(w->WLCheck1[0]->text(), QStringLiteral("Drag on"));
    pressAndMove(w->Picture1, centreOf(76));
    ASSERT_EQ(drags.size(), 1u);
    // A drag from a cell names lbl2, the cell's index and the colour it shows.
    EXPECT_EQ(drags[0].name, QStringLiteral("lbl2"));
    EXPECT_EQ(drags[0].index, 76);
    EXPECT_EQ(drags[0].color, shown(*w, 76));

    // Onto the colour bar, and onto another cell.
    EXPECT_TRUE(drop(c.lblDrwcolor[4], {2, 2}, paletteColorDragData(drags[0])));
    EXPECT_EQ(c.lblDrwcolor[4]->backColor(), shown(*w, 76));
    EXPECT_TRUE(drop(w->Picture1, centreOf(0), paletteColorDragData(drags[0])));
    // A drop on another cell copies the source cell's raw stored value, flag included, so a random
    // colour keeps its flag.
    const qint32 carried = w->palette().cells[76].back;
    EXPECT_EQ(w->palette().cells[0], (PaletteCell{QString::number(carried), carried, carried}));

    // The mixer's colour.
    w->WLHrbg[0]->setValue(10);
    w->WLHrbg[1]->setValue(20);
    w->WLHrbg[2]->setValue(30);
    pressAndMove(w->lblCp, {5, 5});
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[1].name, QStringLiteral("lblCp"));
    const BgrColor mixed = BgrColor::fromRgb(10, 20, 30);
    EXPECT_EQ(drags[1].color, mixed);
    EXPECT_TRUE(drop(w->Picture1, centreOf(1), paletteColorDragData(drags[1])));
    EXPECT_EQ(w->palette().cells[1],
              (PaletteCell{QString::number(mixed.value), qint32(mixed.value), qint32(mixed.value)}));

    // Another control's drag beeps and changes nothing; a drop between cells is not taken.
    const PaletteCell second = w->palette().cells[2];
    const int beeps = sound().beeps();
    QLabel other;
    other.setObjectName(QStringLiteral("Label5"));
    EXPECT_TRUE(drop(w->Picture1, centreOf(2), controlDragData(other)));
    EXPECT_EQ(sound().beeps(), beeps + 1);
    EXPECT_EQ(w->palette().cells[2], second);
    EXPECT_FALSE(
        drop(w->Picture1, PaletteCells::cellRect(2).bottomRight() + QPoint(1, 1), paletteColorDragData(drags[1])));
}

TEST_F(frmCusPalletTest, TheSwitchesComeBackAtTheNextOpening)
{
    frmCusPallet *w = open();
    // The border switch opens off; both switches are turned on below and should be written back
    // when the window closes.
    EXPECT_EQ(w->WLCheck1[1]->text(), QStringLiteral("Border off"));
    QTest::mouseClick(w->WLCheck1[0], Qt::LeftButton);
    QTest::mouseClick(w->WLCheck1[1], Qt::LeftButton);
    // The QPointer becomes null when the closed window is deleted, so QTRY_VERIFY waits for the
    // deletion.
    QPointer<frmCusPallet> closing = w;
    w->File1->setFocus();
    // Escape pressed on the file list closes the window and stores both switches as "1".
    QTest::keyClick(w->File1, Qt::Key_Escape);
    QTRY_VERIFY(!closing);
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("dfCPdrg"), {}), QStringLiteral("1"));
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("dfCPbor"), {}), QStringLiteral("1"));

    w = open();
    EXPECT_TRUE(w->WLCheck1[0]->isChecked());
    EXPECT_EQ(w->WLCheck1[0]->text(), QStringLiteral("Drag on"));
    EXPECT_EQ(w->WLCheck1[1]->text(), QStringLiteral("Border on"));
    // Drag reopens as on, so a single press-and-move now records a drag.
    pressAndMove(w->Picture1, centreOf(5));
    EXPECT_EQ(drags.size(), 1u);
    // OK closes too.
    closing = w;
    QTest::mouseClick(w->WLCommand1, Qt::LeftButton);
    QTRY_VERIFY(!closing);
}

TEST_F(frmCusPalletTest, TheUnchangedDefaultSavedToANewFileIsTheCarriedFile)
{
    frmCusPallet *w = open();
    const QString path = programPath(QStringLiteral("Palettes/Copy.ovcp"));
    // The save-as answer returns the new path, with 1 as its second value.
    dialogs().queue(Answer::saveAs(path, 1));
    QTest::mouseClick(w->wlNewSave[1], Qt::LeftButton);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Save Color Pallet As"));
    EXPECT_EQ(dialogs().last().file.filter, QStringLiteral("OVCP (*.ovcp)|*.ovcp|"));
    EXPECT_EQ(dialogs().last().file.fileName, QStringLiteral("Cuspal"));
    EXPECT_EQ(dialogs().last().file.defaultExt, QString());
    EXPECT_EQ(QDir(dialogs().last().file.initialDir), QDir(programPath(QStringLiteral("Palettes"))));
    const QByteArray saved = bytesOf(path);
    // The saved bytes must equal resource 119 of type CUSTOM exactly, size included.
    EXPECT_EQ(saved.size(), 18304);
    EXPECT_EQ(saved, resourceData(119, QStringLiteral("CUSTOM")));
    // The list shows the new file; a save does not change which palette opens.
    EXPECT_EQ(w->File1->count(), 2);
    EXPECT_TRUE(LastPaletteFile().isEmpty());
}

TEST_F(frmCusPalletTest, RandomColoursKeepTheirFlagThroughAFileOpenedFromTheList)
{
    frmCusPallet *w = open();
    w->setRandomSeedSource([] { return quint64(7); });
    QTest::mouseClick(w->wlNewSave[2], Qt::LeftButton);
    const Palette random = w->palette();
    w->wlTXTName->setText(QStringLiteral("Random"));
    dialogs().queue(Answer::saveAs(programPath(QStringLiteral("Palettes/B.ovcp")), 1));
    w->wlNewSave_Click(1);
    // wlNewSave[0] starts a new palette: the name is cleared and the cells read white, as cell 200
    // shows.
    QTest::mouseClick(w->wlNewSave[0], Qt::LeftButton);
    EXPECT_EQ(w->wlTXTName->text(), QString());
    EXPECT_EQ(w->palette().cells[200], (PaletteCell{QStringLiteral("16777215"), 0xFFFFFF, 0xFFFFFF}));

    // The list holds B.ovcp and Stdpal.ovcp; a click opens, and so do the keys.
    ASSERT_EQ(w->File1->count(), 2);
    w->File1->setFocus();
    EXPECT_EQ(w->wlTXTName->text(), QString());
    // A click on the first entry opens B.ovcp, brings back its name and cells, and records it as
    // the last palette file.
    QTest::mouseClick(w->File1->viewport(), Qt::LeftButton, {}, w->File1->visualItemRect(w->File1->item(0)).center());
    EXPECT_EQ(w->wlTXTName->text(), QStringLiteral("Random"));
    EXPECT_EQ(LastPaletteFile(), programPath(QStringLiteral("Palettes/B.ovcp")));
    // Three cells are sampled, including one near the end, to show that the random values and
    // their flags came back from the file.
    for (int i : {0, 16, 379})
        EXPECT_EQ(w->palette().cells[size_t(i)], random.cells[size_t(i)]) << i;
    // Moving the current item with the keys opens that file, as a click does.
    QTest::keyClick(w->File1, Qt::Key_Down);
    EXPECT_EQ(w->wlTXTName->text(), QStringLiteral("Zur-Edor"));
    QTest::keyClick(w->File1, Qt::Key_Up);
    EXPECT_EQ(w->wlTXTName->text(), QStringLiteral("Random"));

    // Reopened in the same run, the window shows the list's last choice; once
    // that file is gone it says so and shows the default.
    w->close();
    EXPECT_EQ(open()->wlTXTName->text(), QStringLiteral("Random"));
    // instance() returns the window that is open, which is closed before the chosen file is
    // deleted.
    frmCusPallet::instance()->close();
    QFile::remove(LastPaletteFile());
    // The OK answers the message about the missing file, after which the default palette is shown.
    dialogs().queue(Answer::button(vbOK));
    w = open();
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Default pallet not found!"));
    EXPECT_EQ(w->wlTXTName->text(), QStringLiteral("Zur-Edor"));
}

TEST_F(frmCusPalletTest, AFailedSaveIsToldAndSetDefaultOnlyChangesTheSetting)
{
    frmCusPallet *w = open();
    // Two answers are queued: the path for the save dialog, and OK for the error message that
    // follows when the Nowhere folder does not exist.
    dialogs().queue({Answer::saveAs(programPath(QStringLiteral("Nowhere/X.ovcp")), 1), Answer::button(vbOK)});
    w->wlNewSave_Click(1);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Save Color Pallet As"));
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("The palette could not be saved as")));
    EXPECT_EQ(dialogs().last().kind, Prompt::MsgBox);
    // A name that names no file is told why, in the words every save command uses.
    const QString slash = programPath(QStringLiteral("Palettes/newdir/"));
    // A name ending in "/" fails, and the message's last line gives the reason in the same words
    // as the other save commands.
    dialogs().queue({Answer::saveAs(slash, 1), Answer::button(vbOK)});
    w->wlNewSave_Click(1);
    EXPECT_EQ(dialogs().last().text.toStdString(), ("The palette could not be saved as\r\n" + slash + "\r\nThe name " +
                                                    slash + " ends in a slash, so it names a folder, not a file.")
                                                       .toStdString());

    const QString other = programPath(QStringLiteral("Palettes/Other.ovcp"));
    dialogs().queue(Answer::text(other));
    // wlNewSave[3] asks for a path and stores it as dfColPal without opening it, so the shown name
    // stays Zur-Edor; a cancel leaves the stored path as it was.
    QTest::mouseClick(w->wlNewSave[3], Qt::LeftButton);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Set default open pallet"));
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("dfColPal"), {}), other);
    EXPECT_EQ(w->wlTXTName->text(), QStringLiteral("Zur-Edor"));
    dialogs().queue(Answer::cancel());
    w->wlNewSave_Click(3);
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("dfColPal"), {}), other);
}

} // namespace
} // namespace orv::test
