#pragma once
// Stand-ins for the teacher's answers in the records program's own windows, the drives and
// the folder picker, so the records program's flows run headless from a script (its
// messages and questions go to the shared ScriptedPrompts).
#include "fakedrives.h"
#include "rostrix/folderpicker.h"
#include "rostrix/recordsui.h"
#include "scriptedprompts.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

using namespace drill;

class FakePicker : public FolderPicker
{
public:
    QQueue<QString> folders; // the empty text cancels
    QStringList titles;
    QString pickFolder(QWidget *, const QString &title) override
    {
        titles.append(title);
        return folders.isEmpty() ? QString() : folders.dequeue();
    }
    QQueue<QString> saveFiles; // the empty text cancels
    QString pickSaveFile(QWidget *, const QString &title, const QString &, const QString &) override
    {
        titles.append(title);
        return saveFiles.isEmpty() ? QString() : saveFiles.dequeue();
    }
};

// Answers the records program's windows from queues filled by the test and records what
// was shown. A student dialog with no scripted entry is noted in `unexpected`.
class ScriptedUi : public RecordsUi
{
public:
    QQueue<Ui::StudentEntry> students;
    QQueue<Ui::ResultChoice> results;

    QList<QPair<bool, bool>> studentRows;
    QStringList resultTexts;
    int storageForms = 0;
    int refreshes = 0;
    bool busy = false;
    QStringList unexpected;
    std::function<void()> onStorageForm;

    static Ui::StudentEntry entry(const QString &name, const QString &password = QString())
    {
        return Ui::StudentEntry{false, name, password};
    }

    Ui::StudentEntry askStudent(bool nameRow, bool passwordRow) override
    {
        studentRows.append({nameRow, passwordRow});
        if (students.isEmpty()) {
            unexpected.append(QStringLiteral("student dialog"));
            return Ui::StudentEntry{};
        }
        return students.dequeue();
    }
    Ui::ResultChoice showResult(const QString &text) override
    {
        resultTexts.append(text);
        return results.isEmpty() ? Ui::ResultChoice::MainWindow : results.dequeue();
    }
    void setBusy(bool on) override { busy = on; }
    void showStorageForm() override
    {
        ++storageForms;
        if (onStorageForm)
            onStorageForm();
    }
    void refresh() override { ++refreshes; }
    int classOverviews = 0;
    void showClassOverview() override { ++classOverviews; }
};
