#pragma once
// Opens a student's session from the files of the student's folder, without any window:
// finds the folder a password names and makes its list file ready, reads the student's
// name, the last-session greeting and today's points from the report, and prepares the
// preferences and options files. Each step fills the session and returns what the
// sign-in shows; a failure carries its error texts with their action characters.
#include "common/outcome.h"
#include "common/system/reachability.h"

#include <QDateTime>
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
// Said under folder storage when the store path does not answer (missing, refused, or no
// answer within the time limit), and under network storage when the store path is not on
// a mounted share: the password is not looked up.
inline constexpr char kStoreUnreachable[] = "#The student records folder cannot be reached. Ask your teacher.";
// Drawn on the surface when the store path has not answered for a moment, until it does.
inline constexpr char kLookingForStore[] = "Looking for the student records folder...";
inline constexpr char kStoreNotMounted[] =
    "#The student records folder is not on a mounted network share. Ask your teacher.";
// Asked when the student folder's session marker says that the student is signed in
// elsewhere: the student's name, the computer and the time of that sign-in.
inline constexpr char kSignedInElsewhere[] = "%1 is already signed in on %2 since %3. Go on anyway?";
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
    // typed), with its list file made ready and the leftovers of interrupted writes
    // removed from it. The session's student folder is set as soon as the folder is found.
    // Under folder storage the store path must first answer within the session's time
    // limit (the wait runs through `waiting`, unset: blocking) and, under network storage,
    // lie on a mounted share; otherwise nothing is looked up.
    Found findStudent(const QString &password, const Reachability::Waiting &waiting = {});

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

    // The question to put before the session opens when the folder's session marker says
    // that the student is signed in on another computer, or in another running program of
    // this one, and the marker is not stale; empty when there is nothing to ask. The
    // student "NOSAVE", whose folder never gets a marker, is not asked.
    QString signedInElsewhere(const QDateTime &now) const;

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
    // that saving is off, and writes this program's session marker into a folder that can.
    Prepared prepareFiles();

    // At the end of a session: removes the session marker this program wrote, if the
    // folder still holds it as this program's.
    void releaseMarker();

private:
    Outcome checkStore(const Reachability::Waiting &waiting) const;

    Session &m_session;
};

} // namespace drill
