#pragma once

#include "common/ListFile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

class GradientWindowState;

// The favourites file of the gradient window, in the program folder.
inline constexpr char kGradientFavouritesFile[] = "GrdFav.ovgfl";

// A favourite's eleven values in record order: paint mode, bold, italic,
// background, alignment, red, green, blue, pattern, horizontal and vertical
// direction.
using FavouriteValues = std::array<int, 11>;

// The record of a favourite: the name (padded with blanks to 45 characters
// when shorter than 30), ">", then each value as three characters closed by
// "<" and opened again by ">".
QString favouriteRecord(const QString &name, const FavouriteValues &values);
// The record written when there is no favourites file.
QString defaultFavouriteRecord();

// Why a name cannot be taken; nothing when it can.
std::optional<QString> favouriteNameProblem(const QString &name);

// The text of a field's value, or "ER_ROR" when its first three characters,
// trimmed, are no number from 0 to 255.
QString ParseFavouriteField(QStringView fieldText);
// The eleven fields of a record in order, numbered from 1, each as parsed;
// fewer when the record ends early. Fields past the eleventh set nothing, so
// they are not read: a damaged record costs time in its length, not more.
std::vector<std::pair<int, QString>> favouriteFields(const QString &record);

// Whether a value fits its field's control (an option that exists, an
// alignment from 1 to 3); other fields take 0 to 255.
bool favouriteFieldFits(int field, int value);

// The window's settings as a favourite's values.
FavouriteValues favouriteValuesOf(const GradientWindowState &state);
// Sets one control of the window; fields above 11 are ignored.
void ApplyFavouriteField(GradientWindowState &state, int field, int value);

// Applies a record's fields in order; a corrupt field, or one that fits no
// state of its control, changes nothing and the others still apply. Returns
// the number of such fields.
int applyFavouriteRecord(GradientWindowState &state, const QString &record);

// Why the favourites file could not be read or written: the runtime's error
// number and its text.
struct FavouritesFileError {
    int number;
    QString description;
};

// Reads the list as far as the window lists it; a missing file is made with
// the default record first. Nothing when the file cannot be read or made,
// with the reason: such a file is not written over.
std::optional<ListFileRead> LoadGradientFavourites(const QString &path, FavouritesFileError *error);
// Writes the list back over the file that gave read, as rewriteListFile does,
// through a temporary file, so a failed write keeps the old file.
[[nodiscard]] std::optional<FavouritesFileError> writeGradientFavourites(const QString &path, const QStringList &records,
                                                           const ListFileRead &read = {});

} // namespace orv
