#include "trainer/shell/sessionopener.h"

#include "common/report.h"
#include "common/studentfolder.h"
#include "common/wholefile.h"
#include "common/wordlist.h"
#include "trainer/shell/session.h"

namespace drill {

QString greetingText(const QString &studentName)
{
    if (studentName == QLatin1String(SessionTexts::kNoSaveStudent))
        return QString::fromLatin1(SessionTexts::kSavingOff);
    return QString::fromLatin1(SessionTexts::kWelcome) + studentName + QLatin1Char('.');
}

SessionOpener::SessionOpener(Session &session)
    : m_session(session)
{
}

SessionOpener::Found SessionOpener::findStudent(const QString &password)
{
    Found found;
    const bool disk = m_session.diskStorage();
    if (!disk && password.isEmpty()) {
        found.errors = Outcome::failure(QString::fromLatin1(SessionTexts::kNoPassword));
        return found;
    }
    // A password that is not one plain folder name (separators, "..") names no student.
    const QString folder = StudentFolder::locate(m_session.storage, password);
    if (folder.isEmpty() || !StudentFolder::isStudentFolder(folder)) {
        found.errors = Outcome::failure(
            QString::fromLatin1(disk ? SessionTexts::kNotStudentDisk : SessionTexts::kPasswordRefused));
        return found;
    }
    found.folder = folder;
    m_session.studentFolder = folder;

    const WordList::EnsureResult lists = WordList::ensureStudentListFile(folder);
    if (lists.status == WordList::EnsureResult::Status::CreateFailed)
        found.errors = Outcome::failure(QString::fromLatin1(WordList::kProblemSavingLists), lists.errorText);
    else if (!lists.ok())
        found.notice = lists.message;
    return found;
}

SessionOpener::Greeting SessionOpener::readReport(int today)
{
    Greeting greeting;
    const Report report(m_session.studentFolder);
    const Report::GreetingResult last = report.lastSessionGreeting(today);
    if (!last.outcome) {
        greeting.errors = last.outcome;
        return greeting;
    }
    m_session.studentName = last.name;
    greeting.lastSession = last.text;
    // Today's total is what today's records add up to, below zero included.
    const Report::PointsResult points = report.pointsToday(today);
    m_session.pointsTodayTenths = points.outcome ? points.tenths : 0;
    return greeting;
}

SessionOpener::Prepared SessionOpener::prepareFiles()
{
    Prepared prepared;
    const QString folder = m_session.studentFolder;
    m_session.studentIni = StudentFolder::preferences(folder);
    m_session.options.setDefaults();
    m_session.optionsFile = std::make_unique<OptionsFile>(folder, m_session.studentIni);
    if (const QString error = m_session.optionsFile->prepare(); !error.isEmpty()) {
        // Until a part reports its own text, failures here read "Problem reading disk.".
        prepared.errors = Outcome::failure(QString::fromLatin1(SessionTexts::kProblemReadingDisk), error);
        return prepared;
    }
    prepared.opened = true;
    // Told before any exercise rather than when its result cannot be saved. The student
    // whose greeting already says that saving is off is not told again.
    if (m_session.studentName != QLatin1String(SessionTexts::kNoSaveStudent)) {
        if (const Outcome writable = WholeFile::probeFolder(folder); !writable)
            prepared.errors = Outcome::failure(QString::fromLatin1(SessionTexts::kFolderNotWritable).arg(writable.systemError()));
    }
    return prepared;
}

} // namespace drill
