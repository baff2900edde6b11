#include <QLibraryInfo>
#include <QRawFont>

// A raw font made of a font already loaded, or of bytes read through
// InputFile, reads no file; neither does asking where Qt keeps its own.
QRawFont rawOf(const QFont &font, const QByteArray &bytes)
{
    QRawFont raw = QRawFont::fromFont(font);
    raw.loadFromData(bytes, 12, QFont::PreferDefaultHinting);
    return raw.isValid() ? raw : QRawFont(bytes, 12);
}

QString translations()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
