/*
 * Table models over two lists. ClassOverviewModel serves one row per StudentSummary and hands
 * every cell's text, sort value, alignment and heading to ClassTable. SessionListModel turns each
 * SessionRecord into a row of readable strings once, when the records are set. Both are flat
 * tables, in which a valid parent has no children. Replacing the data goes through a model reset,
 * so attached views and proxies rebuild and lose their selection.
 */
#include "rostrix/classview/classmodels.h"

#include "rostrix/classview/classtable.h"
#include "rostrix/classview/sessiontable.h"

#include <QBrush>
#include <QColor>

namespace drill {

void ClassOverviewModel::setStudents(QList<StudentSummary> students)
{
    // The reset brackets the swap, so views never see a row count that disagrees with the list.
    beginResetModel();
    m_students = std::move(students);
    endResetModel();
}

int ClassOverviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_students.size());
}

int ClassOverviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ClassTable::ColumnCount;
}

QVariant ClassOverviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_students.size())
        return QVariant();
    const StudentSummary &s = m_students[index.row()];
    // The column index is cast straight to the enum; columnCount keeps it below ColumnCount.
    const auto column = ClassTable::Column(index.column());
    switch (role) {
    case Qt::DisplayRole: return ClassTable::text(s, column);
    // A proxy sorting on kSortRole compares ints for counts, tenths of points and day numbers, and
    // lowercased text for the other columns.
    case kSortRole: return ClassTable::sortValue(s, column);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(ClassTable::isNumeric(column) ? Qt::AlignRight | Qt::AlignVCenter
                                                                 : Qt::AlignLeft | Qt::AlignVCenter);
    // A damaged student shows its problems one per line in the tooltip and gets a pale red
    // background; a healthy row returns nothing here and keeps the view's default.
    case Qt::ToolTipRole: return s.damaged() ? s.problems.join(QLatin1Char('\n')) : QVariant();
    case Qt::BackgroundRole: return s.damaged() ? QBrush(QColor(255, 224, 224)) : QVariant();
    default: return QVariant();
    }
}

QVariant ClassOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ClassTable::ColumnCount) {
        // "Points" over "this week": the narrow number columns keep the table on screen.
        QString heading = ClassTable::heading(ClassTable::Column(section));
        if (ClassTable::isNumeric(ClassTable::Column(section)))
            heading.replace(heading.indexOf(QLatin1Char(' ')), 1, QLatin1Char('\n'));
        return heading;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void SessionListModel::setRecords(const QList<SessionRecord> &records)
{
    beginResetModel();
    // The headings are copied here, while columnCount and headerData ask SessionTable each time
    // they are called.
    m_headings = SessionTable::readableHeadings();
    m_rows.clear();
    m_rows.reserve(records.size());
    for (const SessionRecord &r : records)
        m_rows.append(SessionTable::readableRow(r));
    endResetModel();
}

int SessionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SessionListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(SessionTable::readableHeadings().size());
}

QVariant SessionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        // Only the points and time columns are right-aligned, in line with the numeric columns of
        // the overview.
        const bool number =
            index.column() == SessionTable::kPointsColumn || index.column() == SessionTable::kTimeColumn;
        return QVariant::fromValue((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    // value() gives an empty string for a column past the end of the row, so a short row shows
    // blank cells instead of reading out of range.
    return m_rows[index.row()].value(index.column());
}

QVariant SessionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return SessionTable::readableHeadings().value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace drill
