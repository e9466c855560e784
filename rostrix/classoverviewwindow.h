#pragma once
// The class overview: every student under the storage location in one sortable,
// filterable table, with each student's report a double click away, the class exported,
// printed or saved as PDF, and a list set as the current list of the students chosen.
#include "rostrix/classviewcontext.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace drill {

class ClassOverviewModel;
struct StudentSummary;

class ClassOverviewWindow : public QDialog
{
    Q_OBJECT

public:
    ClassOverviewWindow(const ClassViewContext &context, QWidget *parent = nullptr);

    // Reads every student folder again.
    void reload();
    // The students of the selected rows, in the order shown.
    QList<StudentSummary> selectedStudents() const;

    void openReport();
    void setCurrentList();
    void exportCsv();
    void print();
    void savePdf();

private:
    TablePrintout printout() const;

    ClassViewContext m_context;
    ClassOverviewModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    QTableView *m_table = nullptr;
    QLineEdit *m_filter = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace drill
