#pragma once
// What the class overview's windows need from the records program: where the records and
// the words are, the site name for printed pages, the teacher's prompts and file picker,
// and today's day number (a clock that tests set).
#include "common/storagesettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace drill {

class FolderPicker;
class Prompts;
struct TablePrintout;

struct ClassViewContext
{
    StorageSettings storage;
    QString wordsFolder;
    QString site;
    Prompts &prompts;
    FolderPicker &picker;
    std::function<int()> today;
};

// The export, print and PDF buttons' work, shared by the overview and a student's report:
// each asks for a file where it needs one and tells the teacher what failed.
namespace ClassViewOutput {

inline constexpr char kTitle[] = "Class Overview";
inline constexpr char kNoPrinter[] = "No printer is set up on this computer; use Save as PDF.";

// Asks for a CSV file (starting at `suggestedName`) and writes `rows` to it.
void exportCsv(const ClassViewContext &context, QWidget *owner, const QString &suggestedName,
               const QList<QStringList> &rows);
void print(const ClassViewContext &context, QWidget *owner, const TablePrintout &printout);
void savePdf(const ClassViewContext &context, QWidget *owner, const QString &suggestedName,
             const TablePrintout &printout);

} // namespace ClassViewOutput

} // namespace drill
