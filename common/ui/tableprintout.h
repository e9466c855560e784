#pragma once
// Tables set as printed pages (a class overview, a word list): every page carries the
// site, the title and the date on top and "Page n of m" at the bottom, and a table that
// runs over a page repeats its header row. The pages go to a printer or into a PDF file.
#include "common/outcome.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class QPagedPaintDevice;
class QWidget;

namespace drill {

struct TablePrintout
{
    struct Section
    {
        QString heading;                  // shown above the table; none when empty
        QStringList headers;              // the header row, repeated on every page of the table
        QList<QStringList> rows;          // ragged rows are filled up with empty cells
        QList<Qt::Alignment> alignments;  // per column; columns without one are aligned left
    };

    QString title; // "Class Overview"
    QString site;  // the school's site name; no site line when empty
    QDate date;    // printed as ISO 8601, "2026-12-13"
    QList<Section> sections;
};

// Lays the printout out for the device's page size (A4 portrait unless the device was set
// otherwise) with margins of 15 mm and paints every page, or only the pages of the
// device's page ranges when it has any. Returns the number of pages of the printout, or
// 0 when the device could not be painted on.
int renderTablePrintout(const TablePrintout &printout, QPagedPaintDevice &device);

// Writes the printout as an A4 PDF file, replacing the file at `path` in one step. A failure
// carries the system's description and leaves any old file as it was.
Outcome saveTablePrintoutAsPdf(const TablePrintout &printout, const QString &path);

// Shows the system's print dialog (A4 portrait chosen at first) and prints on Accept.
// Returns whether the printout was printed.
bool printTablePrintout(const TablePrintout &printout, QWidget *parent);

// Whether a printer is set up, so that callers can disable printing where none is.
bool printerAvailable();

} // namespace drill
