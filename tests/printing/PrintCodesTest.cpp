/*
 * Stores print codes PEC0 to PEC11 under CColors and checks printCodeOn and the frmCodePrint
 * window. The window shows one check box per code when it opens and writes all twelve back as "1"
 * or "0" when it closes.
 */
#include "printing/PrintCodes.h"
#include "platform/Settings.h"
#include "printing/ui/frmCodePrint.h"
#include "support/PlatformFixture.h"

#include <QCheckBox>

namespace orv::test {
namespace {

class PrintCodesTest : public PlatformFixture {
  protected:
    void store(int n, const char *value)
    {
        settings().save(QStringLiteral("CColors"), QStringLiteral("PEC%1").arg(n), QString::fromLatin1(value));
    }
    QString stored(int n) { return settings().get(QStringLiteral("CColors"), QStringLiteral("PEC%1").arg(n)); }
};

TEST_F(PrintCodesTest, ACodeIsOnForAnyNumberButZeroAndTheSilentCodeOnlyAtOne)
{
    struct Case {
        int code;
        const char *value; // null: missing
        bool on;
    };
    // Any integer but 0 turns a code on, and text that is not a number turns it off. A missing
    // value is off for code 0 and on for code 1. Code 11 is on only at exactly "1" and off when
    // missing.
    const Case cases[] = {
        {0, nullptr, false}, {1, nullptr, true}, {1, "0", false}, {2, "1", true},   {3, "2", true},
        {4, "-1", true},     {5, "abc", false},  {11, "1", true}, {11, "2", false}, {11, nullptr, false},
    };
    for (const Case &c : cases) {
        settings().remove(QStringLiteral("CColors"), QStringLiteral("PEC%1").arg(c.code));
        if (c.value)
            store(c.code, c.value);
        EXPECT_EQ(printCodeOn(c.code), c.on) << "PEC" << c.code << " = " << (c.value ? c.value : "missing");
    }
}

TEST_F(PrintCodesTest, TheWindowShowsTheCodesAndStoresAllTwelveWhenClosed)
{
    store(2, "1");
    store(7, "x");
    {
        frmCodePrint window;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Print Codes"));
        for (int n = 0; n < 12; ++n) {
            EXPECT_EQ(window.WLChkCdPrt[n]->text(), QStringLiteral("PEC - %1").arg(98000 + n));
            // Box 1 is checked because PEC1 is missing, and box 2 because PEC2 holds "1". The "x"
            // in PEC7 leaves box 7 unchecked.
            EXPECT_EQ(window.WLChkCdPrt[n]->isChecked(), n == 1 || n == 2) << n;
        }
        window.WLChkCdPrt[1]->setChecked(false);
        window.WLChkCdPrt[11]->setChecked(true);
        window.close();
    }
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(stored(n), n == 2 || n == 11 ? QStringLiteral("1") : QStringLiteral("0")) << n;
}

} // namespace
} // namespace orv::test
