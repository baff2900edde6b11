#include "common/FileHelpers.h"
#include "fonts/RingSetupFile.h"
#include "icons/IconListCleaner.h"
#include "icons/IconListFile.h"
#include "options/CursorFileKind.h"
#include "paint/GradientFavourites.h"
#include "printing/PreviewLayouts.h"
#include "support/LimitedChild.h"
#include "support/OutsideFiles.h"
#include "support/TestData.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace orv {
namespace {

// A reader that went on reading a device would fill memory, one that opened a
// pipe would wait for a writer: each read runs in a child that has little
// memory to spare and is ended if it does not come back.
constexpr test::ChildLimits kListReaderChild{.extraMemoryBytes = 256 << 20, .deadlineMs = 10'000};

// The readers of files that lists and the options name; each gives whether it
// took the file as one of its kind.
struct OutsideReader {
    const char *name;
    QByteArray goodBytes; // a file of its kind, or empty for goodSample
    const char *goodSample;
    std::function<bool(const QString &)> reads;
};

const QByteArray kRingLine = "\"Rings3                   >3<>270<>1800<>7920<>14040<>-1000<\"\r\n";

const OutsideReader kOutsideReaders[] = {
    {"ring set-ups", kRingLine, nullptr, [](const QString &p) { return loadRingSetups(p).has_value(); }},
    {"gradient favourites", kRingLine, nullptr,
     [](const QString &p) {
         FavouritesFileError error{};
         return LoadGradientFavourites(p, &error).has_value();
     }},
    {"saved layouts", kRingLine, nullptr,
     [](const QString &p) { return readLayoutsFile(p).state == ListFileRead::State::Read; }},
    {"icon list", "\"/icons/a.ico\"\r\n", nullptr, [](const QString &p) { return OpenIconList(p).has_value(); }},
    {"list line count", "\"/icons/a.ico\"\r\n", nullptr, [](const QString &p) { return CountFileLines(p) == 1; }},
    {"cursor kind",
     {},
     "fuzz/cursor/arrow.cur",
     [](const QString &p) { return cursorFileKindOf(p) == CursorFileKind::Cursor; }},
    {"icon cleaner",
     {},
     "fuzz/picture/icon.ico",
     [](const QString &p) { return cleanTestError(IconCleaner::Formats, p) == 0; }},
};

// A pipe, a link to a device or a file far too large is refused at once,
// never read; a link to a good file is followed.
TEST(OutsideListReaders, OnlyRegularFilesWithinTheirLimitsAreReadAndLinksLeadToThem)
{
    for (const OutsideReader &reader : kOutsideReaders) {
        SCOPED_TRACE(reader.name);
        QTemporaryDir dir;
        QString good = dir.filePath(QStringLiteral("good"));
        if (reader.goodSample) {
            good = test::testDataPath(QLatin1String(reader.goodSample));
        } else {
            QFile file(good);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(reader.goodBytes) == reader.goodBytes.size());
        }
        const QString link = dir.filePath(QStringLiteral("link"));
        ASSERT_TRUE(QFile::link(good, link));
        EXPECT_EQ(test::runInLimitedChild(kListReaderChild, [&] { return reader.reads(link); }), true);
        for (const test::OutsideFile kind :
             {test::OutsideFile::Pipe, test::OutsideFile::DeviceLink, test::OutsideFile::Oversize}) {
            const QString path = dir.filePath(QStringLiteral("outside%1").arg(int(kind)));
            ASSERT_TRUE(test::placeOutsideFile(kind, path));
            EXPECT_EQ(test::runInLimitedChild(kListReaderChild, [&] { return reader.reads(path); }), false)
                << test::outsideFileName(kind);
        }
    }
}

} // namespace
} // namespace orv
