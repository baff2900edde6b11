#include "common/ui/frmSPPRespnces.h"

#include "support/PlatformFixture.h"

#include <QLabel>

namespace orv {
namespace {

class InvalidPicturePromptTest : public test::PlatformFixture {
  protected:
    ~InvalidPicturePromptTest() override { SPPListSource = 0; }
};

// The warning sound goes through the program's sound device whichever list
// the prompt reports on, also when it names none and shows no message.
TEST_F(InvalidPicturePromptTest, LoadingBeepsOnceForEveryListSource)
{
    const struct {
        qint16 source;
        bool message;
    } cases[] = {{1, true}, {2, true}, {0, false}, {3, false}};
    int beeps = 0;
    for (const auto &c : cases) {
        SPPListSource = c.source;
        frmSPPRespnces prompt;
        prompt.Form_Load(QStringLiteral("/pictures/broken.ico"));
        EXPECT_EQ(sound().beeps(), ++beeps) << c.source;
        EXPECT_EQ(prompt.Label1->text().contains(QStringLiteral("/pictures/broken.ico")), c.message) << c.source;
    }
}

} // namespace
} // namespace orv
