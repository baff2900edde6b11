/*
 * Checks the two steps of a restore decision. compareFileDates turns two modification times, or
 * their absence, into Copy, Keep or Older. restoresFile takes that verdict with the response state
 * and decides whether the file is copied. It calls the prompt callback only when it must ask, and
 * then reads the answer back from the state.
 */
#include "backup/RestoreAnswers.h"
#include "support/PlatformFixture.h"

#include <QFile>

namespace orv::test {
namespace {

class RestoreDates : public PlatformFixture {
  protected:
    // The file is opened read-write because setFileTime works on an open file.
    QString fileAt(const QString &name, const QDateTime &when)
    {
        const QString path = writeFile(tempPath(name), "x");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
        return path;
    }
};

TEST_F(RestoreDates, TheBackupCopyReplacesOnlyAMissingOrClearlyNewerFile)
{
    const QDateTime current(QDate(2024, 5, 1), QTime(12, 0, 0), Qt::UTC);
    const struct {
        int backupNewerBySeconds;
        DateVerdict verdict;
    } cases[] = {
        {60, DateVerdict::Copy}, {3, DateVerdict::Copy},   {2, DateVerdict::Keep},      {0, DateVerdict::Keep},
        {-2, DateVerdict::Keep}, {-3, DateVerdict::Older}, {-3600, DateVerdict::Older},
    };
    const QString currentPath = fileAt(QStringLiteral("current/a.ovp"), current);
    for (const auto &c : cases) {
        const QString backup = fileAt(QStringLiteral("backup/a.ovp"), current.addSecs(c.backupNewerBySeconds));
        EXPECT_EQ(compareFileDates(backup, currentPath), c.verdict) << c.backupNewerBySeconds;
    }
    // The backup file still exists from the loop, and the current file is missing, so the copy is
    // always made.
    EXPECT_EQ(compareFileDates(tempPath(QStringLiteral("backup/a.ovp")), tempPath(QStringLiteral("gone.ovp"))),
              DateVerdict::Copy);
}

TEST(RestoreDateVerdict, ADateThatCannotBeReadCountsAsOlder)
{
    const QDateTime when(QDate(2024, 5, 1), QTime(12, 0, 0), Qt::UTC);
    // With the third argument true, a date missing on either side gives Older. With it false and
    // both missing, the result is Copy.
    EXPECT_EQ(compareFileDates(std::nullopt, when, true), DateVerdict::Older);
    EXPECT_EQ(compareFileDates(when, std::nullopt, true), DateVerdict::Older);
    EXPECT_EQ(compareFileDates(std::nullopt, std::nullopt, false), DateVerdict::Copy);
}

TEST(RestoreAnswerModes, EachVerdictUnderEachModeCopiesKeepsOrAsks)
{
    const struct {
        DateVerdict verdict;
        qint16 mode;
        std::optional<qint16> answer; // what the prompt answers when it is asked
        bool copied;
        qint16 nextMode;
        bool asked;
    } cases[] = {
        {DateVerdict::Copy, kRestoreAsk, std::nullopt, true, kRestoreAsk, false},
        {DateVerdict::Copy, kRestoreNoToAll, std::nullopt, true, kRestoreNoToAll, false},
        {DateVerdict::Keep, kRestoreAsk, std::nullopt, false, kRestoreAsk, false},
        {DateVerdict::Keep, kRestoreCancel, std::nullopt, false, kRestoreCancel, false},
        {DateVerdict::Older, kRestoreAsk, kRestoreYes, true, kRestoreAsk, true},
        {DateVerdict::Older, kRestoreAsk, kRestoreNo, false, kRestoreAsk, true},
        {DateVerdict::Older, kRestoreAsk, kRestoreNoToAll, false, kRestoreNoToAll, true},
        {DateVerdict::Older, kRestoreAsk, kRestoreCancel, false, kRestoreCancel, true},
        {DateVerdict::Older, kRestoreNoToAll, std::nullopt, false, kRestoreNoToAll, false},
        {DateVerdict::Older, kRestoreCancel, std::nullopt, false, kRestoreCancel, false},
        // A prompt that could not answer leaves the file as it is.
        {DateVerdict::Older, kRestoreAsk, kRestoreAsk, false, kRestoreAsk, true},
    };
    for (const auto &c : cases) {
        // The second field is set to -1 here; the yes-to-all test below sets it to 0.
        RestoreAnswerState state{c.mode, -1};
        bool asked = false;
        const bool copied = restoresFile(c.verdict, state, [&] {
            asked = true;
            // The prompt answers by writing into the shared state, and restoresFile reads the mode
            // from there once the prompt returns.
            state.iTpyeofBKRespon = c.answer.value_or(kRestoreAsk);
        });
        // The case index comes from pointer arithmetic so that failures name the row.
        const int at = int(&c - cases);
        EXPECT_EQ(copied, c.copied) << at;
        EXPECT_EQ(state.iTpyeofBKRespon, c.nextMode) << at;
        EXPECT_EQ(asked, c.asked) << at;
    }
}

TEST(RestoreAnswerModes, YesToAllCopiesEveryFurtherFileWithoutAsking)
{
    RestoreAnswerState state;
    int questions = 0;
    // This prompt sets the mode back to Ask but clears bDoDateCompares. After one question, even a
    // Keep verdict copies with no further asking.
    const auto yesToAll = [&] {
        ++questions;
        state.iTpyeofBKRespon = kRestoreAsk;
        state.bDoDateCompares = 0;
    };
    EXPECT_TRUE(restoresFile(DateVerdict::Older, state, yesToAll));
    EXPECT_TRUE(restoresFile(DateVerdict::Older, state, yesToAll));
    EXPECT_TRUE(restoresFile(DateVerdict::Keep, state, yesToAll));
    EXPECT_EQ(questions, 1);
}

} // namespace
} // namespace orv::test
