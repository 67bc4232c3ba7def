// The textbook dialog, unchanged, against the real qingjian-listserver: its panes load
// the server's page and its view shows every set exactly as stored; its uploads
// arrive whole.
#include "textbookdialog.h"
#include "fakeplatform.h"
#include "listpage.h"
#include "qtplatform.h"
#include "rawhttp.h"
#include "reportview.h"
#include "serverprocess.h"
#include "tempappdir.h"
#include "testmain.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
constexpr int LoadTimeout = 60000;

// Real WebEngine panes; scripted answers instead of message boxes.
class RealPanesPlatform : public Platform
{
public:
    explicit RealPanesPlatform(Settings settings) : m_real(std::move(settings)) {}
    std::unique_ptr<SpeechVoice> createVoice() override { return std::make_unique<FakeVoice>(m_speech); }
    BrowserPane *createPane(QWidget *parent) override { return m_real.createPane(parent); }
    Desktop &desktop() override { return m_desktop; }
    Prompter &prompter() override { return m_prompter; }
    RandomSource &random() override { return m_real.random(); }
    const Settings &settings() const override { return m_real.settings(); }

private:
    QtPlatform m_real;
    SpeechLog m_speech;
    FakeDesktop m_desktop;
    FakePrompter m_prompter;
};

QStringList row(const ReportView *view, int index)
{
    QStringList texts;
    for (int column = 0; column < 6; ++column)
        texts.append(view->topLevelItem(index)->text(column));
    return texts;
}
} // namespace

class TestDialogWithServer : public QObject
{
    Q_OBJECT
private slots:
    void showsStoredSetsAndUploadsNewOnes()
    {
        QTemporaryDir folder;
        ServerProcess server;
        QVERIFY2(server.start({QStringLiteral("--database"), QStringLiteral("sqlite:") + folder.filePath(QStringLiteral("sets.sqlite"))}),
                 qPrintable(server.output()));
        QCOMPARE(rawHttpRequest(server.port(), "GET",
                                "/qjdict.asp?chubanshe=%E4%BA%BA%E6%95%99%E7%89%88&nianji=%E5%B0%8F%E5%AD%A63%E5%B9%B4%E7%BA%A7%E4%B8%8A"
                                "&mingzi=%E7%A7%8B%E5%A4%A9&zi=%E7%A7%8B%E5%A4%A9%E5%8F%B6&ci=%E7%A7%8B%E5%A4%A9+%E5%8F%B6%E5%AD%90").status,
                 200);
        QCOMPARE(rawHttpRequest(server.port(), "GET", "/qjdict.asp?chubanshe=A%26B+%3Cb%3E&nianji=1&mingzi=x%3Cy&zi=%E5%A4%A7&ci=a%20%20b").status, 200);

        Settings settings;
        settings.listServer = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
        RealPanesPlatform platform(settings);
        TempAppDir app;
        TextbookDialog dialog(platform, app.dir());
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(dialog.allSharedView->topLevelItemCount(), 2, LoadTimeout);
        QCOMPARE(row(dialog.allSharedView, 0), QStringList({"人教版", "小学3年级上", "秋天", "秋天叶", "秋天 叶子", "1"}));
        QCOMPARE(row(dialog.allSharedView, 1), QStringList({"A&B <b>", "1", "x<y", "大", "a  b", "2"}));

        // A shared set, edited, goes back to the server as a new one.
        const QRect first = dialog.allSharedView->visualItemRect(dialog.allSharedView->topLevelItem(0));
        QTest::mouseClick(dialog.allSharedView->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(dialog.charactersEdit->toPlainText(), QStringLiteral("秋天叶"));
        QInputMethodEvent typed;
        typed.setCommitString(QStringLiteral("冬雪"));
        QCoreApplication::sendEvent(dialog.charactersEdit, &typed);
        dialog.lessonEdit->setText(QStringLiteral("冬 & 雪=#1 100%"));
        dialog.saveButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(
            ListPage::parse(QString::fromUtf8(rawHttpRequest(server.port(), "GET", "/qjdictall1.asp").body)).size(), 3,
            LoadTimeout);
        const TextbookList uploaded =
            ListPage::parse(QString::fromUtf8(rawHttpRequest(server.port(), "GET", "/qjdictall1.asp").body)).last();
        QCOMPARE(uploaded.lesson, QStringLiteral("冬 & 雪=#1 100%"));
        QCOMPARE(uploaded.edition, QStringLiteral("人教版"));
        QVERIFY(uploaded.characters.contains(QStringLiteral("冬雪")));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.allSharedView->topLevelItemCount(), 3, LoadTimeout);
    }
};

QJ_WEBENGINE_TEST_MAIN(TestDialogWithServer)
#include "tst_dialogwithserver.moc"
