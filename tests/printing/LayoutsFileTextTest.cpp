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
    EXPECT_EQ(readLayoutsFile(layoutsFilePath()), QStringList{record});
}

} // namespace
} // namespace orv::test
