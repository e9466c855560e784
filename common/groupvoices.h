#pragma once
// The voice a group of lists is spoken in when it has its own: the small settings file
// "VOICES.INI" beside the group files in the words folder, section "Voices", one key per
// group file named without ".dat" ("words101=fr"). Listwright writes it, Drillo reads it;
// a group without a key is spoken in the voice of the shared settings file.
#include "common/outcome.h"

#include <QString>

namespace drill {

class GroupVoices
{
public:
    static constexpr char kFileName[] = "VOICES.INI";
    static constexpr char kSection[] = "Voices";

    explicit GroupVoices(const QString &wordsFolder);

    // The key of a group: its file name without ".dat" ("words101").
    static QString keyOf(int group);
    QString filePath() const;

    // The group's own voice; empty when it has none (group 0, the student's own lists,
    // never has one).
    QString voiceOf(int group) const;
    // Gives the group its own voice; an empty name takes it away again.
    Outcome setVoice(int group, const QString &voice);

private:
    QString m_wordsFolder;
};

} // namespace drill
