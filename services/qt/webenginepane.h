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
    void Navigate(const QString &target) override;
    void SetSilent(bool silent) override;
    void Refresh() override;
    void ReadBody(std::function<void(const QString &)> done) override;
    void WriteBody(const QString &markup) override;
    QString LocationUrl() const override;

private:
    QPointer<QWebEngineView> m_view;
    WebEnginePage *m_page;
    // A reload completes without notice: readers of the page have read it already.
    bool m_reloading = false;
    // Script results that arrive while the pane is being destroyed are dropped.
    bool m_closing = false;
};
