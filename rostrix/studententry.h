#pragma once
// The checks of the student information dialog: what the teacher typed for a student's
// name and password, and the texts the dialog shows.
#include <QString>

namespace drill {

namespace StudentEntryRules {

// The instruction above the boxes for the rows shown.
QString instruction(bool nameRow, bool passwordRow);

struct Checked
{
    QString error; // empty when the entry is accepted
    QString name;  // without surrounding spaces
    QString password; // without surrounding spaces, upper case
};

Checked check(const QString &name, const QString &password, bool nameRow, bool passwordRow);

} // namespace StudentEntryRules

} // namespace drill
