/*
 * Checks that four secondary windows open centred on the primary screen and not over their owner.
 * The owner is shown near the top-left corner, so a window placed over it would fail the distance
 * check.
 */
#include "icons/ui/frmDvPicQLN.h"
#include "shell/ui/frmADRM.h"
#include "shell/ui/frmContact.h"
#include "shell/ui/frmDragMenus.h"
#include "support/PlatformFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <functional>

namespace orv {
namespace {

class CentredWindowsTest : public test::PlatformFixture {};

// The contact window and the popup windows stand in the middle of the
// screen, never over their owner.
TEST_F(CentredWindowsTest, SecondaryWindowsStandInTheMiddleOfTheScreen)
{
    QWidget owner;
    owner.setGeometry(10, 10, 200, 100); // far from the middle
    owner.show();
    const struct {
        const char *name;
        // Each entry builds its window as a unique_ptr, so the window is destroyed when its loop
        // pass ends, before the next one is shown.
        std::function<std::unique_ptr<QWidget>()> make;
    } windows[] = {
        {"frmContact", [&owner] { return std::make_unique<frmContact>(&owner); }},
        {"frmADRM", [&owner] { return std::make_unique<frmADRM>(PopupGroupChoice{}, &owner); }},
        {"frmDragMenus", [&owner] { return std::make_unique<frmDragMenus>(&owner); }},
        {"frmDvPicQLN", [&owner] { return std::make_unique<frmDvPicQLN>(&owner); }},
    };
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const auto &window : windows) {
        const std::unique_ptr<QWidget> shown = window.make();
        shown->show();
        // The frame's centre may lie up to 4 pixels from the screen's centre, counted over both
        // axes together.
        EXPECT_LE((shown->frameGeometry().center() - screen.center()).manhattanLength(), 4) << window.name;
    }
}

} // namespace
} // namespace orv
