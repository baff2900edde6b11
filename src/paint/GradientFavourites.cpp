/*
 * Reads and writes the gradient window's favourites as text records. favouriteRecord writes the
 * name and then 11 values, each padded to 3 characters between ">" and "<". favouriteFields splits
 * a record back into numbered fields. applyFavouriteRecord applies those that pass
 * favouriteFieldFits and counts the rest. LoadGradientFavourites writes a file holding only the
 * default record when none exists and otherwise reads within fixed limits. Either way, it reports
 * a failure through error.
 */
#include "paint/GradientFavourites.h"

#include "common/FileHelpers.h"
#include "paint/GradientWindowState.h"
#include "platform/AtomicFile.h"
#include "platform/FileErrorNumbers.h"
#include "platform/VbRuntime.h"

#include <algorithm>
#include <cerrno>

namespace orv {
namespace {

constexpr int kFavouriteNameLimit = 30;
constexpr int kFavouritePaddedName = 45;
constexpr int kFavouriteFieldWidth = 3;
// This text fails toInt, so applyFavouriteRecord counts such a field as corrupt.
const QString kFavouriteFieldError = QStringLiteral("ER_ROR");
// Favourites are lines of about a hundred bytes; a longer list is read as far
// as this and the rest kept, so the window opens at once over any file.
constexpr ListFileLimits kFavouritesFileLimits{.fileBytes = 64 << 20, .readBytes = 256 * 1024, .items = 1000};
// In field order: mode 0, bold, not italic, background 1, alignment 1, bars 127, 127 and 127,
// pattern 3, both directions 0.
constexpr FavouriteValues kDefaultFavourite = {0, 1, 0, 1, 1, 127, 127, 127, 3, 0, 0};

} // namespace

QString favouriteRecord(const QString &name, const FavouriteValues &values)
{
    // A name under 30 characters is padded with spaces to 45; "Fav" gets 42 spaces and then ">0
    // <>1  <" and so on.
    QString record = name.size() < kFavouriteNameLimit ? name.leftJustified(kFavouritePaddedName) : name;
    record += QLatin1Char('>');
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            record += QStringLiteral("<>");
        // "1" becomes "1  ", while leftJustified without truncation keeps a longer number whole.
        record += QString::number(values[i]).leftJustified(kFavouriteFieldWidth);
    }
    return record + QLatin1Char('<');
}

QString defaultFavouriteRecord()
{
    return favouriteRecord(QStringLiteral("Fav"), kDefaultFavourite);
}

std::optional<QString> favouriteNameProblem(const QString &name)
{
    if (name.size() > kFavouriteNameLimit)
        return QStringLiteral("Name is to long must be under 30 Chrs.");
    if (name.contains(QLatin1Char('>')) || name.contains(QLatin1Char('<')))
        return QStringLiteral("Can't use Chrs. > or < .");
    // A quote would end the record's quoted line early.
    if (name.contains(QLatin1Char('"')))
        return QStringLiteral("Can't use Chrs. \" .");
    return std::nullopt;
}

QString ParseFavouriteField(QStringView fieldText)
{
    // Only the first 3 characters count: "7  " gives "7", "256" and "-1" give the error text, and
    // "1234" gives "123".
    const QStringView value = fieldText.left(kFavouriteFieldWidth).trimmed();
    const bool digits =
        !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
    return digits && value.toInt() <= 255 ? value.toString() : kFavouriteFieldError;
}

// Each field lies between the first ">" of the rest of the record and the
// first "<" after it; the rest then begins after the rest's first "<". The
// rest is only a position, so no part of the record is copied.
std::vector<std::pair<int, QString>> favouriteFields(const QString &record)
{
    std::vector<std::pair<int, QString>> fields;
    qsizetype rest = 0;
    // A record with fewer ">" signs yields fewer fields, and the state keeps its values for the
    // fields that are missing.
    for (int k = 1; k <= int(std::tuple_size_v<FavouriteValues>); ++k) {
        const qsizetype open = record.indexOf(QLatin1Char('>'), rest);
        if (open < 0)
            break;
        // Without a later "<" the field runs to the end of the record.
        const qsizetype close = record.indexOf(QLatin1Char('<'), open);
        fields.emplace_back(k,
                            ParseFavouriteField(QStringView(record).mid(open + 1, close < 0 ? -1 : close - open - 1)));
        // In a written record each "<" is followed by the next ">", so rest lands on the next
        // field's opening sign.
        const qsizetype cut = record.indexOf(QLatin1Char('<'), rest);
        rest = cut < 0 ? record.size() : cut + 1;
    }
    return fields;
}

bool favouriteFieldFits(int field, int value)
{
    // Field 1 is the mode, 5 the alignment and 9 the pattern (0 to 7, one per gradient pattern);
    // 2, 3, 4, 10 and 11 are switches; and 6 to 8 are the bars, from 0 to 255.
    switch (field) {
    case 1:
        return value >= 0 && value <= 2;
    case 5:
        return value >= 1 && value <= 3;
    case 9:
        return value >= 0 && value <= 7;
    case 2:
    case 3:
    case 4:
    case 10:
    case 11:
        return value == 0 || value == 1;
    default:
        return value >= 0 && value <= 255;
    }
}

FavouriteValues favouriteValuesOf(const GradientWindowState &state)
{
    const GradientSampleStyle &style = state.sampleStyle();
    // Element i is field i + 1, the numbering that ApplyFavouriteField and favouriteFieldFits use.
    return {state.mode(), style.bold ? 1 : 0, style.italic ? 1 : 0, style.background,   style.alignment,   state.bar(0),
            state.bar(1), state.bar(2),       state.pattern(),      state.hDirection(), state.vDirection()};
}

void ApplyFavouriteField(GradientWindowState &state, int field, int value)
{
    GradientSampleStyle style = state.sampleStyle();
    switch (field) {
    case 1:
        state.selectMode(value);
        break;
    case 2:
        style.bold = value == 1;
        break;
    case 3:
        style.italic = value == 1;
        break;
    case 4:
        style.background = value;
        break;
    case 5:
        style.alignment = value;
        break;
    case 6:
    case 7:
    case 8:
        state.setBar(field - 6, value);
        break;
    case 9:
        state.selectPattern(value);
        break;
    case 10:
        state.selectHDirection(value);
        break;
    case 11:
        state.selectVDirection(value);
        break;
    default:
        break;
    }
    // The style is written back for every field, including those that change the state instead.
    state.setSampleStyle(style);
}

int applyFavouriteRecord(GradientWindowState &state, const QString &record)
{
    int corrupt = 0;
    for (const auto &[field, text] : favouriteFields(record)) {
        bool number = false;
        const int value = text.toInt(&number);
        if (!number || !favouriteFieldFits(field, value))
            ++corrupt;
        else
            ApplyFavouriteField(state, field, value);
    }
    // Fields that passed are already applied, so a record with a corrupt field still changes the
    // window partly.
    return corrupt;
}

std::optional<ListFileRead> LoadGradientFavourites(const QString &path, FavouritesFileError *error)
{
    if (!FileExists(path)) {
        // With no file, the default record is written and then returned as though it had been
        // read.
        const QStringList records = {defaultFavouriteRecord()};
        if (const auto failed = writeGradientFavourites(path, records)) {
            *error = *failed;
            return std::nullopt;
        }
        return listFileHolding(records);
    }
    // errno is cleared so that a nonzero value afterwards comes from the read. If it stays zero,
    // the read failed without a system error and a path access error is reported.
    errno = 0;
    ListFileRead read = readListFile(path, kFavouritesFileLimits);
    if (read.state == ListFileRead::State::Read)
        return read;
    // A pipe, a device or a file far too large for a list is no favourites file.
    const int number = errno ? vb::fileErrorNumber(path, errno, vb::FileAccess::Read) : int(vb::PathFileAccessError);
    *error = {number, vb::errorText(number)};
    return std::nullopt;
}

std::optional<FavouritesFileError> writeGradientFavourites(const QString &path, const QStringList &records,
                                                           const ListFileRead &read)
{
    FileWriteFailure failure;
    if (rewriteListFile(path, records, read, kFavouritesFileLimits, &failure))
        return std::nullopt;
    return FavouritesFileError{failure.number, failure.description};
}

} // namespace orv
