#include "platform/Cursors.h"
#include "platform/Images.h"
#include "platform/InputFile.h"
#include "platform/ProfileFile.h"
#include "support/LimitedChild.h"
#include "support/TestData.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace orv {
namespace {

// A reader that went on reading a device would fill memory, one that opened a
// pipe would wait for a writer: each read runs in a child that has little
// memory to spare and is ended if it does not come back.
constexpr test::ChildLimits kReaderChild{.extraMemoryBytes = 256 << 20, .deadlineMs = 20'000};

// The readers that open a file the user names: each gives whether it read it.
struct NamedFileReader {
    const char *name;
    const char *goodSample; // under tests/data
    std::function<bool(const QString &)> reads;
};

const NamedFileReader kNamedFileReaders[] = {
    {"picture", "fuzz/picture/24bit.bmp", [](const QString &p) { return loadPictureFile(p).ok(); }},
    {"cursor", "fuzz/cursor/arrow.cur", [](const QString &p) { return Cursors::load(p).has_value(); }},
    {"design file", "fuzz/settings/settings.ini",
     [](const QString &p) { return ProfileFile::readFileBytes(p).has_value(); }},
};

TEST(ReaderInputFiles, OnlyRegularFilesAreReadAndLinksLeadToThem)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const NamedFileReader &reader : kNamedFileReaders) {
        const QString link = dir.filePath(QLatin1String(reader.name) + QStringLiteral(" link"));
        ASSERT_TRUE(QFile::link(test::testDataPath(QLatin1String(reader.goodSample)), link));
        const std::pair<QString, bool> cases[] = {
            {QStringLiteral("/dev/zero"), false},
            {pipe, false},
            {dir.path(), false},
            {link, true},
        };
        for (const auto &[path, reads] : cases)
            EXPECT_EQ(test::runInLimitedChild(kReaderChild, [&] { return reader.reads(path); }), reads)
                << reader.name << ": " << path.toStdString();
    }
}

// What was added to a file after it opened is not there for its reader, by
// whichever way it reads.
TEST(ReaderInputFiles, AFileIsReadOnlyAsFarAsItWasWhenItOpened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("growing"));
    const auto append = [&](const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
    };
    using Read = std::function<QByteArray(InputFile &)>;
    const std::tuple<const char *, Read, const char *> reads[] = {
        {"whole", [](InputFile &f) { return f.readAll().value_or("none"); }, "hello world"},
        {"head", [](InputFile &f) { return f.head(1 << 20).value_or("none"); }, "hello world"},
        {"device", [](InputFile &f) { return f.device().readAll(); }, "hello world"},
        {"device from the middle",
         [](InputFile &f) {
             QIODevice &device = f.device();
             return device.seek(6) ? device.read(1 << 20) : "none";
         },
         "world"},
    };
    for (const auto &[name, read, expected] : reads) {
        ASSERT_TRUE(QFile::remove(path) || !QFile::exists(path));
        ASSERT_TRUE(append("hello world"));
        InputFile file(path, 64);
        ASSERT_TRUE(file.isOpen());
        ASSERT_TRUE(append(" and more since"));
        EXPECT_EQ(read(file).toStdString(), expected) << name;
    }
}

// What Qt prints on the terminal while it lives.
class QtMessages {
  public:
    QtMessages() : previous_(qInstallMessageHandler(&take)) { printed().clear(); }
    ~QtMessages() { qInstallMessageHandler(previous_); }
    QtMessages(const QtMessages &) = delete;
    QtMessages &operator=(const QtMessages &) = delete;

    static QStringList &printed()
    {
        static QStringList messages;
        return messages;
    }

  private:
    static void take(QtMsgType, const QMessageLogContext &, const QString &message) { printed().append(message); }

    QtMessageHandler previous_;
};

// A file that did not open reads as empty by every way its reader may take,
// and leaves nothing on the terminal: its reader tells the failure.
TEST(ReaderInputFiles, AFileThatDidNotOpenReadsAsEmptyAndPrintsNothing)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString large = dir.filePath(QStringLiteral("large"));
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("more than four") > 4);
    file.close();
    const QString cases[] = {dir.filePath(QStringLiteral("missing")), dir.path(), pipe, large};
    for (const QString &path : cases) {
        SCOPED_TRACE(path.toStdString());
        const QtMessages messages;
        InputFile input(path, 4);
        EXPECT_FALSE(input.isOpen());
        QIODevice &device = input.device();
        EXPECT_EQ(device.readAll(), QByteArray());
        EXPECT_TRUE(device.seek(0));
        EXPECT_FALSE(device.seek(1));
        EXPECT_FALSE(input.head(4));
        EXPECT_FALSE(input.readFailed());
        EXPECT_EQ(QtMessages::printed().join(u'\n').toStdString(), "");
    }
}

} // namespace
} // namespace orv
