/*
 * Tests the Button Dropper's fixed tables and the sample pictures it writes. It covers the 108
 * predefined size entries and how a size is read from one, and the 13 categories whose name
 * patterns pick files from a folder without regard to case. It also covers writing sample pictures
 * into a folder that holds none, and a disk that fills up partway, stood for by a file size limit.
 */
#include "icons/ButtonDropperTables.h"
#include "icons/ButtonSamplePictures.h"
#include "platform/Images.h"
#include "support/FileSizeLimit.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

TEST(ButtonDropperTables, PredefinedSizesInListOrder)
{
    const QStringList sizes = FillPredefinedSizes();
    // The pinned entries show the layout. There are 36 "Top" entries, six widths by six heights
    // (15x15 at 0, 27x15 at 6, 135x135 at 35), followed by 72 "Bot" entries, eight widths by nine
    // heights (19x19 at 36, 33x19 at 45, 132x151 at 107).
    ASSERT_EQ(sizes.size(), 108);
    const struct {
        int index;
        const char *entry;
    } pinned[] = {
        {0, "Top - 15x15"},    {1, "Top - 15x27"},     {5, "Top - 15x135"},    {6, "Top - 27x15"},
        {35, "Top - 135x135"}, {36, "Bot - 19x19"},    {40, "Bot - 19x51"},    {44, "Bot - 19x151"},
        {45, "Bot - 33x19"},   {106, "Bot - 132x101"}, {107, "Bot - 132x151"},
    };
    for (const auto &p : pinned)
        EXPECT_EQ(sizes[p.index], QLatin1String(p.entry)) << p.index;
    // Every entry reads back and fits the size scroll bars (15..270 wide, 15..301 high).
    for (const QString &entry : sizes) {
        const std::optional<QSize> size = predefinedSize(entry);
        ASSERT_TRUE(size) << entry.toStdString();
        EXPECT_TRUE(size->width() >= 15 && size->width() <= 270 && size->height() >= 15 && size->height() <= 301)
            << entry.toStdString();
    }
}

TEST(ButtonDropperTables, PredefinedSizeReadsTheNumbersAroundTheCross)
{
    // Both sides of the cross must be plain numbers: a missing width, a missing cross or a letter
    // among the digits gives no size, and so does an empty entry.
    const struct {
        const char *entry;
        std::optional<QSize> size;
    } cases[] = {
        {"Top - 135x135", QSize(135, 135)},
        {"Bot - 132x151", QSize(132, 151)},
        {"Top - 15x135", QSize(15, 135)},
        {"Top - x15", {}},
        {"Bot - 132", {}},
        {"Bot - 13ax5", {}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(predefinedSize(QLatin1String(c.entry)), c.size) << c.entry;
}

TEST(ButtonDropperTables, CategoriesFindTheirFilesWithoutRegardToCase)
{
    ASSERT_EQ(kButtonCategories.size(), 13u);
    EXPECT_STREQ(kButtonCategories[0].name, "All Category Buttons");
    EXPECT_STREQ(kButtonCategories[6].name, "Horz. Headerbars");
    EXPECT_STREQ(kButtonCategories[6].pattern, "head*.jpg");
    EXPECT_STREQ(kButtonCategories[12].name, "Vert. Sidebars");

    QTemporaryDir folder;
    // Five files: two of category 1 in different letter cases, one of another category, and two
    // that category 0 does not list, one with a .png ending.
    for (const char *name : {"back1.jpg", "Back2.JPG", "circ1.jpg", "backdrop.png", "zback.jpg"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(buttonPictureFiles(folder.path(), QLatin1String(kButtonCategories[1].pattern)),
              QStringList({"back1.jpg", "Back2.JPG"}));
    // Category 0 lists what the other categories take, here three of the five files, in the order
    // shown.
    EXPECT_EQ(buttonPictureFiles(folder.path(), QLatin1String(kButtonCategories[0].pattern)),
              QStringList({"back1.jpg", "Back2.JPG", "circ1.jpg"}));
    EXPECT_TRUE(buttonPictureFiles(folder.path(), QLatin1String(kButtonCategories[9].pattern)).isEmpty());
}

TEST(ButtonSamplePictures, AnEmptyFolderGetsPicturesOfEveryCategoryOnce)
{
    QTemporaryDir folder;
    // The first call on an empty folder writes pictures, and every category after the first then
    // finds at least two of them, each of which loads as a picture.
    EXPECT_GT(writeSampleButtonPictures(folder.path()).written, 0);
    for (size_t i = 1; i < kButtonCategories.size(); ++i) {
        const QStringList files = buttonPictureFiles(folder.path(), QLatin1String(kButtonCategories[i].pattern));
        EXPECT_GE(files.size(), 2) << kButtonCategories[i].name;
        for (const QString &file : files)
            EXPECT_TRUE(loadPictureFile(QDir(folder.path()).filePath(file)).ok()) << file.toStdString();
    }
    // A second call writes nothing, because the folder now holds pictures.
    EXPECT_EQ(writeSampleButtonPictures(folder.path()).written, 0);

    // The user's own pictures are never joined by ours.
    QTemporaryDir own;
    QFile mine(QDir(own.path()).filePath(QStringLiteral("misc-mine.jpg")));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.close();
    // A folder holding a single empty file of the user's gets nothing, and still holds that one
    // file afterwards.
    EXPECT_EQ(writeSampleButtonPictures(own.path()).written, 0);
    EXPECT_EQ(QDir(own.path()).entryList(QDir::Files).size(), 1);
}

// The pictures are written one after another: a disk that fills up on the
// way leaves those written before whole and no piece of the next, which
// would stand for ever, as the folder then holds pictures.
TEST(ButtonSamplePictures, AFullDiskLeavesNoPartOfAPicture)
{
    // This complete run is the reference for the cut-short run below.
    QTemporaryDir whole;
    ASSERT_GT(writeSampleButtonPictures(whole.path()).written, 0);
    QTemporaryDir cut;
    {
        // In this process: the painter's helper threads do not follow into a child.
        const FileSizeLimit full(4000);
        // Under the 4000-byte limit, some pictures are still written while others are reported as
        // failed.
        const SamplePicturesWritten written = writeSampleButtonPictures(cut.path());
        EXPECT_GT(written.written, 0);
        EXPECT_FALSE(written.failed.empty());
    }

    // Hidden files are listed too, so a leftover temporary would be caught. Every file that is
    // left must match its counterpart from the complete run byte for byte.
    const QStringList left = QDir(cut.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_LT(left.size(), QDir(whole.path()).entryList(QDir::Files).size());
    for (const QString &file : left)
        EXPECT_EQ(fileContents(QDir(cut.path()).filePath(file)), fileContents(QDir(whole.path()).filePath(file)))
            << file.toStdString();
}

} // namespace
} // namespace orv::test
