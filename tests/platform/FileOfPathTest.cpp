#include "platform/FileOfPath.h"
#include "platform/VbRuntime.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

bool linkTo(const QByteArray &target, const QByteArray &at)
{
    return ::symlink(target.constData(), at.constData()) == 0;
}

// L0 -> L1 -> ... -> L<count-1> -> file, in folder.
bool chainOfLinks(const QByteArray &folder, int count)
{
    for (int i = 0; i < count; ++i)
        if (!linkTo(i + 1 < count ? "L" + QByteArray::number(i + 1) : QByteArray("file"),
                    folder + "/L" + QByteArray::number(i)))
            return false;
    return true;
}

// A folder deeper than the longest path the system opens, reached in two
// short steps: folder/L1 leads to its half way, and a link there, L2, on to
// its end. Made from descriptors, as no path reaches its end.
bool folderPastTheLongestPath(const QByteArray &folder)
{
    const QByteArray level(250, 'd');
    constexpr int kLevels = PATH_MAX / 250 + 2;
    int at = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; at >= 0 && i < kLevels; ++i) {
        const int below = ::mkdirat(at, level.constData(), 0755) == 0
                              ? ::openat(at, level.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                              : -1;
        ::close(at);
        at = below;
    }
    if (at < 0)
        return false;
    ::close(at);
    const QByteArray half = folder + '/' + QByteArrayList(kLevels / 2, level).join('/');
    const QByteArray rest = QByteArrayList(kLevels - kLevels / 2, level).join('/');
    return linkTo(half, folder + "/L1") && linkTo(rest, half + "/L2") && half.size() + rest.size() > PATH_MAX;
}

// Each way a path leads to no file gets a reason that is true of it: a loop
// of links is told apart from a chain longer than the system follows, a link
// to "y/" where y is a file is not said to name a folder, and a deep folder
// reached through short links has a path too long, not a name. What the
// system opens at the end of 40 links, this opens too.
TEST(FileOfPath, EachPathThatLeadsToNoFileIsRefusedForItsOwnReason)
{
    const auto nothing = [](const QByteArray &) { return true; };
    const auto fileY = [](const QByteArray &d) { return test::placeFile(QFile::decodeName(d + "/y"), "y"); };
    const struct {
        const char *what;
        std::function<bool(const QByteArray &folder)> make;
        QByteArray path;
        QByteArray file; // what the path leads to; empty when refused
        int number = 0;
        const char *cause = "";
    } cases[] = {
        {"a chain of 40 links", [](const QByteArray &d) { return chainOfLinks(d, 40); }, "L0", "file"},
        {"a chain of 41 links",
         [](const QByteArray &d) { return chainOfLinks(d, 41); },
         "L0",
         {},
         vb::PathNotFound,
         "its links lead on through more than 40 links, more than the system follows"},
        {"a loop of two links",
         [](const QByteArray &d) { return linkTo("B", d + "/A") && linkTo("A", d + "/B"); },
         "A",
         {},
         vb::PathNotFound,
         "its links lead round in a loop to no file"},
        // Only the system walked these links: what it tells fits both kinds.
        {"a loop of two links on the way",
         [](const QByteArray &d) { return linkTo("B", d + "/A") && linkTo("A", d + "/B"); },
         "A/x.QLN",
         {},
         vb::PathNotFound,
         "its links lead round in a loop, or through more links than the system follows, to no file"},
        {"a link to y/ where y is a file",
         [&](const QByteArray &d) { return fileY(d) && linkTo("y/", d + "/L"); },
         "L",
         {},
         vb::PathNotFound,
         "it is a link to y/, but y is a file, not a folder"},
        {"a link to y/.. where y is a file",
         [&](const QByteArray &d) { return fileY(d) && linkTo("y/..", d + "/L"); },
         "L",
         {},
         vb::PathNotFound,
         "it is a link to y/.., but y is a file, not a folder"},
        {"a link to y/ where y is a folder",
         [](const QByteArray &d) {
             return ::mkdir(QByteArray(d + "/y").constData(), 0755) == 0 && linkTo("y/", d + "/L");
         },
         "L",
         {},
         vb::BadFileNameOrNumber,
         "it is a link to y/, which names a folder, not a file"},
        {"a link to y/ where nothing is y",
         [](const QByteArray &d) { return linkTo("y/", d + "/L"); },
         "L",
         {},
         vb::BadFileNameOrNumber,
         "it is a link to y/, which names a folder, not a file"},
        {"a folder past the longest path, through two links",
         folderPastTheLongestPath,
         "L1/L2/x.QLN",
         {},
         vb::PathNotFound,
         "the path to it is too long for the system"},
        {"a name of 256 bytes",
         nothing,
         QByteArray(256, 'n'),
         {},
         vb::PathNotFound,
         "the name is too long for the disk"},
        {"a name of 255 bytes", nothing, QByteArray(255, 'n'), QByteArray(255, 'n')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const test::TemporaryFolder dir;
        const QByteArray d = QFile::encodeName(QFileInfo(dir.path()).canonicalFilePath());
        ASSERT_TRUE(c.make(d));

        FileWriteFailure failure;
        const std::optional<QByteArray> file = fileOfPathBytes(d + '/' + c.path, LinkAtEnd::Follow, &failure);

        EXPECT_EQ(file.value_or(QByteArray()).toStdString(), c.file.isEmpty() ? "" : (d + '/' + c.file).toStdString());
        EXPECT_EQ(file ? 0 : failure.number, c.number);
        EXPECT_EQ(file ? std::string() : failure.cause.toStdString(), c.cause);
    }
}

} // namespace
} // namespace orv
