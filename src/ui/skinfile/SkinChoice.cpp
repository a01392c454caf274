/*
 * Works out the starting background and transparency from the settings and the day's festival.
 * FromSettings reads the values, and Background turns them into an item name and fetches its bytes
 * from the store. Numbers out of range fall back to a default instead of failing.
 */
#include "SkinChoice.h"

#include "SkinItemNames.h"

#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"
#include "base/TextNumber.h"

namespace tavrin {

int SkinChoice::TransparencyFromText(QStringView text)
{
    const int64_t value = WholeNumberFromText(text);
    return value >= 1 && value <= 90 ? static_cast<int>(value) : 0;
}

QString SkinChoice::BackgroundItemName(const QString& festivalName, int plainNumber)
{
    if (!festivalName.isEmpty())
        return SkinItemNames::FestivalBackground(festivalName);
    return SkinItemNames::PlainBackground(plainNumber < 1 ? 1 : plainNumber);
}

QByteArray SkinChoice::Background(const SkinStore& store, const QString& festivalName, int plainNumber)
{
    const QByteArray chosen = store.Item(BackgroundItemName(festivalName, plainNumber));
    return chosen.isEmpty() ? store.Item(SkinItemNames::PlainBackground(1)) : chosen;
}

SkinChoice SkinChoice::FromSettings(const SkinStore& store, SettingsFile& settings, const QString& festivalName)
{
    SkinChoice choice;
    choice.transparency = TransparencyFromText(settings.Read(SettingKeys::SkinTransparency));
    // The value is not used here; the call is made for the default it writes when the setting is
    // empty.
    settings.ReadWithDefault(SettingKeys::BackgroundPicture);

    int plainNumber = 1;
    if (festivalName.isEmpty()) {
        const int64_t n = WholeNumberFromText(settings.ReadWithDefault(SettingKeys::PlainBackground));
        // The range is checked on the 64-bit value, so the cast to int cannot overflow; 0 and
        // 1000001 both become 1.
        plainNumber = n < 1 || n > 1000000 ? 1 : static_cast<int>(n);
    }
    choice.background = Background(store, festivalName, plainNumber);
    return choice;
}

} // namespace tavrin
