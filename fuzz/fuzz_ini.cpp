// Feeds any bytes to the settings file reader, then writes a key and checks that the
// value reads back exactly and that the keys already there keep their values.
#include "common/ansi.h"
#include "common/inifile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace drill;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/fuzz.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    // The value to write: the input's bytes up to the first line break.
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    qsizetype end = 0;
    while (end < bytes.size() && end < 64 && bytes[end] != '\n' && bytes[end] != '\r' && bytes[end] != '\0')
        ++end;
    const QString value = Ansi::toText(bytes.first(end));

    IniFile ini(path, QStringLiteral("Quorvane Software"));
    const QStringList keys = {QStringLiteral("StoreType"), QStringLiteral("StorePath"), QStringLiteral("K")};
    QStringList before;
    for (const QString &key : keys)
        before << ini.read(key);
    IniFile other(path, QStringLiteral("S"));
    const QString otherBefore = other.read(QStringLiteral("K"));

    if (!ini.write(QStringLiteral("Written"), value))
        std::abort();
    if (ini.read(QStringLiteral("Written")) != value)
        std::abort();
    for (int i = 0; i < keys.size(); ++i)
        if (ini.read(keys[i]) != before[i])
            std::abort();
    if (other.read(QStringLiteral("K")) != otherBefore)
        std::abort();
    return 0;
}
