#include "backup/ui/frmBackup.h"
#include "common/OptionsWindowHost.h"
#include "common/ui/frmSPPRespnces.h"
#include "designer/ui/DesignControls.h"
#include "fonts/ui/frmPorLan.h"
#include "icons/ui/frmICSERCH.h"
#include "icons/ui/frmIconV.h"
#include "options/ui/frmLUO.h"
#include "support/PlatformFixture.h"
#include "support/PrivateXServer.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <functional>
#include <optional>

namespace orv {
namespace {

// The Motif hints' function and decoration bits, as window managers read them.
constexpr quint32 kMwmAll = 0x01; // every function, every decoration
constexpr quint32 kMwmFuncMove = 0x04, kMwmFuncClose = 0x20;
constexpr quint32 kMwmDecorBorder = 0x02, kMwmDecorTitle = 0x08, kMwmDecorMenu = 0x10;

// What a window told the X server about its frame.
struct XFrame {
    quint32 functions = 0;
    quint32 decorations = 0;
    QSize minimum;
    QSize maximum;
};

std::optional<XFrame> readXFrame(WId window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                          QStringLiteral("_MOTIF_WM_HINTS"), QStringLiteral("WM_NORMAL_HINTS")});
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0)
        return std::nullopt;
    const QString text = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    XFrame frame;
    const QRegularExpressionMatch motif =
        QRegularExpression(QStringLiteral("_MOTIF_WM_HINTS\\S* = (\\w+), (\\w+), (\\w+)")).match(text);
    if (!motif.hasMatch())
        return std::nullopt;
    const quint32 flags = motif.captured(1).toUInt(nullptr, 0);
    // A field the flags do not name leaves everything to the window manager.
    frame.functions = flags & 1 ? motif.captured(2).toUInt(nullptr, 0) : kMwmAll;
    frame.decorations = flags & 2 ? motif.captured(3).toUInt(nullptr, 0) : kMwmAll;
    const auto size = [&text](const char *which) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("program specified %1 size: (\\d+) by (\\d+)").arg(QLatin1String(which)))
                .match(text);
        return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    };
    frame.minimum = size("minimum");
    frame.maximum = size("maximum");
    return frame;
}

class NoOptionsHost : public OptionsWindowHost {
  public:
    void setMenuGroupVisible(MenuGroup, bool) override {}
    void redrawToolButtonFrames() override {}
    long registerSoundEvents(bool) override { return 0; }
    long rewriteFileTypes() override { return 0; }
    void showTipOfTheDay() override {}
};

// Tells once the window was asked to close, whatever it answered: a window
// that stays open has then had its chance to close.
struct CloseAsked : QObject {
    explicit CloseAsked(QObject *window) { window->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        asked = asked || event->type() == QEvent::Close;
        return false;
    }
    bool asked = false;
};

class WindowFramesOnX : public test::PlatformFixture {};

// Runs in the child on the private X server: each tool window, shown, has
// the frame its description gives it. None offers minimise, maximise or
// resizing, each asks for its one size, and a window without a close box
// offers no close and stays open when the window manager closes it.
TEST_F(WindowFramesOnX, Helper)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "run by ToolWindowsAskTheWindowManagerForTheFramesTheyHave on its own X server";
    QWidget owner;
    DesignControls design;
    createDesignControls(design, &owner);
    const struct {
        const char *name;
        std::function<QWidget *()> make;
        bool closeBox;
    } windows[] = {
        {"icon search", [&] { return new frmICSERCH(design, &owner, {}); }, false},
        {"icon viewer", [&] { return new frmIconV(design, &owner); }, true},
        {"invalid-picture prompt", [&] { return new frmSPPRespnces(&owner); }, false},
        {"backup", [&] { return new frmBackup({}, &owner); }, true},
        {"options", [&] { return new frmLUO(std::make_unique<NoOptionsHost>(), &owner); }, false},
        {"portrait or landscape", [&] { return new frmPorLan({}, &owner); }, false},
    };
    for (const auto &w : windows) {
        std::unique_ptr<QWidget> window(w.make());
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->setWindowModality(Qt::NonModal);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 5000)) << w.name;
        const std::optional<XFrame> frame = readXFrame(window->winId());
        ASSERT_TRUE(frame) << w.name;
        // Moved by its title; closed by its close box only when it has one.
        EXPECT_EQ(frame->functions, kMwmFuncMove | (w.closeBox ? kMwmFuncClose : 0)) << w.name;
        EXPECT_EQ(frame->decorations, kMwmDecorBorder | kMwmDecorTitle | (w.closeBox ? kMwmDecorMenu : 0)) << w.name;
        EXPECT_EQ(frame->minimum, window->size()) << w.name;
        EXPECT_EQ(frame->maximum, window->size()) << w.name;
        // Alt+F4 closes a window only when it has a close box.
        const CloseAsked closeAsked(window->windowHandle());
        test::sendWindowManagerClose(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection(),
                                     xcb_window_t(window->winId()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return closeAsked.asked; })) << w.name << ": the close never came";
        EXPECT_EQ(window->isVisible(), !w.closeBox) << w.name;
        window->hide();
    }
}

TEST(WindowFramesTest, ToolWindowsAskTheWindowManagerForTheFramesTheyHave)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "needs xprop (package x11-utils)";
    test::PrivateXServer x;
    ASSERT_TRUE(x.failure().isEmpty()) << x.failure().toStdString();

    const test::PrivateXServer::HelperRun helper = x.runHelper(QStringLiteral("WindowFramesOnX.Helper"));
    EXPECT_TRUE(helper.passed()) << helper.output.toStdString();
}

} // namespace
} // namespace orv
