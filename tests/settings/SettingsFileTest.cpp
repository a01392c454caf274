#include "SettingsFixture.h"

#include "base/ByteText.h"

#include <QDir>

using tavrin::SettingsFile;

using SettingsFileTest = SettingsFixture;

TEST_F(SettingsFileTest, MissingFileSectionOrKeyReadsEmpty)
{
    EXPECT_TRUE(settings.ReadSetting("gjsz", "yctb").isEmpty());
    EXPECT_FALSE(QFile::exists(path()));
    settings.WriteSetting("gjsz", "yctb", "1");
    EXPECT_TRUE(settings.ReadSetting("gjsz", "qdgj").isEmpty());
    EXPECT_TRUE(settings.ReadSetting("nosuch", "yctb").isEmpty());
    EXPECT_EQ(settings.ReadSetting("gjsz", "yctb"), "1");
}

TEST_F(SettingsFileTest, EveryValueReadsBackUnchanged)
{
    const QStringList values = {
        QStringLiteral("中文 提醒"),
        QStringLiteral("a=b=c"),
        QStringLiteral(";not a comment"),
        QStringLiteral("#not a comment"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("it's"),
        QStringLiteral("[section]"),
        QStringLiteral("  leading and trailing  "),
        QStringLiteral("/home/用户/音乐/歌 曲.mp3"),
        QStringLiteral("1"),
    };
    for (int i = 0; i < values.size(); ++i) {
        settings.WriteSetting("tx", QStringLiteral("k%1").arg(i), values[i]);
    }
    SettingsFile reopened(path());
    for (int i = 0; i < values.size(); ++i) {
        EXPECT_EQ(reopened.ReadSetting("tx", QStringLiteral("k%1").arg(i)), values[i]) << values[i].toStdString();
    }
}

TEST_F(SettingsFileTest, ReadsAHandWrittenFileAndSeesLaterChangesToIt)
{
    writeFile("[vrbl]\nbbh=8.5\n\n[gjsz]\nlbztdx = 15\n");
    EXPECT_EQ(settings.ReadSetting("vrbl", "bbh"), "8.5");
    EXPECT_EQ(settings.ReadSetting("gjsz", "lbztdx"), "15");
    writeFile("[vrbl]\nbbh=8.6\nextra=longer file\n");
    EXPECT_EQ(settings.ReadSetting("vrbl", "bbh"), "8.6");
    EXPECT_TRUE(settings.ReadSetting("gjsz", "lbztdx").isEmpty());
}

TEST_F(SettingsFileTest, WritesKeepOtherValuesAndTheFileIsUtf8)
{
    settings.WriteSetting("pf", "bjtp", "0");
    settings.WriteSetting("tx", "txyy", "音乐.mp3");
    settings.WriteSetting("pf", "bjtp", "2");
    EXPECT_EQ(settings.ReadSetting("pf", "bjtp"), "2");
    EXPECT_EQ(settings.ReadSetting("tx", "txyy"), "音乐.mp3");
    EXPECT_TRUE(fileContent().contains("txyy=" + QStringLiteral("音乐.mp3").toUtf8()));
}

TEST_F(SettingsFileTest, AnUnreadableFileHasNoKeysAndTakesNoWrites)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("config.ini")));
    EXPECT_TRUE(settings.ReadSetting("gjsz", "yctb").isEmpty());
    settings.WriteSetting("gjsz", "yctb", "1");
    EXPECT_TRUE(settings.ReadSetting("gjsz", "yctb").isEmpty());
}

TEST_F(SettingsFileTest, StrayBytesSpoilOnlyTheirOwnValue)
{
    writeFile(QByteArray("[gjsz]\nyctb=\xff\xfe\nlbztdx=10\n"));
    EXPECT_EQ(settings.ReadSetting("gjsz", "lbztdx"), "10");
    EXPECT_NE(settings.ReadSetting("gjsz", "yctb"), "1");
}

TEST_F(SettingsFileTest, LongValuesAreCutOnAWholeCharacterWhenRead)
{
    const QString longValue = QStringLiteral("a") + QString(6000, QChar(u'字'));
    settings.WriteSetting("bwl", "yyml", longValue);
    const QString read = settings.ReadSetting("bwl", "yyml");
    EXPECT_EQ(tavrin::ByteLength(read), 10239);
    EXPECT_TRUE(longValue.startsWith(read));

    const QString exact(10239, QChar(u'x'));
    settings.WriteSetting("bwl", "yyml", exact);
    EXPECT_EQ(settings.ReadSetting("bwl", "yyml"), exact);
    settings.WriteSetting("bwl", "yyml", exact + QStringLiteral("字"));
    EXPECT_EQ(settings.ReadSetting("bwl", "yyml"), exact);
}

TEST_F(SettingsFileTest, ReadWithDefaultWritesOnlyWhenEmpty)
{
    EXPECT_EQ(settings.ReadWithDefault("gjsz", "dzjcys", "3"), "3");
    EXPECT_EQ(SettingsFile(path()).ReadSetting("gjsz", "dzjcys"), "3");
    settings.WriteSetting("gjsz", "dzjcys", "1");
    EXPECT_EQ(settings.ReadWithDefault("gjsz", "dzjcys", "3"), "1");
}

TEST_F(SettingsFileTest, WritingIntoAMissingFolderFailsSilently)
{
    SettingsFile nowhere(dir.filePath(QStringLiteral("missing/config.ini")));
    nowhere.WriteSetting("gjsz", "yctb", "1");
    EXPECT_TRUE(nowhere.ReadSetting("gjsz", "yctb").isEmpty());
}
