// The default skin built from resources/skin: it reads with the program's key and carries
// every item the windows ask for, at the sizes their layouts expect.
#include "ui/SkinPicture.h"
#include "ui/skinfile/SkinFile.h"
#include "ui/skinfile/SkinItemNames.h"
#include "ui/skinfile/SkinKey.h"

#include <QColor>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

using namespace tavrin;

namespace {

// Reads the skin on the first call and hands the same store to every later one. If the read fails
// the optional stays empty, so each call throws and each test that needs the skin fails with the
// same message.
const SkinStore& DefaultSkin()
{
    static const std::optional<SkinStore> store =
        SkinFile::Read(QStringLiteral(TAVRIN_DEFAULT_SKIN), SkinKey::Build(QString::fromLatin1(SkinKey::DefaultText)),
                       QStringLiteral("Tavrin"));
    if (!store)
        throw std::runtime_error("default skin unreadable");
    return *store;
}

struct PictureCase
{
    // In ButtonTags this is a tag from which three item names are made; in Pictures it is the item
    // name itself.
    const char16_t* name;
    int width;
    int height;
};

// Button tags whose three pictures the windows look up, with the size the layouts give.
const PictureCase ButtonTags[] = {
    {u"关闭", 30, 18},        {u"最小化", 30, 18},      {u"帮助", 30, 18},        {u"菜单", 30, 18},
    {u"皮肤", 30, 18},        {u"月历标题按钮", 30, 18}, {u"定时提醒导航", 68, 75}, {u"通讯管理导航", 68, 75},
    {u"记事管理导航", 68, 75}, {u"密码管理导航", 68, 75}, {u"备份数据导航", 68, 75}, {u"高级设置导航", 68, 75},
    {u"确定", 68, 24},        {u"取消", 68, 24},        {u"保存", 68, 24},        {u"上一页", 68, 24},
    {u"下一页", 68, 24},      {u"暂停提醒", 68, 24},    {u"查询", 68, 24},        {u"添加", 68, 24},
    {u"修改", 68, 24},        {u"删除", 68, 24},        {u"备份", 90, 24},        {u"恢复", 90, 24},
    {u"压缩", 90, 24},        {u"选择", 15, 15},        {u"选择选中", 15, 15},    {u"刷新小透明", 14, 14},
    {u"删除小透明", 14, 14},   {u"下拉", 15, 15},        {u"月历下拉", 15, 15},    {u"浏览", 15, 15},
    {u"清除", 15, 15},        {u"菜单提示", 299, 100},
};

const PictureCase Pictures[] = {
    {u"图标", 20, 20},       {u"矩形", 4, 4},          {u"横线_黑", 1, 1},       {u"纵线_黑", 1, 1},
    {u"横线_白", 1, 1},      {u"纵线_白", 1, 1},       {u"缩略图背景框1", 220, 160}, {u"圣诞图标", 68, 75},
    {u"春节图标", 68, 75},   {u"圣诞图片1", 1100, 728}, {u"春节图片1", 1100, 728},  {u"点", 12, 22},
};

// Each of these items holds one colour as a decimal number in text form.
const char16_t* const Colours[] = {
    u"窗口背景颜色",      u"外形框线条颜色",    u"外形框背景颜色", u"渐变标签背景颜色1", u"渐变标签背景颜色2",
    u"渐变标签背景颜色3", u"菜单背景颜色",      u"菜单左边框颜色", u"菜单选择颜色",      u"菜单分隔条颜色",
};

// Checks that a picture exists, has its plain size and, below a width of 1000, also carries a copy
// with twice the pixels.
void ExpectPicture(const QString& name, int width, int height)
{
    const QByteArray bytes = DefaultSkin().Item(name);
    // A failed ASSERT leaves only this helper, so the caller's loop goes on and one run reports
    // all missing pictures.
    ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
    const QImage plain = QImage::fromData(bytes);
    EXPECT_EQ(plain.size(), QSize(width, height)) << name.toStdString();
    // Large stretched backgrounds carry no second copy; everything else does.
    if (width < 1000) {
        // For a 68 by 24 button the decoded image must have 136 by 48 pixels, while its logical
        // size stays 68 by 24. Layouts can then use the same numbers at either scale.
        const QImage dense = SkinPicture::Decode(bytes, 2.0);
        EXPECT_EQ(dense.size(), QSize(2 * width, 2 * height)) << name.toStdString() << " (2x)";
        EXPECT_EQ(SkinPicture::LogicalSize(dense), QSize(width, height)) << name.toStdString();
    }
}

} // namespace

TEST(DefaultSkinTest, ReadsWithTheProgramsKeyAndNamesItself)
{
    const SkinStore& store = DefaultSkin();
    // The product text is looked up by position, as the first item in the store, and not by an
    // item name.
    EXPECT_EQ(store.ItemText(store.Names().constFirst()), QStringLiteral("Tavrin"));
    EXPECT_FALSE(store.ItemText(QStringLiteral("皮肤名称")).isEmpty());
    EXPECT_FALSE(store.ItemText(QStringLiteral("皮肤版本")).isEmpty());
}

// DefaultSkin() reads by path while FromBytes() gets the whole file at once. Both ways must give
// the same names in the same order and the same data.
TEST(DefaultSkinTest, ItemsLeftInTheFileReadAsTheWholeFileInMemory)
{
    QFile file(QStringLiteral(TAVRIN_DEFAULT_SKIN));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<SkinStore> inMemory = SkinFile::FromBytes(
        file.readAll(), SkinKey::Build(QString::fromLatin1(SkinKey::DefaultText)), QStringLiteral("Tavrin"));
    ASSERT_TRUE(inMemory.has_value());
    const SkinStore& store = DefaultSkin();
    EXPECT_EQ(store.Names(), inMemory->Names());
    EXPECT_EQ(store.Data(), inMemory->Data());
}

TEST(DefaultSkinTest, EveryButtonHasItsThreePictures)
{
    for (const PictureCase& c : ButtonTags) {
        const QString tag = QString::fromUtf16(c.name);
        // A tag is never looked up as it stands: SkinItemNames turns it into the names for the
        // normal, hover and pressed pictures, which must share one size.
        for (const QString& name : {SkinItemNames::Normal(tag), SkinItemNames::Hover(tag), SkinItemNames::Pressed(tag)})
            ExpectPicture(name, c.width, c.height);
    }
}

TEST(DefaultSkinTest, FixedPicturesDigitsAndColours)
{
    for (const PictureCase& c : Pictures)
        ExpectPicture(QString::fromUtf16(c.name), c.width, c.height);
    // The digit pictures are named "0" to "9" and are as large as the "点" separator, so the parts
    // of a time line up.
    for (int digit = 0; digit <= 9; ++digit)
        ExpectPicture(QString::number(digit), 12, 22);
    for (const char16_t* name : Colours) {
        const QString text = DefaultSkin().ItemText(QString::fromUtf16(name));
        bool ok = false;
        // toInt() reads base 10, so a text such as "#FF0000" fails here. 0xFFFFFF, or 16777215, is
        // the largest value that three colour bytes can hold.
        const int value = text.toInt(&ok);
        EXPECT_TRUE(ok && value >= 0 && value <= 0xFFFFFF) << QString::fromUtf16(name).toStdString();
    }
}

TEST(DefaultSkinTest, PlainBackgroundsMatchTheirCountAndHaveThumbnails)
{
    // The skin states its own number of backgrounds, counted from 1. A number that is too high
    // fails in the loop, where a picture is missing, and one that is too low fails at the check
    // for count + 1.
    const int count = DefaultSkin().ItemNumber(QStringLiteral("纯色图片数"));
    EXPECT_GE(count, 4);
    for (int n = 1; n <= count; ++n) {
        ExpectPicture(SkinItemNames::PlainBackground(n), 1100, 728);
        ExpectPicture(SkinItemNames::PlainThumbnail(n), 200, 140);
    }
    EXPECT_FALSE(DefaultSkin().Contains(SkinItemNames::PlainBackground(count + 1)));
}

// The largest step between neighbouring pixels inside a rectangle: a gradient or a glow
// moves a few levels at a time, a snowflake or a sparkle jumps.
int LargestStep(const QImage& image, const QRect& area)
{
    int largest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // QRect::right() is the last column inside the rectangle, so the loop stops one before it
        // to keep x + 1 inside too. Only steps along a row are measured, not those from one row to
        // the next.
        for (int x = area.left(); x < area.right(); ++x) {
            const QColor a = image.pixelColor(x, y);
            const QColor b = image.pixelColor(x + 1, y);
            // The colour channel that changes most decides: from (10, 20, 30) to (12, 20, 60) the
            // step is 30.
            largest = std::max({largest, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                std::abs(a.blue() - b.blue())});
        }
    }
    return largest;
}

// Text needs an even ground, so steps under the captions may reach 4 at most, while the area right
// of x 522 and between y 118 and 698 must have one above 20. That second check keeps a plain
// picture from passing.
TEST(DefaultSkinTest, FestivalBackgroundsLeaveTheCaptionsOnCalmGround)
{
    // Program name and navigation row, title buttons, status line (main window coordinates).
    const QRect captions[] = {{0, 0, 522, 118}, {900, 0, 200, 28}, {0, 698, 1100, 30}};
    for (const QString& festival : {QStringLiteral("圣诞"), QStringLiteral("春节")}) {
        const QImage background = SkinPicture::Decode(DefaultSkin().Item(SkinItemNames::FestivalBackground(festival)));
        // The rectangles reach the right and bottom edges, 900 + 200 = 1100 and 698 + 30 = 728.
        // With a smaller picture the pixel reads would fall outside it, so the test stops here.
        ASSERT_EQ(background.size(), QSize(1100, 728)) << festival.toStdString();
        for (const QRect& area : captions)
            EXPECT_LE(LargestStep(background, area), 4) << festival.toStdString() << " at " << area.x() << "," << area.y();
        // The rest still carries its festive detail.
        EXPECT_GT(LargestStep(background, QRect(522, 118, 578, 580)), 20) << festival.toStdString();
    }
}
