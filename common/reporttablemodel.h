#pragma once
// Read-only item model over the rows of a report table, for the report grid: one fixed
// header row and eight columns with their alignments. A model rather than one item per
// cell keeps opening a report of years of daily use quick.
#include "common/reporttable.h"

#include <QAbstractTableModel>

namespace drill {

class ReportTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QList<ReportTable::Row> rows);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<ReportTable::Row> m_rows;
};

} // namespace drill
