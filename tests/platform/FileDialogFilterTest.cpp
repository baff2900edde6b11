#include "platform/Dialogs.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct FilterCase {
    const char *program;
    const char *qt;
};

class FileDialogFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileDialogFilterTest, ConvertsToQtFilter)
{
    EXPECT_EQ(fileDialogFilter(QString::fromUtf8(GetParam().program)).toStdString(), GetParam().qt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileDialogFilterTest,
    ::testing::Values(FilterCase{"Pictures|*.bmp;*.jpg|All|*.*|", "Pictures (*.bmp *.jpg);;All (*.*)"},
                      FilterCase{"Pictures|*.bmp;*.jpg|All|*.*", "Pictures (*.bmp *.jpg);;All (*.*)"},
                      FilterCase{"Animated Icons (*.ani)|*.ani|", "Animated Icons (*.ani)"},
                      // Shown with ";" Qt would read one pattern "*.bmp;*.jpg": rewritten, not repeated.
                      FilterCase{"Pictures (*.bmp;*.jpg)|*.bmp;*.jpg|", "Pictures (*.bmp *.jpg)"},
                      FilterCase{"Pictures (*.JPG; *.bmp)|*.bmp;*.jpg|", "Pictures (*.bmp *.jpg)"},
                      // Parentheses that are not exactly the patterns are only text.
                      FilterCase{"All Cursors (*.ani)(*.cur)|*.ani;*.cur|", "All Cursors (*.ani)(*.cur) (*.ani *.cur)"},
                      FilterCase{"Text (plain)|*.txt|", "Text (plain) (*.txt)"}, FilterCase{"Lonely", "Lonely (*)"},
                      FilterCase{"|*.qln|", "(*.qln)"}, FilterCase{"", ""}));

} // namespace
} // namespace orv
