#pragma once

#include <QByteArray>
#include <QStringList>
#include <array>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace orv::test {

// A small tree for the disk searches, with names whose order is easy to get
// wrong (letter case, "-", "_" and "." against letters, a folder named like
// an icon), and what each search lists from it, stored as the searches gave
// them before their windows drew less often: the results must stay the same.
inline const QStringList kSearchResultTree{
    "Alpha/b.ICO",       "Alpha/a.ico",  "Alpha/a_b.gif", "Alpha/A.BMP",  "Alpha/x.ico/inner.ico",
    "alpha2/z.Jpg",      "alpha2/Y.jpg", "Beta-1/c.ico",  "Beta-1/c.emf", "Beta-1/Deep/d.wmf",
    "Beta-1/Deep/d.ico", "beta_1/e.rle", "beta_1/e.ico",  "root.ico",     "root.gif",
    "Root.GIF",          "n.txt",
};

// The icon search's list, in the order found.
inline const QStringList kSearchResultIcons{
    "root.ico",     "Alpha/a.ico",       "Alpha/b.ICO",  "Alpha/x.ico", "Alpha/x.ico/inner.ico",
    "Beta-1/c.ico", "Beta-1/Deep/d.ico", "beta_1/e.ico",
};

// The picture search's six lists: bmp, jpg, rle, wmf, emf, gif.
inline const std::array<QStringList, 6> kSearchResultPictures{
    QStringList{"Alpha/A.BMP"},  QStringList{"alpha2/Y.jpg", "alpha2/z.Jpg"},
    QStringList{"beta_1/e.rle"}, QStringList{"Beta-1/Deep/d.wmf"},
    QStringList{"Beta-1/c.emf"}, QStringList{"Alpha/a_b.gif", "Root.GIF", "root.gif"},
};

// Makes an empty file under a path given as the system's bytes, which need
// not be text.
inline void touchBytes(const QByteArray &path)
{
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0) << path.constData();
    ::close(file);
}

} // namespace orv::test
