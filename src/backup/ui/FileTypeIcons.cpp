/*
 * Gives file-type icons: the program's own extensions map to icon numbers with a drawn page
 * picture, and any other extension gets the desktop theme's icon found through the MIME database.
 * kOwnFileTypes serves both directions, extension to number for DrawFileTypeIcon and number back
 * to band colour and label for ownFileTypeIcon.
 */
#include "backup/ui/FileTypeIcons.h"

#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>

namespace orv {
namespace {

constexpr int kFileIconSize = 32;

struct OwnFileType {
    const char *extension;
    int iconNumber;
    QRgb colour; // the band that tells the types apart at a glance
};

// Lookups match letter case, so ".qln" and ".ovt" also appear in capitals; a number can repeat,
// and ownFileType returns the first entry, so 84 is always drawn with the ".ovrfl" label.
constexpr OwnFileType kOwnFileTypes[] = {
    {".qln", 111, 0xff2060c0},   {".QLN", 111, 0xff2060c0},  {".ovrbu", 88, 0xff808000},   {".ovrbf", 87, 0xff808000},
    {".ovfts", 86, 0xff800080},  {".ovrfl", 84, 0xff008080}, {".ovgfl", 84, 0xff008080},   {".ovcp", 81, 0xffc04000},
    {".ovilst", 82, 0xff006000}, {".ovp", 80, 0xff0000a0},   {".ovptmp", 123, 0xff0000a0}, {".ovt", 101, 0xffa00000},
    {".OVT", 101, 0xffa00000},
};

const OwnFileType *ownFileType(int iconNumber)
{
    for (const OwnFileType &type : kOwnFileTypes)
        if (type.iconNumber == iconNumber)
            return &type;
    return nullptr;
}

QString dotted(const QString &extension)
{
    return extension.startsWith(u'.') ? extension : u'.' + extension;
}

} // namespace

int ownFileTypeIconNumber(const QString &extension)
{
    for (const OwnFileType &type : kOwnFileTypes)
        if (extension == QLatin1String(type.extension))
            return type.iconNumber;
    return 0;
}

QPixmap ownFileTypeIcon(int iconNumber)
{
    QPixmap picture(kFileIconSize, kFileIconSize);
    picture.fill(Qt::transparent);
    const OwnFileType *type = ownFileType(iconNumber);
    if (!type)
        return picture;
    QPainter painter(&picture);
    // The page outline cuts its top right corner; the polyline that follows draws the folded flap.
    const QPolygon page({QPoint(5, 1), QPoint(21, 1), QPoint(27, 7), QPoint(27, 30), QPoint(5, 30)});
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawPolygon(page);
    painter.drawPolyline(QPolygon({QPoint(21, 1), QPoint(21, 7), QPoint(27, 7)}));
    painter.fillRect(QRect(6, 17, 21, 10), QColor(type->colour));
    QFont small = painter.font();
    small.setPixelSize(8);
    small.setBold(true);
    painter.setFont(small);
    painter.setPen(Qt::white);
    // Skipping the dot and keeping four letters fits the band: ".ovilst" is labelled "ovil".
    painter.drawText(QRect(6, 17, 21, 10), Qt::AlignCenter, QString::fromLatin1(type->extension + 1).left(4));
    return picture;
}

int DrawFileTypeIcon(const QString &extension, QPixmap &picture)
{
    if (extension.isEmpty())
        return 0;
    const QString withDot = dotted(extension);
    // Own types return their number without touching picture.
    if (const int own = ownFileTypeIconNumber(withDot))
        return own;
    const QMimeType kind =
        QMimeDatabase().mimeTypeForFile(QLatin1String("file") + withDot, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(kind.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(kind.genericIconName());
    if (icon.isNull())
        return 0;
    picture = icon.pixmap(kFileIconSize, kFileIconSize);
    // -1 tells the caller that picture now holds the theme icon.
    return picture.isNull() ? 0 : -1;
}

} // namespace orv
