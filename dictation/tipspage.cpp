#include "tipspage.h"

#include "platform.h"
#include "webrequests.h"

#include <QStringDecoder>

TipsPage::TipsPage(Platform &platform, QWidget *parent)
    : QTextBrowser(parent)
    , m_platform(platform)
{
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
    // A screen reader names the page by its title.
    connect(this, &QTextEdit::textChanged, this, [this] { setAccessibleName(documentTitle()); });
}

void TipsPage::showPage(const QUrl &url)
{
    if (url.isLocalFile()) {
        setSource(url, QTextDocument::HtmlResource);
        return;
    }
    m_platform.web().get(url, {}, this, {}, [this](const WebRequests::Reply &reply) {
        if (!reply.ok)
            return;
        // The page's own charset (GBK pages say so), else UTF-8.
        QStringDecoder decoder = QStringDecoder::decoderForHtml(reply.body);
        setHtml(decoder.isValid() ? decoder.decode(reply.body) : QString::fromUtf8(reply.body));
    });
}
