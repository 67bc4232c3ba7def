/*
 * Stands in for services whose plugin cannot be loaded, so that callers still get an answer: a
 * pane shows a label and reports an empty page, and a request finishes with an empty result.
 */
#include "missingplugins.h"

#include "browserpane.h"

#include <QLabel>
#include <QTimer>

namespace {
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
    // Calls done before returning, so a caller must have its state ready beforehand.
    void readBody(std::function<void(const QString &)> done) override { done(QString()); }
    void writeBody(const QString &) override { }
    QString locationUrl() const override { return {}; }

private:
    QLabel *m_view;
};
} // namespace

void NoWebRequests::get(const QUrl &, const QByteArray &, QObject *context, Progress, Finished finished)
{
    // Answers from the event loop, after get() has returned; if context is destroyed first,
    // finished is never called.
    if (finished)
        QTimer::singleShot(0, context, [finished = std::move(finished)] { finished({}); });
}

BrowserPane *NoBrowserPanes::createPane(QWidget *parent)
{
    return new UnavailablePane(parent);
}
