#pragma once

#include <QString>

#include <optional>

class QMimeData;

namespace orv {

// Drags between the program's windows name their source by the dragged
// control's name. Each name travels as a MIME type of its own, private to the
// program, so that a target knows a source by the data's format alone and
// refuses everything else.
inline constexpr char kIconStripSource[] = "Pic_AllIcons";
inline constexpr char kButtonPictureSource[] = "imgButtons";
inline constexpr char kIconListSource[] = "List3";

QString dragSourceType(const QString &sourceName);
// The source name of data dragged inside the program; empty for data from
// anywhere else.
QString dragSourceName(const QMimeData &data);

// The icon list's drag carries the path of its chosen entry; the caller owns
// the data until a QDrag takes it.
QMimeData *iconListDragData(const QString &path);
// The path dragged from the icon list (possibly empty); nothing for data from
// any other source.
std::optional<QString> droppedIconListPath(const QMimeData &data);

} // namespace orv
