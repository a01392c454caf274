#pragma once

#include "SkinStore.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace tavrin {

class SettingsFile;

// The background picture and content transparency the skinned windows start with.
struct SkinChoice
{
    QByteArray background;
    int transparency = 0;


    // pftmd: 1 … 90 is kept, anything else counts as 0.
    static int TransparencyFromText(QStringView text);
    // The name of the background item: the festival picture on a festival day, else the
    // plain colour n ("纯色图片1" when n is below 1).
    static QString BackgroundItemName(const QString& festivalName, int plainNumber);
    // The background bytes for that name, falling back to "纯色图片1" when the item is empty.
    static QByteArray Background(const SkinStore& store, const QString& festivalName, int plainNumber);

    // The start-up choice from pf/pftmd, pf/bjtp and pf/cstp; bjtp is written "0" and cstp
    // "1" when they are empty (cstp is only read when no festival decides).
    static SkinChoice FromSettings(const SkinStore& store, SettingsFile& settings, const QString& festivalName);
};

} // namespace tavrin
