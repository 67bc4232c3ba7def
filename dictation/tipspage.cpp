#include "tipspage.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>

TipsPage::TipsPage(QWidget *parent)
    : QTextBrowser(parent)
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
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply *reply = m_network->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            return;
        const QByteArray page = reply->readAll();
        // The page's own charset (GBK pages say so), else UTF-8.
        QStringDecoder decoder = QStringDecoder::decoderForHtml(page);
        setHtml(decoder.isValid() ? decoder.decode(page) : QString::fromUtf8(page));
    });
}
