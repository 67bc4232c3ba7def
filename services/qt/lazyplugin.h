#pragma once

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QString>

// One of the program's plugins, from lib/qingjian beside the program's folder (the
// same place in a build and when installed), loaded when it is first asked for so
// that start-up loads none of the libraries behind it. A plugin that cannot be
// loaded is named once in the program's log, with what goes missing without it.
template <typename Interface>
class LazyPlugin
{
public:
    // name: the plugin's file name without ".so".
    LazyPlugin(const QString &name, const QLoggingCategory &(*category)(), const char *missing)
        : m_loader(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/qingjian/") + name
                   + QStringLiteral(".so"))
        , m_category(category)
        , m_missing(missing)
    { }

    // Null when the plugin cannot be loaded.
    Interface *get()
    {
        if (!m_instance && !m_failed) {
            m_instance = qobject_cast<Interface *>(m_loader.instance());
            m_failed = !m_instance;
            if (m_failed)
                qCWarning(m_category, "%s: %s", m_missing, qPrintable(m_loader.errorString()));
        }
        return m_instance;
    }
    // Null until get() has loaded it.
    Interface *loaded() const { return m_instance; }

private:
    QPluginLoader m_loader;
    const QLoggingCategory &(*m_category)();
    const char *m_missing;
    Interface *m_instance = nullptr;
    bool m_failed = false;
};
