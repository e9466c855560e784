#pragma once
// A settings file of sections and "key=value" lines, with the four properties the
// programs use: file name, section, key and value. Sections and keys match without regard
// to case; values come back exactly as written. Every read opens, parses and closes the
// file; every write replaces the whole file in one step, keeping the rest of its content.
#include "common/outcome.h"

#include <QString>

namespace drill {

class IniFile
{
public:
    IniFile() = default;
    explicit IniFile(const QString &fileName, const QString &section = QString());

    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString fileName() const { return m_fileName; }
    void setSection(const QString &section) { m_section = section; }
    QString section() const { return m_section; }
    void setKey(const QString &key) { m_key = key; }
    QString key() const { return m_key; }

    // The current key's text; empty when the file, section or key is missing.
    QString value() const { return read(m_key); }
    // Stores the text under the current key, creating file, section or key when needed.
    bool setValue(const QString &value) { return write(m_key, value); }

    QString read(const QString &key) const;
    bool write(const QString &key, const QString &value);
    // As write, with the reason of a failure: the system's description when the file could
    // not be replaced, in which case it keeps its old content.
    Outcome store(const QString &key, const QString &value);
    // Removes the key; true when the file no longer holds it.
    bool remove(const QString &key);

private:
    QString m_fileName;
    QString m_section;
    QString m_key;
};

} // namespace drill
