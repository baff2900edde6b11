/*
 * Drives the filter effects window with simulated clicks, keys and slider drags on a set of design
 * controls, and checks what reaches the designed pictures, the undo history, and the window's own
 * list and sliders. The fixture builds the controls under an owner widget. It clears the undo
 * history and paint tool state before and after each test, so an applied filter or an active panel
 * from one test does not carry into the next. Helpers open the window through showFilterWindow,
 * pick targets and filters as a user would, and read the preview box. The last two tests call the
 * filter list functions directly, without a window.
 */
#include "paint/ui/frmPaintFilters.h"

#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/UndoCommands.h"
#include "paint/FilterList.h"
#include "platform/Canvas.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "support/PlatformFixture.h"
#include "support/SliderParts.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

namespace orv {
namespace {

// Indexes into WLcmdPEF, the window's command buttons, as click() uses them.
constexpr int kApply = 0, kCancel = 1, kPreview = 3;
// Indexes into WLoptTBE, the target options; targetBox maps each one to the picture box a filter
// writes.
constexpr int kBottom = 0, kTop = 1, kEndLabel = 2;

// RGB32 stores alpha as 0xFF, so pixel() on the result compares equal to qRgb values.
QImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Each test gets fresh design controls and an emptied undo history, and the window pointer starts
// null.
class FilterWindowTest : public test::PlatformFixture {
  protected:
    FilterWindowTest()
    {
        createDesignControls(controls, &owner);
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
    }
    ~FilterWindowTest() override
    {
        // Discards any form a test left loaded, so the next fixture starts with no filter window.
        Forms::instance().discardAll();
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
    }

    PictureBox *targetBox(int target) const
    {
        // The end label is read through pic[4] alone; paintTarget keeps pic[5] equal to it.
        return target == kBottom ? controls.picDPictureB : target == kTop ? controls.picTpictureB : controls.pic[4];
    }
    void paintTarget(int target, QRgb colour)
    {
        // The picture takes the box's current size, so the fill covers the whole box.
        const QImage picture = filled(targetBox(target)->image().size(), colour);
        targetBox(target)->canvas().setPicture(picture);
        // The end label is drawn on two strips, and both must start from the same picture for the
        // undo checks.
        if (target == kEndLabel)
            controls.pic[5]->canvas().setPicture(picture);
    }

    frmPaintFilters *open()
    {
        // Held in a QPointer so a test can see the window become null once Cancel has deleted it.
        window = frmPaintFilters::showFilterWindow(controls, &owner);
        return window;
    }
    // Chooses a filter as a person does: a click gives its option the focus.
    void choose(int entry)
    {
        // The window is made active first, so the click's focus change takes effect at once.
        QApplication::setActiveWindow(window);
        QRadioButton *option = window->WLoptPEF[size_t(entry)];
        // Scrolls the option into view. Rows sit 22 pixels apart and the bar stops at 264, so
        // entry 5 scrolls to 110 and entry 20 to 264.
        window->VScroll1->setValue(std::min(22 * entry, 264));
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        // An ASSERT inside a void helper ends only the helper, not the calling test.
        ASSERT_EQ(window->chosenFilter(), entry);
    }
    void click(int button) { QTest::mouseClick(window->WLcmdPEF[size_t(button)], Qt::LeftButton); }
    void chooseTarget(int target) { QTest::mouseClick(window->WLoptTBE[size_t(target)], Qt::LeftButton); }
    QImage preview() const { return window->picPEF->image(); }

    QWidget owner;
    DesignControls controls;
    QPointer<frmPaintFilters> window;
};

TEST_F(FilterWindowTest, OpensOnThePanelTouchedLastAndOnlyCancelClosesIt)
{
    struct Case {
        int activePanel;
        int target;
    };
    // A panel value of -1 should open on the top picture and 0 on the bottom one.
    for (const Case c : {Case{-1, kTop}, Case{0, kBottom}}) {
        SCOPED_TRACE(c.activePanel);
        paintToolState().ActivePanel = c.activePanel;
        paintTarget(c.target, qRgb(1, 2, 3));
        open();
        EXPECT_EQ(window->windowTitle(), "Filter effects");
        EXPECT_EQ(window->lblFC->caption(), "Filter Count -24");
        EXPECT_TRUE(window->WLoptTBE[size_t(c.target)]->isChecked());
        // The preview starts as an exact copy of the target's picture.
        EXPECT_EQ(preview(), targetBox(c.target)->image());

        // F1 files exactly one help request with data 20039. Clearing it lets the second case
        // count from zero.
        QTest::keyClick(window, Qt::Key_F1);
        ASSERT_EQ(help().requests().size(), 1);
        EXPECT_EQ(help().requests()[0].data, 20039);
        help().clear();

        // close() is refused and the form stays loaded; only the Cancel button ends the window.
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(Forms::instance().isLoaded("frmPaintFilters"));
        click(kCancel);
        // Cancel deletes the window later, so deferred deletes are run before the QPointer is
        // expected to be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
}

TEST_F(FilterWindowTest, AppliedFiltersReachTheDesignedPicture)
{
    struct Case {
        const char *name;
        int target;
        int entry;
        QRgb fill;
        int brightness;
        // The expected picture from the one before the filter.
        std::function<QRgb(int x, int y, QRgb before)> expected;
    };
    // Invert expects 255 minus each channel: 10, 20, 30 becomes 245, 235, 225. Brightness 250 adds
    // to each channel and caps at 255: 5+250 gives 255, 4+250 gives 254, and 200+250 gives 450,
    // capped to 255. Grayscale spares row 0 and column 0.
    const Case cases[] = {
        {"grayscale of a red top picture", kTop, 5, qRgb(255, 0, 0), 0,
         [](int x, int y, QRgb b) { return x == 0 || y == 0 ? b : qRgb(76, 76, 76); }},
        {"invert of a bottom picture", kBottom, 6, qRgb(10, 20, 30), 0,
         [](int, int, QRgb) { return qRgb(245, 235, 225); }},
        {"brightness 250 on a bottom picture", kBottom, 0, qRgb(5, 4, 200), 250,
         [](int, int, QRgb) { return qRgb(255, 254, 255); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // -1 opens on the top picture and 0 on the bottom one, as in the first test.
        paintToolState().ActivePanel = c.target == kTop ? -1 : 0;
        paintTarget(c.target, c.fill);
        const QImage before = targetBox(c.target)->image();
        open();
        choose(c.entry);
        // sldDat[3] is the brightness slider; a value of 0 leaves it neutral for the other
        // filters.
        window->sldDat[3]->setValue(c.brightness);
        click(kPreview);
        click(kApply);
        const QImage after = targetBox(c.target)->image();
        // Every seventh pixel in each direction is sampled, enough to catch a filter that missed a
        // region.
        for (int y = 0; y < after.height(); y += 7)
            for (int x = 0; x < after.width(); x += 7)
                ASSERT_EQ(after.pixel(x, y), c.expected(x, y, before.pixel(x, y))) << x << ", " << y;
        // Applying marks the design as changed.
        EXPECT_TRUE(controls.DirtyFlag);
        click(kCancel);
    }
    // After every case has closed, the window must have left no IVT.tmp file in the program
    // folder.
    EXPECT_FALSE(QFile::exists(programPath("IVT.tmp")));
}

TEST_F(FilterWindowTest, BlurOfOneBlackPixelOnWhite)
{
    // A single black pixel at (40, 50) on a white picture isolates the blur's reach.
    QImage picture = filled(controls.picDPictureB->image().size(), qRgb(255, 255, 255));
    picture.setPixel(40, 50, qRgb(0, 0, 0));
    controls.picDPictureB->canvas().setPicture(picture);
    open();
    choose(3);
    click(kPreview);
    click(kApply);
    const QImage after = controls.picDPictureB->image();
    for (int y = 48; y <= 52; ++y)
        for (int x = 38; x <= 42; ++x) {
            // The 3 x 3 square around the black pixel expects 227, which matches (8 × 255 + 0) / 9
            // ≈ 226.7 rounded. The ring outside that square stays white.
            const bool near = std::abs(x - 40) <= 1 && std::abs(y - 50) <= 1;
            EXPECT_EQ(after.pixel(x, y), near ? qRgb(227, 227, 227) : qRgb(255, 255, 255)) << x << ", " << y;
        }
}

TEST_F(FilterWindowTest, PreviewsAddUpUnlessTheOriginalIsRevertedFirst)
{
    paintTarget(kBottom, qRgb(10, 20, 30));
    const QImage original = controls.picDPictureB->image();
    open();
    // Without a filter, Preview leaves the preview as it is.
    click(kPreview);
    EXPECT_EQ(preview(), original);
    // Without a revert, each Preview works on the last preview, so inverting twice lands back on
    // the original.
    choose(6);
    click(kPreview);
    click(kPreview);
    EXPECT_EQ(preview(), original);

    // With WLRBP checked, every Preview starts from the original. Two inverts then show one
    // inversion: 255 − 10 = 245 for red.
    window->WLRBP->setChecked(true);
    click(kPreview);
    click(kPreview);
    EXPECT_EQ(preview().pixel(3, 3), qRgb(245, 235, 225));
    EXPECT_TRUE(window->WLcmdPEF[kPreview]->isEnabled());
    // Nothing reaches the design before Apply.
    EXPECT_EQ(controls.picDPictureB->image(), original);
}

TEST_F(FilterWindowTest, ApplyIsUndoneByEditUndo)
{
    // The undo commands work on the same controls, so they see the window's Apply.
    UndoCommands undo(controls, &owner);
    paintTarget(kBottom, qRgb(10, 20, 30));
    const QImage original = controls.picDPictureB->image();
    open();
    choose(6);
    click(kPreview);
    click(kApply);
    ASSERT_NE(controls.picDPictureB->image(), original);
    // Index 0 undoes the bottom picture's apply.
    undo.mnuundoF_Click(0);
    EXPECT_EQ(controls.picDPictureB->image(), original);

    // The end label: both strips written, one undo restores both.
    paintTarget(kEndLabel, qRgb(100, 0, 0));
    const QImage strip = controls.pic[4]->image();
    chooseTarget(kEndLabel);
    click(kPreview);
    click(kApply);
    // Inverting red 100 on black gives 255 − 100 = 155 for red and 255 for green and blue.
    EXPECT_EQ(controls.pic[4]->image().pixel(1, 1), qRgb(155, 255, 255));
    EXPECT_EQ(controls.pic[5]->image(), controls.pic[4]->image());
    undo.mnuundoF_Click(4);
    EXPECT_EQ(controls.pic[4]->image(), strip);
    EXPECT_EQ(controls.pic[5]->image(), strip);
}

TEST_F(FilterWindowTest, ChangingTheTargetDropsWhatWasNotApplied)
{
    paintTarget(kTop, qRgb(10, 20, 30));
    open();
    choose(6);
    click(kPreview);
    // Re-choosing the target refreshes the preview from the target's picture, so the unapplied
    // invert is lost.
    chooseTarget(kTop);
    EXPECT_EQ(preview(), controls.picTpictureB->image());
    // The preview box is also expected back at (3, 26) after the change.
    EXPECT_EQ(window->picPEF->pos(), QPoint(3, 26));
}

TEST_F(FilterWindowTest, SliderGroupsFollowTheChosenFilter)
{
    open();
    // Brightness, entry 0, shows only the fourth slider.
    choose(0);
    EXPECT_TRUE(window->sldDat[3]->isVisible());
    EXPECT_FALSE(window->sldDat[0]->isVisible());

    choose(9);
    EXPECT_FALSE(window->sldDat[3]->isVisible());
    EXPECT_TRUE(window->sldDat[0]->isVisible());
    EXPECT_FALSE(window->lblDat[3]->isVisible());
    // Entry 9's first slider accepts negative values, and its label shows the value as plain text.
    window->sldDat[0]->setValue(-60);
    EXPECT_EQ(window->lblDat[0]->caption(), "-60");

    // The colour filters take values: the percentage moves to the range's end.
    choose(10);
    EXPECT_EQ(window->sldDat[0]->minimum(), 0);
    EXPECT_EQ(window->sldDat[0]->maximum(), 255);
    EXPECT_EQ(window->sldDat[0]->value(), 0);
    EXPECT_TRUE(window->lblDat[3]->isVisible());
    window->sldDat[1]->setValue(200);
    // lblDat[3] works as a swatch: it takes its colour from the first three sliders as red, green
    // and blue, so green 200 gives (0, 200, 0).
    EXPECT_EQ(window->lblDat[3]->backColor(), BgrColor::fromRgb(0, 200, 0));

    // Entry 4 shows neither slider group.
    choose(4);
    EXPECT_FALSE(window->sldDat[0]->isVisible());
    EXPECT_FALSE(window->sldDat[3]->isVisible());
}

TEST_F(FilterWindowTest, DraggingASliderShowsItsValueAndTakesItOnRelease)
{
    open();
    choose(12);
    QSlider *red = window->sldDat[0];
    const int middle = red->height() / 2;
    QTest::mousePress(red, Qt::LeftButton, {}, QPoint(4, middle));
    QMouseEvent move(QEvent::MouseMove, QPointF(red->width() - 4, middle),
                     red->mapToGlobal(QPointF(red->width() - 4, middle)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(red, &move);
    // While the mouse button is held, the value stays 0. The label follows the thumb position, and
    // the swatch, built from the value, stays black.
    EXPECT_EQ(red->value(), 0);
    EXPECT_EQ(window->lblDat[0]->caption(), QString::number(red->sliderPosition()));
    EXPECT_GT(red->sliderPosition(), 200);
    EXPECT_EQ(window->lblDat[3]->backColor(), BgrColor::fromRgb(0, 0, 0));
    QTest::mouseRelease(red, Qt::LeftButton, {}, QPoint(red->width() - 4, middle));
    // The release commits the thumb position as the value, and the swatch turns to that red.
    EXPECT_GT(red->value(), 200);
    EXPECT_EQ(window->lblDat[3]->backColor(), BgrColor::fromRgb(red->value(), 0, 0));
}

TEST_F(FilterWindowTest, MovingTheFocusPastTheShownRowsScrollsTheListAndItsBar)
{
    open();
    choose(0);
    window->VScroll1->setValue(0);
    // The list top follows the bar as −1 minus its value: 0 gives −1, 22 gives −23, 242 gives
    // −243.
    ASSERT_EQ(window->listTop(), -1);
    QWidget *focused = window->WLoptPEF[0];
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : focused, Qt::Key_Down);
    // Twelve Down presses move from entry 0 to entry 12. That row is just below the shown rows, so
    // the list scrolls by one row of 22.
    EXPECT_EQ(window->chosenFilter(), 12);
    EXPECT_EQ(window->listTop(), -23);
    EXPECT_EQ(window->VScroll1->value(), 22);
    // Clicking the bar's up arrow steps back one row of 22, to 0.
    QTest::mouseClick(window->VScroll1, Qt::LeftButton, {},
                      test::partOfBar(window->VScroll1, QStyle::SC_ScrollBarSubLine));
    EXPECT_EQ(window->VScroll1->value(), 0);
    EXPECT_EQ(window->listTop(), -1);
    // At 264, entry 12 sits above the shown rows. Up moves the focus to 11, which then becomes the
    // top row: −1 − 242.
    window->VScroll1->setValue(264);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(window->chosenFilter(), 11);
    EXPECT_EQ(window->listTop(), -1 - 22 * 11);
    EXPECT_EQ(window->VScroll1->value(), 22 * 11);
}

// The brightness slider has its least value at the top: its keys move the
// thumb the way they point, and the value with it.
TEST_F(FilterWindowTest, TheBrightnessSliderFollowsItsKeysWithItsMinimumAtTheTop)
{
    open();
    choose(0);
    QSlider *brightness = window->sldDat[3];
    struct Case {
        Qt::Key key;
        int presses;
        int value;
    };
    // Down adds 1 per press and PageDown adds 10. End goes to 250 and Home to −250. Up and PageUp
    // subtract.
    const Case cases[] = {{Qt::Key_Down, 20, 20},   {Qt::Key_Up, 20, -20}, {Qt::Key_PageDown, 1, 10},
                          {Qt::Key_PageUp, 1, -10}, {Qt::Key_End, 1, 250}, {Qt::Key_Home, 1, -250}};
    for (const Case &k : cases) {
        brightness->setValue(0);
        brightness->setFocus();
        const int thumbBefore = test::partOfBar(brightness, QStyle::SC_SliderHandle).y();
        for (int i = 0; i < k.presses; ++i)
            QTest::keyClick(brightness, k.key);
        EXPECT_EQ(brightness->value(), k.value) << k.key;
        EXPECT_EQ(window->lblDat[4]->caption(), QString::number(k.value)) << k.key;
        const int thumbAfter = test::partOfBar(brightness, QStyle::SC_SliderHandle).y();
        // A growing value moves the thumb down, and a shrinking one moves it up.
        EXPECT_EQ(thumbAfter > thumbBefore, k.value > 0) << k.key;
        EXPECT_NE(thumbAfter, thumbBefore) << k.key;
    }
    brightness->setValue(-250);
    // At −250 the thumb sits above the value label lblDat[4].
    EXPECT_LT(test::partOfBar(brightness, QStyle::SC_SliderHandle).y(), window->lblDat[4]->y());
}

TEST(FilterList, EachEntryRunsItsFilterWithItsValues)
{
    // One pixel (40, 100, 200) inside a uniform 3 x 3 picture; the centre is
    // read. Red over 20 lifts the channel mixes by 2.
    struct Case {
        int entry;
        QRgb expected;
    };
    const Case cases[] = {
        {0, qRgb(70, 130, 230)},  {9, qRgb(20, 150, 255)},   {14, qRgb(254, 255, 253)}, {15, qRgb(225, 165, 190)},
        {16, qRgb(102, 102, 42)}, {17, qRgb(42, 102, 102)},  {18, qRgb(102, 102, 202)}, {19, qRgb(102, 202, 102)},
        {20, qRgb(102, 42, 102)}, {21, qRgb(202, 202, 102)}, {22, qRgb(202, 102, 202)}, {23, qRgb(102, 202, 202)},
    };
    // Entry 0 adds the fourth value, 30, to each channel: (40, 100, 200) becomes (70, 130, 230).
    // Entry 9's expected 20, 150 and 255 equal 40 × 0.5, 100 × 1.5 and 200 × 2 capped at 255.
    const FilterSliderValues values{-50, 50, 100, 30};
    for (const Case &c : cases) {
        QImage picture = filled(QSize(3, 3), qRgb(40, 100, 200));
        filterEntries()[size_t(c.entry)].run(picture, values, [] { return 0.0; }, {});
        EXPECT_EQ(picture.pixel(1, 1), c.expected) << filterEntries()[size_t(c.entry)].caption;
    }
}

TEST(FilterList, TheListScrollsOnlyWhenTheFocusedRowIsOutOfView)
{
    struct Case {
        int entry, top, expected;
    };
    // Each case gives the focused entry, the list top, and the expected top. A shown row stays
    // put, as with 5 at −23. A row above the view goes to the top: 5 at −133 gives −1 − 110 =
    // −111. A row below the view becomes the last shown row: 12 at −1 gives −23, and 23 gives
    // −265.
    const Case cases[] = {
        {0, -1, -1},   {5, -23, -23},  {5, -133, -111},  {11, -265, -243},
        {12, -1, -23}, {23, -1, -265}, {23, -265, -265}, {12, -23, -23},
    };
    for (const Case &c : cases)
        EXPECT_EQ(filterListTopForFocus(c.entry, c.top), c.expected) << c.entry << " at " << c.top;
}

} // namespace
} // namespace orv
