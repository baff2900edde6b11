#pragma once

#include <QString>

namespace orv {

// The writable data root that stands where the program used to keep its data
// beside its executable. Paths handed to it may use "\" (as paths stored by
// older Windows files do) or "/"; both separate folders.
class ProgramFolder {
  public:
    explicit ProgramFolder(QString root);

    // $ORVANTA_HOME when set, else $XDG_DATA_HOME/Orvanta (~/.local/share/Orvanta).
    static QString defaultRoot();

    QString root() const { return root_; }

    // root + "/" + relative, with "\" turned into "/" and doubled separators folded.
    // "\Errorlog.dat", "Errorlog.dat" and "/Errorlog.dat" name the same file.
    QString path(const QString &relative) const;

  private:
    QString root_;
};

// Turns a path that may hold "\" separators into one with "/" only.
QString toSlashes(const QString &path);

} // namespace orv
