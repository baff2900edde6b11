#include "fonts/ui/FontRingSide.h"
#include "fonts/ui/frmFontpreview.h"
#include "support/OutsideFiles.h"
#include "support/PlatformFixture.h"
#include "support/TestData.h"

#include <QComboBox>
#include <QFile>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

class RingFileKeptTest : public PlatformFixture {
  protected:
    RingFileKeptTest() { fonts().setFamilies({{QStringLiteral("Arial"), true}}); }
    QString ringFile() const { return programPath(QStringLiteral("Rings.ovrfl")); }
    // Opens the font viewer over the ring file, removes the first set-up when
    // asked, and closes it; gives the number of set-ups listed.
    static int setUpsListedWhileOpen(bool removeOne = false)
    {
        frmFontpreview w;
        w.show();
        const int listed = w.ringSide->Combo1->count();
        if (removeOne)
            w.ringSide->Combo1->removeItem(0);
        w.close();
        return listed;
    }
};

// What the viewer could not read stays in the file as it was: a pipe, a device
// or a far too large file is not opened, binary bytes list nothing, and the
// close writes none of them over.
TEST_F(RingFileKeptTest, ARingFileThatCouldNotBeReadIsNeverRewritten)
{
    for (const OutsideFile kind : kOutsideFiles) {
        SCOPED_TRACE(outsideFileName(kind));
        QFile::remove(ringFile());
        ASSERT_TRUE(placeOutsideFile(kind, ringFile()));
        const PipeWatchdog watchdog(ringFile(), 5000);
        EXPECT_EQ(setUpsListedWhileOpen(), 0);
        EXPECT_FALSE(watchdog.fired());
        EXPECT_TRUE(outsideFileUnchanged(kind, ringFile()));
        EXPECT_TRUE(dialogs().prompts().isEmpty());
    }
}

// A list longer than the viewer shows, or one that turns into binary bytes,
// is listed up to there; the rest follows the list when it is written back
// after a set-up was removed.
TEST_F(RingFileKeptTest, WhatFollowsTheListedSetUpsIsWrittenBackAsItWas)
{
    const QByteArray line = "\"Rings3                   >3<>270<>1800<>7920<>14040<>-1000<>-1000<>-1000<>-1000<>"
                            "-1000<>-1000<>-1000<\"\r\n";
    // A long list is listed whole; one that turns binary up to where it does.
    const struct {
        QByteArray bytes;
        int listed;
    } cases[] = {{line.repeated(30000), 30000}, {line + line + binaryJunk(), 2}};
    for (const auto &c : cases) {
        writeFile(ringFile(), c.bytes);
        EXPECT_EQ(setUpsListedWhileOpen(true), c.listed);
        EXPECT_EQ(fileContents(ringFile()), c.bytes.mid(line.size()));
    }
}

} // namespace
} // namespace orv::test
