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
    // Where name stands when it is listed; else it is recorded at position
    // and the answer is -1. The name is folded once, which counts when a
    // file of many names is loaded.
    qsizetype findOrAdd(const QString &name, qsizetype position)
    {
        QString folded = name.toCaseFolded();
        const auto at = positions_.constFind(folded);
        if (at != positions_.cend())
            return *at;
        positions_.insert(std::move(folded), position);
        return -1;
    }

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
