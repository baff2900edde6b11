#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace orv {

// The filter of every dialog for icon list files.
QString iconListFilter();
// The program's folder of icon list files.
QString iconListFolder();

// Offers the save dialog in the icon list folder with the base name of the
// settings and writes entries to the chosen file. False when the dialog was
// cancelled or the file could not be written.
[[nodiscard]] bool saveIconListThroughDialog(const QStringList &entries);

// The numbered files an icon search writes at its limit: base + number + ".ovilst".
struct NumberedIconLists {
    QString base;
    int number = 1;

    QString nextPath() const;
};

// Writes entries to the next numbered file (replacing one of that name) and
// counts the number up. When the write fails, asks for another base name,
// takes it through acceptBase (which may refuse it and give back another) and
// writes again. False when the user gives no name: nothing is written then.
[[nodiscard]] bool writeNumberedIconList(NumberedIconLists &lists, const QStringList &entries,
                           const std::function<QString(const QString &typed)> &acceptBase);

} // namespace orv
