#pragma once
// The options file "kwopts.dat" of a student folder: 16-byte records, one per list the
// student has used. Records of the student's own lists are numbered like the lists; the
// record of a list of any other group is found through a "KW<group>:<list>" key of
// "Student.ini". Every operation opens, acts on and closes the file.
#include "common/inifile.h"
#include "common/studentfolder.h"
#include "trainer/engine/optiontable.h"

#include <QByteArray>
#include <QString>

namespace drill {

class OptionsFile
{
public:
    static constexpr const char *kFileName = StudentFiles::kOptions;
    static constexpr int kRecordSize = 16;
    static constexpr int kInitialRecords = 50;
    // Records 51 onward of an older options file held the lists of group 1.
    static constexpr int kOlderGroupOneBase = 50;

    // `studentIni` points at the student's "Student.ini" and its section.
    OptionsFile(const QString &studentFolder, const IniFile &studentIni);

    // Creates the file with 50 empty records when it is missing, or brings an older file
    // to the current layout once. Returns the error description, empty on success; on
    // failure both the options file and "Student.ini" are as they were or complete.
    QString prepare();

    // Reads the options of list `list` of group `group` into `table` and makes its record
    // the current one. A record never saved receives the table as it stands (written when
    // the folder can be written). On failure the table keeps what it held and the error
    // description is returned.
    QString load(OptionTable &table, int group, int list);

    // Writes the table into the current record (nothing when no record is current),
    // holding the options file's lock. Returns the error description, empty on success.
    QString save(const OptionTable &table);
    // True when the last save wrote over options that another computer (signed in as the
    // same student) had saved since this one loaded or saved them.
    bool lastSaveOverwroteChange() const { return m_overwrote; }
    // The lock file of a save: ".kwopts.dat.lock" in the student folder.
    QString lockFilePath() const;

    int currentRecord() const { return m_record; }
    QString filePath() const;

private:
    QString convertOlderFile();
    QString markConverted();

    QString m_folder;
    IniFile m_ini;
    int m_record = 0;
    QByteArray m_buffer = QByteArray(kRecordSize, '\0'); // the record as last read or written
    bool m_overwrote = false;
};

} // namespace drill
