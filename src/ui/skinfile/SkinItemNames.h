#pragma once

#include <QString>

namespace tavrin {

// Names of the skin items the program looks up by rule rather than by a fixed text.
struct SkinItemNames
{
    static QString PlainBackground(int n) { return QStringLiteral("纯色图片") + QString::number(n); }
    static QString PlainThumbnail(int n) { return PlainBackground(n) + QStringLiteral("_缩略图"); }
    static QString FestivalBackground(const QString& festival) { return festival + QStringLiteral("图片1"); }
    static QString FestivalIcon(const QString& festival) { return festival + QStringLiteral("图标"); }
    static QString Normal(const QString& tag) { return tag + QStringLiteral("正常图片"); }
    static QString Hover(const QString& tag) { return tag + QStringLiteral("点燃图片"); }
    static QString Pressed(const QString& tag) { return tag + QStringLiteral("按下图片"); }
};

} // namespace tavrin
