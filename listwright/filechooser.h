#pragma once
// Chooses a file to read or to write; the system's file dialogs, or a script in tests.
#include <QString>

class QWidget;

namespace drill {

class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // The chosen file, or the empty text when the user cancels. `filter` as the file dialog
    // takes it ("CSV files (*.csv)").
    virtual QString openFile(QWidget *owner, const QString &title, const QString &filter) = 0;
    virtual QString saveFile(QWidget *owner, const QString &title, const QString &suggested, const QString &filter) = 0;
};

class DialogFileChooser : public FileChooser
{
public:
    QString openFile(QWidget *owner, const QString &title, const QString &filter) override;
    QString saveFile(QWidget *owner, const QString &title, const QString &suggested, const QString &filter) override;
};

} // namespace drill
