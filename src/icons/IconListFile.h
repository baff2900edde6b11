#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace orv {

// Icon list files keep full icon paths, one quoted path a line ended by CR LF;
// an empty list is a file of 0 bytes.
inline constexpr char kIconListSuffix[] = "ovilst";

// The entries of the icon list file at path, in file order; nothing when the
// file cannot be read.
std::optional<QStringList> OpenIconList(const QString &path);

// Replaces the file at path with entries, whole or not at all.
[[nodiscard]] bool SaveIconList(const QString &path, const QStringList &entries);

} // namespace orv
