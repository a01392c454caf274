// tavrin-e2e-clipboard TEXT: owns the X clipboard with the text until it is ended, so that
// the whole-program tests can paste what xdotool cannot type reliably (long runs of Chinese
// characters, whose key mappings it changes faster than the program reads them).
#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 1;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(argv[1]));
    std::printf("ready\n");
    std::fflush(stdout);
    return QGuiApplication::exec();
}
