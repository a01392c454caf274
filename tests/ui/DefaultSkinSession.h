/*
 * Reads the default skin with its built-in key, picks the background and builds a SkinSession from
 * both. When the skin can't be read the result is a null pointer, which callers must check before
 * they use it.
 */
#pragma once

#include "ui/SkinSession.h"
#include "ui/skinfile/SkinChoice.h"
#include "ui/skinfile/SkinFile.h"
#include "ui/skinfile/SkinKey.h"

#include <memory>

namespace tavrin::uitest {

// The default skin as the program starts with it (plain background 1, opaque content).
inline std::unique_ptr<SkinSession> DefaultSkinSession()
{
    std::optional<SkinStore> store = SkinFile::Read(QStringLiteral(TAVRIN_DEFAULT_SKIN),
                                                    SkinKey::Build(QString::fromLatin1(SkinKey::DefaultText)),
                                                    QString::fromLatin1(SkinFile::ProductText));
    if (!store)
        return nullptr;
    // The background is fetched first, because the next line moves the store away.
    const QByteArray background = SkinChoice::Background(*store, {}, 1);
    return std::make_unique<SkinSession>(std::move(*store), QString(), background, 0);
}

} // namespace tavrin::uitest
