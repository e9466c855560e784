#include "trainer/shell/sessionopener.h"

#include "common/report.h"
#include "common/sessionmarker.h"
#include "common/studentfolder.h"
#include "common/system/mountpoint.h"
#include "common/wordlist.h"
#include "common/writeleftovers.h"
#include "trainer/shell/session.h"

#include <QDir>
#include <QFileInfo>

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

Outcome SessionOpener::checkStore(const Reachability::Waiting &waiting) const
{
    const QString store = m_session.storage.path;
    // A share gone away would otherwise read as a wrong password.
    const Reachability::Result reach =
        Reachability::check(store, m_session.storeLimit, waiting, m_session.storeProbe);
    if (reach.state != Reachability::State::Reachable) {
        // A store path that is simply not there, under a share's empty mount point: the
        // share is not mounted (a folder that does not answer in time is not asked again).
        if (m_session.storage.type == StoreType::Network && reach.state == Reachability::State::Unreachable
            && !QFileInfo::exists(QDir::cleanPath(store)) && !MountPoint::underMountPoint(store))
            return Outcome::failure(QString::fromLatin1(SessionTexts::kStoreNotMounted));
        return Outcome::failure(QString::fromLatin1(SessionTexts::kStoreUnreachable));
    }
    // An empty mount point answers too: records written there would stay on this computer.
    if (m_session.storage.type == StoreType::Network && !MountPoint::underMountPoint(store))
        return Outcome::failure(QString::fromLatin1(SessionTexts::kStoreNotMounted));
    return Outcome::success();
}

SessionOpener::Found SessionOpener::findStudent(const QString &password, const Reachability::Waiting &waiting)
{
    Found found;
    const bool disk = m_session.diskStorage();
    if (!disk && password.isEmpty()) {
        found.errors = Outcome::failure(QString::fromLatin1(SessionTexts::kNoPassword));
        return found;
    }
    if (!disk) {
        if (Outcome store = checkStore(waiting); !store) {
            found.errors = std::move(store);
            return found;
        }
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
    // The preferences file is looked up once per sign-in and kept for the session.
    m_session.studentIni = StudentFolder::preferences(folder);
    WriteLeftovers::remove(folder, QDateTime::currentDateTimeUtc());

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
    // Name, greeting and today's total (below zero included) in one pass over the report.
    const Report::SignInResult read = report.readAtSignIn(today);
    if (!read.outcome) {
        greeting.errors = read.outcome;
        return greeting;
    }
    m_session.studentName = read.name;
    greeting.lastSession = read.text;
    m_session.pointsTodayTenths = read.tenths;
    return greeting;
}

QString SessionOpener::signedInElsewhere(const QDateTime &now) const
{
    if (m_session.studentName == QLatin1String(SessionTexts::kNoSaveStudent))
        return QString();
    const std::optional<SessionMarker::Marker> marker = SessionMarker::read(m_session.studentFolder);
    if (SessionMarker::standing(marker, m_session.self, now) != SessionMarker::Standing::Elsewhere)
        return QString();
    return QString::fromLatin1(SessionTexts::kSignedInElsewhere)
        .arg(m_session.studentName, marker->host, SessionMarker::timeText(marker->since, now));
}

SessionOpener::Prepared SessionOpener::prepareFiles()
{
    Prepared prepared;
    const QString folder = m_session.studentFolder;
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
    // Writing the session marker is the test that the folder takes files: one write where
    // a separate probe file would cost three more round trips on a share.
    if (m_session.studentName != QLatin1String(SessionTexts::kNoSaveStudent)) {
        if (const Outcome marked = SessionMarker::write(folder, m_session.self, QDateTime::currentDateTimeUtc()); !marked)
            prepared.errors = Outcome::failure(QString::fromLatin1(SessionTexts::kFolderNotWritable).arg(marked.systemError()));
        else
            m_session.markedFolder = folder;
    }
    return prepared;
}

void SessionOpener::releaseMarker()
{
    if (m_session.markedFolder.isEmpty())
        return;
    SessionMarker::removeIfOurs(m_session.markedFolder, m_session.self);
    m_session.markedFolder.clear();
}

} // namespace drill
