#include "common/inifile.h"

#include "common/ansi.h"
#include "common/readfile.h"
#include "common/wholefile.h"

#include <cstring>
#include <string>

// Values are bytes of the code page; the parser must not convert them.
#define SI_NO_CONVERSION
// The Debian header keeps the template bodies behind this switch; this unit instantiates them.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace drill {

namespace {

// The parser drops spaces around a value; a value that has them, or that is itself
// wrapped in double quotes, is stored wrapped in one pair of double quotes, which the
// parser removes again on reading. So every value reads back exactly as written.
bool needsQuotes(const char *value)
{
    const size_t n = std::strlen(value);
    if (n == 0)
        return false;
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    if (space(value[0]) || space(value[n - 1]))
        return true;
    return n >= 2 && value[0] == '"' && value[n - 1] == '"';
}

constexpr char kNoMemory[] = "Not enough memory";
constexpr char kNoFile[] = "No settings file or section is set";
constexpr char kLineBreak[] = "A value cannot hold a line break";

// Reads the file into the parser; a missing file gives an empty parser (and true), an
// unreadable one an empty parser, false and the reason in `error`. The file is opened once
// and read to its end: no separate check that it exists.
bool load(const QString &fileName, CSimpleIniA &ini, QString *error = nullptr)
{
    ini.SetQuotes(true);
    QString failure;
    bool missing = false;
    const QByteArray bytes = ReadFile::readWhole(fileName, &failure, &missing);
    if (missing)
        return true;
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return false;
    }
    if (ini.LoadData(bytes.constData(), static_cast<size_t>(bytes.size())) < 0) {
        if (error)
            *error = QString::fromLatin1(kNoMemory);
        return false;
    }
    return true;
}

QByteArray bytes(const QString &text) { return Ansi::fromText(text); }

// Replaces the whole file with the parser's content in one step ("key=value" lines).
Outcome save(const QString &fileName, CSimpleIniA &ini)
{
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    for (const auto &section : sections) {
        CSimpleIniA::TNamesDepend keys;
        ini.GetAllKeys(section.pItem, keys);
        for (const auto &key : keys) {
            const char *value = ini.GetValue(section.pItem, key.pItem, "");
            if (needsQuotes(value)) {
                const std::string quoted = '"' + std::string(value) + '"';
                if (ini.SetValue(section.pItem, key.pItem, quoted.c_str()) < 0)
                    return Outcome::fileFailure(QString::fromLatin1(kNoMemory));
            }
        }
    }
    ini.SetQuotes(false); // quoting was done above
    ini.SetSpaces(false);
    std::string out;
    if (ini.Save(out) < 0)
        return Outcome::fileFailure(QString::fromLatin1(kNoMemory));
    return WholeFile::replace(fileName, QByteArray(out.data(), qsizetype(out.size())));
}

} // namespace

IniFile::IniFile(const QString &fileName, const QString &section)
    : m_fileName(fileName), m_section(section)
{
}

QString IniFile::read(const QString &key) const
{
    CSimpleIniA ini(false, false, false);
    if (m_fileName.isEmpty() || !load(m_fileName, ini))
        return QString();
    const char *v = ini.GetValue(bytes(m_section).constData(), bytes(key).constData(), nullptr);
    return v ? Ansi::toText(QByteArrayView(v)) : QString();
}

bool IniFile::write(const QString &key, const QString &value)
{
    return store(key, value).ok();
}

Outcome IniFile::store(const QString &key, const QString &value)
{
    if (m_fileName.isEmpty() || m_section.isEmpty() || key.isEmpty())
        return Outcome::fileFailure(QString::fromLatin1(kNoFile));
    // A line break or NUL would end the value early and change the file's other lines.
    for (const QChar c : value)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c.isNull())
            return Outcome::fileFailure(QString::fromLatin1(kLineBreak));
    CSimpleIniA ini(false, false, false);
    QString unreadable;
    if (!load(m_fileName, ini, &unreadable))
        return Outcome::fileFailure(unreadable); // never replace a file we could not read
    if (ini.SetValue(bytes(m_section).constData(), bytes(key).constData(), bytes(value).constData()) < 0)
        return Outcome::fileFailure(QString::fromLatin1(kNoMemory));
    return save(m_fileName, ini);
}

bool IniFile::remove(const QString &key)
{
    CSimpleIniA ini(false, false, false);
    if (!load(m_fileName, ini))
        return false;
    if (!ini.Delete(bytes(m_section).constData(), bytes(key).constData(), false))
        return true;
    return save(m_fileName, ini).ok();
}

} // namespace drill
