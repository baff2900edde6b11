#include "platform/ResourcePicture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// A picture file that Qt reads well is still not read when named by its path:
// only a ":/" name is one of the program's own.
TEST(ResourcePicture, ReadsNoPictureNamedByAPath)
{
    test::TemporaryFolder folder;
    const QString path = folder.filePath(QStringLiteral("face.png"));
    QImage face(4, 4, QImage::Format_RGB32);
    face.fill(Qt::red);
    ASSERT_TRUE(face.save(path, "PNG"));
    ASSERT_FALSE(QImage(path).isNull());

    EXPECT_TRUE(resourcePicture(path).isNull());
    EXPECT_TRUE(resourcePicture(path, "PNG").isNull());
}

} // namespace
} // namespace orv
