/*
 * Runs every sample file under tests/data/fuzz through the reader that its folder names, so the
 * fuzzing starts from inputs each reader accepts. Each entry pairs a folder with a predicate that
 * loads one file and says whether it was read.
 */
#include "common/FileHelpers.h"
#include "platform/AniCursor.h"
#include "platform/BmpCodec.h"
#include "platform/Images.h"
#include "platform/Metafiles.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "support/TestData.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace orv {
namespace {

// The fuzzing starts from these sample files (tests/data/fuzz/<reader>/), so
// each must be a good file of its format that its reader reads.
TEST(SampleFiles, EachReaderReadsItsSamples)
{
    using Reads = std::function<bool(const QString &path)>;
    // The settings, registry and text list samples must also give one known value or line count,
    // not just load without error.
    const std::pair<const char *, Reads> readers[] = {
        {"bmp", [](const QString &p) { return decodeBmp(test::fileContents(p)).ok(); }},
        {"picture", [](const QString &p) { return loadPictureFile(p).ok(); }},
        {"metafile",
         [](const QString &p) {
             const QByteArray bytes = test::fileContents(p);
             return renderMetafile(sniffPictureFormat(bytes), bytes).ok();
         }},
        {"cursor", [](const QString &p) { return readCursorImage(test::fileContents(p)).has_value(); }},
        {"anicursor", [](const QString &p) { return readAniCursor(test::fileContents(p)).has_value(); }},
        {"settings",
         [](const QString &p) { return Settings(p).get(QStringLiteral("main"), QStringLiteral("splash")) == "1"; }},
        {"registry",
         [](const QString &p) {
             // A missing key gives an empty optional, which counts as not read.
             const auto value = Registry(p).value(QStringLiteral("HKCR\\.QLN"));
             return value && value->data.toString() == QStringLiteral("Orvanta.QLN");
         }},
        {"textlist", [](const QString &p) { return CountFileLines(p) == 6; }},
    };
    for (const auto &[folder, reads] : readers) {
        const QDir dir(test::testDataPath(QStringLiteral("fuzz/") + QLatin1String(folder)));
        const QStringList files = dir.entryList(QDir::Files);
        // An empty or missing folder is reported as well, since it would leave that reader with no
        // samples.
        EXPECT_FALSE(files.isEmpty()) << folder;
        for (const QString &file : files)
            EXPECT_TRUE(reads(dir.filePath(file))) << folder << "/" << file.toStdString();
    }
}

} // namespace
} // namespace orv
