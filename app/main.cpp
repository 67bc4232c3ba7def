#include "appdir.h"
#include "fontmap.h"
#include "qtplatform.h"
#include "session.h"
#include "settings.h"
#include "windowmanager.h"

#include <QApplication>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // WebEngine needs shared OpenGL contexts before the application exists, and
    // refuses to start as root (containers, CI) unless its sandbox is off.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    QApplication app(argc, argv);
    // The program ends when its last main window closes; a window hidden behind the
    // idiom chain still counts, which Qt's own rule would not see.
    app.setQuitOnLastWindowClosed(false);
    FontMap::install();
    // Captions, buttons and lists read in the program's own Song face; left to the
    // toolkit, Chinese in the default Latin face falls back to whatever CJK font
    // fontconfig happens to pick.
    app.setFont(FontMap::font(QStringLiteral("宋体"), 9));

    const AppDir appDir = AppDir::ofExecutable();
    Session session(std::make_unique<QtPlatform>(Settings::load(appDir)), appDir);
    WindowManager windows(session);
    QObject::connect(&windows, &WindowManager::programEnds, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    windows.start();
    return app.exec();
}
