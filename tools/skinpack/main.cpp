// tavrin-skinpack: builds the enciphered skin file from a skin source folder.
#include "SkinBuilder.h"
#include "SkinManifest.h"

#include "ui/SkinPicture.h"
#include "ui/skinfile/SkinFile.h"
#include "ui/skinfile/SkinKey.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

using namespace tavrin;
using namespace tavrin::skinpack;

namespace {

// Returns the exit code, so main can report and leave in one statement.
int Fail(const QString& message)
{
    std::fprintf(stderr, "tavrin-skinpack: %s\n", qPrintable(message));
    return 1;
}

// Looks at the four leading bytes only: enough to tell pictures from other entries, but no proof
// that the data decodes.
bool IsPng(const QByteArray& data)
{
    return data.startsWith("\x89PNG");
}

} // namespace

int main(int argc, char* argv[])
{
    // Captions are drawn with real fonts, which needs a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plugin, so the variable must be set before this line. A
    // value already in the environment wins.
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds a Tavrin skin file from a skin source folder."));
    parser.addHelpOption();
    const QCommandLineOption sourceOption(QStringLiteral("source"), QStringLiteral("Skin source folder (manifest.txt)."),
                                          QStringLiteral("dir"));
    const QCommandLineOption outputOption(QStringLiteral("output"), QStringLiteral("Skin file to write."),
                                          QStringLiteral("file"));
    const QCommandLineOption keyOption(QStringLiteral("key-text"),
                                       QStringLiteral("Key text to encipher with (default: the program's own)."),
                                       QStringLiteral("hex"));
    const QCommandLineOption dumpOption(QStringLiteral("dump"), QStringLiteral("Also write every picture as PNG here."),
                                        QStringLiteral("dir"));
    parser.addOptions({sourceOption, outputOption, keyOption, dumpOption});
    // Prints a message and exits by itself for --help or an unknown option; the required options
    // still have to be checked by hand below.
    parser.process(app);
    if (!parser.isSet(sourceOption) || !parser.isSet(outputOption))
        return Fail(QStringLiteral("--source and --output are required"));

    const QString source = parser.value(sourceOption);
    QString error;
    const std::optional<SkinManifest> manifest = SkinManifest::Load(QDir(source).filePath(QStringLiteral("manifest.txt")), error);
    if (!manifest)
        return Fail(error);
    // The builder keeps a reference to the manifest, which is fine here because the manifest
    // outlives this temporary.
    std::optional<SkinEntries> entries = SkinBuilder(*manifest, source).Build(error);
    if (!entries)
        return Fail(error);

    // A picture whose bytes happen to hold the entry separator is stored without its
    // double-density copy, which changes the bytes.
    const QByteArray separator = SkinFile::EntrySeparator();
    // Entries are changed in place, so both the packing and the dump below see the re-encoded
    // bytes. An entry that is not a PNG goes to Pack as it is, even if it holds the separator.
    for (auto& [name, data] : *entries) {
        if (data.contains(separator) && IsPng(data))
            data = SkinPicture::Encode(SkinPicture::Decode(data));
    }

    const QString keyText = parser.isSet(keyOption) ? parser.value(keyOption) : QString::fromLatin1(SkinKey::DefaultText);
    const SkinFile::PackResult packed = SkinFile::Pack(*entries, SkinKey::Build(keyText));
    if (!packed.ok())
        return Fail(packed.error);

    const QString output = parser.value(outputOption);
    // QSaveFile does not create missing folders. A failure here needs no check of its own, since
    // the open below then fails too.
    QDir().mkpath(QFileInfo(output).absolutePath());
    QSaveFile file(output);
    // The data goes to a temporary file that replaces the output only on commit. The chain stops
    // at the first failure, so a short write never reaches commit and an earlier skin file
    // survives.
    if (!file.open(QIODevice::WriteOnly) || file.write(packed.bytes) != packed.bytes.size() || !file.commit())
        return Fail(QStringLiteral("cannot write %1").arg(output));

    // The skin file is already committed at this point, so the dump affects neither it nor the
    // exit code.
    if (parser.isSet(dumpOption)) {
        const QDir dump(parser.value(dumpOption));
        QDir().mkpath(dump.path());
        for (const auto& [name, data] : std::as_const(*entries)) {
            if (!IsPng(data))
                continue;
            QFile picture(dump.filePath(name + QStringLiteral(".png")));
            if (picture.open(QIODevice::WriteOnly))
                picture.write(data);
            const QByteArray dense = SkinPicture::HighDensityData(data);
            QFile densePicture(dump.filePath(name + QStringLiteral("@2x.png")));
            if (!dense.isEmpty() && densePicture.open(QIODevice::WriteOnly))
                densePicture.write(dense);
        }
    }
    return 0;
}
