/*
 * Registers the font file for this process and maps the flash face name onto its family.
 * unregister undoes both, so a later registration starts clean.
 */
#include "trainer/shell/flashfont.h"

#include "common/pathnames.h"
#include "trainer/engine/textstyle.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace drill {

bool FlashFont::registerFont(const QString &programFolder, const QString &baseName)
{
    const QString file = PathNames::resolve(programFolder, baseName + QStringLiteral(".TTF"));
    // At most two attempts. An earlier successful registration skips the loop and only re-reads
    // the families.
    for (int attempt = 0; attempt < 2 && m_id < 0; ++attempt)
        m_id = QFontDatabase::addApplicationFont(file);
    if (m_id < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(m_id);
    // A file loaded without a family name cannot be named, so its registration is undone and
    // failure returned.
    if (families.isEmpty()) {
        unregister();
        return false;
    }
    m_family = families.first();
    // Old substitutions are removed first, so the face resolves only to this family.
    QFont::removeSubstitutions(QString::fromLatin1(Faces::kFlash));
    QFont::insertSubstitution(QString::fromLatin1(Faces::kFlash), m_family);
    return true;
}

void FlashFont::unregister()
{
    if (m_id < 0)
        return;
    QFontDatabase::removeApplicationFont(m_id);
    QFont::removeSubstitutions(QString::fromLatin1(Faces::kFlash));
    m_id = -1;
    m_family.clear();
}

void FlashFont::substituteSystemFaces()
{
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")};
    for (const char *face : {Faces::kSans, Faces::kSign}) {
        // Only faces without substitutes get the list, so mappings already present are kept and
        // repeated calls add nothing.
        if (QFont::substitutes(QString::fromLatin1(face)).isEmpty())
            QFont::insertSubstitutions(QString::fromLatin1(face), sans);
    }
}

} // namespace drill
