/*
 * Times three stages of showing the skinned main window: reading the skin file, painting the
 * window and rendering its painted background. The two window benchmarks set up outside the timed
 * loop in a fixed order (application, store, background, session, window), because each step needs
 * an earlier one. Only the loop bodies are measured.
 */
#include "ui/AnimationBox.h"
#include "ui/PictureButton.h"
#include "ui/SkinSession.h"
#include "ui/SkinnedWindow.h"
#include "ui/skinfile/SkinChoice.h"
#include "ui/skinfile/SkinFile.h"
#include "ui/skinfile/SkinKey.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tavrin;

namespace {

// The static local makes the first call create the single QApplication a process may have; later
// calls reuse it. Widgets cannot be built before this has run.
void EnsureApplication()
{
    static std::unique_ptr<QApplication> app = [] {
        // Must precede the QApplication constructor, which picks the platform plugin; offscreen
        // needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because QApplication keeps references to argc and argv for its whole life.
        static int argc = 1;
        static char name[] = "ui_skin_benchmark";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
}

QByteArray Key()
{
    return SkinKey::Build(QString::fromLatin1(SkinKey::DefaultText));
}

SkinStore ReadDefaultSkin()
{
    // value() throws on an empty result, so a skin that cannot be read stops the setup.
    return SkinFile::Read(QStringLiteral(TAVRIN_DEFAULT_SKIN), Key(), QStringLiteral("Tavrin")).value();
}

// Start-up: read, decipher and split the shipped skin file.
void BM_ReadSkinFile(benchmark::State& state)
{
    for (auto _ : state) {
        std::optional<SkinStore> store = SkinFile::Read(QStringLiteral(TAVRIN_DEFAULT_SKIN), Key(), QStringLiteral("Tavrin"));
        benchmark::DoNotOptimize(store);
    }
}
BENCHMARK(BM_ReadSkinFile)->Unit(benchmark::kMillisecond);

// A full paint of the main window: background, frame elements and its twelve picture buttons.
void BM_PaintMainWindow(benchmark::State& state)
{
    EnsureApplication();
    SkinStore store = ReadDefaultSkin();
    const QByteArray background = SkinChoice::Background(store, {}, 1);
    // The background was taken out beforehand because the store is moved from here.
    SkinSession session(std::move(store), {}, background, 0);
    SkinnedWindow window(session);
    window.resize(1100, 728);
    const char16_t* tags[] = {u"定时提醒导航", u"通讯管理导航", u"记事管理导航", u"密码管理导航", u"备份数据导航", u"高级设置导航",
                              u"关闭",         u"最小化",       u"帮助",         u"菜单",         u"皮肤",         u"月历标题按钮"};
    for (int i = 0; i < 12; ++i) {
        auto* button = new PictureButton(QString::fromUtf16(tags[i]), &window);
        // The first six run rightwards in steps of 81 (i = 2 gives x = 192), the rest leftwards in
        // steps of 31 (i = 8 gives x = 1005).
        button->setGeometry(i < 6 ? QRect(30 + 81 * i, 32, 68, 75) : QRect(1067 - 31 * (i - 6), 3, 30, 18));
    }
    for (auto _ : state)
        window.PaintSkin(QRect(0, 116, 1100, 588));
}
BENCHMARK(BM_PaintMainWindow)->Unit(benchmark::kMillisecond);

// What the screen does per frame afterwards: draw the painted background box.
void BM_RenderMainWindowFace(benchmark::State& state)
{
    EnsureApplication();
    SkinStore store = ReadDefaultSkin();
    const QByteArray background = SkinChoice::Background(store, {}, 1);
    SkinSession session(std::move(store), {}, background, 20);
    SkinnedWindow window(session);
    window.resize(1100, 728);
    // Painted once up front, so the loop measures rendering alone.
    window.PaintSkin(QRect(0, 116, 1100, 588));
    for (auto _ : state) {
        QImage face = window.BackgroundBox()->RenderRect(window.rect());
        benchmark::DoNotOptimize(face);
    }
}
BENCHMARK(BM_RenderMainWindowFace)->Unit(benchmark::kMillisecond);

} // namespace
