#pragma once

#include <QImage>
#include <QStringList>
#include <functional>

namespace orv {

// What the viewer lends its print commands: the listed files, the picture
// printed for a file that cannot be read, and the viewer's displays.
struct IconPrintSource {
    QStringList files;
    QImage noIcon;
    // Each entry as it is printed: its number, and how many of total are done.
    std::function<void(int number, int done, int total)> printed;
    // Called when an unexpected error ends a command, to put the list back.
    std::function<void()> revealList;
};

// "Print just these": the entries of the viewer's page (from 0), after the
// user confirms them and accepts the printer dialog.
void PrintIconPage(const IconPrintSource &source, int page);
// "Print All Icons": every entry, on as many sheets as HowManyPages counts.
void PrintAllIcons(const IconPrintSource &source);

} // namespace orv
