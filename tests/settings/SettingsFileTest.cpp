/*
 * Checks reading and writing of the sectioned settings file, both through the API and by its raw
 * bytes on disk. The first tests each pin down one rule, such as what a missing key gives or where
 * a long value is cut. The parametrised test at the end then takes a set of odd or damaged files
 * through one path: read the known keys, write new ones, open the file afresh and read it all
 * back. Failures show as empty reads, not as errors.
 */
#include "SettingsFixture.h"

#include "base/ByteText.h"

#include <QDir>
#include <QStringEncoder>

#include <ostream>
#include <tuple>
#include <vector>

using tavrin::SettingsFile;

using SettingsFileTest = SettingsFixture;

TEST_F(SettingsFileTest, MissingFileSectionOrKeyReadsEmpty)
{
    EXPECT_TRUE(settings.ReadSetting("gjsz", "yctb").isEmpty());
    // Reading must not create the file; the write below is what does.
    EXPECT_FALSE(QFile::exists(path()));
    settings.WriteSetting("gjsz", "yctb", "1");
    EXPECT_TRUE(settings.ReadSetting("gjsz", "qdgj").isEmpty());
    EXPECT_TRUE(settings.ReadSetting("nosuch", "yctb").isEmpty());
    EXPECT_EQ(settings.ReadSetting("gjsz", "yctb"), "1");
}

TEST_F(SettingsFileTest, ReadsAHandWrittenFileAndSeesLaterChangesToIt)
{
    // Spaces around the equals sign are not part of the value, so "lbztdx = 15" reads as 15.
    writeFile("[vrbl]\nbbh=8.5\n\n[gjsz]\nlbztdx = 15\n");
    EXPECT_EQ(settings.ReadSetting("vrbl", "bbh"), "8.5");
    EXPECT_EQ(settings.ReadSetting("gjsz", "lbztdx"), "15");
    // Replaces the file under the same object, which must give the new value and forget the
    // section that has gone.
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
    // Looks at the raw bytes, since reading back through the same class would not reveal the
    // encoding.
    EXPECT_TRUE(fileContent().contains("txyy=" + QStringLiteral("音乐.mp3").toUtf8()));
    // Only the owner may have access: none of these six bits may be set on the written file.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(path()) & others, QFileDevice::Permissions());
}

TEST_F(SettingsFileTest, AnUnreadableFileHasNoKeysAndTakesNoWrites)
{
    // A folder of that name can't be opened as a file, even by a user whom permission bits
    // wouldn't stop.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("config.ini")));
    EXPECT_TRUE(settings.ReadSetting("gjsz", "yctb").isEmpty());
    settings.WriteSetting("gjsz", "yctb", "1");
    EXPECT_TRUE(settings.ReadSetting("gjsz", "yctb").isEmpty());
}

TEST_F(SettingsFileTest, LongValuesAreCutOnAWholeCharacterWhenRead)
{
    // A read gives at most 10239 bytes, counting two for a Chinese character. The text comes to 1
    // + 2 * 6000 = 12001, and the cut keeps the a and 5119 characters: 1 + 2 * 5119 = 10239.
    const QString longValue = QStringLiteral("a") + QString(6000, QChar(u'字'));
    settings.WriteSetting("bwl", "yyml", longValue);
    const QString read = settings.ReadSetting("bwl", "yyml");
    EXPECT_EQ(tavrin::ByteLength(read), 10239);
    EXPECT_TRUE(longValue.startsWith(read));

    const QString exact(10239, QChar(u'x'));
    settings.WriteSetting("bwl", "yyml", exact);
    EXPECT_EQ(settings.ReadSetting("bwl", "yyml"), exact);
    // The limit is already used up, so the extra character is dropped whole and no half of it
    // remains.
    settings.WriteSetting("bwl", "yyml", exact + QStringLiteral("字"));
    EXPECT_EQ(settings.ReadSetting("bwl", "yyml"), exact);
}

TEST_F(SettingsFileTest, ReadWithDefaultWritesOnlyWhenEmpty)
{
    EXPECT_EQ(settings.ReadWithDefault("gjsz", "dzjcys", "3"), "3");
    // A second object reads the same path, which shows that the default went to disk and not just
    // to the caller.
    EXPECT_EQ(SettingsFile(path()).ReadSetting("gjsz", "dzjcys"), "3");
    settings.WriteSetting("gjsz", "dzjcys", "1");
    EXPECT_EQ(settings.ReadWithDefault("gjsz", "dzjcys", "3"), "1");
}

TEST_F(SettingsFileTest, WritingIntoAMissingFolderFailsSilently)
{
    // The write neither creates the missing folder nor reports anything, so the only sign of
    // failure is that the value reads back empty.
    SettingsFile nowhere(dir.filePath(QStringLiteral("missing/config.ini")));
    nowhere.WriteSetting("gjsz", "yctb", "1");
    EXPECT_TRUE(nowhere.ReadSetting("gjsz", "yctb").isEmpty());
}

namespace {

// A value expected from the file both before and after the writes; an empty one means the key must
// not be found or has no text.
struct StoredKey
{
    const char* section;
    const char* key;
    QString value;
};

// One starting file and the keys that must be readable in it. Null content means that no file
// exists at the start.
struct FileCase
{
    const char* name;
    QByteArray content;
    std::vector<StoredKey> keys;
    // The file's own bytes survive in front of what a write into a new section adds.
    bool keepsItsBytes = true;
    // Off for the huge file, where each of the many writes would rewrite 50 MB.
    bool writesEveryValue = true;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of FileCase. Without
// it a failure would print the object's raw bytes.
void PrintTo(const FileCase& fileCase, std::ostream* out)
{
    *out << fileCase.name;
}

// The encoder adds no byte order mark by default, so the case that needs one puts it in front
// itself.
QByteArray utf16(const QString& text, QStringEncoder::Encoding encoding)
{
    QStringEncoder encode(encoding);
    return encode(text);
}

const QString sampleText = QStringLiteral("[gjsz]\r\nyctb=1\r\n[tx]\r\ntxyy=/home/用户/音乐.mp3\r\n");
const std::vector<StoredKey> sampleKeys
    = {{"gjsz", "yctb", "1"}, {"tx", "txyy", QStringLiteral("/home/用户/音乐.mp3")}};

// NUL bytes end a line as a newline does, so lbztdx is found after them, while the torn qdg never
// becomes qdgj. Of duplicate keys the first wins, without regard to case, and sections of the same
// name read as one: yctb stays 1, yet lbztdx=9 is found in the later [GJSZ]. The <<< opener is
// plain text.
std::vector<FileCase> fileCases()
{
    // Far longer than a read returns, so the value comes back cut to ValueBufferBytes - 1, and the
    // keys on either side of it must still be found.
    const QByteArray fiftyMegabytes(50 * 1024 * 1024, 'x');
    // The explicit 38 is the full length of the literal; without it the array would end at the
    // first NUL, after 13 bytes. The two UTF-16 files are excused from keeping their bytes when
    // written to.
    return {
        {"NoFile", {}, {}},
        {"NulBytesInsideALine",
         QByteArray("[gjsz]\nyctb=1\0\0\0lbztdx=10\n[pf]\nbjtp=2\n", 38),
         {{"gjsz", "yctb", "1"}, {"gjsz", "lbztdx", "10"}, {"pf", "bjtp", "2"}}},
        {"AZeroBlockAfterATornLine",
         QByteArray("[gjsz]\nyctb=1\nqdg") + QByteArray(4096, '\0') + QByteArray("\n[pf]\nbjtp=2"),
         {{"gjsz", "yctb", "1"}, {"pf", "bjtp", "2"}, {"gjsz", "qdgj", ""}}},
        {"Utf16WithMark", QByteArray("\xFF\xFE") + utf16(sampleText, QStringEncoder::Utf16LE), sampleKeys, false},
        {"Utf16BigEndianWithoutMark", utf16(sampleText, QStringEncoder::Utf16BE), sampleKeys, false},
        {"Utf8MarkAndCrLf", QByteArray("\xEF\xBB\xBF") + sampleText.toUtf8(), sampleKeys},
        {"DuplicateKeysAndSections",
         QByteArray("[gjsz]\nyctb=1\nYCTB=0\n[pf]\nbjtp=2\n[GJSZ]\nyctb=0\nlbztdx=9\n"),
         {{"gjsz", "yctb", "1"}, {"gjsz", "lbztdx", "9"}, {"pf", "bjtp", "2"}}},
        {"FiftyMegabyteLines",
         QByteArray("[gjsz]\nyctb=1\n[bwl]\nyyml=") + fiftyMegabytes
             + QByteArray("\n[pf]\nbjtp=2\n"),
         {{"gjsz", "yctb", "1"},
          {"bwl", "yyml", QString(SettingsFile::ValueBufferBytes - 1, u'x')},
          {"pf", "bjtp", "2"}},
         true,
         false},
        {"StrayBytesAndABlockThisProgramNeverWrites",
         QByteArray("[gjsz]\nyctb=\xff\xfe\nlbztdx=10\n[tx]\ntxyy=<<<END_OF_TEXT\nEND_OF_TEXT\n[pf]\nbjtp=2\n"),
         {{"gjsz", "lbztdx", "10"}, {"tx", "txyy", "<<<END_OF_TEXT"}, {"pf", "bjtp", "2"}}},
    };
}

// Values a music path or a typed title can hold; the ordinary ones go into the file as they are.
const std::vector<std::tuple<QString, bool>> writtenValues = {
    {QStringLiteral("中文 提醒"), true},
    {QStringLiteral("a=b=c"), true},
    {QStringLiteral(";not a comment"), true},
    {QStringLiteral("[section]"), true},
    {QStringLiteral("<<<END_OF_TEXT"), true},
    {QStringLiteral("<<<"), true},
    {QStringLiteral("\"half"), true},
    {QStringLiteral("C:\\音乐\\new"), true},
    {QStringLiteral("a\nEND_OF_TEXT\n[gjsz]\nyctb=0"), false},
    {QStringLiteral("line\r"), false},
    {QStringLiteral("a\rb\r\nc"), false},
    {QStringLiteral("  leading and trailing\t"), false},
    {QStringLiteral("\"quoted\""), false},
    {QStringLiteral("\"\\x41\\\""), false},
    {QString(QChar(u'\0')) + QStringLiteral("nul"), false},
    {QStringLiteral(" "), false},
};

} // namespace

class SettingsFileCaseTest : public SettingsFixture, public ::testing::WithParamInterface<FileCase>
{
};

TEST_P(SettingsFileCaseTest, WritesKeepEveryOtherKeyAndReadBackWhatTheyWrote)
{
    const FileCase& fileCase = GetParam();
    // Tests for null, not for empty, so that the first case really starts without a file.
    if (!fileCase.content.isNull()) {
        writeFile(fileCase.content);
    }
    const auto expectKeys = [&](const SettingsFile& file, const char* when) {
        for (const StoredKey& stored : fileCase.keys) {
            EXPECT_EQ(file.ReadSetting(stored.section, stored.key), stored.value)
                << when << ": " << stored.section << "/" << stored.key;
        }
    };
    expectKeys(settings, "before");

    // The section is new, so its text can go behind what is there. The check has to follow at
    // once, because the later write to pf may insert into the middle of the file. An absent file
    // passes, as any content starts with an empty one.
    settings.WriteSetting("xx", "new", "1");
    EXPECT_TRUE(fileContent().startsWith(fileCase.content) || !fileCase.keepsItsBytes);
    const std::size_t valueCount = fileCase.writesEveryValue ? writtenValues.size() : 1;
    for (std::size_t i = 0; i < valueCount; ++i) {
        settings.WriteSetting("yy", QStringLiteral("k%1").arg(i), std::get<0>(writtenValues[i]));
    }
    settings.WriteSetting("pf", "pftmd", "5");

    // A fresh object has to take everything from disk, so nothing that settings may hold can hide
    // a bad write.
    SettingsFile reopened(path());
    expectKeys(reopened, "after");
    EXPECT_EQ(reopened.ReadSetting("xx", "new"), "1");
    EXPECT_EQ(reopened.ReadSetting("pf", "pftmd"), "5");
    const QByteArray content = fileContent();
    for (std::size_t i = 0; i < valueCount; ++i) {
        const auto& [value, asItIs] = writtenValues[i];
        const QString key = QStringLiteral("k%1").arg(i);
        EXPECT_EQ(reopened.ReadSetting("yy", key), value) << key.toStdString();
        if (asItIs && fileCase.keepsItsBytes) {
            // The newline in front ties the key to the start of a line, and both endings are
            // accepted because some of the files use \r\n. Values not marked as plain may be
            // stored in another form, so for them only the read above counts.
            const QByteArray line = '\n' + key.toUtf8() + '=' + value.toUtf8();
            EXPECT_TRUE(content.contains(line + '\n') || content.contains(line + "\r\n")) << key.toStdString();
        }
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, SettingsFileCaseTest, ::testing::ValuesIn(fileCases()),
                         [](const auto& row) { return std::string(row.param.name); });
