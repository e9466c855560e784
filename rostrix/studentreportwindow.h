#pragma once
// One student's report for the teacher: the report grid the trainer shows (the same model,
// read-only) with the daily point totals, and each session in plain words; the sessions can
// be exported, printed or saved as PDF.
#include "common/report.h"
#include "rostrix/classviewcontext.h"

#include <QDialog>

namespace drill {

class StudentReportWindow : public QDialog
{
    Q_OBJECT

public:
    StudentReportWindow(const ClassViewContext &context, const QString &folder, QWidget *parent = nullptr);

    void exportCsv();
    void print();
    void savePdf();

private:
    TablePrintout printout() const;
    QString fileName(const QString &suffix) const;

    ClassViewContext m_context;
    QString m_folder;
    QString m_name;
    QList<SessionRecord> m_records;
};

} // namespace drill
