#pragma once
// Item models of the class overview and of one student's readable sessions, for the
// records program's tables. Read-only; the overview's sort role gives numbers for counts,
// points and dates, so a sort by points puts 12 after 9.
#include "common/report.h"
#include "rostrix/classview/classroster.h"

#include <QAbstractTableModel>

namespace drill {

class ClassOverviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setStudents(QList<StudentSummary> students);
    const QList<StudentSummary> &students() const { return m_students; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<StudentSummary> m_students;
};

class SessionListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRecords(const QList<SessionRecord> &records);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<QStringList> m_rows;
    QStringList m_headings;
};

} // namespace drill
