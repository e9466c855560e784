// Rostrix's window and forms as a screen reader meets them: every control has a name.
#include "accessiblenames.h"
#include "common/ui/dialogs.h"
#include "rostrix/classoverviewwindow.h"
#include "rostrix/classview/listtitles.h"
#include "rostrix/dialogs.h"
#include "rostrix/recordsstate.h"
#include "rostrix/recordswindow.h"
#include "rostrix/setlistdialog.h"
#include "rostrix/storagewindow.h"
#include "rostrixfakes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace drill;

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Builds each form over a temporary STUDENTS and WORDS layout and fails, naming the form and
    // every unnamed control AccessibleNames reports.
    void everyControlIsNamed()
    {
        QTemporaryDir dir;
        const QString store = dir.filePath(QStringLiteral("STUDENTS/"));
        const QString words = dir.filePath(QStringLiteral("WORDS/"));
        QDir().mkpath(store);
        QDir().mkpath(words);
        RecordsState state;
        state.programFolder = dir.filePath(QStringLiteral("COMMON"));
        state.storeType = StoreType::Local;
        state.storePath = store;
        ScriptedPrompts prompts;
        FakeDrives drives;
        FakePicker picker;
        ListTitles titles(words);
        // Local store settings over the temporary folder; the final member is a clock that returns
        // day 0.
        const ClassViewContext context{StorageSettings{StoreType::Local, store, true}, words, QString(), prompts,
                                       picker, [] { return 0; }};

        // Owns every form, and all of them are destroyed when the test returns.
        std::vector<std::unique_ptr<QWidget>> forms;
        auto records = std::make_unique<RecordsWindow>(state);
        // refresh() runs before the check, so controls it sets up are checked too.
        records->refresh();
        forms.push_back(std::move(records));
        forms.push_back(std::make_unique<StorageWindow>(state, drives, picker, prompts));
        forms.push_back(std::make_unique<StudentEntryDialog>(prompts));
        forms.push_back(std::make_unique<MakeResultDialog>());
        forms.push_back(std::make_unique<BusyWindow>());
        forms.push_back(std::make_unique<YesNoDialog>());
        forms.push_back(std::make_unique<PasswordDialog>());
        forms.push_back(std::make_unique<ClassOverviewWindow>(context));
        // The set-list dialog reads its list titles from the empty WORDS folder.
        forms.push_back(std::make_unique<SetListDialog>(titles, 2));
        for (const auto &form : forms)
            QVERIFY2(AccessibleNames::unnamedControls(form.get()).isEmpty(),
                     qPrintable(form->objectName() + QStringLiteral(": ")
                                + AccessibleNames::unnamedControls(form.get()).join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
