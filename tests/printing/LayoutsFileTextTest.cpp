#include "common/FileHelpers.h"
#include "printing/PreviewLayouts.h"
#include "support/CodePageText.h"
#include "support/PlatformFixture.h"
#include "support/TestData.h"

namespace orv::test {
namespace {

class LayoutsFileTextTest : public PlatformFixture {};

// A layout named on this machine keeps its name through the window's closing
// and opening, and the older program reads the name in its code page.
TEST_F(LayoutsFileTextTest, NamesAreWrittenInTheCodePageAndReadBack)
{
    PrintLayout layout;
    layout.name = kCodePageText;
    const QString record = layoutRecord(layout);
    ASSERT_TRUE(writeLayoutsFile(layoutsFilePath(), {record}));
    EXPECT_TRUE(fileContents(layoutsFilePath()).startsWith("\"" + kCodePageBytes + "   "));
    const auto read = readLayoutsFile(layoutsFilePath());
    EXPECT_EQ(read.items, QStringList{record});
}

// The records the window does not list are written back beside the ones it
// does: a name among them that only UTF-8 held keeps its characters when a
// listed name is in the code page.
TEST_F(LayoutsFileTextTest, RecordsBeyondTheListKeepTheirNamesWhenTheListIsWrittenBack)
{
    PrintLayout beyond;
    beyond.name = QStringLiteral(u"Żółw");
    QStringList records(1000, layoutRecord(PrintLayout{}));
    ASSERT_TRUE(writeLayoutsFile(layoutsFilePath(), records + QStringList{layoutRecord(beyond)}));
    const auto read = readLayoutsFile(layoutsFilePath());
    ASSERT_FALSE(read.complete());

    PrintLayout saved;
    saved.name = kCodePageText;
    ASSERT_TRUE(writeLayoutsFile(layoutsFilePath(), read.items + QStringList{layoutRecord(saved)}, read));
    const QStringList all = readTextList(fileContents(layoutsFilePath()));
    ASSERT_EQ(all.size(), 1002);
    EXPECT_EQ(all[1000], layoutRecord(saved));
    EXPECT_EQ(all[1001], layoutRecord(beyond));
}

} // namespace
} // namespace orv::test
