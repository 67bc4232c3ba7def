#pragma once

#include "browserpane.h"

#include <QPointer>

class QWebEngineView;
class WebEnginePage;

// A browser pane over Qt WebEngine. The pane and its view are both owned by the
// window they were created for; deleting the pane deletes its view.
class WebEnginePane : public BrowserPane
{
    Q_OBJECT
public:
    explicit WebEnginePane(QWidget *parent);
    ~WebEnginePane() override;

    QWidget *view() override;
    void navigate(const QString &target) override;
    void setSilent(bool silent) override;
    void refresh() override;
    void readBody(std::function<void(const QString &)> done) override;
    void writeBody(const QString &markup) override;
    QString locationUrl() const override;

private:
    QPointer<QWebEngineView> m_view;
    WebEnginePage *m_page;
    // A reload completes without notice: readers of the page have read it already.
    bool m_reloading = false;
    // Script results that arrive while the pane is being destroyed are dropped.
    bool m_closing = false;
};
