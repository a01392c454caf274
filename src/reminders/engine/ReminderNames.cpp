/*
 * Translates between a reminder's numeric codes and the Chinese names shown for them. Most codes
 * are positions in a constant table, so a table's order is part of the stored data's meaning:
 * nameAt reads it forwards and indexOf searches it backwards. No state is kept.
 */
#include "ReminderNames.h"

#include "ReminderRecord.h"

#include <array>

namespace tavrin {

namespace {

// Order must follow the ReminderKind constants; moving an entry would rename rows already stored.
constexpr std::array<QStringView, 9> KindNames = {
    u"一次", u"每天", u"每周", u"每月", u"每年", u"循环", u"农历(一次)", u"农历(每月)", u"农历(每年)",
};
constexpr std::array<QStringView, 3> ShortLunarKindNames = {u"*一次", u"*每月", u"*每年"};
constexpr std::array<QStringView, 6> TaskNames = {
    u"提醒", u"关机", u"注销", u"重启", u"关闭显示器", u"锁定计算机",
};
constexpr std::array<QStringView, 9> CycleUnitNames = {
    u"秒", u"分", u"时", u"天", u"周", u"月", u"年", u"号~", u"分~",
};
constexpr std::array<QStringView, 8> TimeUnitNames = {
    u"年", u"季", u"月", u"周", u"天", u"时", u"分", u"秒",
};

template <size_t N>
QString nameAt(const std::array<QStringView, N>& names, int64_t index)
{
    // Codes come from table rows, so a negative or too large one yields an empty text instead of
    // reading outside the array.
    return index >= 0 && index < static_cast<int64_t>(N) ? names[static_cast<size_t>(index)].toString()
                                                         : QString();
}

template <size_t N>
int32_t indexOf(const std::array<QStringView, N>& names, QStringView name, int32_t missing)
{
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<int32_t>(i);
        }
    }
    return missing;
}

} // namespace

QString KindName(int32_t kind, bool shortLunar)
{
    // Lunar kinds 6 to 8 shift down to 0 to 2: kind 7 gives index 1, "*每月".
    if (shortLunar && kind >= ReminderKind::LunarOnce && kind <= ReminderKind::LunarYearly) {
        return nameAt(ShortLunarKindNames, kind - ReminderKind::LunarOnce);
    }
    return nameAt(KindNames, kind);
}

int32_t KindCode(QStringView name)
{
    return indexOf(KindNames, name, -1);
}

QString TaskName(int32_t task)
{
    return nameAt(TaskNames, task);
}

int32_t TaskCode(QStringView name)
{
    return indexOf(TaskNames, name, -1);
}

QString CycleUnitName(int32_t unit)
{
    return nameAt(CycleUnitNames, unit);
}

int32_t CycleUnitCode(QStringView name)
{
    // An unknown name becomes 0, the seconds unit, so callers cannot tell it from "秒".
    return indexOf(CycleUnitNames, name, 0);
}

int32_t AdvanceUnitCode(QStringView name)
{
    if (name == u"分") {
        return TimeUnit::Minute;
    }
    if (name == u"时") {
        return TimeUnit::Hour;
    }
    return TimeUnit::Day;
}

QString TimeUnitName(int32_t unit)
{
    // TimeUnit counts from 1, so unit 7 reads index 6, "分"; widening first keeps the subtraction
    // from overflowing at the lowest int32_t.
    return nameAt(TimeUnitNames, static_cast<int64_t>(unit) - 1);
}

int32_t CountModeCode(QStringView name)
{
    return name == u"次~" ? CountMode::Stored : CountMode::InMemory;
}

QString CountModeName(int32_t mode)
{
    return mode == CountMode::Stored ? QStringLiteral("次~") : QStringLiteral("次");
}

} // namespace tavrin
