#pragma once

#include "ButtonArt.h"
#include "SkinManifest.h"

#include <QString>

#include <optional>

namespace tavrin::skinpack {

// Turns the manifest into the skin's entries, the product entry first.
class SkinBuilder
{
public:
    SkinBuilder(const SkinManifest& manifest, QString sourceFolder)
        : m_manifest(manifest), m_sourceFolder(std::move(sourceFolder)) {}

    std::optional<SkinEntries> Build(QString& error) const;

private:
    const SkinManifest& m_manifest;
    QString m_sourceFolder;
};

} // namespace tavrin::skinpack
