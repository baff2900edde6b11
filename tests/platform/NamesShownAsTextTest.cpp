#include "platform/ui/QtDialogs.h"
#include "platform/ui/VbLabel.h"
#include "support/MarkupNames.h"
#include "support/OutsideFiles.h"
#include "support/TemporaryFolder.h"

#include <functional>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

// A name from the disk that begins with a picture tag is shown as the name it
// is, by every kind of control that shows text, and the picture it names (a
// pipe here, which would hold the window until something wrote to it) is
// never opened.
TEST(NamesShownAsTextTest, ANameThatSpellsMarkupIsShownAsItIsAndNothingItNamesIsOpened)
{
    const TemporaryFolder root;
    const MarkupFolder named = makeMarkupFolder(root.path());
    const QString path = named.folder + QStringLiteral("/Front.ovp");
    const QString prompt = path + QStringLiteral("\r\n  \r\n Is not a valid Icon");
    QtDialogs dialogs;
    const struct {
        const char *control;
        QString text;
        std::function<QString()> show;
    } cases[] = {
        {"message box", prompt,
         [&] { return shownInNextBox([&] { dialogs.msgBox(prompt, vbCritical, QStringLiteral("Invalid")); }); }},
        {"input box", path,
         [&] { return shownInNextBox([&] { dialogs.inputBox(path, QStringLiteral("Name"), QString()); }); }},
        {"label", path,
         [&] {
             QWidget window;
             auto *label = new VbLabel(&window);
             label->setAutoSize(true);
             window.show();
             label->setCaption(path);
             window.grab();
             return shownText(label);
         }},
    };
    for (const auto &c : cases) {
        const PipeWatchdog watchdog(named.pipe, 0);
        EXPECT_EQ(c.show().toStdString(), c.text.toStdString()) << c.control;
        EXPECT_FALSE(watchdog.fired()) << c.control << " opened the pipe its text names";
    }
}

} // namespace
} // namespace orv::test
