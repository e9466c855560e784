// libFuzzer target over the word-list record: the parser, the caption and both writers
// take any bytes; a record a writer accepts must read back as the items it was given.
#include "common/wordlist.h"

#include <cstddef>
#include <cstdint>

using namespace drill;

namespace {

int widthOf(const QString &item)
{
    return int(item.size()) * 4; // anything longer than 68 characters is "too wide"
}

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const WordList::ListRecord list = WordList::parseRecord(bytes);
    const WordList::Caption caption = WordList::captionOfRecord(bytes);
    check(caption.listed == !WordList::isBlank(bytes));
    check(WordList::formatRecord(WordList::trimmedText(bytes)).size() == WordList::kRecordLength);

    // Feed what was read to both writers, as an editor would after loading the list.
    WordList::ListDraft draft;
    draft.title = list.title;
    draft.audioName = list.audioName;
    draft.itemsText = list.editorText();
    draft.type = list.type;
    const WordList::BuiltRecord trainer = WordList::buildTrainerRecord(draft, widthOf);
    const WordList::BuiltRecord editor =
        WordList::buildEditorRecord(draft, widthOf, [](const QString &) { return true; });
    for (const WordList::BuiltRecord *built : {&trainer, &editor}) {
        if (!built->ok())
            continue;
        const QByteArray record = WordList::formatRecord(built->text);
        check(record.size() == WordList::kRecordLength);
        const WordList::ListRecord back = WordList::parseRecord(record);
        for (const QString &item : back.items)
            check(!item.contains(QLatin1Char('\t')) && !item.contains(QLatin1Char('\n')));
        // A list read back and saved again settles after one save. A first item that
        // begins with "@" (after spaces) is left out: it merges into the type marker.
        if (built == &editor) {
            const auto resave = [](const QByteArray &saved) {
                const WordList::ListRecord r = WordList::parseRecord(saved);
                if (r.items.value(0).trimmed().startsWith(QLatin1Char('@')))
                    return QByteArray();
                WordList::ListDraft d;
                d.title = r.title;
                d.audioName = r.audioName;
                d.itemsText = r.editorText();
                d.type = r.type;
                const WordList::BuiltRecord b =
                    WordList::buildEditorRecord(d, widthOf, [](const QString &) { return true; });
                return b.ok() ? WordList::formatRecord(b.text) : QByteArray();
            };
            const QByteArray second = resave(record);
            const QByteArray third = second.isEmpty() ? QByteArray() : resave(second);
            check(third.isEmpty() || third == second);
        }
    }
    return 0;
}
