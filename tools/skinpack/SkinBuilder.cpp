/*
 * Turns the manifest's items into a list of named byte arrays, in manifest order. The colour roles
 * are resolved first into a SkinLook, which the two art classes use for drawing; then a single
 * pass handles each item by its kind, and one item may add several entries. The first problem
 * stops the build with a message in error and no entries. Checks that need the whole list, the
 * number of plain backgrounds and the uniqueness of names, come after the pass.
 */
#include "SkinBuilder.h"

#include "SceneryArt.h"

#include "base/ByteText.h"
#include "ui/SkinColour.h"
#include "ui/skinfile/SkinFile.h"
#include "ui/skinfile/SkinItemNames.h"

#include <QSet>

namespace tavrin::skinpack {

namespace {

// Reads a size such as "68x75". Only a lower-case x separates the numbers, and both must be above
// zero: "68x" fails on its empty second part, "0x75" on its width. An empty text gives no size
// either, so callers cannot tell a missing size from a malformed one.
std::optional<QSize> ParseSize(const QString& text)
{
    const QStringList parts = text.split(u'x');
    bool okWidth = false;
    bool okHeight = false;
    if (parts.size() != 2)
        return std::nullopt;
    const int width = parts.at(0).toInt(&okWidth);
    const int height = parts.at(1).toInt(&okHeight);
    if (!okWidth || !okHeight || width <= 0 || height <= 0)
        return std::nullopt;
    return QSize(width, height);
}

} // namespace

std::optional<SkinEntries> SkinBuilder::Build(QString& error) const
{
    // Sets the message and yields nullopt, so a branch can report and leave in one statement. The
    // three texts go into one arg call, which replaces their markers in a single pass; a percent
    // sign in a name or reason is then not taken for another marker.
    const auto fail = [&](const ManifestItem& item, const QString& why) {
        error = QStringLiteral("line %1 (%2 %3): %4").arg(item.line).arg(item.kind, item.name, why);
        return std::nullopt;
    };
    const auto colour = [&](const QString& text) -> std::optional<QColor> {
        const std::optional<QString> literal = m_manifest.ResolveColour(text);
        if (!literal)
            return std::nullopt;
        return QColor(*literal);
    };
    // A role that the manifest does not resolve becomes magenta and the build goes on, so it shows
    // up in the pictures and not as an error.
    const auto role = [&](const char* name) {
        return colour(QStringLiteral("$") + QString::fromLatin1(name)).value_or(QColor(Qt::magenta));
    };

    SkinLook look;
    look.accent = role("accent");
    look.accentHover = role("accentHover");
    look.accentPressed = role("accentPressed");
    look.ink = role("ink");
    look.muted = role("muted");
    look.border = role("border");
    look.surface = role("surface");
    look.surfaceHover = role("surfaceHover");
    look.surfacePressed = role("surfacePressed");
    look.danger = role("danger");
    look.dangerPressed = role("dangerPressed");
    look.onDark = role("onDark");
    look.content = role("content");
    look.frame = role("frame");

    // The art classes keep references to look and glyphs, not copies. Both must be declared before
    // them and stay alive as long as they draw.
    const Glyphs glyphs(m_sourceFolder);
    const ButtonArt buttons(look, glyphs);
    const SceneryArt scenery(look, glyphs);

    SkinEntries entries;
    // Added by the builder itself, so a manifest item with this name would be refused as a
    // duplicate at the end.
    entries.append({QStringLiteral("产品名称"), ToGb18030(QString::fromLatin1(SkinFile::ProductText))});
    int plainCount = 0;
    // No valid count is -1, so a manifest without a count item fails the comparison below even
    // when it has no plain backgrounds.
    int declaredPlainCount = -1;

    for (const ManifestItem& item : m_manifest.Items()) {
        const QString glyph = item.value(QStringLiteral("glyph"));
        // Checked for every kind before any drawing, so a wrong glyph name is reported with its
        // line even on an item that would not draw it. An item without a glyph passes.
        if (!glyph.isEmpty() && !glyphs.Exists(glyph))
            return fail(item, QStringLiteral("glyph file %1 is missing").arg(glyph));
        // Parsed for every item, but only the kinds that need a size complain when there is none.
        const std::optional<QSize> size = ParseSize(item.value(QStringLiteral("size")));

        if (item.kind == QStringLiteral("text")) {
            entries.append({item.name, ToGb18030(item.words.join(u' '))});
        } else if (item.kind == QStringLiteral("colour")) {
            const std::optional<QColor> value = colour(item.words.value(0));
            if (!value)
                return fail(item, QStringLiteral("unknown colour"));
            // Stored as decimal text and not as a picture.
            entries.append({item.name, ToGb18030(QString::number(SkinColour::ToValue(*value)))});
        } else if (item.kind == QStringLiteral("count")) {
            declaredPlainCount = item.words.value(0).toInt();
            entries.append({item.name, ToGb18030(item.words.value(0))});
        } else if (item.kind == QStringLiteral("solid")) {
            const std::optional<QColor> value = colour(item.value(QStringLiteral("colour")));
            if (!value || !size)
                return fail(item, QStringLiteral("needs size= and colour="));
            entries.append({item.name, scenery.Solid(*size, *value)});
        } else if (item.kind == QStringLiteral("icon")) {
            entries.append({item.name, scenery.AppIcon(glyph)});
        } else if (item.kind == QStringLiteral("title")) {
            // Qt reads these defaults as #AARRGGBB: white with alpha 0x2E = 46 of 255, about 18 %,
            // for hover, and 0x4D = 77, about 30 %, for pressed.
            const QColor hover = colour(item.value(QStringLiteral("hover"), QStringLiteral("#2EFFFFFF"))).value();
            const QColor pressed = colour(item.value(QStringLiteral("pressed"), QStringLiteral("#4DFFFFFF"))).value();
            entries.append(buttons.TitleButton(item.name, glyph, hover, pressed));
        } else if (item.kind == QStringLiteral("nav")) {
            entries.append(buttons.NavigationButton(item.name, glyph, item.value(QStringLiteral("caption"))));
        } else if (item.kind == QStringLiteral("button")) {
            if (!size)
                return fail(item, QStringLiteral("needs size="));
            entries.append(buttons.TextButton(item.name, *size, item.value(QStringLiteral("caption")),
                                              item.value(QStringLiteral("style")), glyph));
        } else if (item.kind == QStringLiteral("glyphbutton")) {
            if (!size)
                return fail(item, QStringLiteral("needs size="));
            // A default QColor is invalid, which GlyphButton takes as no backing at all. Only a
            // backing that is given but cannot be resolved is an error.
            QColor backing;
            if (const QString text = item.value(QStringLiteral("backing")); !text.isEmpty()) {
                const std::optional<QColor> value = colour(text);
                if (!value)
                    return fail(item, QStringLiteral("unknown backing colour"));
                backing = *value;
            }
            entries.append(buttons.GlyphButton(item.name, *size, glyph, backing));
        } else if (item.kind == QStringLiteral("check")) {
            entries.append(buttons.CheckBox(item.name, item.words.contains(QStringLiteral("ticked"))));
        } else if (item.kind == QStringLiteral("digits")) {
            const std::optional<QColor> lit = colour(item.value(QStringLiteral("colour")));
            if (!lit || !size)
                return fail(item, QStringLiteral("needs size= and colour="));
            entries.append(scenery.Digits(*size, *lit));
        } else if (item.kind == QStringLiteral("plain")) {
            // A name that is not a number becomes 0, which can never be the next number, so the
            // test below refuses it too.
            const int n = item.name.toInt();
            const auto from = colour(item.value(QStringLiteral("from")));
            const auto to = colour(item.value(QStringLiteral("to")));
            const auto glow = colour(item.value(QStringLiteral("glow")));
            // Numbers must follow each other in manifest order: after 1, an item numbered 3 fails
            // because 2 is expected. This is what lets plainCount serve as the total at the end.
            if (n != plainCount + 1 || !from || !to || !glow)
                return fail(item, QStringLiteral("plain backgrounds are numbered 1, 2, … with from=, to=, glow="));
            plainCount = n;
            const SceneryArt::Backdrop backdrop{*from, *to, *glow};
            // One item gives two entries, and both are painted from the same backdrop so that the
            // thumbnail matches its background.
            entries.append({SkinItemNames::PlainBackground(n), scenery.PlainBackground(backdrop)});
            entries.append({SkinItemNames::PlainThumbnail(n),
                            scenery.Thumbnail(backdrop, item.value(QStringLiteral("caption")))});
        } else if (item.kind == QStringLiteral("festival")) {
            // The item's name only forms the entry names while the scene picks the painting, so
            // differently named festivals can share a scene. The spring badge draws a character
            // and ignores the glyph.
            const QString scene = item.value(QStringLiteral("scene"));
            if (scene == QStringLiteral("christmas")) {
                entries.append({SkinItemNames::FestivalBackground(item.name), scenery.ChristmasBackground()});
                entries.append({SkinItemNames::FestivalIcon(item.name), scenery.ChristmasIcon(glyph)});
            } else if (scene == QStringLiteral("spring")) {
                entries.append({SkinItemNames::FestivalBackground(item.name), scenery.SpringFestivalBackground()});
                entries.append({SkinItemNames::FestivalIcon(item.name), scenery.SpringFestivalIcon()});
            } else {
                return fail(item, QStringLiteral("scene= is christmas or spring"));
            }
        } else if (item.kind == QStringLiteral("card")) {
            if (!size)
                return fail(item, QStringLiteral("needs size="));
            entries.append({item.name, scenery.ThumbnailFrame(*size)});
        } else if (item.kind == QStringLiteral("tip")) {
            if (!size)
                return fail(item, QStringLiteral("needs size="));
            const QStringList lines = item.value(QStringLiteral("lines")).split(u'|');
            const QString tag = item.name;
            const QByteArray picture =
                scenery.MenuTip(*size, item.value(QStringLiteral("pointer")).toInt(), lines);
            // The tip looks the same in all three states, so the picture is drawn once and stored
            // under each state's name.
            entries.append({SkinItemNames::Normal(tag), picture});
            entries.append({SkinItemNames::Hover(tag), picture});
            entries.append({SkinItemNames::Pressed(tag), picture});
        } else {
            return fail(item, QStringLiteral("unknown kind"));
        }
    }
    // Compared only after the pass, so the count item may stand before or after the plain
    // backgrounds.
    if (declaredPlainCount != plainCount) {
        error = QStringLiteral("纯色图片数 says %1 but there are %2 plain backgrounds")
                    .arg(declaredPlainCount)
                    .arg(plainCount);
        return std::nullopt;
    }

    // Runs on the finished entries and not on the manifest items, so it also finds a clash between
    // a name derived for a state or thumbnail and one written out in the manifest.
    QSet<QString> seen;
    for (const auto& [name, data] : std::as_const(entries)) {
        if (seen.contains(name)) {
            error = QStringLiteral("item %1 appears twice").arg(name);
            return std::nullopt;
        }
        seen.insert(name);
    }
    return entries;
}

} // namespace tavrin::skinpack
