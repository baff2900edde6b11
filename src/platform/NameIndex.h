#pragma once

#include <QHash>
#include <QString>

namespace orv {

// Where each name stands in an ordered list, found in constant time without
// regard to letter case, so that loading a file of many names stays linear.
// The list keeps the order; after removing from it, rebuild the index.
class NameIndex {
  public:
    qsizetype find(const QString &name) const { return positions_.value(name.toCaseFolded(), -1); }
    void add(const QString &name, qsizetype position) { positions_.insert(name.toCaseFolded(), position); }

    template <typename List, typename NameOf> void rebuild(const List &list, NameOf nameOf)
    {
        positions_.clear();
        for (qsizetype i = 0; i < qsizetype(list.size()); ++i)
            add(nameOf(list[i]), i);
    }

  private:
    QHash<QString, qsizetype> positions_;
};

} // namespace orv
