#pragma once

#include <QFont>
#include <QString>

namespace tavrin {

// The program names its fonts by their Windows faces; "宋体" is the Ming face shipped as
// AR PL UMing CN on this platform.
class ProgramFont
{
public:
    static constexpr const char16_t* SongTi = u"宋体";
    static constexpr const char* MingFamily = "AR PL UMing CN";

    // A font of the face at a point size; an empty face means "宋体".
    static QFont Make(const QString& face, int pointSize, bool bold = false);
    // The family the face stands for here.
    static QString Family(const QString& face);
    // Lets plain QFont("宋体") find the same family, for code that builds its own fonts.
    static void InstallSubstitutions();
};

} // namespace tavrin
