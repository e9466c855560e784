#pragma once
// Remembers that the trainer has been started before, so the welcome panel shows only on
// the very first start. The marker is an empty file in the user's data folder.
#include <QString>

namespace drill {

class FirstStartMarker
{
public:
    // `folder` defaults to the user's application data folder.
    explicit FirstStartMarker(const QString &folder = QString());

    bool present() const;
    // Records the marker; false when it could not be written.
    bool record() const;
    QString path() const { return m_path; }

    static constexpr char kFileName[] = "welcome-shown";

private:
    QString m_path;
};

} // namespace drill
