/*
 * Turns ring set-ups to and from their one-line text form and reads and writes the file that holds
 * them. A record is the name followed by ">" value "<" fields. applyRingRecord walks those fields
 * in order into a RingSetup, checking each one against RingLimits. Loading and writing both go
 * through the list-file helpers with one set of limits, so they agree on how much of the file is
 * handled.
 */
#include "fonts/RingSetupFile.h"

namespace orv {
namespace {

constexpr int kRingNameMax = 10;
constexpr int kRingNamePadded = 25;
// Set-ups are lines of about a hundred bytes; a longer list is read as far as
// this and the rest kept, so the window opens at once over any file.
// People keep thousands of set-ups: every one of a file of up to 64 MiB is
// listed (some 650,000 set-ups), and a larger file is refused.
constexpr ListFileLimits kRingSetupFileLimits{.fileBytes = 64 << 20, .readBytes = 64 << 20, .items = 1'000'000};

QString ringField(int value)
{
    // The value 7 becomes ">7<".
    return QLatin1Char('>') + QString::number(value) + QLatin1Char('<');
}

bool ringFieldFits(int n, int value, const RingLimits &limits)
{
    // Field 1 is the ring count, field 2 the x distance, and every later field a y position.
    if (n == 1)
        return value >= RingSetup::kMinRings && value <= RingSetup::kMaxRings;
    if (n == 2)
        return value >= limits.xMin && value <= limits.xMax;
    return value >= limits.yMin && value <= limits.yMax;
}

} // namespace

QString ringSetupRecord(const QString &name, const RingSetup &rings)
{
    // Names of up to 9 characters are padded to 25 blanks wide, while a 10-character name is kept
    // as it is. For example, "Rings3" gains 19 blanks.
    QString record = name.size() < kRingNameMax ? name.leftJustified(kRingNamePadded) : name;
    record += ringField(rings.count) + ringField(rings.x);
    for (int y : rings.y)
        record += ringField(y);
    return record;
}

QString defaultRingRecord()
{
    return ringSetupRecord(QStringLiteral("Rings3"), RingSetup{});
}

QString ringNameProblem(const QString &name)
{
    if (name.size() > kRingNameMax)
        return QStringLiteral("Name is to long must be under 10 Chrs.");
    if (name.contains(QLatin1Char('>')) || name.contains(QLatin1Char('<')))
        return QStringLiteral("Can't use Chrs  > or < ");
    for (QChar c : name)
        if (c == QLatin1Char('"') || c.category() == QChar::Other_Control)
            return QStringLiteral("Can't use quotes or control characters ");
    return {};
}

int applyRingRecord(const QString &record, RingSetup &rings, const RingLimits &limits)
{
    int bad = 0;
    int n = 1;
    // n numbers the fields from 1, and each pass of the loop looks for the next ">" after the last
    // "<".
    for (qsizetype open = record.indexOf(QLatin1Char('>')); open >= 0; ++n) {
        const qsizetype close = record.indexOf(QLatin1Char('<'), open + 1);
        // A ">" with no "<" after it counts as one bad field and ends the walk.
        if (close < 0) {
            ++bad;
            break;
        }
        bool number = false;
        const int value = record.mid(open + 1, close - open - 1).toInt(&number);
        // A field that is bad leaves its value in rings unchanged. Field 13 and any after it are
        // always counted bad.
        if (!number || n > 2 + RingSetup::kMaxRings || !ringFieldFits(n, value, limits))
            ++bad;
        else if (n == 1)
            rings.count = value;
        else if (n == 2)
            rings.x = value;
        else
            rings.y[n - 3] = value;
        open = record.indexOf(QLatin1Char('>'), close + 1);
    }
    return bad;
}

std::optional<ListFileRead> loadRingSetups(const QString &path)
{
    ListFileRead read = readListFile(path, kRingSetupFileLimits);
    // A missing file is created holding the default record, and that one record is returned as the
    // read.
    if (read.state == ListFileRead::State::Missing) {
        const QStringList records{defaultRingRecord()};
        if (!rewriteListFile(path, records, read, kRingSetupFileLimits))
            return std::nullopt;
        return listFileHolding(records);
    }
    // Any state other than Read or Missing yields nothing, so the caller never writes over that
    // file.
    if (read.state != ListFileRead::State::Read)
        return std::nullopt;
    return read;
}

bool writeRingSetups(const QString &path, const QStringList &records, const ListFileRead &read)
{
    return rewriteListFile(path, records, read, kRingSetupFileLimits);
}

} // namespace orv
