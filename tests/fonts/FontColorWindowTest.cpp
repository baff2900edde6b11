/*
 * Drives the font colour window through real widgets. RecordingListColors plays the viewer: it
 * hands the window its current colours and records each colour applied. The fixture's sound,
 * dialog, settings and registry recorders show the rest of what the window did. open() builds a
 * fresh window over cleared recorders, and each case deletes it or lets it close itself. The tests
 * cover loading, placement, swatch presses, option captions, the custom colour dialog, each way of
 * closing, modal display and text fit.
 */
#include "fonts/FontListColors.h"
#include "fonts/ui/frmCusColor.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "platform/Units.h"
#include "platform/ui/VbLabel.h"
#include "support/PlatformFixture.h"
#include "support/TextFaults.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace orv::test {
namespace {

// The font viewer's screen list as the window sees it, recording what it is handed.
class RecordingListColors : public FontListColors {
  public:
    // Colours handed to the window as the viewer's current ones; tests set them before opening.
    BgrColor fore{0x000000};
    BgrColor back{0xC0C0C0};
    // Each colour the window applies, in order, kept apart for font and background.
    QList<BgrColor> fontApplied;
    QList<BgrColor> backApplied;

    BgrColor listForeColor() const override { return fore; }
    BgrColor listBackColor() const override { return back; }
    void ApplyFontColor(BgrColor color) override { fontApplied << color; }
    void ApplyBackColor(BgrColor color) override { backApplied << color; }
};

constexpr BgrColor rgb(int r, int g, int b)
{
    // Packs red into the low byte and blue into the high one, so rgb(128, 0, 0) is 0x000080.
    return BgrColor(quint32(r) | quint32(g) << 8 | quint32(b) << 16);
}

const QString kFontCaption = QStringLiteral("Font Color for Printing.");
const QString kBackCaption = QStringLiteral("BackGround Color for viewing only.");

class FontColorWindowTest : public PlatformFixture {
  protected:
    FontColorWindowTest()
    {
        // Sounds that the window plays get files, so that they are seen.
        const QString closing = writeFile(programPath("ASounds/CloseSecondary.wav"), "RIFF");
        // The registry entry names the written file as the closing sound, so closing plays a file
        // that the sound recorder can see.
        registry().setValue("HKEY_USERS\\.Default\\AppEvents\\Schemes\\Apps\\Orvanta\\CloseSecondary\\.current", {},
                            closing);
        settings().save("CColors", "funws", "1");
        writeFile(programPath("ASounds/funw16.wav"), "RIFF");
    }
    ~FontColorWindowTest() override
    {
        // The QPointer is null once the window has closed and deleted itself, and deleting null
        // does nothing.
        delete window;
        Forms::instance().discardAll();
    }

    // A fresh window over a viewer and recorders that have seen nothing yet.
    frmCusColor *open()
    {
        // Clears every recorder first, so a case sees only what its own window did.
        viewer.fontApplied.clear();
        viewer.backApplied.clear();
        sound().clear();
        dialogs().clear();
        window = new frmCusColor(viewer, nullptr);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }

    QStringList played() const
    {
        QStringList names;
        // Keeps only the file name after the last slash; sound() is not const, hence the cast.
        for (const SoundCall &call : const_cast<FontColorWindowTest *>(this)->sound().calls())
            names << call.path.section(u'/', -1);
        return names;
    }

    // Returns "unset" when nothing was saved, which tells a missing value apart from "0".
    QString savedToggle() { return settings().get("CColors", "fbTogs", "unset"); }

    RecordingListColors viewer;
    QPointer<frmCusColor> window;
};

TEST_F(FontColorWindowTest, LoadShowsThePaletteTheViewersColoursAndTheSavedToggle)
{
    const BgrColor palette[] = {rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
                                rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
                                rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
                                rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
    viewer.fore = rgb(10, 20, 30);
    viewer.back = rgb(200, 210, 220);
    const char *const storedToggles[] = {"1", "0", "2", nullptr};
    // Opens once after each of "1", "0" and "2" is saved, then once saving nothing new; only "1"
    // ticks the toggle.
    for (const char *stored : storedToggles) {
        if (stored)
            settings().save("CColors", "fbTogs", stored);
        open();
        // The sixteen palette swatches take these colours in order, while samples 17 and 16 show
        // the viewer's font and background. The window opens on F/C with the font caption and
        // applies nothing.
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(window->lblCusC[size_t(i)]->backColor(), palette[i]) << i;
        EXPECT_EQ(window->lblCusC[17]->backColor(), viewer.fore);
        EXPECT_EQ(window->lblCusC[16]->backColor(), viewer.back);
        EXPECT_EQ(window->chkTog->isChecked(), stored == QLatin1String("1")) << (stored ? stored : "missing");
        EXPECT_TRUE(window->optFBC[0]->isChecked());
        EXPECT_EQ(window->windowTitle(), kFontCaption);
        EXPECT_FALSE(window->cmdCs->icon().isNull());
        EXPECT_TRUE(viewer.fontApplied.isEmpty() && viewer.backApplied.isEmpty());
        delete window;
    }
}

TEST_F(FontColorWindowTest, ControlsStandWhereTheLayoutPutsThem)
{
    open();
    // Maps a control's top-left into window coordinates, so nested controls compare by their place
    // in the window.
    const auto inWindow = [this](const QWidget *w) { return QRect(w->mapTo(window, QPoint()), w->size()); };
    EXPECT_EQ(window->size(), QSize(px(4125), px(1800)));
    // The palette rows hold eight swatches each, stepping 405: swatch 0 is at 105, 195, and swatch
    // 15, the last of the second row, is at 105 + 7 * 405 = 2940 and 600. The font sample 17
    // stands left of the background sample 16 below them.
    EXPECT_EQ(inWindow(window->lblCusC[0]), QRect(px(105), px(195), px(330), px(330)));
    EXPECT_EQ(inWindow(window->lblCusC[15]), QRect(px(2940), px(600), px(330), px(330)));
    EXPECT_EQ(inWindow(window->lblCusC[17]), QRect(px(1380), px(1215), px(660), px(360)));
    EXPECT_EQ(inWindow(window->lblCusC[16]), QRect(px(2040), px(1215), px(660), px(360)));
    EXPECT_EQ(window->chkTog->text(), "Allows you to toggle with mouse  LB=F/C  RB=B/C");
    EXPECT_EQ(window->cmdCs->text(), "Custom");
    EXPECT_EQ(window->cmdEx->text(), "OK");
    EXPECT_EQ(window->lblFB[0]->caption() + window->lblFB[1]->caption(), "F/CB/C");
    EXPECT_EQ(window->optFBC[0]->text() + window->optFBC[1]->text(), "F/CB/C");
}

TEST_F(FontColorWindowTest, APressOnASwatchSetsTheColourTheToggleOrTheOptionNames)
{
    const BgrColor text = rgb(1, 2, 3);
    // In the first row, with the toggle on, a left press on swatch 4 applies its colour rgb(128,
    // 0, 0) to the font, and the option moves from B/C to F/C. With the toggle off, the ticked
    // option decides even for right and middle presses. Pressing sample 17 with B/C copies the
    // text colour to the background.
    const struct {
        const char *name;
        bool toggle;
        int option; // ticked before the press
        int swatch;
        Qt::MouseButton button;
        QList<BgrColor> font, back;
        int optionAfter;
    } cases[] = {
        {"toggle, left on 4", true, 1, 4, Qt::LeftButton, {rgb(128, 0, 0)}, {}, 0},
        {"toggle, right on 15", true, 0, 15, Qt::RightButton, {}, {rgb(255, 255, 255)}, 1},
        {"toggle, middle", true, 0, 9, Qt::MiddleButton, {}, {}, 0},
        {"option B/C, text sample", false, 1, 17, Qt::LeftButton, {}, {text}, 1},
        {"option F/C, right on 10", false, 0, 10, Qt::RightButton, {rgb(0, 255, 0)}, {}, 0},
        {"option B/C, middle on 1", false, 1, 1, Qt::MiddleButton, {}, {rgb(0, 0, 128)}, 1},
    };
    viewer.fore = text;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        window->chkTog->setChecked(c.toggle);
        window->optFBC[size_t(c.option)]->setChecked(true);
        // The samples are kept before the press to show that the side not targeted keeps its
        // colour.
        const BgrColor before[] = {window->lblCusC[17]->backColor(), window->lblCusC[16]->backColor()};

        QTest::mousePress(window->lblCusC[size_t(c.swatch)], c.button);

        // Each press sounds once, even the middle press with the toggle on, which changes no
        // colour.
        EXPECT_EQ(played(), QStringList{"funw16.wav"});
        EXPECT_EQ(viewer.fontApplied, c.font);
        EXPECT_EQ(viewer.backApplied, c.back);
        EXPECT_EQ(window->lblCusC[17]->backColor(), c.font.isEmpty() ? before[0] : c.font.last());
        EXPECT_EQ(window->lblCusC[16]->backColor(), c.back.isEmpty() ? before[1] : c.back.last());
        EXPECT_TRUE(window->optFBC[size_t(c.optionAfter)]->isChecked());
        EXPECT_EQ(window->windowTitle(), c.optionAfter == 0 ? kFontCaption : kBackCaption);
        delete window;
    }
}

TEST_F(FontColorWindowTest, ChoosingAnOptionSetsTheCaption)
{
    open();
    QTest::mouseClick(window->optFBC[1], Qt::LeftButton);
    EXPECT_EQ(window->windowTitle(), kBackCaption);
    window->optFBC[1]->setFocus();
    // The Up arrow moves the check back to F/C, and the caption follows the keyboard change just
    // as it follows the click.
    QTest::keyClick(window->optFBC[1], Qt::Key_Up);
    EXPECT_TRUE(window->optFBC[0]->isChecked());
    EXPECT_EQ(window->windowTitle(), kFontCaption);
}

TEST_F(FontColorWindowTest, CustomStartsAtTheChosenSampleAndCancelChangesNothing)
{
    viewer.fore = rgb(9, 8, 7);
    viewer.back = rgb(1, 1, 1);
    const struct {
        int option;
        std::optional<BgrColor> answer;
        BgrColor start;
        QList<BgrColor> font, back;
    } cases[] = {
        {0, rgb(50, 60, 70), viewer.fore, {rgb(50, 60, 70)}, {}},
        {1, rgb(50, 60, 70), viewer.back, {}, {rgb(50, 60, 70)}},
        {0, std::nullopt, viewer.fore, {}, {}},
        {1, std::nullopt, viewer.back, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        open();
        window->optFBC[size_t(c.option)]->setChecked(true);
        // A colour answer picks that colour in the dialog; a cancel answer leaves the dialog
        // without one.
        dialogs().queue(c.answer ? Answer::color(*c.answer) : Answer::cancel());

        QTest::mouseClick(window->cmdCs, Qt::LeftButton);

        ASSERT_EQ(dialogs().prompts().size(), 1);
        EXPECT_EQ(dialogs().last().kind, Prompt::Color);
        // The dialog opens once, starting from the sample of the ticked option. Only a chosen
        // colour is applied, to that side, and Cancel applies nothing.
        EXPECT_EQ(dialogs().last().color, c.start);
        EXPECT_EQ(viewer.fontApplied, c.font);
        EXPECT_EQ(viewer.backApplied, c.back);
        EXPECT_EQ(window->lblCusC[17]->backColor(), c.font.isEmpty() ? viewer.fore : c.font.last());
        EXPECT_EQ(window->lblCusC[16]->backColor(), c.back.isEmpty() ? viewer.back : c.back.last());
        delete window;
    }
}

TEST_F(FontColorWindowTest, EveryWayOutSavesTheToggleAndSoundsTheClose)
{
    const struct {
        const char *name;
        bool toggle;
        std::function<void(frmCusColor *)> leave;
    } cases[] = {
        {"OK", true, [](frmCusColor *w) { QTest::mouseClick(w->cmdEx, Qt::LeftButton); }},
        {"Escape", false,
         [](frmCusColor *w) {
             w->chkTog->setFocus();
             QTest::keyClick(w->chkTog, Qt::Key_Escape);
         }},
        {"close box", true, [](frmCusColor *w) { w->close(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        window->chkTog->setChecked(c.toggle);
        c.leave(window);
        // Waits until the window has closed and deleted itself, which turns the QPointer null.
        QTRY_VERIFY(window.isNull());
        // Each way out saves the toggle as "1" or "0", plays only the closing sound and applies no
        // colour.
        EXPECT_EQ(savedToggle(), c.toggle ? "1" : "0");
        EXPECT_EQ(played(), QStringList{"CloseSecondary.wav"});
        EXPECT_TRUE(viewer.fontApplied.isEmpty() && viewer.backApplied.isEmpty());
    }
    // Opened again, it shows the toggle as the last way out saved it.
    open();
    EXPECT_TRUE(window->chkTog->isChecked());
}

TEST_F(FontColorWindowTest, TheViewerShowsItModalInTheMiddleOfTheScreen)
{
    QWidget owner;
    QPointer<QWidget> shown;
    bool modal = false;
    // The hook runs when the window is shown modally, and closing it inside ends that display.
    onModal([&](QWidget *w) {
        shown = w;
        modal = true;
        w->close();
    });
    showFontColorWindow(viewer, &owner);
    ASSERT_TRUE(modal);
    QTRY_VERIFY(shown.isNull()); // closing it unloaded it
    // No toggle was saved before, so the window opened with the toggle clear and saved "0" on
    // closing.
    EXPECT_EQ(savedToggle(), "0");

    onModal([&](QWidget *w) {
        const auto *colours = qobject_cast<frmCusColor *>(w);
        ASSERT_NE(colours, nullptr);
        EXPECT_EQ(colours->windowTitle(), kFontCaption);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The window is centred on the primary screen to within a pixel and has no minimise or
        // maximise button.
        EXPECT_LE(std::abs(colours->geometry().center().x() - screen.center().x()), 1);
        EXPECT_LE(std::abs(colours->geometry().center().y() - screen.center().y()), 1);
        EXPECT_FALSE(colours->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        w->close();
    });
    showFontColorWindow(viewer, &owner);
}

TEST_F(FontColorWindowTest, EveryTextFitsItsControlInBothCaptions)
{
    for (int option : {0, 1}) {
        open();
        window->optFBC[size_t(option)]->setChecked(true);
        // All faults are joined into one string, so a failure lists every text that does not fit.
        EXPECT_EQ(textFaults(window).join(u'\n').toStdString(), "") << option;
        delete window;
    }
}

} // namespace
} // namespace orv::test
