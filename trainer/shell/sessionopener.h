#pragma once
// Opens a student's session from the files of the student's folder, without any window:
// finds the folder a password names and makes its list file ready, reads the student's
// name, the last-session greeting and today's points from the report, and prepares the
// preferences and options files. Each step fills the session and returns what the
// sign-in shows; a failure carries its error texts with their action characters.
#include "common/outcome.h"

#include <QString>

namespace drill {

struct Session;

namespace SessionTexts {
inline constexpr char kNoPassword[] = "#No password was entered - try again.";
inline constexpr char kPasswordRefused[] = "#Password not accepted.";
inline constexpr char kNotStudentDisk[] = "#Not a Student Disk.";
inline constexpr char kProblemReadingDisk[] = "#Problem reading disk.";
// Said at sign-in when nothing can be written into the student folder. The student stays
// signed in ("<": the window goes on as it is) and may practise, as with saving off; a
// write-protected disk is put right and the student signs in again.
inline constexpr char kFolderNotWritable[] =
    "<The student folder cannot be written: %1. Nothing you do will be saved.";
inline constexpr char kWelcome[] = "Welcome, ";
inline constexpr char kSavingOff[] = "< Saving OFF >";
inline constexpr char kNoSaveStudent[] = "NOSAVE";
} // namespace SessionTexts

// The greeting after sign-in: "Welcome, " + name + ".", or "< Saving OFF >" for the
// student "NOSAVE".
QString greetingText(const QString &studentName);

class SessionOpener
{
public:
    explicit SessionOpener(Session &session);

    struct Found
    {
        // The folder the password names; empty when it names none.
        QString folder;
        // Texts for the error reporter.
        Outcome errors;
        // A list file that could not be converted: said in a warning box titled
        // "Attention", after which the sign-in prompt comes back.
        QString notice;
        bool ok() const { return errors.ok() && notice.isEmpty(); }
    };
    // The student folder of `password` (under disk storage the disk's, whatever was
    // typed), with its list file made ready. The session's student folder is set as soon
    // as the folder is found.
    Found findStudent(const QString &password);

    struct Greeting
    {
        Outcome errors;
        // The line about the student's last session.
        QString lastSession;
        bool ok() const { return errors.ok(); }
    };
    // Reads the student's name and today's points (below zero included; 0 when they
    // cannot be read) from the report into the session.
    Greeting readReport(int today);

    struct Prepared
    {
        // False: the session does not open.
        bool opened = false;
        // Reported in turn; an opened session may still carry a "<" text (the folder
        // cannot be written).
        Outcome errors;
    };
    // Reads the preferences, puts the options on their defaults and makes the options file
    // ready; then checks that the folder can be written, unless the greeting already said
    // that saving is off.
    Prepared prepareFiles();

private:
    Session &m_session;
};

} // namespace drill
