/*
 * Checks the Registry store, which keeps a tree of keys with named values in an ini-style file. A
 * Registry built on a path reads that file, takes changes in memory and writes them back on flush,
 * when the event loop next runs, or when the object goes out of scope. Each test gets a fresh file
 * in its own temporary folder through the fixture. It changes the file through one Registry and
 * opens a second on the same path to see what reached the disk. Between them the tests cover hive
 * aliases, names that ignore case, creating and deleting whole subtrees, failed writes, batched
 * writes, a depth limit and where the default file lies.
 */
#include "platform/Registry.h"
#include "support/EnvGuard.h"

#include "support/LimitedChild.h"
#include "support/TestData.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orv {
namespace {

// Each test gets its own temporary folder, and the registry file is not made there until a
// Registry writes it; PathsWithoutAKnownHiveAreRefused relies on that.
class RegistryTest : public ::testing::Test {
  protected:
    QString path() const { return dir.filePath(QStringLiteral("registry.ini")); }
    // Gives the raw bytes, so a test can show that a failed write left the earlier file exactly as
    // it was.
    QByteArray fileBytes() const { return test::fileContents(path()); }

    QTemporaryDir dir;
};

// A key under HKEY_USERS several levels deep, used for keys that hold no values.
const QString schemeKey = QStringLiteral("HKEY_USERS\\.Default\\AppEvents\\Schemes\\Apps\\Orvanta");

// A value's text, nothing when the value is missing: a lost value fails the
// comparison instead of ending the test program.
std::optional<QString> textOf(const Registry &r, const QString &key, const QString &name = {})
{
    const std::optional<Registry::Value> value = r.value(key, name);
    // An empty string value still gives a set optional, so a test can tell a value that is empty
    // from one that is missing.
    return value ? std::optional(value->data.toString()) : std::nullopt;
}

TEST_F(RegistryTest, TreeAndValuesSurviveAReload)
{
    // The text holds a quote, backslashes, a line break and the ini file's own ; = [ ] characters,
    // so it only comes back whole if the file escapes every one of them.
    const QString awkward = QStringLiteral("C:\\Orvanta\\Orvanta.exe \"%1\"\nline ; = [x]");
    {
        Registry r(path());
        // The value is written under HKCR and read back under HKEY_CLASSES_ROOT, because both name
        // the same hive; the asserts below take a successful result to be 0.
        ASSERT_EQ(r.setValue(QStringLiteral("HKCR\\.QLN"), {}, QStringLiteral("Orvanta.QLN")), Registry::Success);
        ASSERT_EQ(r.setValue(QStringLiteral("HKEY_CLASSES_ROOT\\Orvanta.QLN\\shell\\open\\command"), {}, awkward), 0);
        ASSERT_EQ(r.setValue(QStringLiteral("HKCU\\Prefs"), QStringLiteral("Count"), 7, Registry::DWord), 0);
        // -1 stored as a DWord reads back as 0xFFFFFFFF, so the value is kept as an unsigned
        // 32-bit number.
        ASSERT_EQ(r.setValue(QStringLiteral("HKCU\\Prefs"), QStringLiteral("All"), -1, Registry::DWord), 0);
        ASSERT_EQ(r.setValue(QStringLiteral("HKCU\\Prefs"), QStringLiteral("Name \"q\""), QString()), 0);
        ASSERT_TRUE(r.createKey(schemeKey + QStringLiteral("\\Close\\.current")));
        ASSERT_TRUE(r.createKey(schemeKey + QStringLiteral("\\AskToSave")));
    }
    Registry r(path());
    EXPECT_EQ(textOf(r, QStringLiteral("HKEY_CLASSES_ROOT\\.QLN")), QStringLiteral("Orvanta.QLN"));
    EXPECT_EQ(textOf(r, QStringLiteral("HKCR\\Orvanta.QLN\\shell\\open\\command")), awkward);
    // values() lists in the order of first writing: Count, All, then the name with quotes in it.
    const QList<Registry::Value> prefs = r.values(QStringLiteral("HKEY_CURRENT_USER\\Prefs"));
    ASSERT_EQ(prefs.size(), 3);
    EXPECT_EQ(prefs[0].name, QStringLiteral("Count"));
    EXPECT_EQ(prefs[0].type, Registry::DWord);
    EXPECT_EQ(prefs[0].data.toUInt(), 7u);
    EXPECT_EQ(prefs[1].data.toUInt(), 0xFFFFFFFFu);
    EXPECT_EQ(prefs[2].name, QStringLiteral("Name \"q\""));
    EXPECT_EQ(prefs[2].type, Registry::String);
    EXPECT_EQ(prefs[2].data.toString(), QString());
    // Keys without values are kept, and the registration tests for exactly those.
    EXPECT_TRUE(r.keyExists(schemeKey + QStringLiteral("\\Close\\.current")));
    // Subkeys come in creation order, not sorted, so Close comes before AskToSave.
    EXPECT_EQ(r.subKeys(schemeKey), (QStringList{QStringLiteral("Close"), QStringLiteral("AskToSave")}));
    // A key that has no default value gives nothing, not an empty string.
    EXPECT_FALSE(r.value(schemeKey).has_value());
}

TEST_F(RegistryTest, NamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    Registry r(path());
    // The second call differs only in the case of its key path and value name. It replaces the
    // data, but the names keep the spelling of the first call, .QLN and Content Type.
    r.setValue(QStringLiteral("HKEY_CLASSES_ROOT\\.QLN"), QStringLiteral("Content Type"), QStringLiteral("a"));
    r.setValue(QStringLiteral("hkcr\\.qln"), QStringLiteral("CONTENT TYPE"), QStringLiteral("b"));
    r.createKey(QStringLiteral("Hkey_Classes_Root\\.Qln\\Sub"));
    ASSERT_TRUE(r.flush());

    Registry reloaded(path());
    EXPECT_EQ(reloaded.subKeys(QStringLiteral("HKCR")), QStringList{QStringLiteral(".QLN")});
    const QList<Registry::Value> values = reloaded.values(QStringLiteral("HKCR\\.QLN"));
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values[0].name, QStringLiteral("Content Type"));
    EXPECT_EQ(values[0].data.toString(), QStringLiteral("b"));
    EXPECT_TRUE(reloaded.keyExists(QStringLiteral("HKCR\\.qln\\SUB")));
}

TEST_F(RegistryTest, CreatingAKeyCreatesTheKeysAboveIt)
{
    Registry r(path());
    const QString current = schemeKey + QStringLiteral("\\Close\\.current");
    EXPECT_FALSE(r.keyExists(schemeKey));
    EXPECT_TRUE(r.createKey(current));
    // Walks up from the deepest key, dropping the last backslash part each time:
    // ...\Close\.current, then ...\Close, and so on. It stops once no backslash is left, so the
    // hive itself is not checked here.
    for (QString key = current; key.contains(QLatin1Char('\\')); key.truncate(key.lastIndexOf(QLatin1Char('\\'))))
        EXPECT_TRUE(r.keyExists(key)) << key.toStdString();
    // Writing a value into a missing key creates it as well.
    EXPECT_EQ(r.setValue(QStringLiteral("HKU\\New\\Key"), {}, QStringLiteral("v")), 0);
    EXPECT_TRUE(r.keyExists(QStringLiteral("HKEY_USERS\\New")));
}

TEST_F(RegistryTest, PathsWithoutAKnownHiveAreRefused)
{
    Registry r(path());
    // An empty path, a lone backslash, an unknown hive, a path with no hive, and a name that only
    // begins like HKCR.
    for (const char *bad : {"", "\\", "HKEY_NOWHERE\\x", "Software\\Orvanta", "HKCR2\\.QLN"}) {
        const QString key = QString::fromUtf8(bad);
        EXPECT_FALSE(r.keyExists(key)) << bad;
        EXPECT_FALSE(r.createKey(key)) << bad;
        EXPECT_EQ(r.setValue(key, {}, QStringLiteral("v")), Registry::BadKey) << bad;
    }
    // Hives exist without being created: in long or short form, in any case, and with a trailing
    // backslash.
    for (const char *hive : {"HKEY_CLASSES_ROOT", "HKCU", "HKEY_LOCAL_MACHINE", "hku\\"})
        EXPECT_TRUE(r.keyExists(QString::fromUtf8(hive))) << hive;
    // A hive cannot be deleted. None of the refused calls above wrote anything, so the file still
    // does not exist.
    EXPECT_FALSE(r.deleteKey(QStringLiteral("HKCR")));
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(RegistryTest, DeletingAKeyTakesEverythingBelowIt)
{
    {
        Registry r(path());
        r.setValue(QStringLiteral("HKCR\\Orvanta.QLN\\DefaultIcon"), {}, QStringLiteral("icon"));
        r.setValue(QStringLiteral("HKCR\\Orvanta.QLN\\shell\\open\\command"), {}, QStringLiteral("cmd"));
        r.createKey(QStringLiteral("HKCR\\Orvanta.OVT"));
        // A path spelt in another case still deletes shell, with open and command below it. The
        // second delete finds nothing and returns false.
        EXPECT_TRUE(r.deleteKey(QStringLiteral("hkcr\\orvanta.qln\\SHELL")));
        EXPECT_FALSE(r.deleteKey(QStringLiteral("HKCR\\Orvanta.QLN\\shell")));
    }
    Registry r(path());
    EXPECT_FALSE(r.keyExists(QStringLiteral("HKCR\\Orvanta.QLN\\shell\\open")));
    EXPECT_EQ(r.subKeys(QStringLiteral("HKCR\\Orvanta.QLN")), QStringList{QStringLiteral("DefaultIcon")});
    EXPECT_TRUE(r.keyExists(QStringLiteral("HKCR\\Orvanta.OVT")));
}

TEST_F(RegistryTest, WriteFailureGivesANonZeroResult)
{
    // A plain file named blocker stands where the registry file's folder would be, so nothing can
    // be made under it.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Registry r(dir.filePath(QStringLiteral("blocker/registry.ini")));
    r.setValue(QStringLiteral("HKCR\\.QLN"), {}, QStringLiteral("Orvanta.QLN"));
    EXPECT_FALSE(r.flush());
    // After the failed flush, a setValue with the same data reports CantWrite, not Success.
    EXPECT_EQ(r.setValue(QStringLiteral("HKCR\\.QLN"), {}, QStringLiteral("Orvanta.QLN")), Registry::CantWrite);
    // The values stay in memory and the next flush tries again.
    EXPECT_EQ(textOf(r, QStringLiteral("HKCR\\.QLN")), QStringLiteral("Orvanta.QLN"));
    // fileWrites counts attempts, failed ones included, so one more flush adds exactly one.
    const qsizetype tried = r.fileWrites();
    EXPECT_FALSE(r.flush());
    EXPECT_EQ(r.fileWrites(), tried + 1);
}

// The registration writes over a hundred keys in a row: they reach the file
// in one write, when control returns to the event loop, or when the tree ends.
TEST_F(RegistryTest, ARunOfChangesIsWrittenOnceWhenControlReturnsToTheEventLoop)
{
    {
        Registry r(path());
        for (int i = 0; i < 50; ++i) {
            r.createKey(QStringLiteral("HKCR\\.T%1\\shell\\open").arg(i));
            r.setValue(QStringLiteral("HKCR\\.T%1").arg(i), {}, QStringLiteral("Type%1").arg(i));
        }
        r.deleteKey(QStringLiteral("HKCR\\.T0"));
        // Fifty key creations and value writes plus one delete have not yet touched the disk.
        EXPECT_EQ(r.fileWrites(), 0);
        EXPECT_FALSE(QFileInfo::exists(path()));
        // A single pass of the event loop writes every pending change in one write.
        QCoreApplication::processEvents();
        EXPECT_EQ(r.fileWrites(), 1);
        // A second Registry on the path reads the file just written, which already holds the last
        // of the fifty values.
        EXPECT_EQ(textOf(Registry(path()), QStringLiteral("HKCR\\.T49")), QStringLiteral("Type49"));
        QCoreApplication::processEvents();
        EXPECT_EQ(r.fileWrites(), 1); // nothing new, nothing written
        // A change the event loop never saw is written when the tree ends.
        r.setValue(QStringLiteral("HKCU\\Last"), {}, QStringLiteral("kept"));
    }
    EXPECT_EQ(textOf(Registry(path()), QStringLiteral("HKCU\\Last")), QStringLiteral("kept"));
    EXPECT_FALSE(Registry(path()).keyExists(QStringLiteral("HKCR\\.T0")));
}

TEST_F(RegistryTest, FullDiskLeavesTheOldFileWholeAndIsReported)
{
    // This temporary Registry writes its value to the file when it is destroyed at the end of the
    // statement.
    Registry(path()).setValue(QStringLiteral("HKCR\\.QLN"), {}, QStringLiteral("Orvanta.QLN"));
    const QByteArray before = fileBytes();
    // Under the 8192-byte file size limit, the 30000-character value cannot be written whole, so
    // flush must return false.
    const auto ok = test::runWithFileSizeLimit(8192, [&] {
        Registry r(path());
        r.setValue(schemeKey, QStringLiteral("big"), QString(30000, QLatin1Char('x')));
        return r.flush();
    });
    EXPECT_EQ(ok, false);
    EXPECT_EQ(fileBytes(), before);
}

// Builds HKEY_CURRENT_USER followed by depth-1 levels of \a, so the path is depth keys deep
// counting the hive: nestedPath(3) is HKEY_CURRENT_USER\a\a. The reserve allows two characters per
// level.
QString nestedPath(int depth)
{
    QString path = QStringLiteral("HKEY_CURRENT_USER");
    path.reserve(depth * 2 + path.size());
    for (int i = 1; i < depth; ++i)
        path += QStringLiteral("\\a");
    return path;
}

// The program's keys are a few levels deep; a file nesting a million levels
// must neither overflow the stack (the tree is freed recursively) nor grow
// without bound on the next write (every key's header holds its whole path).
TEST_F(RegistryTest, DeepNestingIsRefusedBeyondTheLimit)
{
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 64 levels are the deepest kept and 65 are refused. The million-level header is about 2
        // MB of text and must be dropped on reading.
        f.write("[" + nestedPath(64).toUtf8() + "]\n@=\"deepest kept\"\n");
        f.write("[" + nestedPath(65).toUtf8() + "]\n@=\"too deep\"\n");
        f.write("[" + nestedPath(1000000).toUtf8() + "]\n");
    }
    {
        Registry r(path());
        EXPECT_EQ(textOf(r, nestedPath(64)), QStringLiteral("deepest kept"));
        EXPECT_FALSE(r.keyExists(nestedPath(65)));
        EXPECT_EQ(r.createKey(nestedPath(65)), false);
        EXPECT_EQ(r.setValue(nestedPath(65), {}, QStringLiteral("x")), Registry::BadKey);
        EXPECT_EQ(r.setValue(QStringLiteral("HKCU\\Shallow"), {}, QStringLiteral("x")), Registry::Success);
    }
    // The file written when r ends holds the 64-level key and Shallow. It stays under 10000 bytes
    // only if the million-level key was not kept.
    EXPECT_LT(QFileInfo(path()).size(), 10000);
}

// The index that finds names fast must follow removals.
TEST_F(RegistryTest, NamesAreFoundAfterKeysBeforeThemAreDeleted)
{
    Registry r(path());
    for (const char *name : {"One", "Two", "Three"})
        r.createKey(QStringLiteral("HKCU\\Keys\\") + QLatin1String(name));
    // One is deleted under a lowercase name; the lookups below check that Two and Three, which
    // came after it, are still found.
    ASSERT_TRUE(r.deleteKey(QStringLiteral("HKCU\\Keys\\one")));
    EXPECT_EQ(r.subKeys(QStringLiteral("HKCU\\Keys")), (QStringList{QStringLiteral("Two"), QStringLiteral("Three")}));
    r.setValue(QStringLiteral("HKCU\\Keys\\THREE"), QStringLiteral("v"), QStringLiteral("3"));
    EXPECT_EQ(textOf(r, QStringLiteral("hkcu\\keys\\three"), QStringLiteral("V")), QStringLiteral("3"));
    EXPECT_TRUE(r.keyExists(QStringLiteral("HKCU\\Keys\\two")));
}

TEST_F(RegistryTest, UnknownValueTypeWritesNothing)
{
    Registry r(path());
    // setValue returns 0 for the unknown ValueType(3), yet it makes neither the value nor its key.
    EXPECT_EQ(r.setValue(QStringLiteral("HKCR\\.QLN"), {}, QStringLiteral("x"), Registry::ValueType(3)), 0);
    EXPECT_FALSE(r.keyExists(QStringLiteral("HKCR\\.QLN")));
}

TEST(RegistryPath, DefaultLiesBesideTheSettings)
{
    test::EnvGuard own("ORVANTA_REGISTRY");
    test::EnvGuard settings("ORVANTA_SETTINGS");
    // ORVANTA_REGISTRY names the file itself. Without it, the file is registry.ini in the folder
    // of the ORVANTA_SETTINGS path.
    qputenv("ORVANTA_REGISTRY", "/tmp/r/reg.ini");
    qputenv("ORVANTA_SETTINGS", "/tmp/s/settings.ini");
    EXPECT_EQ(Registry::defaultFilePath(), QStringLiteral("/tmp/r/reg.ini"));
    qunsetenv("ORVANTA_REGISTRY");
    EXPECT_EQ(Registry::defaultFilePath(), QStringLiteral("/tmp/s/registry.ini"));
}

} // namespace
} // namespace orv
