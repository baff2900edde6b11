#include "fonts/RingSetupList.h"

#include <algorithm>
#include <array>

namespace orv {
namespace {

// The records are ordered on their folded units a few at a time, side by
// side in keys, and only records alike so far are read for the next units.
constexpr qsizetype kChunkUnits = 8;
// Records still alike after this many units (saved twice, most of them) are
// compared whole.
constexpr qsizetype kChunkedUnits = 64;

// A record's units from..from + kChunkUnits folded as the case-insensitive
// comparison folds them, 0 past its end. A surrogate is kept as it is: folded
// with its neighbour it is not known here, so the record is compared whole.
struct OrderKey {
    std::array<char16_t, kChunkUnits> folded{};
    int record = 0;
};
using OrderKeys = std::vector<OrderKey>::iterator;

void foldChunk(OrderKey &key, const QString &record, qsizetype from)
{
    for (qsizetype i = 0; i < kChunkUnits; ++i) {
        const QChar unit = from + i < record.size() ? record[from + i] : QChar();
        key.folded[size_t(i)] = unit.isSurrogate() ? unit.unicode() : unit.toCaseFolded().unicode();
    }
}

bool holdsSurrogate(const OrderKey &key)
{
    return std::any_of(key.folded.begin(), key.folded.end(), [](char16_t unit) { return QChar::isSurrogate(unit); });
}

bool foldAlike(QChar a, QChar b)
{
    return !a.isSurrogate() && !b.isSurrogate() && a.toCaseFolded() == b.toCaseFolded();
}

// How many units from `from` on every record of the run shares with the first.
qsizetype sharedUnits(OrderKeys first, OrderKeys last, const QStringList &records, qsizetype from)
{
    const QString &lead = records[first->record];
    qsizetype shared = std::max<qsizetype>(lead.size() - from, 0);
    for (auto key = first + 1; key != last && shared > 0; ++key) {
        const QString &record = records[key->record];
        const qsizetype reach = std::min(shared, std::max<qsizetype>(record.size() - from, 0));
        qsizetype i = 0;
        while (i < reach && foldAlike(lead[from + i], record[from + i]))
            ++i;
        shared = i;
    }
    return shared;
}

// Records that compare equal keep their own order: a sort that keeps it
// would need a buffer as large again.
bool wholeBefore(const OrderKey &a, const OrderKey &b, const QStringList &records)
{
    const int order = records[a.record].compare(records[b.record], Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.record < b.record;
}

void sortWhole(OrderKeys first, OrderKeys last, const QStringList &records)
{
    std::sort(first, last, [&records](const OrderKey &a, const OrderKey &b) { return wholeBefore(a, b, records); });
}

// Orders keys whose records are alike, folded and without surrogates, before
// unit from.
void sortFrom(OrderKeys first, OrderKeys last, const QStringList &records, qsizetype from)
{
    // Records alike so far often go on alike for long (names padded with
    // blanks): what they all share is stepped over in one reading.
    if (from > 0)
        from += sharedUnits(first, last, records, from);
    if (from >= kChunkedUnits) {
        sortWhole(first, last, records);
        return;
    }
    for (auto key = first; key != last; ++key)
        foldChunk(*key, records[key->record], from);
    // The first differing units order two records as the whole comparison
    // does; a shorter record's 0 is before any unit but NUL, and records
    // alike but for NULs end up compared whole below.
    std::sort(first, last, [&records](const OrderKey &a, const OrderKey &b) {
        for (size_t i = 0; i < kChunkUnits; ++i) {
            const char16_t x = a.folded[i];
            const char16_t y = b.folded[i];
            if (QChar::isSurrogate(x) || QChar::isSurrogate(y))
                return wholeBefore(a, b, records);
            if (x != y)
                return x < y;
        }
        return a.record < b.record;
    });
    for (auto run = first; run != last;) {
        const auto end = std::find_if(run + 1, last, [run](const OrderKey &key) { return key.folded != run->folded; });
        if (end - run > 1 && !holdsSurrogate(*run)) {
            const bool ended = std::all_of(run, end, [&records, from](const OrderKey &key) {
                return records[key.record].size() <= from + kChunkUnits;
            });
            if (ended)
                sortWhole(run, end, records);
            else
                sortFrom(run, end, records, from + kChunkUnits);
        }
        run = end;
    }
}

} // namespace

bool ringSetupBefore(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

std::vector<int> ringSetupOrder(const QStringList &records)
{
    std::vector<OrderKey> keys(size_t(records.size()));
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i].record = int(i);
    sortFrom(keys.begin(), keys.end(), records, 0);
    std::vector<int> order;
    order.reserve(keys.size());
    for (const OrderKey &key : keys)
        order.push_back(key.record);
    return order;
}

void RingSetupList::setRecords(const QStringList &records)
{
    beginResetModel();
    records_ = records;
    order_ = ringSetupOrder(records_);
    endResetModel();
}

void RingSetupList::addRecord(const QString &record)
{
    const auto at = std::upper_bound(order_.begin(), order_.end(), record, [this](const QString &r, int listed) {
        return ringSetupBefore(r, records_[listed]);
    });
    const int row = int(at - order_.begin());
    beginInsertRows({}, row, row);
    records_ << record;
    order_.insert(order_.begin() + row, int(records_.size() - 1));
    endInsertRows();
}

QStringList RingSetupList::records() const
{
    QStringList listed;
    listed.reserve(qsizetype(order_.size()));
    for (int record : order_)
        listed << records_[record];
    return listed;
}

int RingSetupList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(order_.size());
}

QVariant RingSetupList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return recordAt(index.row());
}

bool RingSetupList::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    beginRemoveRows({}, row, row + count - 1);
    order_.erase(order_.begin() + row, order_.begin() + row + count);
    endRemoveRows();
    return true;
}

} // namespace orv
