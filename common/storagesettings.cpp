/*
 * Finds the shared settings file, reads and writes its storage keys, and looks up the audio
 * folder. readStorageSettings points the IniFile at the file and section. writeStorageSettings
 * writes through the IniFile without setting them, so its keys land in the file of an earlier
 * read. The audio folder comes from the registry on Windows and from configuration folders
 * elsewhere.
 */
#include "common/storagesettings.h"

#include "common/pathnames.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace drill {

namespace Settings {

QString filePath(const QString &programFolder, bool oneFolderUp)
{
    QString folder = PathNames::withSeparator(programFolder);
    // Appends ".." after the separator, so "/opt/app" becomes "/opt/app/../".
    if (oneFolderUp)
        folder = PathNames::withSeparator(folder + QStringLiteral(".."));
    return PathNames::resolve(folder, QString::fromLatin1(kFileName));
}

} // namespace Settings

QString storeTypeText(StoreType type)
{
    // Floppy falls through to the fallback, which also covers any value outside the enumeration.
    switch (type) {
    case StoreType::Local:
        return QStringLiteral("LOCAL");
    case StoreType::Network:
        return QStringLiteral("NETWORK");
    case StoreType::Floppy:
        break;
    }
    return QStringLiteral("FLOPPY");
}

QString defaultDiskRoot()
{
#ifdef Q_OS_WIN
    return QStringLiteral("A:\\");
#else
    return QStringLiteral("/media/floppy/");
#endif
}

StorageSettings readStorageSettings(IniFile &ini, const QString &programFolder, bool oneFolderUp)
{
    ini.setFileName(Settings::filePath(programFolder, oneFolderUp));
    ini.setSection(QString::fromLatin1(Settings::kSection));

    StorageSettings s;
    s.complete = true;
    const QString type = ini.read(QString::fromLatin1(Settings::kStoreType));
    // The comparison keeps letter case: "local" is unknown, so the disk default stays and the
    // result counts as incomplete.
    if (type == QLatin1String("LOCAL"))
        s.type = StoreType::Local;
    else if (type == QLatin1String("NETWORK"))
        s.type = StoreType::Network;
    else if (type == QLatin1String("FLOPPY"))
        s.type = StoreType::Floppy;
    else
        s.complete = false;

    s.path = ini.read(QString::fromLatin1(Settings::kStorePath));
    // A missing or empty path falls back to the disk root and marks the result incomplete,
    // whatever the type was.
    if (s.path.isEmpty()) {
        s.path = defaultDiskRoot();
        s.complete = false;
    }
    return s;
}

static QString shortPathOf(const QString &path)
{
#ifdef Q_OS_WIN
    wchar_t buffer[260];
    const DWORD n = GetShortPathNameW(reinterpret_cast<const wchar_t *>(path.utf16()), buffer, 260);
    // Zero means the call failed. A count of 260 or more is the size the call would need, which
    // does not fit. Both give no short form.
    if (n == 0 || n >= 260)
        return QString();
    return QString::fromWCharArray(buffer, static_cast<int>(n));
#else
    Q_UNUSED(path);
    return QString();
#endif
}

bool writeStorageSettings(IniFile &ini, StoreType type, const QString &path)
{
    if (!ini.write(QString::fromLatin1(Settings::kStoreType), storeTypeText(type)))
        return false;
    if (!ini.write(QString::fromLatin1(Settings::kStorePath), path))
        return false;
    // The path is read back so the short form matches what was stored; an empty stored path skips
    // the short key and still succeeds.
    const QString stored = ini.read(QString::fromLatin1(Settings::kStorePath));
    if (stored.isEmpty())
        return true;
    return ini.write(QString::fromLatin1(Settings::kStorePath16), shortPathOf(stored));
}

QStringList systemConfigFolders()
{
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    return dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QString audioPathLocation()
{
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Quorvane\\Drillo, value \"Audio Path\"");
#else
    return QStringLiteral("Quorvane/Drillo.ini in $XDG_CONFIG_DIRS (default /etc/xdg), section [Drillo], key \"Audio Path\"");
#endif
}

AudioPathResult readAudioPath(const QStringList &configFolders)
{
    AudioPathResult result;
#ifdef Q_OS_WIN
    Q_UNUSED(configFolders);
    HKEY key;
    // A missing key is not an error: the result keeps an empty path and error 0.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Quorvane\\Drillo", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return result;
    DWORD type = 0;
    DWORD size = 1024;
    QByteArray buffer(1024, '\0');
    LONG rc = RegQueryValueExA(key, "Audio Path", nullptr, &type, reinterpret_cast<BYTE *>(buffer.data()), &size);
    // On ERROR_MORE_DATA, size holds the needed size; the buffer grows to it and the value is read
    // again.
    if (rc == ERROR_MORE_DATA) {
        buffer.resize(size);
        rc = RegQueryValueExA(key, "Audio Path", nullptr, &type, reinterpret_cast<BYTE *>(buffer.data()), &size);
    }
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS)
        return result;
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        // The stored text includes its terminating zero bytes; they are cut before the text is
        // decoded with the local 8-bit code page.
        buffer.resize(size);
        while (!buffer.isEmpty() && buffer.endsWith('\0'))
            buffer.chop(1);
        result.path = QString::fromLocal8Bit(buffer);
    } else {
        result.error = 1001;
        result.errorText = QStringLiteral("Unsupported value type");
    }
#else
    // The key-value file holds only text, so the non-text error cannot arise here.
    for (const QString &folder : configFolders) {
        const QString file = PathNames::withSeparator(folder) + QStringLiteral("Quorvane/Drillo.ini");
        // The first folder that holds the file wins, even when its key is empty; later folders are
        // not looked at.
        if (!QFileInfo::exists(file))
            continue;
        IniFile ini(file, QStringLiteral("Drillo"));
        result.path = ini.read(QStringLiteral("Audio Path"));
        break;
    }
#endif
    return result;
}

} // namespace drill
