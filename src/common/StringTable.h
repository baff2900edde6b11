#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace orv {

// The program's texts by number. They are carried as a resource text file of
// "id<TAB>text" lines (UTF-8); the text is everything after the first tab,
// blanks included.
class StringTable {
  public:
    // Lines without a number before a tab are skipped.
    static StringTable parse(const QByteArray &data);
    // The table carried by the program, read once.
    static const StringTable &program();

    // Empty when the table has no text of that number.
    QString text(int id) const { return texts_.value(id); }

  private:
    QHash<int, QString> texts_;
};

// A text of the program's table by number; empty when there is none.
QString LoadResString(int id);

} // namespace orv
