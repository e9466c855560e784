#include "listwright/groupstore.h"

#include "common/wordlist.h"
#include "common/pathnames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}

} // namespace

GroupStore::GroupStore(const QString &wordsFolder, const QString &distributionFolder)
    : m_words(PathNames::withSeparator(wordsFolder))
{
    setDistributionFolder(distributionFolder);
}

void GroupStore::setDistributionFolder(const QString &folder)
{
    m_distribution = folder.isEmpty() ? QString() : PathNames::withSeparator(folder);
}

QString GroupStore::pathOf(int group) const
{
    return PathNames::resolve(m_words, WordList::groupFileName(group));
}

QString GroupStore::distributionPathOf(int group) const
{
    return m_distribution.isEmpty() ? QString() : PathNames::resolve(m_distribution, WordList::groupFileName(group));
}

int GroupStore::firstFreeNumber(int from) const
{
    for (int n = from; n <= 999; ++n)
        if (!QFileInfo::exists(pathOf(n)))
            return n;
    return 0;
}

GroupStore::Loaded GroupStore::load(int group) const
{
    Loaded r;
    QFile file(pathOf(group));
    if (!file.exists())
        return r;
    r.existed = true;
    if (!file.open(QIODevice::ReadOnly)) {
        r.error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
        return r;
    }
    r.records = GroupRecords(file.readAll());
    return r;
}

GroupStore::Outcome GroupStore::commit(int group, const GroupRecords &records) const
{
    Outcome r;
    r.error = writeWhole(pathOf(group), records.bytes());
    if (r.error.isEmpty() && !m_distribution.isEmpty())
        r.mirrorError = writeWhole(distributionPathOf(group), records.bytes());
    return r;
}

GroupStore::Lists GroupStore::lists(int group) const
{
    Lists r;
    Loaded loaded = load(group);
    if (!loaded.error.isEmpty()) {
        r.error = loaded.error;
        return r;
    }
    bool changed = !loaded.existed;
    if (!loaded.records.wholeRecords()) {
        loaded.records.completeLastRecord();
        r.completedRecord = changed = true;
    }
    bool moved = false;
    r.records = loaded.records.compact(&moved);
    if (changed || moved) {
        const Outcome written = commit(group, loaded.records);
        r.writeError = written.error;
        r.mirrorError = written.mirrorError;
    }
    return r;
}

GroupStore::Record GroupStore::list(int group, int n) const
{
    const Loaded loaded = load(group);
    return {loaded.records.record(n + 1), loaded.error};
}

GroupStore::Outcome GroupStore::placeList(int group, int c, int p, QByteArrayView record) const
{
    Loaded loaded = load(group);
    if (!loaded.error.isEmpty())
        return {loaded.error, {}};
    loaded.records.placeList(c, p, record);
    return commit(group, loaded.records);
}

GroupStore::Outcome GroupStore::appendList(int group, QByteArrayView record) const
{
    Loaded loaded = load(group);
    if (!loaded.error.isEmpty())
        return {loaded.error, {}};
    loaded.records.completeLastRecord();
    loaded.records.setRecord(loaded.records.recordCount() + 1, record);
    return commit(group, loaded.records);
}

GroupStore::Outcome GroupStore::setName(int group, const QString &name) const
{
    Loaded loaded = load(group);
    if (!loaded.error.isEmpty())
        return {loaded.error, {}};
    loaded.records.setRecord(1, WordList::groupNameRecord(name));
    return commit(group, loaded.records);
}

GroupStore::Outcome GroupStore::remove(int group) const
{
    Outcome r;
    QFile file(pathOf(group));
    if (file.exists() && !file.remove()) {
        r.error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
        return r;
    }
    if (!m_distribution.isEmpty()) {
        QFile copy(distributionPathOf(group));
        if (copy.exists() && !copy.remove())
            r.mirrorError =
                QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(copy.fileName()), copy.errorString());
    }
    return r;
}
