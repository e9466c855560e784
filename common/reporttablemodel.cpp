/*
 * Exposes a report table's rows as a flat, read-only Qt model. setRows replaces every row inside a
 * model reset so that attached views reload. data serves each cell's text and alignment, and
 * headerData serves the fixed column titles.
 */
#include "common/reporttablemodel.h"

namespace drill {

namespace {
// Same order as the Column indices in reporttable.cpp, so each title sits over its cells.
const char *const kHeaders[ReportTable::kColumns] = {"Date", "Lesson", "Program", "List",
                                                     "Score", "Pts", "Options", "Time"};
}

void ReportTableModel::setRows(QList<ReportTable::Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ReportTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat and items have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReportTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ReportTable::kColumns;
}

QVariant ReportTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_rows[index.row()][index.column()];
    case Qt::TextAlignmentRole:
        // The date keeps the grid's default; Time is right-aligned, the rest left.
        if (index.column() == 0)
            return {};
        return int((index.column() == 7 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < ReportTable::kColumns)
        return QString::fromLatin1(kHeaders[section]);
    // Vertical headers and other roles get the base class defaults.
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace drill
