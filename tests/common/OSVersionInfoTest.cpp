/*
 * Checks how Windows version data becomes a display name, a class and a version record, and the
 * helpers behind that. GetOSName names the version, GetOSClass classes that name, and GetOSVersion
 * fills an OSVersionRec and the global OSBuildNumber, leaving both as they were when a number does
 * not fit in 16 bits. For platform 1 the build number carries major and minor above its low 16
 * bits, which LowWord strips. runningVersionInfo turns a kernel release string into the same kind
 * of input.
 */
#include "common/OSVersionInfo.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// 9x systems carry major and minor in the high word of the build number.
constexpr quint32 build9x(quint32 major, quint32 minor, quint32 build)
{
    // For example build9x(4, 10, 2222) is 0x040A08AE, whose low word 2222 is what the record
    // keeps, as the LowWord cases show.
    return (major << 24) | (minor << 16) | build;
}

// One row of the table: the input, the expected name and the class of that name, then the class
// and build expected in the record.
struct NamingCase {
    const char *label;
    WinVersionInfo info;
    const char *name;
    quint8 osClass;
    qint16 recordClass;
    qint16 build;
};

class OSNaming : public ::testing::TestWithParam<NamingCase> {};

TEST_P(OSNaming, NameClassAndRecord)
{
    const NamingCase &c = GetParam();
    const QString name = GetOSName(c.info);
    EXPECT_EQ(name, QString::fromLatin1(c.name));
    EXPECT_EQ(GetOSClass(name), c.osClass);

    OSVersionRec rec;
    ASSERT_TRUE(GetOSVersion(c.info, rec));
    EXPECT_EQ(rec.osClass, c.recordClass);
    EXPECT_EQ(rec.major, qint16(c.info.major));
    EXPECT_EQ(rec.minor, qint16(c.info.minor));
    EXPECT_EQ(rec.build, c.build);
    // GetOSVersion also sets the global OSBuildNumber, so after each call it must equal the build
    // in the record.
    EXPECT_EQ(OSBuildNumber, c.build);
}

// Windows 95 goes from record class 1 to 2 between builds 1110 and 1111 while its name stays the
// same; a platform 1 build with no high word, such as 5, is kept as it is.
INSTANTIATE_TEST_SUITE_P(
    Versions, OSNaming,
    ::testing::Values(NamingCase{"Win98SE", {1, 4, 10, build9x(4, 10, 2222), {}}, "Windows 98", 0, 3, 2222},
                      NamingCase{"Win95", {1, 4, 0, build9x(4, 0, 950), {}}, "Windows 95", 0, 1, 950},
                      NamingCase{"Win95Last", {1, 4, 0, build9x(4, 0, 1110), {}}, "Windows 95", 0, 1, 1110},
                      NamingCase{"Win95OSR2", {1, 4, 0, build9x(4, 0, 1111), {}}, "Windows 95", 0, 2, 1111},
                      NamingCase{"WinME", {1, 4, 90, build9x(4, 90, 3000), {}}, "Windows ME", 0, 3, 3000},
                      NamingCase{"Unknown9x", {1, 4, 20, 5, {}}, "Unknown W?", 0, 3, 5},
                      NamingCase{"NT351", {2, 3, 51, 1057, {}}, "Windows NT 3.51", 3, 4, 1057},
                      NamingCase{"NT4", {2, 4, 0, 1381, {}}, "Windows NT 4.0", 4, 4, 1381},
                      NamingCase{"Win2000", {2, 5, 0, 2195, {}}, "Windows 2000 (NT 5)", 2, 4, 2195},
                      NamingCase{"WinXP", {2, 5, 1, 2600, {}}, "Windows 2000 (NT 5)", 2, 4, 2600},
                      NamingCase{"Vista", {2, 6, 0, 6000, {}}, "Unknown N?", 2, 4, 6000},
                      NamingCase{"Win32s", {0, 1, 30, 0, {}}, "Unknown?", 9, 5, 0}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(OSClass, OnlyExactNamesAreClassed)
{
    // Classing compares the whole name exactly, so a different case, a trailing space or an empty
    // name all fall to kOSClassOther.
    EXPECT_EQ(GetOSClass(QStringLiteral("windows 98")), kOSClassOther);
    EXPECT_EQ(GetOSClass(QStringLiteral("Windows NT 4.0 ")), kOSClassOther);
    EXPECT_EQ(GetOSClass(QString()), kOSClassOther);
}

TEST(OSVersion, OtherPlatformKeepsClassAndTrimsServicePack)
{
    OSVersionRec rec;
    rec.osClass = 4;
    // The three spaces after the NUL are dropped along with it, and osClass is preset to 4 to show
    // that this platform leaves the class as it was.
    WinVersionInfo info{kPlatformLinux, 6, 1, 76, QStringLiteral("Service Pack 6a") + QChar(0) + QStringLiteral("   ")};
    ASSERT_TRUE(GetOSVersion(info, rec));
    EXPECT_EQ(rec.osClass, 4);
    EXPECT_EQ(rec.servicePack, QStringLiteral("Service Pack 6a"));
    EXPECT_EQ(rec.build, 76);
}

TEST(OSVersion, BuildThatDoesNotFitLeavesRecordAndBuildNumber)
{
    OSVersionRec good;
    ASSERT_TRUE(GetOSVersion(WinVersionInfo{2, 4, 0, 1381, {}}, good));

    // The good call comes first so that the record and OSBuildNumber hold known values; 0x8000 has
    // no signed 16-bit low word and 40000 does not fit a qint16 major, so both calls fail and
    // change neither.
    OSVersionRec rec = good;
    EXPECT_FALSE(GetOSVersion(WinVersionInfo{1, 4, 0, 0x8000, {}}, rec));
    EXPECT_FALSE(GetOSVersion(WinVersionInfo{2, 40000, 0, 1, {}}, rec));
    EXPECT_EQ(rec.osClass, good.osClass);
    EXPECT_EQ(rec.build, 1381);
    EXPECT_EQ(OSBuildNumber, 1381);
}

TEST(OSVersion, RunningKernelVersion)
{
    struct Case {
        const char *kernel;
        std::optional<std::array<quint32, 3>> expected;
    } cases[] = {
        {"6.1.0-18-amd64", std::array<quint32, 3>{6, 1, 0}},
        {"5.15.153.1-microsoft-standard-WSL2", std::array<quint32, 3>{5, 15, 153}},
        {"5.10-rc1", std::array<quint32, 3>{5, 10, 0}},
        {"", std::nullopt},
        {"linux", std::nullopt},
        {"99999999999.1.0", std::nullopt},
    };
    // Only the first three dotted numbers count and a missing third becomes 0, while an empty
    // string, a word or a first number above 32 bits gives no result.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kernel);
        const auto info = runningVersionInfo(QString::fromLatin1(c.kernel));
        ASSERT_EQ(info.has_value(), c.expected.has_value());
        if (!info)
            continue;
        EXPECT_EQ(info->platformId, kPlatformLinux);
        EXPECT_EQ(info->major, (*c.expected)[0]);
        EXPECT_EQ(info->minor, (*c.expected)[1]);
        EXPECT_EQ(info->buildNumber, (*c.expected)[2]);
    }
}

TEST(OSVersion, RunningSystemNeedsNoPrompt)
{
    // The forms without arguments work from the running system alone.
    EXPECT_EQ(GetOSClass(), kOSClass9x);
    EXPECT_FALSE(GetOSName().isEmpty());
    OSVersionRec rec;
    EXPECT_TRUE(GetOSVersion(rec));
    EXPECT_GT(rec.major, 0);
}

TEST(TrimAtNull, CutsAtFirstNulOrKeepsWholeText)
{
    const QChar nul(0);
    // Everything from the first NUL on is cut, a later NUL included; a string without one comes
    // back whole, trailing space and all.
    EXPECT_EQ(TrimAtNull(QStringLiteral("C:\\Prog") + nul + QStringLiteral("rest") + nul), QStringLiteral("C:\\Prog"));
    EXPECT_EQ(TrimAtNull(QString(nul) + QStringLiteral("x")), QString());
    EXPECT_EQ(TrimAtNull(QStringLiteral("no terminator ")), QStringLiteral("no terminator "));
    EXPECT_EQ(TrimAtNull(QString()), QString());
}

TEST(LowWord, SignedLowHalfAndOverflow)
{
    struct Case {
        qint32 value;
        std::optional<qint16> expected;
    } cases[] = {
        {0, qint16(0)},         {0x040A08AE, qint16(2222)}, {0x7FFF, qint16(32767)}, {0x12347FFF, qint16(32767)},
        {0x8000, std::nullopt}, {-1, std::nullopt},         {0x00010000, qint16(0)},
    };
    // The low 16 bits count only if they fit a signed qint16: 0x12347FFF gives 32767, while 0x8000
    // and -1, whose low word is 0xFFFF, give nothing.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LowWord(c.value), c.expected);
    }
}

} // namespace
} // namespace orv
