/*
 * Keeps the main window's section buttons in one constant table, which callers walk in order or
 * search by section name.
 */
#include "NavigationTable.h"

#include <array>

namespace tavrin {

namespace {

// The row's left edges run from 30 to 435 in steps of 81; the -1 makes InRow answer false for the
// skin button.
constexpr std::array<NavigationButton, 7> Table{{
    {u"定时提醒按钮", u"定时提醒导航", u"定时提醒", 30, true, false},
    {u"通讯管理按钮", u"通讯管理导航", u"通讯管理", 111, false, true},
    {u"记事管理按钮", u"记事管理导航", u"记事管理", 192, true, true},
    {u"密码管理按钮", u"密码管理导航", u"密码管理", 273, true, true},
    {u"备份数据按钮", u"备份数据导航", u"备份数据", 354, true, true},
    {u"高级设置按钮", u"高级设置导航", u"高级设置", 435, true, true},
    {u"皮肤按钮", u"皮肤", u"更换皮肤", -1, true, false},
}};

} // namespace

std::span<const NavigationButton> NavigationTable::Buttons()
{
    return Table;
}

const NavigationButton* NavigationTable::ForSection(QStringView section)
{
    for (const NavigationButton& button : Table) {
        if (section == QStringView(button.section))
            return &button;
    }
    return nullptr;
}

} // namespace tavrin
