#pragma once
// Setting the list that students find selected at their next sign-in: "List Number" of
// each student's preferences file, and nothing else of that file.
#include "common/studentfolder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace drill {

struct AssignmentResult
{
    struct Failure
    {
        QString folderName;
        QString reason; // the system's description
    };
    int set = 0;
    QList<Failure> failed;

    // "The list was set for 3 students." and, when some failed, a line naming each with
    // its reason.
    QString summary() const;
};

AssignmentResult assignList(const QStringList &folders, const ListChoice &choice);

} // namespace drill
