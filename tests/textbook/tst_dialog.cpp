#include "dialog.h"
#include "fakeplatform.h"
#include "listpagefixture.h"
#include "localstore.h"
#include "reportview.h"
#include "tempappdir.h"
#include "textbookchoices.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
const QString Server = QStringLiteral("http://lists.test");
const QString Password = QStringLiteral("管理pw");
const QString ListAll = Server + QStringLiteral("/qjdictall1.asp");

Settings serverSettings()
{
    Settings s;
    s.ListServer = Server;
    // Hashing is slow by design: once for all cases.
    static const QString hash = Settings::HashPassword(Password);
    s.AdminPasswordHash = hash;
    return s;
}

// A dialog over fake panes with two local sets; the list page is served on demand.
struct Fixture
{
    explicit Fixture(Settings settings = serverSettings())
        : platform(std::move(settings))
    {
        app.write(LocalStore::FileName, QStringLiteral("人教版|小学1年级上|我的课|天、地|天地\r\n"
                                                       "北京版|小学3年级下|第二课||春天\r\n\r\n"));
        dialog = std::make_unique<Dialog>(platform, app.dir());
    }
    FakePane &listPane() { return *platform.panes.at(0); }
    FakePane &requestPane() { return *platform.panes.at(1); }
    void serveListPage() { listPane().complete(ListPageMarkup(SharedSets())); }
    void choose(QComboBox *combo, const QString &text)
    {
        combo->setCurrentIndex(combo->findText(text));
        emit combo->activated(combo->currentIndex());
    }
    void click(ReportView *view, int row)
    {
        view->setCurrentItem(view->topLevelItem(row));
        emit view->itemClicked(view->topLevelItem(row), 0);
    }
    QStringList column(ReportView *view, int column) const
    {
        QStringList texts;
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            texts.append(view->topLevelItem(i)->text(column));
        return texts;
    }

    TempAppDir app;
    FakePlatform platform;
    std::unique_ptr<Dialog> dialog;
};
} // namespace

class TestDialog : public QObject
{
    Q_OBJECT
private slots:
    void opensWithChoicesLocalSetsAndTheListRequested()
    {
        Fixture f;
        Dialog &d = *f.dialog;
        QCOMPARE(d.windowTitle(), QStringLiteral("输入课本上听写的汉字"));
        QCOMPARE(d.Combo1->count(), 17);
        QCOMPARE(d.Combo2->count(), 24);
        QCOMPARE(d.Combo1->currentText(), TextbookChoices::EditionPrompt);
        QCOMPARE(d.Combo2->currentText(), TextbookChoices::GradePrompt);
        QCOMPARE(f.column(d.ListView2, 2), QStringList({QStringLiteral("我的课"), QStringLiteral("第二课")}));
        QCOMPARE(d.ListView2->headerItem()->text(5), QStringLiteral("ID"));
        QVERIFY(!d.ListView2->topLevelItem(0)->icon(0).isNull());
        QCOMPARE(f.listPane().navigations, QStringList{ListAll});
        QCOMPARE(f.requestPane().navigations, QStringList{ListAll});
        QVERIFY(!f.listPane().view()->isVisibleTo(&d));
        QCOMPARE(d.SharedViews->currentWidget(), d.ListView1);
        QVERIFY(!d.contentEdited());
    }

    void listPageIsReadOnceAndEndsTheProgress()
    {
        Fixture f;
        Dialog &d = *f.dialog;
        d.show();
        emit f.listPane().ProgressChange(0, 100);
        emit f.listPane().ProgressChange(30, -1);
        QCOMPARE(d.ProgressBar1->value(), -1);
        emit f.listPane().ProgressChange(51, 100);
        QCOMPARE(d.ProgressBar1->maximum(), 100);
        QCOMPARE(d.ProgressBar1->value(), 25);

        // A load cut short or an error page lists nothing and keeps the bar.
        f.listPane().complete(QString());
        f.listPane().complete(QStringLiteral("<p>服务器忙</p>"));
        QVERIFY(d.ProgressBar1->isVisible());
        QCOMPARE(d.ListView1->topLevelItemCount(), 0);

        f.serveListPage();
        QCOMPARE(f.column(d.ListView1, 5), QStringList({"31", "7", "12"}));
        QVERIFY(!d.ProgressBar1->isVisible());
        emit f.listPane().ProgressChange(80, 100);
        QVERIFY(!d.ProgressBar1->isVisible());
        // Reloads after an upload or a delete do not list the sets a second time.
        f.serveListPage();
        QCOMPARE(d.ListView1->topLevelItemCount(), 3);
    }

    void withoutServerNothingIsRequestedAndLocalWorkGoesOn()
    {
        Fixture f{Settings{}};
        Dialog &d = *f.dialog;
        QVERIFY(f.listPane().navigations.isEmpty());
        QVERIFY(f.requestPane().navigations.isEmpty());
        QVERIFY(d.ProgressBar1->isHidden());
        f.choose(d.Combo1, QStringLiteral("人教版"));
        f.choose(d.Combo2, QStringLiteral("小学1年级上"));
        d.Text2->setText(QStringLiteral("新课"));
        d.Text1->setPlainText(QStringLiteral("山"));
        d.Command1->click();
        QCOMPARE(d.ListView2->topLevelItemCount(), 3);
        QVERIFY(f.requestPane().navigations.isEmpty());
        QVERIFY(f.platform.prompterFake.informed.isEmpty());
    }

    void filtersNarrowTheSharedSets()
    {
        Fixture f;
        Dialog &d = *f.dialog;
        f.serveListPage();
        f.choose(d.Combo2, QStringLiteral("小学1年级上"));
        QCOMPARE(d.SharedViews->currentWidget(), d.ListView4);
        f.choose(d.Combo1, QStringLiteral("人教版"));
        QCOMPARE(d.SharedViews->currentWidget(), d.ListView3);
        QCOMPARE(f.column(d.ListView3, 2), QStringList({QStringLiteral("秋天"), QStringLiteral("小小的船")}));
        QCOMPARE(f.column(d.ListView3, 5), QStringList({QString(), QString()}));
        QCOMPARE(d.Combo2->currentText(), TextbookChoices::GradePrompt);
        f.choose(d.Combo2, QStringLiteral("小学2年级上"));
        QCOMPARE(d.SharedViews->currentWidget(), d.ListView4);
        QCOMPARE(f.column(d.ListView4, 2), QStringList{QStringLiteral("小小的船")});
        QCOMPARE(d.ListView1->topLevelItemCount(), 3);
    }

    void clickedRowFillsTheEditorWithoutCountingAsAnEdit()
    {
        Fixture f;
        Dialog &d = *f.dialog;
        f.serveListPage();
        f.choose(d.Combo1, QStringLiteral("苏教版"));
        d.Text1->setPlainText(QStringLiteral("旧"));
        QVERIFY(d.contentEdited());
        f.click(d.ListView1, 1);
        QCOMPARE(d.Text1->toPlainText(), QStringLiteral("春夏"));
        QCOMPARE(d.Text3->toPlainText(), QStringLiteral("春雨"));
        QCOMPARE(d.Combo1->currentText(), QStringLiteral("苏教版"));
        QCOMPARE(d.Combo2->currentText(), QStringLiteral("小学1年级上"));
        QCOMPARE(d.Text2->text(), QStringLiteral("春雨"));
        QVERIFY(!d.contentEdited());
        // Setting the combos from the row does not filter.
        QCOMPARE(d.SharedViews->currentWidget(), d.ListView3);
        QCOMPARE(d.ListView4->topLevelItemCount(), 0);
        // The arrow keys choose rows as clicks do.
        QTest::keyClick(d.ListView1, Qt::Key_Down);
        QCOMPARE(d.Text1->toPlainText(), QStringLiteral("船"));
        QCOMPARE(d.Text2->text(), QStringLiteral("小小的船"));
    }

    void unchangedSaveKeepsLocallyAndUploadsNothing()
    {
        Fixture f;
        Dialog &d = *f.dialog;
        f.serveListPage();
        f.click(d.ListView1, 0);
        d.Command1->click();
        QCOMPARE(f.platform.prompterFake.informed, QStringList{QStringLiteral("已经存在的内容！不保存到网上数据库！")});
        QCOMPARE(f.requestPane().navigations, QStringList{ListAll});
        QCOMPARE(d.ListView1->topLevelItemCount(), 3);
        for (ReportView *view : {d.ListView2, d.ListView3, d.ListView4})
            QCOMPARE(f.column(view, 2).last(), QStringLiteral("秋天"));
        QCOMPARE(f.app.read(LocalStore::FileName),
                 QStringLiteral("人教版|小学1年级上|我的课|天、地|天地\r\n北京版|小学3年级下|第二课||春天\r\n"
                                "人教版|小学1年级上|秋天|秋天|秋天 大人\r\n\r\n"));
    }

    void editedSaveUploadsEveryTime()
    {
        Fixture f;
        Dialog &d = *f.dialog;
        f.serveListPage();
        f.click(d.ListView1, 0);
        QInputMethodEvent typed;
        typed.setCommitString(QStringLiteral("叶"));
        QCoreApplication::sendEvent(d.Text1, &typed);
        d.Text2->setText(QStringLiteral("秋 & 冬"));
        d.Command1->click();
        d.Command1->click();
        QVERIFY(f.platform.prompterFake.informed.isEmpty());
        const QString upload = Server + QStringLiteral("/qjdict.asp?chubanshe=%E4%BA%BA%E6%95%99%E7%89%88"
                                                       "&nianji=%E5%B0%8F%E5%AD%A61%E5%B9%B4%E7%BA%A7%E4%B8%8A"
                                                       "&mingzi=%E7%A7%8B%20%26%20%E5%86%AC"
                                                       "&zi=%E5%8F%B6%E7%A7%8B%E5%A4%A9"
                                                       "&ci=%E7%A7%8B%E5%A4%A9%20%E5%A4%A7%E4%BA%BA");
        QCOMPARE(f.requestPane().navigations, QStringList({ListAll, upload, upload}));
        QCOMPARE(d.ListView1->topLevelItemCount(), 5);
        QCOMPARE(d.ListView1->topLevelItem(4)->text(5), QString());
        QCOMPARE(d.ListView2->topLevelItemCount(), 4);
    }

    void saveChecksShowTheFirstMessageAndChangeNothing()
    {
        Fixture f;
        Dialog &d = *f.dialog;
        d.Text1->setPlainText(QStringLiteral("天"));
        d.Command1->click();
        f.choose(d.Combo1, QStringLiteral("人教版"));
        f.choose(d.Combo2, QStringLiteral("小学1年级上"));
        d.Command1->click();
        QCOMPARE(f.platform.prompterFake.informed,
                 QStringList({QStringLiteral("请选择教材"), QStringLiteral("请输入课文名字")}));
        QCOMPARE(d.ListView2->topLevelItemCount(), 2);
        QCOMPARE(f.requestPane().navigations.size(), 1);
    }

    void deletingTheSelectedLocalSetRewritesTheFile()
    {
        Fixture f;
        Dialog &d = *f.dialog;
        d.Command2->click();
        QCOMPARE(d.ListView2->topLevelItemCount(), 2);
        d.ListView2->topLevelItem(0)->setSelected(true);
        d.Command2->click();
        QCOMPARE(f.app.read(LocalStore::FileName), QStringLiteral("北京版|小学3年级下|第二课||春天\r\n\r\n"));
        d.ListView2->topLevelItem(0)->setSelected(true);
        d.Command2->click();
        QCOMPARE(f.app.read(LocalStore::FileName), QStringLiteral("\r\n"));
        QCOMPARE(d.ListView2->topLevelItemCount(), 0);
        // Rows that move up after a removal are not loaded into the editor.
        QVERIFY(d.Text2->text().isEmpty());
    }

    void headerClicksSortEachViewAlternately()
    {
        Fixture f;
        Dialog &d = *f.dialog;
        f.serveListPage();
        emit d.ListView2->header()->sectionClicked(2);
        QCOMPARE(f.column(d.ListView2, 2), QStringList({QStringLiteral("第二课"), QStringLiteral("我的课")}));
        // The other views keep their own order and their own alternation.
        emit d.ListView1->header()->sectionClicked(5);
        QCOMPARE(f.column(d.ListView1, 5), QStringList({"7", "31", "12"}));
        emit d.ListView2->header()->sectionClicked(0);
        QCOMPARE(f.column(d.ListView2, 0), QStringList({QStringLiteral("人教版"), QStringLiteral("北京版")}));
        emit d.ListView2->header()->sectionClicked(0);
        QCOMPARE(f.column(d.ListView2, 0), QStringList({QStringLiteral("北京版"), QStringLiteral("人教版")}));
        // A sorted view stays sorted, and the file follows the view.
        f.click(d.ListView1, 0);
        d.Command1->click();
        QCOMPARE(f.column(d.ListView2, 0),
                 QStringList({QStringLiteral("苏教版"), QStringLiteral("北京版"), QStringLiteral("人教版")}));
        QVERIFY(f.app.read(LocalStore::FileName).startsWith(QStringLiteral("苏教版|小学1年级上|春雨|春夏|")));
    }

    void replyWithGoodReloadsTheList()
    {
        Fixture f;
        f.serveListPage();
        f.requestPane().complete(QStringLiteral("<p>ok</p>"));
        QCOMPARE(f.listPane().refreshes, 0);
        f.requestPane().complete(QStringLiteral("<p>good</p>"));
        QCOMPARE(f.listPane().refreshes, 1);
        QCOMPARE(f.dialog->ListView1->topLevelItemCount(), 3);
    }

    void administratorDeleteNeedsTheRightPassword_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<bool>("deletes");
        QTest::newRow("cancelled") << std::optional<QString>() << false;
        QTest::newRow("empty") << std::optional<QString>(QString()) << false;
        QTest::newRow("wrong") << std::optional<QString>(QStringLiteral("管理PW")) << false;
        QTest::newRow("right") << std::optional<QString>(Password) << true;
    }
    void administratorDeleteNeedsTheRightPassword()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(bool, deletes);
        Fixture f;
        Dialog &d = *f.dialog;
        f.serveListPage();
        f.choose(d.Combo1, QStringLiteral("人教版"));
        d.ListView1->topLevelItem(1)->setSelected(true);
        f.platform.prompterFake.inputs.enqueue(answer);
        QTest::mouseDClick(d.Label5, Qt::LeftButton);
        QCOMPARE(f.platform.prompterFake.inputPrompts, QStringList{QStringLiteral("密码")});
        QVERIFY(f.platform.prompterFake.informed.isEmpty());
        if (deletes) {
            QCOMPARE(f.requestPane().navigations.last(), Server + QStringLiteral("/qjdictdel.asp?id=7"));
            QCOMPARE(f.column(d.ListView1, 5), QStringList({"31", "12"}));
        } else {
            QCOMPARE(f.requestPane().navigations, QStringList{ListAll});
            QCOMPARE(d.ListView1->topLevelItemCount(), 3);
        }
        QCOMPARE(d.ListView3->topLevelItemCount(), 2);
    }

    void deleteWithNothingSelectedAsksNothing()
    {
        Fixture f;
        f.serveListPage();
        QTest::mouseDClick(f.dialog->Label5, Qt::LeftButton);
        QVERIFY(f.platform.prompterFake.inputPrompts.isEmpty());
        QCOMPARE(f.dialog->ListView1->topLevelItemCount(), 3);
    }

    void okHandsTheTypedEntriesOverAndTheCloseBoxDiscards()
    {
        Fixture f;
        Dialog &d = *f.dialog;
        d.Text1->setPlainText(QStringLiteral("春夏\n秋"));
        d.Text3->setPlainText(QStringLiteral("春天 夏天"));
        QTimer::singleShot(0, d.OKButton, &QPushButton::click);
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QCOMPARE(d.characters(), QStringLiteral("春夏 秋"));
        QCOMPARE(d.words(), QStringLiteral("春天 夏天"));

        Fixture g;
        QTimer::singleShot(0, g.dialog.get(), &QDialog::close);
        QCOMPARE(g.dialog->exec(), int(QDialog::Rejected));
        QCOMPARE(g.app.read(LocalStore::FileName).count(QStringLiteral("\r\n")), 3);
    }
};

QTEST_MAIN(TestDialog)
#include "tst_dialog.moc"
