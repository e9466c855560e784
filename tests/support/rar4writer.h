#pragma once
// Builds small RAR 4 archives with stored (uncompressed) entries for tests and benchmarks:
// the marker block, the archive header, one file header with its CRCs per entry, and the
// end block.
#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

class Rar4Writer
{
public:
    enum class Kind { File, Folder, UnixLink };

    Rar4Writer &add(const QByteArray &name, const QByteArray &data, Kind kind = Kind::File)
    {
        m_entries.append({name, data, kind});
        return *this;
    }

    QByteArray archive() const
    {
        QByteArray out = QByteArray::fromHex("526172211a0700");
        QByteArray main;
        main += char(0x73);
        appendLe(main, 0, 2);  // flags
        appendLe(main, 13, 2); // header size
        appendLe(main, 0, 2);
        appendLe(main, 0, 4);
        out += withCrc(main);
        for (const Entry &e : m_entries)
            out += fileHeader(e) + e.data;
        QByteArray end;
        end += char(0x7b);
        appendLe(end, 0x4000, 2);
        appendLe(end, 7, 2);
        out += withCrc(end);
        return out;
    }

    // Offset of the first entry's file header in archive().
    static constexpr int kFirstFileHeader = 7 + 13;

    static quint32 crc32(const QByteArray &bytes)
    {
        static const std::array<quint32, 256> table = [] {
            std::array<quint32, 256> t{};
            for (quint32 i = 0; i < 256; ++i) {
                quint32 c = i;
                for (int k = 0; k < 8; ++k)
                    c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                t[i] = c;
            }
            return t;
        }();
        quint32 c = 0xFFFFFFFFu;
        for (const char b : bytes)
            c = table[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
        return c ^ 0xFFFFFFFFu;
    }

private:
    struct Entry
    {
        QByteArray name;
        QByteArray data;
        Kind kind;
    };

    static void appendLe(QByteArray &out, quint32 value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out += char((value >> (8 * i)) & 0xFF);
    }

    // Prefixes a header (from its type byte on) with the low 16 bits of its CRC-32.
    static QByteArray withCrc(const QByteArray &header)
    {
        QByteArray out;
        appendLe(out, crc32(header) & 0xFFFF, 2);
        return out + header;
    }

    static QByteArray fileHeader(const Entry &e)
    {
        const bool onUnix = e.kind == Kind::UnixLink;
        QByteArray h;
        h += char(0x74);
        appendLe(h, 0x8000 | (e.kind == Kind::Folder ? 0xE0 : 0), 2);
        appendLe(h, quint32(32 + e.name.size()), 2);
        appendLe(h, quint32(e.data.size()), 4); // packed size
        appendLe(h, quint32(e.data.size()), 4); // unpacked size
        h += char(onUnix ? 3 : 2);                // host: Unix or Windows
        appendLe(h, crc32(e.data), 4);
        appendLe(h, 0x5A8C6000, 4);             // a DOS date and time
        h += char(29);                          // version needed
        h += char(0x30);                        // method: store
        appendLe(h, quint32(e.name.size()), 2);
        appendLe(h, onUnix ? 0xA1FF : (e.kind == Kind::Folder ? 0x10 : 0x20), 4);
        h += e.name;
        return withCrc(h);
    }

    QList<Entry> m_entries;
};
