#pragma once
// Opens a document with the application the system associates with it and turns what can
// go wrong into the trainer's error texts. The empty text means nothing to report.
#include <QString>
#include <QUrl>

#include <functional>

namespace DocumentTexts {
inline constexpr char kNoResources[] = "Error: Out of Memory/Resources. Couldn't Execute!";
inline constexpr char kFileNotFound[] = "Error: File not found.  Couldn't Execute!";
inline constexpr char kPathNotFound[] = "Error: Path not found. Couldn't Execute!";
inline constexpr char kBadFormat[] = "Error:  Bad File Format. Couldn't Execute!";
} // namespace DocumentTexts

class DocumentOpener
{
public:
    // `open` hands the document to the system (QDesktopServices::openUrl by default).
    explicit DocumentOpener(std::function<bool(const QUrl &)> open = {});

    // A missing folder or file is told apart before the system is asked; a refusal of
    // the system, which cannot say why here, is reported as the general failure.
    QString open(const QString &path) const;

private:
    std::function<bool(const QUrl &)> m_open;
};
