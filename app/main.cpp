#include "datalocations.h"
#include "fontconfigwarmup.h"
#include "fontmap.h"
#include "programrun.h"
#include "programversion.h"
#include "qtplatform.h"
#include "recordedvoice.h"
#include "settings.h"
#include "windowmanager.h"
#include "wordreadings.h"

#include <QApplication>
#include <QCommandLineParser>

#include <unistd.h>

namespace {
// --help and --version are the only options; everything else lives in the settings
// file. A command line with any argument is answered without opening a window, so
// both work without a display.
int answerCommandLine(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("青简: 汉字听写练习 (a tutor for writing Chinese characters from dictation)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
    // Plain arguments (no option) are not understood either.
    parser.showHelp(1);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("qingjian"));
    QCoreApplication::setApplicationVersion(ProgramVersion::number());
    if (argc > 1)
        return answerCommandLine(argc, argv);

    // The web engine refuses to start as root (containers, CI) unless its sandbox is
    // off. It is loaded only with the first web page; its shared OpenGL context is
    // made then too (QtPlatform), not here through Qt::AA_ShareOpenGLContexts.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    const FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    // Desktops match the windows to the menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("qingjian"));
    // The program ends when its last main window closes; a window hidden behind the
    // idiom chain still counts, which Qt's own rule would not see.
    app.setQuitOnLastWindowClosed(false);
    FontMap::install();
    // Captions, buttons and lists read in the program's own Song face; left to the
    // toolkit, Chinese in the default Latin face falls back to whatever CJK font
    // fontconfig happens to pick.
    app.setFont(FontMap::font(QStringLiteral("宋体"), 9));

    const DataLocations locations = DataLocations::ofRunningProgram();
    const AppDir appDir = locations.appDir();
    // Should either fail, the first save says so; the program still starts.
    if (locations.createLearnerFolder())
        Settings::startOwnFile(appDir);
    // One dictionary for the windows and for the voice that reads their characters.
    const SharedTable<PinyinDictionary> pinyin(&PinyinDictionary::builtIn);
    ProgramRun run(std::make_unique<QtPlatform>(Settings::load(appDir), appDir.shippedFilePath(RecordedVoice::FileName),
                                                appDir.shippedFilePath(WordReadings::FileName), pinyin),
                   appDir, pinyin);
    WindowManager windows(run);
    QObject::connect(&windows, &WindowManager::programEnds, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    windows.start();
    return app.exec();
}
