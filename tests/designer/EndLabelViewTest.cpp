/*
 * Drives the end-label editor through its real widgets: typing in the title box, the style panel,
 * menu commands, dialogs, strip mouse handling and drops. The fixture gives the design controls an
 * EndLabelFormat that measures 500 twips a character and beeps through the shared sound counter.
 * It maps 13 checkable actions by position onto EndLabelMenuItems and builds EndLabelView before
 * EndLabelCommands, which takes the view. pictureTextOpen is read through a callback on each call,
 * so a test can flip it after setup. DirtyFlag is cleared last, since setup may set it.
 */
#include "designer/ui/EndLabelView.h"
#include "designer/EndLabelFormat.h"
#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/EndLabelCommands.h"
#include "designer/ui/EndLabelControls.h"
#include "designer/ui/EndLabelStripMouse.h"
#include "designer/ui/EndLabelStrips.h"
#include "designer/ui/PaintToolHost.h"
#include "designer/ui/PaintingState.h"
#include "designer/ui/UndoCommands.h"
#include "platform/Canvas.h"
#include "platform/Settings.h"
#include "platform/ui/MouseCodes.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"
#include "support/PlatformFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace orv::test {
namespace {

// 500 twips a character at every size and style, so 13 characters fill the
// 6500-twip limit exactly.
int fiveHundredEach(const QString &text, const EndLabelFont &)
{
    return int(text.size()) * 500;
}

class EndLabelViewTest : public PlatformFixture {
  protected:
    EndLabelViewTest()
    {
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
        client.resize(kMainClientWidth / 15, kMainClientHeight / 15);
        createDesignControls(c, &client);
        c.endLabels = new EndLabelFormat(
            fiveHundredEach, [this] { sound().beep(); }, &client);
        // The comma operator creates each action and makes it checkable in one loop body.
        for (QAction *&item : actions)
            item = new QAction(&client), item->setCheckable(true);
        items.mnuTrans = actions[0];
        items.mnuOpaque = actions[1];
        // The alignment slot 0 is left empty, so mnuAlign_Click(1..3) addresses left, center and
        // right.
        items.align = {nullptr, actions[2], actions[3], actions[4]};
        items.mnufntboldt = actions[5];
        items.mnuItalicc = actions[6];
        int next = 7;
        // Size actions are stored at their point size, in the order of kStandardSizes, which must
        // match the "8" to "14" names in checkedItems.
        for (int size : EndLabelFormat::kStandardSizes)
            items.mnufontsize[size_t(size)] = actions[size_t(next++)];
        view = std::make_unique<EndLabelView>(c, [this] { return pictureTextOpen; });
        commands = std::make_unique<EndLabelCommands>(c, *view, items);
        client.show();
        c.DirtyFlag = false;
    }
    ~EndLabelViewTest() override { paintToolState() = PaintToolState{}; }

    QStringList checkedItems() const
    {
        // The names follow the order of the actions array, so each ticked action is reported by
        // its position.
        const char *names[] = {"trans", "opaque", "left", "center", "right", "bold", "italic",
                               "8",     "9",      "10",   "11",     "12",    "14"};
        QStringList checked;
        // Lists only ticked actions in array order, so tests compare the whole menu state in one
        // check.
        for (size_t i = 0; i < actions.size(); ++i)
            if (actions[i]->isChecked())
                checked << QString::fromLatin1(names[i]);
        return checked;
    }

    QWidget client;
    DesignControls c;
    std::array<QAction *, 13> actions{};
    EndLabelMenuItems items;
    bool pictureTextOpen = false;
    std::unique_ptr<EndLabelView> view;
    std::unique_ptr<EndLabelCommands> commands;
};

TEST_F(EndLabelViewTest, TypingPastTheLimitCutsTheLastCharacterWithOneBeep)
{
    c.txt[0]->setFocus();
    // Thirteen characters at 500 twips fill 6500 exactly, so there is no beep yet.
    QTest::keyClicks(c.txt[0], QStringLiteral("ABCDEFGHIJKLM"));
    EXPECT_EQ(sound().beeps(), 0);
    c.txt[0]->setCursorPosition(3);
    // Inserting a 14th character drops the last one, not the typed one. The cursor ends at 13 and
    // there is one beep.
    QTest::keyClicks(c.txt[0], QStringLiteral("x"));
    EXPECT_EQ(c.txt[0]->text(), QStringLiteral("ABCxDEFGHIJKL"));
    EXPECT_EQ(c.txt[0]->cursorPosition(), 13);
    EXPECT_EQ(sound().beeps(), 1);
    // All three title labels show the same caption.
    for (int i : {0, 1, 2})
        EXPECT_EQ(c.lbl1[size_t(i)]->caption(), QStringLiteral("ABCxDEFGHIJKL"));
    EXPECT_TRUE(c.DirtyFlag);
}

TEST_F(EndLabelViewTest, ATitleFromAProjectChangesNothingElse)
{
    // Setting the text and style from code updates the labels and panel controls, but must not
    // mark the design dirty.
    c.txt[0]->setText(QStringLiteral(" Master CD "));
    c.endLabels->setSize(10);
    c.endLabels->setAlignment(EndLabelAlignment::Right);
    EXPECT_EQ(c.lbl1[1]->caption(), QStringLiteral(" Master CD "));
    EXPECT_EQ(c.Label9->caption(), QStringLiteral("10"));
    EXPECT_TRUE(c.OptFS[10]->isChecked());
    EXPECT_TRUE(c.OptLT1[3]->isChecked());
    EXPECT_FALSE(c.DirtyFlag);
}

TEST_F(EndLabelViewTest, TheLimitArrowFlashesEveryThreeHundredMillisecondsNearTheLimit)
{
    // A busy machine may tick late, never much early: a coarse timer by 5 %,
    // and a flash is seen up to a poll late, which shortens the next one.
    const qint64 soonestTick = EndLabelView::kLimitArrowIntervalMs * 8 / 10;
    const QString arrow{QChar(kLimitArrowGlyph)};
    QElapsedTimer sinceLastTick;
    sinceLastTick.start();
    c.txt[0]->setText(QStringLiteral("ABCDEFGHIJKLM")); // 6500 twips
    ASSERT_TRUE(c.Label6->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.Label6->caption() == arrow; }));
    EXPECT_GE(sinceLastTick.restart(), soonestTick);
    // The arrow shows in 0x0000FF, the value the strip test reads back as red, and turns to 0 for
    // its blank phase.
    EXPECT_EQ(c.Label6->foreColor(), BgrColor(0x0000FF));
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.Label6->caption().isEmpty(); }));
    EXPECT_GE(sinceLastTick.elapsed(), soonestTick);
    EXPECT_EQ(c.Label6->foreColor(), BgrColor(0));

    // Dropping below the limit hides the arrow, stops the timer and leaves the caption empty and
    // its colour red.
    c.txt[0]->setText(QStringLiteral("ABC"));
    EXPECT_FALSE(c.Label6->isVisible());
    EXPECT_FALSE(view->Timer2.isActive());
    EXPECT_EQ(c.Label6->caption(), QString());
    EXPECT_EQ(c.Label6->foreColor(), BgrColor(0x0000FF));
}

TEST_F(EndLabelViewTest, MenuCommandsRestyleMarkTheMenuAndChangeTheDesign)
{
    struct Case {
        const char *what;
        std::function<void(EndLabelCommands &)> command;
        QStringList checked;
    };
    // Every case starts from trans, left, bold and 14, so each list shows one command's change on
    // top of those defaults.
    const Case cases[] = {
        {"opaque", [](EndLabelCommands &e) { e.mnuOpaque_Click(); }, {"opaque", "left", "bold", "14"}},
        {"center", [](EndLabelCommands &e) { e.mnuAlign_Click(2); }, {"trans", "center", "bold", "14"}},
        {"size 9", [](EndLabelCommands &e) { e.mnufontsize_Click(9); }, {"trans", "left", "bold", "9"}},
        {"bold off", [](EndLabelCommands &e) { e.mnufntboldt_Click(); }, {"trans", "left", "14"}},
        {"italic", [](EndLabelCommands &e) { e.mnuItalicc_Click(); }, {"trans", "left", "bold", "italic", "14"}},
    };
    for (const Case &test : cases) {
        // Restores the defaults before each command, so the cases stay independent.
        c.endLabels->setFont({});
        c.endLabels->setOpaque(false);
        c.endLabels->setAlignment(EndLabelAlignment::Left);
        c.DirtyFlag = false;
        paintToolState().PopupPending = -1;
        // Each command must tick its item, dirty the design and reset PopupPending from -1 to 0.
        test.command(*commands);
        EXPECT_EQ(checkedItems(), test.checked) << test.what;
        EXPECT_TRUE(c.DirtyFlag) << test.what;
        EXPECT_EQ(paintToolState().PopupPending, 0) << test.what;
    }
    // The controls show the last state: italic on, the strips two points smaller.
    EXPECT_EQ(c.Label8->caption(), QStringLiteral("True"));
    EXPECT_TRUE(c.Check2->isChecked());
    EXPECT_TRUE(c.lbl1[0]->font().italic());
    // The strip label shows 12, two below the chosen 14, while the print-size label lbl1[2] keeps
    // 14.
    EXPECT_EQ(c.lbl1[0]->font().pointSizeF(), 12.0);
    EXPECT_EQ(c.lbl1[2]->font().pointSizeF(), 14.0);
}

TEST_F(EndLabelViewTest, ThePanelByMouseChangesTheDesignAndPlacesTheTitles)
{
    c.txt[0]->setText(QStringLiteral("Title"));
    // Opening the panel is what sizes the background samples.
    view->OpenLabelStylePanel();
    // The background samples take their texts' size when the panel opens.
    for (VbLabel *sample : {c.Label1, c.Label2})
        EXPECT_EQ(sample->size(), sample->sizeHint()) << sample->objectName().toStdString();
    QTest::mouseClick(c.OptFS[10], Qt::LeftButton);
    EXPECT_EQ(c.Label9->caption(), QStringLiteral("10"));
    EXPECT_EQ(c.lbl1[1]->font().pointSizeF(), 8.0);
    EXPECT_TRUE(c.DirtyFlag);

    QTest::mouseClick(c.OptLT1[3], Qt::LeftButton);
    // Right-aligned inside the strip's inner width, past its 1-pixel border.
    EXPECT_EQ(c.lbl1[1]->x(), (3945 - c.lbl1[1]->width() * 15) / 15 + 1);
    // 2520 twips is the samples' left in the Right case of the layout test, so 168 pixels here.
    EXPECT_EQ(c.Label1->x(), 2520 / 15);
    QTest::mouseClick(c.Opt2, Qt::LeftButton);
    EXPECT_FALSE(c.lbl1[0]->isTransparent());
    EXPECT_EQ(c.lbl1[0]->backColor(), BgrColor(0xFFFFFF));
}

TEST_F(EndLabelViewTest, TypingKeepsARightAlignedTitleAgainstTheStripsRightEdge)
{
    c.txt[0]->setText(QStringLiteral("Title"));
    view->OpenLabelStylePanel();
    QTest::mouseClick(c.OptLT1[3], Qt::LeftButton);
    QTest::keyClicks(c.txt[0], QStringLiteral(" two"));
    ASSERT_EQ(c.lbl1[1]->caption(), QStringLiteral("Title two"));
    for (int i : {0, 1})
        EXPECT_EQ(c.lbl1[size_t(i)]->x(), (3945 - c.lbl1[size_t(i)]->width() * 15) / 15 + 1) << i;
}

TEST_F(EndLabelViewTest, OpeningThePanelSelectsTheFirstFamilyThatBeginsWithTheFont)
{
    c.List1->addItems({QStringLiteral("Arial Black"), QStringLiteral("Arial"), QStringLiteral("Courier")});
    // The caption is lower case and both "Arial Black" and "Arial" begin with it, yet the expected
    // pick is "Arial".
    c.Label3->setCaption(QStringLiteral("arial"));
    c.cmdOpdl[0]->click();
    // Panel heights are in twips, so the button's pixel height is the constant divided by 15.
    EXPECT_EQ(c.cmdFake->height(), EndLabelView::kPanelOpenHeight / 15);
    EXPECT_TRUE(c.Picture2->isVisible());
    ASSERT_NE(c.List1->currentItem(), nullptr);
    EXPECT_EQ(c.List1->currentItem()->text(), QStringLiteral("Arial"));
    // Choosing from the list sets the family; it never cuts the title.
    c.txt[0]->setText(QStringLiteral("ABCDEFGHIJKLM"));
    // The click lands on the centre of the third item's rectangle, so it picks Courier.
    QTest::mouseClick(c.List1->viewport(), Qt::LeftButton, {}, c.List1->visualItemRect(c.List1->item(2)).center());
    EXPECT_EQ(c.Label3->caption(), QStringLiteral("Courier"));
    EXPECT_EQ(c.lbl1[2]->font().family(), QStringLiteral("Courier"));
    EXPECT_EQ(c.txt[0]->text().size(), 13);

    c.cmdOpdl[1]->click();
    EXPECT_EQ(c.cmdFake->height(), EndLabelView::kPanelClosedHeight / 15);
    EXPECT_FALSE(c.Picture2->isVisible());

    pictureTextOpen = true;
    // While picture text is open, the open button must not show the panel.
    c.cmdOpdl[0]->click();
    EXPECT_FALSE(c.Picture2->isVisible());
}

TEST_F(EndLabelViewTest, TheFontDialogTakesTheOfferedSizesOnly)
{
    c.txt[0]->setText(QStringLiteral("ABCDEFGHIJKLM"));
    FontChoice serif;
    serif.font = QFont(QStringLiteral("Liberation Serif"));
    serif.font.setPointSize(12);
    serif.font.setItalic(true);
    dialogs().queue(Answer::font(serif));
    commands->mnuFontSearch_Click();
    // The font dialog is asked to offer scalable fonts only.
    EXPECT_TRUE(dialogs().last().font.scalableOnly);
    EXPECT_EQ(c.endLabels->font(), (EndLabelFont{QStringLiteral("Liberation Serif"), false, true, 12}));
    EXPECT_EQ(c.Label3->caption(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(c.OptFS[12]->isChecked());
    EXPECT_TRUE(c.DirtyFlag);

    c.DirtyFlag = false;
    // Size 13 is not a standard size. The second queued answer acknowledges the "Unsupported Font
    // Attribute" message, and the size stays 12.
    serif.font.setPointSize(13);
    dialogs().queue(Answer::font(serif));
    dialogs().queue(Answer::button(vbOK));
    commands->mnuFontSearch_Click();
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Unsupported Font Attribute"));
    EXPECT_EQ(c.endLabels->font().size, 12);

    dialogs().queue(Answer::cancel());
    commands->mnuFontSearch_Click();
    EXPECT_EQ(c.endLabels->font().family, QStringLiteral("Liberation Serif"));
    // The rejected size and the cancelled dialog leave the design clean.
    EXPECT_FALSE(c.DirtyFlag);
}

TEST_F(EndLabelViewTest, ReloadFontsRefillsTheListAndPutsTheBannerAway)
{
    // A stale count of 2 must be replaced by the real family count.
    settings().save(QStringLiteral("QLNFts"), QStringLiteral("0"), QStringLiteral("2"));
    c.List1->addItem(QStringLiteral("Gone"));
    commands->mnuRefrFnts_Click();
    // The refill replaces the stale "Gone" entry with the fixture's four families and stores 4
    // under both settings keys.
    EXPECT_EQ(c.List1->count(), 4); // the fixture's scalable families
    EXPECT_EQ(c.List1->item(0)->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(settings().get(QStringLiteral("QLNFts"), QStringLiteral("0")), QStringLiteral("4"));
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("NPFA")), QStringLiteral("4"));
    EXPECT_FALSE(c.Picture8->isVisible());
    EXPECT_EQ(c.Picture8->y(), 8000 / 15);
}

TEST_F(EndLabelViewTest, StripColourFillsBothStripsWithOneUndoEntry)
{
    // UndoCommands gives the end-label undo its menu entry. Index 4 is used below to pop it.
    UndoCommands undo(c, &client);
    const QImage before = c.pic[4]->image();
    dialogs().queue(Answer::color(BgrColor(0x0000FF)));
    commands->mnuSelectColor_Click();
    // Both 263×22 strips are filled in the chosen colour, with one corner pixel each checked.
    for (int strip : {4, 5}) {
        const QImage image = c.pic[size_t(strip)]->image();
        ASSERT_EQ(image.size(), QSize(263, 22));
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(262, 21), QColor(Qt::red));
    }
    EXPECT_EQ(c.lbl1[4]->backColor(), BgrColor(0x0000FF));
    EXPECT_TRUE(c.DirtyFlag);
    // One undo restores the lower strip and empties the stack, so both strips shared one entry.
    undo.mnuundoF_Click(4);
    EXPECT_EQ(c.pic[4]->image(), before);
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::EndLabel));

    // The text colour is no part of the strips' picture.
    dialogs().queue(Answer::color(BgrColor(0x00FF00)));
    commands->mnuSelectFColor_Click();
    EXPECT_EQ(c.lbl1[0]->foreColor(), BgrColor(0x00FF00));
    EXPECT_EQ(c.lbl1[1]->foreColor(), BgrColor(0x00FF00));
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::EndLabel));
}

TEST_F(EndLabelViewTest, CancelledDialogsChangeNothing)
{
    const QImage before = c.pic[4]->image();
    // Member function pointers let one loop check that each cancelled dialog still resets
    // PopupPending to 0.
    for (auto command : {&EndLabelCommands::mnuSelectColor_Click, &EndLabelCommands::mnuSelectFColor_Click,
                         &EndLabelCommands::mnuEndPicture_Click}) {
        paintToolState().PopupPending = -1;
        dialogs().queue(Answer::cancel());
        ((*commands).*command)();
        EXPECT_EQ(paintToolState().PopupPending, 0);
    }
    EXPECT_EQ(c.pic[4]->image(), before);
    EXPECT_EQ(c.lbl1[1]->foreColor(), BgrColor(0));
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::EndLabel));
    EXPECT_FALSE(c.DirtyFlag);
}

TEST_F(EndLabelViewTest, AnEndPictureIsStretchedOverBothStrips)
{
    // The top 50 rows are green and the rest blue. Stretched to 22 rows, the edge lands at 50/100
    // × 22 = 11, so row 10 is green and row 11 is blue in both strips.
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixelColor(x, y, Qt::green);
    const QString path = tempPath(QStringLiteral("end.bmp"));
    ASSERT_TRUE(picture.save(path, "BMP"));
    dialogs().queue(Answer::text(path));
    commands->mnuEndPicture_Click();
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Open a End(spline) picture"));
    for (int strip : {4, 5}) {
        const QImage image = c.pic[size_t(strip)]->image();
        EXPECT_EQ(image.pixelColor(131, 10), QColor(Qt::green)) << strip;
        EXPECT_EQ(image.pixelColor(131, 11), QColor(Qt::blue)) << strip;
        EXPECT_EQ(image.pixelColor(262, 21), QColor(Qt::blue)) << strip;
    }
    EXPECT_FALSE(undoStore().isEmpty(UndoStack::EndLabel));
    EXPECT_TRUE(c.DirtyFlag);
}

} // namespace
} // namespace orv::test

namespace orv::test {
namespace {

// Records which tool was activated and ignores the other host calls, so strip presses cannot open
// real tool windows.
class NoPaintToolHost : public PaintToolHost {
  public:
    void ActivatePaintTool(int toolIndex) override { activated = toolIndex; }
    void M_Toolbar() override {}
    void openToolPalette(bool, QPointF) override {}
    int activated = -1;
};

TEST_F(EndLabelViewTest, TheExtractorPicksFromAStripAsTheButtonsAndKeysSay)
{
    struct Case {
        const char *what;
        int button;
        int shift;
        bool drawingTaken, replacerTaken, fillsTaken, editMenu;
    };
    // shift is a bit mask: 1 is Shift and 6 combines the Ctrl (2) and Alt (4) bits, as the case
    // names say. Left takes the drawing colour and the fills, and Ctrl+Alt left takes only the
    // drawing colour. Right takes the replacer, and Ctrl+Alt right takes the fills as well.
    // Shift+right opens the Edit menu instead.
    const Case cases[] = {
        {"left", kLeftButton, 0, true, false, true, false},
        {"left Ctrl+Alt", kLeftButton, 6, true, false, false, false},
        {"right", kRightButton, 0, false, true, false, false},
        {"right Ctrl+Alt", kRightButton, 6, false, true, true, false},
        {"right Shift", kRightButton, 1, false, false, false, true},
    };
    for (const Case &test : cases) {
        PaintingState painting;
        NoPaintToolHost host;
        int editMenus = 0;
        // Each case builds a fresh mouse handler and painting state, so nothing carries over
        // between presses.
        EndLabelStripMouse mouse(c, painting, host, {[&editMenus] { ++editMenus; }, {}});
        QString extractor = QStringLiteral("BSUCKER");
        paintToolState().SelectTool(extractor);
        const BgrColor strip(0x123456);
        // A filled box over the whole strip, so the press at (150, 150) picks the strip colour.
        c.pic[4]->canvas().line(QPointF(0, 0), QPointF(3945, 330), strip, LineShape::FilledBox);
        // The four targets start at one colour, so each one taken from the strip is visible.
        const BgrColor before(0xABCDEF);
        c.lblDrwcolor[0]->setBackColor(before);
        c.lblDrwcolor[26]->setBackColor(before);
        c.picTpictureB->canvas().setFillColor(before);
        c.picDPictureB->canvas().setFillColor(before);
        mouse.pic_MouseDown(4, test.button, test.shift, 150, 150);
        EXPECT_EQ(c.lblDrwcolor[0]->backColor(), test.drawingTaken ? strip : before) << test.what;
        EXPECT_EQ(c.lblDrwcolor[26]->backColor(), test.replacerTaken ? strip : before) << test.what;
        EXPECT_EQ(c.picTpictureB->canvas().fillColor(), test.fillsTaken ? strip : before) << test.what;
        EXPECT_EQ(c.picDPictureB->canvas().fillColor(), test.fillsTaken ? strip : before) << test.what;
        EXPECT_EQ(editMenus, test.editMenu ? 1 : 0) << test.what;
    }
    // Any other tool: a right press opens the Edit menu, a left one changes nothing.
    PaintingState painting;
    NoPaintToolHost host;
    int editMenus = 0;
    EndLabelStripMouse mouse(c, painting, host, {[&editMenus] { ++editMenus; }, {}});
    QString brush = QStringLiteral("PBRUSH");
    paintToolState().SelectTool(brush);
    // With the brush, only the right press counts and the left one is ignored.
    mouse.pic_MouseDown(5, kRightButton, 0, 150, 150);
    mouse.pic_MouseDown(5, kLeftButton, 0, 150, 150);
    EXPECT_EQ(editMenus, 1);
}

} // namespace
} // namespace orv::test

namespace orv::test {
namespace {

TEST_F(EndLabelViewTest, AButtonDroppedOnATitleLandsWhereItWouldOnItsStrip)
{
    c.txt[0]->setText(QStringLiteral("Title"));
    c.endLabels->setAlignment(EndLabelAlignment::Center);
    QImage button(10, 6, QImage::Format_RGB32);
    button.fill(Qt::red);
    const QPoint grab(4, 2); // pixels, as the button dropper gives it

    const QPointF inTitle(60, 45);
    // Maps a point inside title 1 to the matching point on its strip, where the button is then
    // stamped on both strips.
    const QPointF onStrip = endLabelDropPointOnTitle(c, 1, inTitle);
    stampButtonOnEndLabels(c, button, onStrip, grab);
    const QImage fromTitle = c.pic[4]->image();
    // Both strips get the same stamp, and the design is marked dirty.
    EXPECT_EQ(c.pic[5]->image(), fromTitle);
    EXPECT_TRUE(c.DirtyFlag);

    // The label's place inside the strip's border, plus (4, 3) pixels into it, less the grab point.
    const QPoint corner = c.lbl1[1]->pos() - QPoint(1, 1) + QPoint(4, 3) - grab;
    EXPECT_EQ(fromTitle.pixelColor(corner), QColor(Qt::red));
    EXPECT_EQ(fromTitle.pixelColor(corner + QPoint(9, 5)), QColor(Qt::red));
    // The 10×6 button spans corner to corner + (9, 5). The pixels just outside both ends stay
    // white.
    EXPECT_EQ(fromTitle.pixelColor(corner + QPoint(10, 6)), QColor(Qt::white));
    EXPECT_EQ(fromTitle.pixelColor(corner - QPoint(1, 1)), QColor(Qt::white));
}

} // namespace
} // namespace orv::test

namespace orv::test {
namespace {

TEST_F(EndLabelViewTest, ATitleLabelKeepsPopupTickedWhileTheLeftButtonIsDownAndNamesItself)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&client));
    PaintingState painting;
    NoPaintToolHost host;
    int editMenus = 0;
    EndLabelStripMouse mouse(c, painting, host, {[&editMenus] { ++editMenus; }, {}});
    c.txt[0]->setText(QStringLiteral("Title"));
    VbLabel *title = c.lbl1[1];
    const QPoint inside(2, 2);
    c.shpPBrh[0]->show();

    QTest::mouseMove(title, inside);
    // Hovering over the title shows its help text and hides the brush outline.
    EXPECT_EQ(c.lblHlp->caption(), QStringLiteral("  Shows the Name of your CD Label.  "));
    EXPECT_TRUE(c.shpPBrh[0]->isHidden());

    QTest::mousePress(title, Qt::LeftButton, {}, inside);
    // Check5 is ticked only while the left button is held. A right press during that time must not
    // open the Edit menu, but after the release it does.
    EXPECT_TRUE(c.Check5->isChecked());
    QTest::mousePress(title, Qt::RightButton, {}, inside); // with the left held: no Edit menu
    EXPECT_EQ(editMenus, 0);
    QTest::mouseRelease(title, Qt::LeftButton, {}, inside);
    EXPECT_FALSE(c.Check5->isChecked());
    QTest::mousePress(title, Qt::RightButton, {}, inside);
    EXPECT_EQ(editMenus, 1);
}

} // namespace
} // namespace orv::test
