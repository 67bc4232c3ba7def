#pragma once

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QString>

// One of the program's plugins, from lib/qingjian beside the program's folder (the
// same place in a build and when installed), loaded when it is first asked for so
// that start-up loads none of the libraries behind it. The plugin's root object is
// the service itself: it implements the interface the program uses (a platform
// service such as WebRequests, or a factory such as ProgressWindowFactory). A plugin
// that cannot be loaded is named once in the program's log, with what goes missing
// without it.
template <typename Interface>
class LazyPlugin
{
public:
    // name: the plugin's file name without ".so". missing: what get() answers when the
    // plugin cannot be loaded (the service as the program is without it), or null.
    LazyPlugin(const QString &name, const QLoggingCategory &(*category)(), const char *consequence,
               Interface *missing = nullptr)
        : m_loader(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/qingjian/") + name
                   + QStringLiteral(".so"))
        , m_category(category)
        , m_consequence(consequence)
        , m_missing(missing)
    { }

    // Loads the plugin the first time; then its service, or the one given for a
    // missing plugin.
    Interface *get()
    {
        if (!m_instance && !m_failed) {
            m_instance = qobject_cast<Interface *>(m_loader.instance());
            m_failed = !m_instance;
            if (m_failed)
                qCWarning(m_category, "%s: %s", m_consequence, qPrintable(m_loader.errorString()));
        }
        return m_instance ? m_instance : m_missing;
    }

private:
    QPluginLoader m_loader;
    const QLoggingCategory &(*m_category)();
    const char *m_consequence;
    Interface *m_missing;
    Interface *m_instance = nullptr;
    bool m_failed = false;
};
