#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <vector>

namespace orv {

// True when a comes before b in the set-up list: as a sorted list box orders
// its entries, whatever the case.
bool ringSetupBefore(const QString &a, const QString &b);

// The positions of records in the order of ringSetupBefore, equal ones in
// their own order. Hundreds of thousands of records are ordered on short
// folded copies of their units, kept side by side: comparing the records
// themselves would reach all over memory at every step.
std::vector<int> ringSetupOrder(const QStringList &records);

// The stored set-ups as the ring side's list shows them, sorted: a view over
// the records as they were read, which are neither copied nor made into an
// item each, so a list of any length loads in the time its file takes.
class RingSetupList : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    void setRecords(const QStringList &records);
    // After the entries that sort before it or equal to it.
    void addRecord(const QString &record);
    // Every record in the list's order.
    QStringList records() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

  private:
    const QString &recordAt(int row) const { return records_[order_[size_t(row)]]; }

    // Records once listed stay here when they are removed: only order_ says
    // which are listed, and where.
    QStringList records_;
    std::vector<int> order_;
};

} // namespace orv
