#include "browserpane.h"
#include "childnamed.h"
#include "qtplatform.h"
#include "resourceswindow.h"
#include "testmain.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QUrl>

// The resources window over a real WebEngine pane, reading the story site that
// ships with the program straight from the repository's data folder.
class TestResourcesSite : public QObject
{
    Q_OBJECT
private slots:
    void treeHoldsEveryCollectionAndOpensStories();
};

static QStringList collectionsOfTheIndex()
{
    QFile index(QStringLiteral(QJ_DATA_DIR "/site/zhonghuagushi/index.html"));
    if (!index.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression list(QStringLiteral("<ul title=\"([^\"]*)\">"));
    QStringList titles;
    for (const auto &match : list.globalMatch(QString::fromUtf8(index.readAll())))
        titles << match.captured(1);
    return titles;
}

void TestResourcesSite::treeHoldsEveryCollectionAndOpensStories()
{
    const QStringList collections = collectionsOfTheIndex();
    QVERIFY(collections.size() >= 5);

    Settings settings;
    settings.resourcesSite = QUrl::fromLocalFile(QStringLiteral(QJ_DATA_DIR "/site")).toString();
    QtPlatform platform(settings);
    ResourcesWindow form(platform);
    form.show();

    QTreeWidget *tree = childNamed<QTreeWidget>(form, QStringLiteral("storyTree"));
    // The pane comes from the web-engine plugin, whose BrowserPane has a meta-object
    // of its own, so it is found by name and not by qobject_cast.
    auto *pane = static_cast<BrowserPane *>(childNamed<QObject>(form, QStringLiteral("storyPane")));
    QTRY_COMPARE_WITH_TIMEOUT(tree->topLevelItemCount(), collections.size(), 60000);
    for (int i = 0; i < collections.size(); ++i) {
        QCOMPARE(tree->topLevelItem(i)->text(0), collections[i]);
        QVERIFY2(tree->topLevelItem(i)->childCount() > 0, qPrintable(collections[i]));
    }
    QTreeWidgetItem *last = tree->topLevelItem(tree->topLevelItemCount() - 1);
    QVERIFY(last->isExpanded());

    QTreeWidgetItem *story = last->child(0);
    const QString tag = story->data(0, ResourcesWindow::TagRole).toString();
    const QString heading = story->text(0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(story).center());
    QTRY_VERIFY_WITH_TIMEOUT(pane->locationUrl().endsWith(QStringLiteral("/zhonghuagushi/") + tag), 30000);

    // The story page is shown: its heading, its text and the way back.
    QString body;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            pane->readBody([&body](const QString &markup) { body = markup; });
            return body.contains(QStringLiteral("回到目录")) && body.contains(QStringLiteral("<h1>"))
                && body.contains(heading);
        }(),
        30000);
    // A story page brings no lists of its own; the tree is as it was.
    QCOMPARE(tree->topLevelItemCount(), collections.size());

    // A collection opens the index again; its lists are already in the tree and
    // are not added a second time.
    // Once the window has heard the index is complete and asked for its body, a body
    // read after that is answered after the window's.
    QSignalSpy complete(pane, SIGNAL(documentComplete(QString)));
    QTreeWidgetItem *first = tree->topLevelItem(0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(first).center());
    QTRY_VERIFY_WITH_TIMEOUT(!complete.isEmpty(), 30000);
    QVERIFY(pane->locationUrl().endsWith(QStringLiteral("/zhonghuagushi/index.html")));
    body.clear();
    bool answered = false;
    pane->readBody([&](const QString &markup) {
        body = markup;
        answered = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(answered, 30000);
    QVERIFY(body.contains(QStringLiteral("<ul title=")));
    QCOMPARE(tree->topLevelItemCount(), collections.size());
}

QJ_WEBENGINE_TEST_MAIN(TestResourcesSite)
#include "tst_resourcessite.moc"
