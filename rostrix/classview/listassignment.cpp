/*
 * Writes one list choice into the List Number key of each chosen student's preferences file. It
 * counts the successes, collects each failure with the folder's name and the system's reason, and
 * words the result for the user.
 */
#include "rostrix/classview/listassignment.h"

#include <QDir>

namespace drill {

AssignmentResult assignList(const QStringList &folders, const ListChoice &choice)
{
    AssignmentResult result;
    const QString key = QString::fromLatin1(StudentFiles::kListNumberKey);
    const QString value = StudentFolder::listNumberValue(choice.group, choice.list);
    // A failed folder does not stop the loop; each folder is tried once.
    for (const QString &folder : folders) {
        IniFile preferences = StudentFolder::preferences(folder);
        const Outcome stored = preferences.store(key, value);
        if (stored)
            ++result.set;
        else
            result.failed.append({QDir(folder).dirName(), stored.systemError()});
    }
    return result;
}

QString AssignmentResult::summary() const
{
    // The singular form covers exactly one student; zero reads as "0 students".
    QString text = set == 1 ? QStringLiteral("The list was set for 1 student.")
                            : QStringLiteral("The list was set for %1 students.").arg(set);
    if (!failed.isEmpty()) {
        QStringList names;
        for (const Failure &f : failed)
            names.append(f.folderName + QStringLiteral(" (") + f.reason + QLatin1Char(')'));
        // Failures are listed in the order of the folders, each as name (reason) and separated by
        // commas.
        text += QStringLiteral("\nCould not be written: ") + names.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    return text;
}

} // namespace drill
