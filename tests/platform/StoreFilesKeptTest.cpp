// The settings and the registry are each one file that the program replaces
// whole. A file there that could not be read holds what the user kept, not
// what the program knows: it is never written over. A link is followed to
// the file it names and that file is replaced, the link staying a link.

#include "platform/Registry.h"
#include "platform/Settings.h"
#include "support/OutsideFiles.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace orv {
namespace {

// A store of one kind: makes one change, then ends as the program does at
// exit. Gives why the file could not be read and whether the flush wrote it.
struct StoreKind {
    const char *name;
    QByteArray goodText;
    std::function<std::pair<QString, bool>(const QString &)> changeAndEnd;
};

const StoreKind kStores[] = {
    {"settings", "[CColors]\nsTips=\"0\"\n",
     [](const QString &path) {
         Settings s(path);
         s.save(QStringLiteral("CColors"), QStringLiteral("evtsnds"), QStringLiteral("1"));
         return std::pair(s.readFailure(), s.flush());
     }},
    {"registry", "[HKEY_CLASSES_ROOT\\.QLN]\n@=\"Orvanta.Project\"\n",
     [](const QString &path) {
         Registry r(path);
         r.setValue(QStringLiteral("HKEY_CLASSES_ROOT\\.QLN"), QString(), QStringLiteral("changed"));
         return std::pair(r.readFailure(), r.flush());
     }},
};

// Things that are no settings file, put where one goes.
struct BadFile {
    const char *name;
    std::function<bool(const QString &path, const QString &elsewhere)> place;
};

const BadFile kBadFiles[] = {
    {"over the size limit (a sparse file of 2 GB)",
     [](const QString &path, const QString &) {
         QFile file(path);
         return file.open(QIODevice::NewOnly) && file.resize(qint64(2) << 30);
     }},
    {"binary bytes",
     [](const QString &path, const QString &) { return test::placeOutsideFile(test::OutsideFile::Binary, path); }},
    {"NUL bytes in text",
     [](const QString &path, const QString &) {
         return test::placeFile(path, QByteArray("[CColors]\nsTips=\"0\"\n") + QByteArray(64, '\0'));
     }},
    // Text holds no control byte but tabs and line ends: a form feed or an
    // escape marks a file of another kind.
    {"a form feed in text",
     [](const QString &path, const QString &) { return test::placeFile(path, "[CColors]\nsTips=\"0\"\f\n"); }},
    {"an escape byte in text",
     [](const QString &path, const QString &) { return test::placeFile(path, "[CColors]\nsTips=\"\x1B[0m\"\n"); }},
    {"a pipe",
     [](const QString &path, const QString &) { return test::placeOutsideFile(test::OutsideFile::Pipe, path); }},
    {"a link to a pipe",
     [](const QString &path, const QString &elsewhere) {
         return test::placeOutsideFile(test::OutsideFile::Pipe, elsewhere) && QFile::link(elsewhere, path);
     }},
    {"a folder", [](const QString &path, const QString &) { return QDir().mkdir(path); }},
};

TEST(StoreFilesKept, AFileThatCouldNotBeReadIsNeverWrittenOver)
{
    for (const StoreKind &store : kStores) {
        for (const BadFile &bad : kBadFiles) {
            SCOPED_TRACE(std::string(store.name) + ", " + bad.name);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("store.ini"));
            const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
            ASSERT_TRUE(bad.place(path, elsewhere));
            const test::PathSnapshot before = test::snapshotOf(path);

            const auto [failure, written] = store.changeAndEnd(path);

            EXPECT_FALSE(failure.isEmpty());
            EXPECT_FALSE(written);
            EXPECT_EQ(test::snapshotOf(path), before);
            EXPECT_EQ(QDir(dir.path())
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                          .size(),
                      QFileInfo(elsewhere).exists() || QFileInfo(elsewhere).isSymLink() ? 2 : 1)
                << "nothing left beside it";
        }
    }
}

// A dotfile manager keeps the file elsewhere and links to it: the file it
// names is replaced in its own folder, the link stays.
TEST(StoreFilesKept, ALinkIsWrittenThroughToARegularFileOnly)
{
    for (const StoreKind &store : kStores) {
        SCOPED_TRACE(store.name);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("dotfiles"))));
        const QString kept = dir.filePath(QStringLiteral("dotfiles/store.ini"));
        ASSERT_TRUE(test::placeFile(kept, store.goodText));
        const QString path = dir.filePath(QStringLiteral("store.ini"));
        ASSERT_TRUE(QFile::link(QStringLiteral("dotfiles/store.ini"), path));

        const auto [failure, written] = store.changeAndEnd(path);

        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        EXPECT_TRUE(written);
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), QFileInfo(kept).absoluteFilePath());
        EXPECT_NE(test::fileContents(kept), store.goodText);
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("dotfiles"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

} // namespace
} // namespace orv
