/*
 * Does the class overview's export, print and PDF actions. Each save asks the picker for a path,
 * starting in the documents folder, adds the file type's suffix if it is missing and writes the
 * file. If writing fails, it warns the teacher with the system's description of the failure. An
 * empty path from the picker means the teacher cancelled, and nothing happens. Printing first
 * checks that a printer is set up, and if none is, tells the teacher to save as PDF instead.
 */
#include "common/ui/prompts.h"
#include "common/ui/tableprintout.h"
#include "rostrix/classview/classexport.h"
#include "rostrix/classviewcontext.h"
#include "rostrix/folderpicker.h"

#include <QDir>
#include <QStandardPaths>

namespace drill {

namespace ClassViewOutput {

namespace {

const QString kAttentionTitle = QString::fromLatin1(kAttention);

// A new file's name in the user's documents folder (the home folder where there is none),
// where a teacher looks for it again.
QString suggestedPath(const QString &name)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The existence check is needed because QStandardPaths may name a documents folder that has
    // not been made.
    return QDir(QDir(documents).exists() ? documents : QDir::homePath()).filePath(name);
}

QString withSuffix(QString path, const QString &suffix)
{
    // The check ignores case, so "Class.CSV" gets no second suffix, while "class" becomes
    // "class.csv".
    if (!path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    return path;
}

void tellFailure(const ClassViewContext &context, const QString &path, const Outcome &outcome)
{
    context.prompts.warn(
        kAttentionTitle,
        QStringLiteral("%1 could not be written (%2).").arg(QDir::toNativeSeparators(path), outcome.systemError()));
}

} // namespace

void exportCsv(const ClassViewContext &context, QWidget *owner, const QString &suggestedName,
               const QList<QStringList> &rows)
{
    QString path = context.picker.pickSaveFile(owner, QStringLiteral("Export CSV"), suggestedPath(suggestedName),
                                               QStringLiteral("CSV files (*.csv)"));
    // An empty path means the picker was cancelled; nothing is written and no message is shown.
    if (path.isEmpty())
        return;
    path = withSuffix(path, QStringLiteral(".csv"));
    const Outcome written = ClassExport::writeCsv(path, rows);
    if (!written)
        tellFailure(context, path, written);
}

void print(const ClassViewContext &context, QWidget *owner, const TablePrintout &printout)
{
    // A missing printer gets an information message, not a warning.
    if (!printerAvailable()) {
        context.prompts.inform(kAttentionTitle, QString::fromLatin1(kNoPrinter));
        return;
    }
    printTablePrintout(printout, owner);
}

void savePdf(const ClassViewContext &context, QWidget *owner, const QString &suggestedName,
             const TablePrintout &printout)
{
    QString path = context.picker.pickSaveFile(owner, QStringLiteral("Save as PDF"), suggestedPath(suggestedName),
                                               QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    path = withSuffix(path, QStringLiteral(".pdf"));
    const Outcome written = saveTablePrintoutAsPdf(printout, path);
    if (!written)
        tellFailure(context, path, written);
}

} // namespace ClassViewOutput

} // namespace drill
