/*
 * Builds and reads tiny test pictures written as text. colourOf maps a character to a colour, and
 * pictureFrom paints rows of characters into an RGB32 image. rowsOf turns an image back into rows
 * of characters, and rows wraps expected text as a QStringList. Together they let tests compare
 * pictures as readable rows.
 */
#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <QStringList>
#include <initializer_list>

namespace orv::test {

// Tiny pictures drawn as text, one character a pixel:
// '.' white, '#' black, 'r' red, 'g' green, 'b' blue, 'y' yellow; anything
// else read back from a picture shows as '?'.
inline BgrColor colourOf(char c)
{
    // '.' has no case of its own; it and any unknown character fall through to white.
    switch (c) {
    case '#':
        return BgrColor(0x000000);
    case 'r':
        return BgrColor(0x0000FF);
    case 'g':
        return BgrColor(0x00FF00);
    case 'b':
        return BgrColor(0xFF0000);
    case 'y':
        return BgrColor(0x00FFFF);
    default:
        return BgrColor(0xFFFFFF);
    }
}

inline QImage pictureFrom(std::initializer_list<const char *> rows)
{
    // The width comes from the first row, and every row is read for that many characters. So the
    // list must not be empty, and each row must be at least as long as the first.
    const int width = int(qstrlen(*rows.begin()));
    QImage picture(width, int(rows.size()), QImage::Format_RGB32);
    int y = 0;
    for (const char *row : rows) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, colourOf(row[x]).toRgb());
        ++y;
    }
    return picture;
}

inline QStringList rowsOf(const QImage &picture)
{
    QStringList rows;
    for (int y = 0; y < picture.height(); ++y) {
        QString row;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb px = picture.pixel(x, y);
            char shown = '?';
            // The six colours are distinct, so at most one character matches; a pixel matching
            // none stays '?'.
            for (char c : {'.', '#', 'r', 'g', 'b', 'y'})
                if (colourOf(c).toRgb() == px)
                    shown = c;
            row += QLatin1Char(shown);
        }
        rows << row;
    }
    return rows;
}

// Expected rows in the same QStringList form that rowsOf returns, so the two compare directly.
inline QStringList rows(std::initializer_list<const char *> text)
{
    QStringList out;
    for (const char *row : text)
        out << QString::fromLatin1(row);
    return out;
}

} // namespace orv::test
