#include "sharedopenglcontext.h"

#include <QOpenGLContext>

// Qt's public way to the shared context is Qt::AA_ShareOpenGLContexts, set before the
// application object is made: it makes the context at start and so loads the OpenGL
// driver into every run, also the many that never show a web page. Measured with
// bench/startup/startup.py (10 runs, Mesa's software renderer under Xvfb): with the
// attribute set the program's window is mapped 63 ms after start (3.8 times a bare
// Qt window's 17 ms) and its processes hold 131 MiB two seconds later; without it,
// 29 ms (1.8 times) and 74 MiB. Qt 6.4 has no public
// setter for the context once the application runs; this is the one place that
// names Qt's own, exported from QtGui (its header, qopenglcontext_p.h, is private).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

void shareOpenGLContexts(QObject *owner)
{
    if (QOpenGLContext::globalShareContext())
        return;
    // As Qt does, the context is handed on even when it cannot be created (no
    // OpenGL): the engine then draws in software, and it reads the context's format
    // either way.
    auto *context = new QOpenGLContext(owner);
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
}
