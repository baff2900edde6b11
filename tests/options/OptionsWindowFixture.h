/*
 * A fixture that opens frmLUO on a RecordingOptionsHost, which writes each host call into the
 * OptionsHostLog member host, so tests can check what the window asked of the main window. window
 * is a QPointer, so it turns null once the window is deleted; tests use that to see a close
 * finish. The destructor discards all forms while host still exists.
 */
#pragma once

#include "common/OptionsWindowHost.h"
#include "options/ui/frmLUO.h"
#include "platform/Settings.h"
#include "support/PlatformFixture.h"

#include <QMap>
#include <QPointer>
#include <QTabBar>

namespace orv::test {

// What the options window asked of the main window and the shell.
struct OptionsHostLog {
    // The last visibility each menu group was set to; groups never set are absent.
    QMap<OptionsWindowHost::MenuGroup, bool> menus;
    int frameRedraws = 0;
    // One entry per sound event registration, in call order.
    QList<bool> soundRegistrations;
    int fileTypeRewrites = 0;
    int tips = 0;
};

class RecordingOptionsHost : public OptionsWindowHost {
  public:
    explicit RecordingOptionsHost(OptionsHostLog &log) : log_(log) {}
    void setMenuGroupVisible(MenuGroup group, bool visible) override { log_.menus[group] = visible; }
    void redrawToolButtonFrames() override { ++log_.frameRedraws; }
    long registerSoundEvents(bool soundsOn) override
    {
        log_.soundRegistrations << soundsOn;
        return 0;
    }
    // Returns the running count, so the first rewrite returns 1.
    long rewriteFileTypes() override { return ++log_.fileTypeRewrites; }
    void showTipOfTheDay() override { ++log_.tips; }

  private:
    // The host holds a reference, so the log must outlive the window that owns the host.
    OptionsHostLog &log_;
};

// Opens the options window on a host that records what it was asked.
class OptionsWindowTest : public PlatformFixture {
  protected:
    // The destructor body runs before the members go, so any window still open is discarded while
    // host is still alive.
    ~OptionsWindowTest() override { Forms::instance().discardAll(); }

    frmLUO &open()
    {
        // The window gets a fresh host recording into the same host log on each open.
        window = frmLUO::showOptions(std::make_unique<RecordingOptionsHost>(host));
        return *window;
    }
    // page is the tab index; the frmLUO page constants serve as it.
    void showPage(int page) { window->tbsOptions->setCurrentIndex(page); }
    QString setting(const char *section, const char *key) const
    {
        return const_cast<OptionsWindowTest *>(this)->settings().get(QLatin1String(section), QLatin1String(key),
                                                                     QStringLiteral("<none>"));
    }

    OptionsHostLog host;
    QPointer<frmLUO> window;
};

} // namespace orv::test
