#pragma once
// Answers a modal dialog in a GUI test: the action runs on the dialog as soon as its own
// event loop shows it, so the call that opened it returns.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs `act` on the modal dialog named `name` once it shows; fails the test when the
// dialog that shows has another name, or none does.
inline void onModal(const QString &name, std::function<void(QDialog *)> act)
{
    QTimer::singleShot(0, [name, act] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->objectName() == name)
            act(dialog);
        else
            QFAIL(qPrintable(QStringLiteral("no modal dialog %1").arg(name)));
    });
}
