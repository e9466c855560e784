/*
 * Builds the instruction text of the student information dialog and checks what was typed there.
 * The name is trimmed and each of its characters must map to a code-page byte of 32 or more; the
 * password is trimmed, upper-cased and must be letters A to Z. The first rule that fails sets the
 * error and ends the check, so at most one error is reported.
 */
#include "rostrix/studententry.h"

#include "common/ansi.h"

namespace drill {

namespace StudentEntryRules {

QString instruction(bool nameRow, bool passwordRow)
{
    // Without a password row the text asks only for a name, whatever nameRow says.
    if (!passwordRow)
        return QStringLiteral("Insert a disk, then type the Student Name and press Enter.");
    return (nameRow ? QStringLiteral("Enter the Student Name and press Enter. Then enter") : QStringLiteral("Enter"))
        + QStringLiteral(" the student's password and press Enter.");
}

Checked check(const QString &name, const QString &password, bool nameRow, bool passwordRow)
{
    Checked c;
    if (nameRow) {
        c.name = name.trimmed();
        if (c.name.isEmpty()) {
            c.error = QStringLiteral("You must enter a student name.");
            return c;
        }
        // The name is stored as single bytes of the code page; a character without one
        // would be stored as "?".
        for (const QChar ch : c.name) {
            // A character whose code-page byte is below 32 is refused, and the message quotes it
            // so the teacher sees which one.
            if (Ansi::byteOf(ch) < 32) {
                c.error = QStringLiteral("The student name contains the character \"%1\", which cannot be stored. "
                                         "Please use other characters.")
                              .arg(ch);
                return c;
            }
        }
    }
    if (passwordRow) {
        // Upper-casing comes before the letter test, so "abc " is accepted and returned as "ABC",
        // while "é" becomes "É", which lies above 'Z' and is refused.
        c.password = password.trimmed().toUpper();
        if (c.password.isEmpty()) {
            c.error = QStringLiteral("You must enter a password.");
            return c;
        }
        for (const QChar ch : c.password) {
            if (ch < QLatin1Char('A') || ch > QLatin1Char('Z')) {
                c.error = QStringLiteral("Only letters are allowed in password!");
                return c;
            }
        }
    }
    return c;
}

} // namespace StudentEntryRules

} // namespace drill
