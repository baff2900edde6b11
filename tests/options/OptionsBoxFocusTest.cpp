/*
 * Checks that once a validation box raised from the saving-names page is answered, further typing
 * goes to the name field that raised it, not to the window that owns the options window. Keys are
 * sent to the window system's focus window instead of a chosen widget, so the test sees where
 * input really lands. Real message boxes are used and answered by a polling timer pressing Enter.
 */
#include "options/OptionsWindowFixture.h"
#include "options/SavingNames.h"
#include "options/ui/OptionsSavingNamesPage.h"
#include "support/SwappedService.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace orv::test {
namespace {

// Types into whatever window has the keyboard, as the window system would.
void typeIntoFocusWindow(const QString &keys)
{
    for (const QChar key : keys) {
        // Looked up again for each key, since one key can raise a box that takes the keyboard.
        QWindow *focus = QGuiApplication::focusWindow();
        ASSERT_TRUE(focus) << "no window takes the keys";
        QTest::keyClick(focus, key.toLatin1());
    }
}

TEST_F(OptionsWindowTest, KeysTypedAfterABoxGoToTheWindowItWasShownFor)
{
    QWidget mainWindow;
    // A field in the owner window that must stay untouched by the later typing.
    auto *title = new QLineEdit(QStringLiteral("End label"), &mainWindow);
    mainWindow.show();
    QApplication::setActiveWindow(&mainWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    window = frmLUO::showOptions(std::make_unique<RecordingOptionsHost>(host), &mainWindow);
    showPage(frmLUO::SavingNamesPage);
    const RealDialogs real;

    const struct {
        int row;
        const char *before;
        const char *typed; // its last key brings the box up
        const char *boxTitle;
    } cases[] = {
        {0, "Case", "*", "Invalid Characters in Name"},
        {kTemplateSavingName, "OVTemp", "l", "Restricted name  ' OVTempl '"},
    };
    for (const auto &c : cases) {
        QLineEdit *name = window->page1->txtdfnMs[size_t(c.row)];
        name->setText(QLatin1String(c.before));
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        name->setFocus();
        // Typing starts only once the options window really holds keyboard focus.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window->windowHandle(); }));

        // The box is answered with Enter, a key the person presses, once it is up.
        QString boxTitle;
        QTimer answer;
        // The key that raises the box does not return until the box closes, so this timer, firing
        // every 20 ms inside the box's event loop, answers it.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxTitle = box->windowTitle();
                QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            }
        });
        answer.start(20);
        typeIntoFocusWindow(QLatin1String(c.typed));
        answer.stop();
        EXPECT_EQ(boxTitle, QLatin1String(c.boxTitle));
        // Gives focus time to return after the box closes before more typing.
        QTest::qWait(50);

        typeIntoFocusWindow(QStringLiteral("xy"));
        EXPECT_EQ(title->text(), QStringLiteral("End label")) << c.boxTitle;
        EXPECT_TRUE(name->text().endsWith(QStringLiteral("xy"))) << name->text().toStdString();
        EXPECT_EQ(QApplication::activeWindow(), window.data()) << c.boxTitle;
    }
}

} // namespace
} // namespace orv::test
