// The bare Qt window the program's start-up is measured against: an empty window of
// the dictation window's size, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(985, 681);
    window.show();
    return app.exec();
}
