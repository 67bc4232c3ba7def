#include "webpanelibrary.h"

#include "browserpane.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QOpenGLContext>

// Qt's own hook for the context every OpenGL context of the program shares with; the
// web engine draws its pages through it (QtGui exports it; its header is private).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();

namespace {
Q_LOGGING_CATEGORY(webPanes, "qingjian.webpanes")

// Stands where a web page would be when the engine cannot be loaded: the window
// still opens and works without its page.
class UnavailablePane : public BrowserPane
{
public:
    explicit UnavailablePane(QWidget *parent)
        : BrowserPane(parent)
        , m_view(new QLabel(QStringLiteral("网页无法显示"), parent))
    {
        m_view->setAlignment(Qt::AlignCenter);
        m_view->hide();
    }
    QWidget *view() override { return m_view; }
    void navigate(const QString &) override { }
    void setSilent(bool) override { }
    void refresh() override { }
    void readBody(std::function<void(const QString &)> done) override { done(QString()); }
    void writeBody(const QString &) override { }
    QString locationUrl() const override { return {}; }

private:
    QLabel *m_view;
};

// What Qt::AA_ShareOpenGLContexts would have made when the application started: the
// web engine shares its pages' textures with the windows through this context. Made
// only now, since making it at start loads the OpenGL driver (some 60 MB resident
// with Mesa's software renderer) into a program that may never show a web page.
// As Qt does, the context is handed on even when it cannot be created (no OpenGL):
// the engine then draws in software, and it reads the context's format either way.
void shareOpenGLContexts(QObject *owner)
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext(owner);
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
}
} // namespace

WebPaneLibrary::WebPaneLibrary()
    : m_factory(QStringLiteral("qingjian-webengine"), webPanes, "no web pages can be shown")
{ }

BrowserPane *WebPaneLibrary::createPane(QWidget *parent)
{
    shareOpenGLContexts(QCoreApplication::instance());
    if (WebPaneFactory *factory = m_factory.get())
        return factory->createPane(parent);
    return new UnavailablePane(parent);
}
