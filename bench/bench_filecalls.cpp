// The file-system calls a sign-in and the report page make on the student records folder,
// for a records folder on a network share, where each call is a round trip to the server.
// Run under strace by bench/count_filecalls.sh, which counts the calls between the marks
// this program writes to standard error. The sign-in measured is a student's second one of
// the day: the first, which makes the student's files, runs before the marks.
#include "common/daynumber.h"
#include "drillofixture.h"
#include "reportbytes.h"

#include <QApplication>

#include <unistd.h>

using namespace drill;

namespace {

// A line on standard error that the counting script finds in the trace.
void mark(const char *text)
{
    const QByteArray line = QByteArray("@@ ") + text + '\n';
    [[maybe_unused]] const auto written = ::write(2, line.constData(), size_t(line.size()));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DrilloFixture f;
    const QString pat = f.addStudent(QStringLiteral("PAT"), QStringLiteral("Pat Smith"));
    QByteArray report = ReportBytes::header("Pat Smith");
    for (int n = 0; n < 500; ++n)
        report += ReportBytes::recordOn(DayNumber::today() - (500 - n) / 10, 10);
    if (!writeFile(pat + QStringLiteral("/REPORT.000"), report) || f.start() != Drillo::Started::Running)
        return 1;
    Drillo &d = *f.drillo;
    f.typePassword(QStringLiteral("PAT"));
    if (!d.session().signedIn)
        return 1;
    d.window().nextStudent();

    mark(qPrintable(QStringLiteral("store %1").arg(f.storePath())));
    mark("begin sign-in");
    f.typePassword(QStringLiteral("PAT"));
    mark("end sign-in");
    if (!d.session().signedIn)
        return 1;
    mark("begin report");
    d.window().menuChoice(3);
    mark("end report");
    return 0;
}
