/*
 * Tests the one shared Forms registry of top-level windows. It keeps them in load order, finds
 * them by name, closes them through their own close handlers and shows them modally. A form is
 * known by its object name or else its class name, and destroying it drops it from the registry.
 * showModal either passes the form to an installed handler or runs a real loop that ends when the
 * form hides or is destroyed; the last tests check which window gets the keyboard and mouse
 * afterwards.
 */
#include "platform/ui/Forms.h"
#include "platform/ui/FixedFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace orv {
namespace {

// A window that records when it is asked to close and may refuse.
class Window : public QWidget {
  public:
    Window(const QString &name, QStringList *closed = nullptr, bool refuse = false) : closed_(closed), refuse_(refuse)
    {
        setObjectName(name);
    }

  protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (closed_)
            closed_->append(objectName());
        // Refusing leaves the event ignored, which is what makes unload and unloadAll keep the
        // form.
        event->setAccepted(!refuse_);
    }

  private:
    QStringList *closed_;
    bool refuse_;
};

class FormsTest : public ::testing::Test {
  protected:
    // Forms is a single instance for the whole run, so each test empties it and removes its modal
    // handler; otherwise forms and a fake modal answer would carry into the next test.
    ~FormsTest() override
    {
        forms.discardAll();
        forms.setModalHandler({});
    }
    // Unload frees a form later rather than at once; this delivers those pending deletes so a
    // QPointer shows whether the form is gone.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    Forms &forms = Forms::instance();
};

TEST_F(FormsTest, KeepsLoadOrderAndFindsByName)
{
    auto *main = new Window(QStringLiteral("frmQuillon"));
    auto *preview = new Window(QStringLiteral("frmpreview"));
    forms.load(main);
    forms.load(preview);
    forms.load(main); // a second load keeps the first place

    EXPECT_EQ(forms.names(), (QStringList{"frmQuillon", "frmpreview"}));
    // Per these expectations, find ignores letter case but isLoaded does not.
    EXPECT_EQ(forms.find(QStringLiteral("FRMPREVIEW")), preview);
    EXPECT_TRUE(forms.isLoaded(QStringLiteral("frmpreview")));
    EXPECT_FALSE(forms.isLoaded(QStringLiteral("FRMPREVIEW")));
    EXPECT_EQ(forms.find(QStringLiteral("frmNone")), nullptr);

    // Nothing is unloaded here: deleting the widget alone is expected to take it out of the
    // registry.
    delete preview;
    EXPECT_FALSE(forms.isLoaded(QStringLiteral("frmpreview")));
    EXPECT_EQ(forms.count(), 1);
}

TEST_F(FormsTest, NameFallsBackToClassName)
{
    auto *dialog = new QDialog;
    forms.load(dialog);
    auto *named = new QWidget;
    forms.load(named, QStringLiteral("frmTip"));
    EXPECT_EQ(forms.names(), (QStringList{"QDialog", "frmTip"}));
}

TEST_F(FormsTest, UnloadHonoursARefusedClose)
{
    QStringList closed;
    QPointer<QWidget> stubborn = new Window(QStringLiteral("frmSaveOpt"), &closed, true);
    QPointer<QWidget> willing = new Window(QStringLiteral("frmTip"), &closed);
    forms.load(stubborn);
    forms.load(willing);

    EXPECT_FALSE(forms.unload(stubborn));
    EXPECT_TRUE(forms.unload(willing));
    EXPECT_EQ(forms.names(), QStringList{"frmSaveOpt"});
    flushDeletes();
    EXPECT_TRUE(stubborn);
    EXPECT_FALSE(willing);
}

TEST_F(FormsTest, UnloadAllGoesFromLastToFirstAndKeepsTheExcepted)
{
    QStringList closed;
    auto *main = new Window(QStringLiteral("frmQuillon"), &closed);
    forms.load(main);
    forms.load(new Window(QStringLiteral("a"), &closed));
    forms.load(new Window(QStringLiteral("b"), &closed, true));
    forms.load(new Window(QStringLiteral("c"), &closed));

    // False because b refused; c and a still close after it, and main is never asked, as its name
    // is missing from closed.
    EXPECT_FALSE(forms.unloadAll({main}));
    EXPECT_EQ(closed, (QStringList{"c", "b", "a"}));
    EXPECT_EQ(forms.names(), (QStringList{"frmQuillon", "b"}));
}

TEST_F(FormsTest, ModalHandlerAnswersWithoutALoop)
{
    auto *dialog = new QDialog;
    dialog->setObjectName(QStringLiteral("frmSaveOpt"));
    bool called = false;
    // With a handler set, showModal runs no event loop: the form is already loaded when the
    // handler runs, and the code passed to done() becomes the result.
    forms.setModalHandler([&](QWidget *w) {
        called = true;
        EXPECT_TRUE(forms.isLoaded(QStringLiteral("frmSaveOpt")));
        static_cast<QDialog *>(w)->done(3);
    });
    EXPECT_EQ(forms.showModal(dialog), 3);
    EXPECT_TRUE(called);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FormsTest, RealModalLoopEndsWhenTheWindowHides)
{
    auto *window = new Window(QStringLiteral("frmAbout"));
    QTimer::singleShot(0, window, [window] {
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
        window->hide();
    });
    // A plain widget has no result code, so hiding it yields 0, and its modality is set back once
    // the loop ends.
    EXPECT_EQ(forms.showModal(window), 0);
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
}

// The program quitting ends the modal loop with the window still shown. It
// stays modal: Qt frees the input a modal window holds only when it hides
// while modal, so the input comes back once it is hidden.
TEST_F(FormsTest, AModalWindowStillShownWhenTheProgramQuitsStaysModal)
{
    auto *window = new Window(QStringLiteral("frmAbout"));
    bool returned = false;
    QTimer::singleShot(0, window, [&] {
        // Queued from inside the outer callback, this exit runs within showModal's own loop and
        // ends it along with exec, as the returned check expects.
        QTimer::singleShot(0, window, [] { QCoreApplication::exit(0); });
        forms.showModal(window);
        returned = true;
    });
    QApplication::exec();
    ASSERT_TRUE(returned);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QGuiApplication::modalWindow(), window->windowHandle());

    window->hide();
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
}

TEST_F(FormsTest, RealModalLoopEndsWhenTheWindowIsDestroyed)
{
    auto *window = new Window(QStringLiteral("frmAbout"));
    QTimer::singleShot(0, window, [window] { delete window; });
    forms.showModal(window);
    // Zero shows that showModal loaded the window and that its deletion unloaded it.
    EXPECT_EQ(forms.count(), 0);
}

TEST_F(FormsTest, TheWindowActiveBeforeAModalOneGetsTheKeyboardBack)
{
    QWidget tool(nullptr, Qt::Tool);
    tool.show();
    // Covers both a dialog owned by the tool window and a parentless form; either way activation
    // has to go back to the tool once the prompt hides.
    for (bool isDialog : {true, false}) {
        QApplication::setActiveWindow(&tool);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));
        std::unique_ptr<QWidget> prompt(isDialog ? static_cast<QWidget *>(new QDialog(&tool))
                                                 : new Window(QStringLiteral("frmPrompt")));
        QTimer::singleShot(0, prompt.get(), [&prompt] {
            prompt->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(prompt.get()));
            prompt->hide();
        });
        forms.showModal(prompt.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&tool)) << isDialog;
    }
}

// A dialog that refuses every close but its own done().
class StubbornDialog : public QDialog {
  protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

// Clicks a widget through the window system, where a window blocked by a
// modal one takes no click.
void clickThroughWindow(QWidget *widget)
{
    QWidget *window = widget->window();
    // The widget's centre is mapped into its window's coordinates, because the click is sent to
    // the QWindow and not to the widget.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

TEST_F(FormsTest, AModalWindowStillShownKeepsItsLoopAndGivesTheInputBackOnceHidden)
{
    struct Case {
        const char *name;
        std::function<QWidget *()> make;
        std::function<void(QWidget *)> act; // what the window system does to it
        bool staysShown;
    };
    // What the window system sends for Alt+F4 or the close box.
    const auto windowManagerClose = [](QWidget *window) {
        QCloseEvent close;
        // Sent to the QWindow rather than the widget, so it follows the same route as a close from
        // the platform.
        QApplication::sendEvent(window->windowHandle(), &close);
    };
    const auto minimise = [](QWidget *window) { window->showMinimized(); };
    const auto noCloseBox = [](QWidget *window) {
        window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        keepFixedFrame(window);
        return window;
    };
    const Case cases[] = {
        {"window refusing in its close handler", [] { return new Window(QStringLiteral("frmUndo"), nullptr, true); },
         windowManagerClose, true},
        {"window without a close box", [&] { return noCloseBox(new Window(QStringLiteral("frmUndo"))); },
         windowManagerClose, true},
        {"dialog refusing in its close handler", [] { return new StubbornDialog; }, windowManagerClose, true},
        {"dialog without a close box", [&] { return noCloseBox(new QDialog); }, windowManagerClose, true},
        {"window agreeing to close", [] { return new Window(QStringLiteral("frmAbout")); }, windowManagerClose, false},
        {"window minimised", [] { return new Window(QStringLiteral("frmUndo")); }, minimise, true},
    };
    QWidget main;
    auto *typed = new QLineEdit(&main);
    auto *pressMe = new QPushButton(QStringLiteral("Press"), &main);
    pressMe->move(0, 40);
    int pressed = 0;
    QObject::connect(pressMe, &QPushButton::clicked, [&pressed] { ++pressed; });
    main.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setActiveWindow(&main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        typed->setFocus();
        typed->clear();
        pressed = 0;
        std::unique_ptr<QWidget> prompt(c.make());
        auto *cancel = new QPushButton(QStringLiteral("Cancel"), prompt.get());
        // A dialog leaves through reject and a plain form through hide, which are the two ways the
        // earlier tests show a real modal loop ending.
        if (auto *dialog = qobject_cast<QDialog *>(prompt.get()))
            QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
        else
            QObject::connect(cancel, &QPushButton::clicked, prompt.get(), &QWidget::hide);
        bool returned = false;
        // The window system acts on the window; then, once the loop has had
        // its turn, Cancel.
        QTimer::singleShot(0, prompt.get(), [&] {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(prompt.get()));
            c.act(prompt.get());
            QTimer::singleShot(0, prompt.get(), [&] {
                EXPECT_EQ(prompt->isVisible(), c.staysShown);
                if (!c.staysShown)
                    return;
                // Returned is set only after showModal comes back, so a true value here would mean
                // the loop ended while the window was still on screen.
                EXPECT_FALSE(returned) << "the modal loop ended while the window is shown";
                EXPECT_EQ(QGuiApplication::modalWindow(), prompt->windowHandle());
                clickThroughWindow(cancel);
            });
        });
        forms.showModal(prompt.get());
        returned = true;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !prompt->isVisible(); }));

        // The window active before takes keys and clicks again.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
        // Typing goes through the main window's handle; an 'k' in the line edit, which had focus
        // before, proves keyboard input is no longer blocked.
        QTest::keyClick(main.windowHandle(), Qt::Key_K);
        EXPECT_EQ(typed->text(), QStringLiteral("k"));
        clickThroughWindow(pressMe);
        EXPECT_EQ(pressed, 1);
    }
}

} // namespace
} // namespace orv
