#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace orv {

// The printable area in twips of a printer that reports it in dots at its own
// resolution (dots per inch across and down).
QSize iconSheetArea(QSize dots, int dpiX, int dpiY);

// How a list of icons falls onto printed sheets of 480 x 660 twip cells.
struct IconSheetCount {
    int pages = 0;
    int perPage = 0;
    int onLastPage = 0;
    friend bool operator==(const IconSheetCount &, const IconSheetCount &) = default;
};
// Nothing when the list is empty or the area cannot hold a single cell.
std::optional<IconSheetCount> HowManyPages(int count, QSize areaTwips);

// The message that reports a count; paper names the selected paper size.
QString iconSheetCountText(int count, const IconSheetCount &sheets, const QString &paper);
QString iconSheetCountTitle();

// The explanation shown before a count until the user turns it off.
QString iconSheetExplanationText();
QString iconSheetExplanationTitle();
// The message of a count over an empty list.
QString noIconsToCountText();
QString noIconsToCountTitle();

} // namespace orv
