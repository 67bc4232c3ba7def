#pragma once

#include <QTextBrowser>

class Platform;

// The small page of tips beside the dictation window's tips, drawn by Qt's own
// rich-text engine: the page is simple HTML, and a web engine would cost the program
// hundreds of megabytes and a slower start for it. A page of the data files is read
// from disk; one on a web host is fetched (which loads the platform's HTTP requests
// only then). Links are not followed.
class TipsPage : public QTextBrowser
{
    Q_OBJECT
public:
    explicit TipsPage(Platform &platform, QWidget *parent = nullptr);

    // An absolute URL: a local file or a web address. A page that cannot be read
    // leaves the page empty.
    void showPage(const QUrl &url);

private:
    Platform &m_platform;
};
