#pragma once
// Stand-ins for the teacher, the drives and the folder picker, so the records program's
// flows run headless from a script.
#include "fakedrives.h"
#include "rostrix/folderpicker.h"
#include "rostrix/recordsui.h"

#include <QList>
#include <QMap>
#include <QQueue>
#include <QStringList>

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
};

// Answers every question from queues filled by the test and records what was shown. A
// question with no scripted answer fails the test through `unexpected`.
class ScriptedUi : public RecordsUi
{
public:
    QQueue<Ui::Answer> answers;
    QQueue<Ui::StudentEntry> students;
    QQueue<std::optional<QString>> settingsPasswords;
    QQueue<QString> texts;
    QQueue<Ui::ResultChoice> results;

    QList<Ui::Message> messages;
    QList<QPair<bool, bool>> studentRows;
    QStringList resultTexts;
    QStringList textPrompts;
    int settingsPrompts = 0;
    int storageForms = 0;
    int refreshes = 0;
    bool busy = false;
    QStringList unexpected;
    std::function<void()> onStorageForm;

    static Ui::StudentEntry entry(const QString &name, const QString &password = QString())
    {
        return Ui::StudentEntry{false, name, password};
    }

    Ui::Answer message(const Ui::Message &m) override
    {
        messages.append(m);
        if (m.buttons == Ui::Buttons::Ok)
            return Ui::Answer::Ok;
        if (answers.isEmpty()) {
            unexpected.append(m.text);
            return m.buttons == Ui::Buttons::YesNo ? Ui::Answer::No : Ui::Answer::Cancel;
        }
        return answers.dequeue();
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
    std::optional<QString> askSettingsPassword() override
    {
        ++settingsPrompts;
        if (settingsPasswords.isEmpty()) {
            unexpected.append(QStringLiteral("settings password"));
            return std::nullopt;
        }
        return settingsPasswords.dequeue();
    }
    QString askText(const QString &prompt) override
    {
        textPrompts.append(prompt);
        return texts.isEmpty() ? QString() : texts.dequeue();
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

    QStringList messageTexts() const
    {
        QStringList t;
        for (const Ui::Message &m : messages)
            t.append(m.text);
        return t;
    }
};
