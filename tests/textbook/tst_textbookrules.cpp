/*
 * Checks the rules behind the textbook dialog as plain functions, without a window or a network.
 * Sets come from text, either the server's list page or the local file, pass through the editor
 * rules and the filters, and leave again as file lines, worksheet texts or request URLs. Several
 * tests carry one value through two of these stages, for example from setToSave() through write()
 * back to read(), as a rule broken in one of them shows in the other. Tests that touch the disk
 * use a folder of their own, so they can run in any order.
 */
#include "editorcontent.h"
#include "listfilters.h"
#include "listpage.h"
#include "listserverurls.h"
#include "localstore.h"
#include "settings.h"
#include "sorttoggle.h"
#include "tempappdir.h"
#include "textbookchoices.h"

#include <QProcess>
#include <QtTest>
#include <QUrlQuery>

// Lets an editor's content be a column in the data of the save and worksheet tests.
Q_DECLARE_METATYPE(EditorContent)

namespace {
// Builds a set in the order of its fields. The id may be left out, as it is for sets from the
// local file and from the filters.
TextbookList set(const QString &edition, const QString &grade, const QString &lesson, const QString &characters,
                 const QString &words, const QString &id = {})
{
    return {edition, grade, lesson, characters, words, id};
}

// One run of six marked cells as the server writes them.
QString run(const QString &idColour, const QString &fieldColour, const QString &id, const QStringList &fields)
{
    // The id cell and the field cells carry different colours, by which they are told apart. Texts
    // go in unescaped, so a test that wants "&" on the page has to write "&amp;" itself.
    QString row = QStringLiteral("<tr><td><font color=\"%1\">%2</font></td>").arg(idColour, id);
    for (const QString &f : fields)
        row += QStringLiteral("<td><font color=\"%1\">%2</font></td>").arg(fieldColour, f);
    return row + QStringLiteral("</tr>");
}

// Goes before the runs to make the text a list page. The same runs without it are not read.
const QString Heading = QStringLiteral("<table><tr><td>ID</td><td>出版社</td></tr>");
} // namespace

class TestTextbookRules : public QObject
{
    Q_OBJECT
private slots:
    void choicesAreTheEditionsAndGradesInOrder()
    {
        const QStringList &editions = TextbookChoices::editions();
        QCOMPARE(editions.size(), 17);
        QCOMPARE(editions.first(), QStringLiteral("人教版"));
        // Places within the lists are checked as well as the ends, since the combo boxes offer the
        // entries in this order.
        QCOMPARE(editions[4], QStringLiteral("北师大版"));
        QCOMPARE(editions.last(), QStringLiteral("语文出版社S版"));
        const QStringList &grades = TextbookChoices::grades();
        QCOMPARE(grades.size(), 24);
        QCOMPARE(
            grades.mid(0, 3),
            QStringList({QStringLiteral("小学1年级上"), QStringLiteral("小学1年级下"), QStringLiteral("小学2年级上")}));
        // Two terms a year: six primary years fill 0 to 11, three junior years 12 to 17 and three
        // senior years 18 to 23.
        QCOMPARE(grades[11], QStringLiteral("小学6年级下"));
        QCOMPARE(grades[12], QStringLiteral("初中1年级上"));
        QCOMPARE(grades[18], QStringLiteral("高中1年级上"));
        QCOMPARE(grades.last(), QStringLiteral("高中3年级下"));
    }

    // --- the shared list page ---

    void listPageGivesRunsInPageOrderWithTheirIds()
    {
        // The three runs write the colours in lower, upper and mixed case, and all of them have to
        // be found. The ids are out of order to show that the page's order is kept.
        const QString page = Heading
            + run(QStringLiteral("#ff88ff"), QStringLiteral("#ff99ff"), QStringLiteral("31"),
                  {QStringLiteral("人教版"), QStringLiteral("小学1年级上"), QStringLiteral("秋天"),
                   QStringLiteral("天、人"), QStringLiteral("秋天 大人")})
            + run(QStringLiteral("#FF88FF"), QStringLiteral("#FF99FF"), QStringLiteral("7"),
                  {QStringLiteral("苏教版"), QStringLiteral("小学2年级下"), QStringLiteral("春雨"),
                   QStringLiteral("春"), QString()})
            + run(QStringLiteral("#Ff88fF"), QStringLiteral("#fF99Ff"), QStringLiteral("12"),
                  {QStringLiteral("北京版"), QStringLiteral("初中1年级上"), QStringLiteral("A &amp; B"),
                   QStringLiteral("x&lt;y"), QStringLiteral("一&nbsp;二")})
            + QStringLiteral("</table>");
        const QList<TextbookList> sets = ListPage::parse(page);
        QCOMPARE(sets.size(), 3);
        QCOMPARE(sets[0],
                 set(QStringLiteral("人教版"), QStringLiteral("小学1年级上"), QStringLiteral("秋天"),
                     QStringLiteral("天、人"), QStringLiteral("秋天 大人"), QStringLiteral("31")));
        // An empty last cell gives an empty field; it neither drops the set nor takes a text from
        // the next run.
        QCOMPARE(sets[1],
                 set(QStringLiteral("苏教版"), QStringLiteral("小学2年级下"), QStringLiteral("春雨"),
                     QStringLiteral("春"), QString(), QStringLiteral("7")));
        // The page's references for "&", "<" and no-break spaces are undone.
        QCOMPARE(sets[2],
                 set(QStringLiteral("北京版"), QStringLiteral("初中1年级上"), QStringLiteral("A & B"),
                     QStringLiteral("x<y"), QStringLiteral("一 二"), QStringLiteral("12")));
    }

    void listPageWithoutTheMarkOfAListGivesNothing()
    {
        // A complete run, so the absent heading is the sole reason for it to be passed over.
        const QString page = run(
            QStringLiteral("#ff88ff"), QStringLiteral("#ff99ff"), QStringLiteral("1"),
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")});
        QVERIFY(!ListPage::isListPage(page));
        QVERIFY(ListPage::parse(page).isEmpty());
        // A null string, as an answer without a body might give, is read as a page with no sets.
        QVERIFY(ListPage::parse(QString()).isEmpty());
    }

    void listPageRunCutShortEndsTheList()
    {
        // The second run has two of its five fields. It is dropped as a whole, while the set
        // before it is kept.
        const QString page = Heading
            + run(QStringLiteral("#ff88ff"), QStringLiteral("#ff99ff"), QStringLiteral("1"),
                  {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                   QStringLiteral("e")})
            + run(QStringLiteral("#ff88ff"), QStringLiteral("#ff99ff"), QStringLiteral("2"),
                  {QStringLiteral("f"), QStringLiteral("g")});
        const QList<TextbookList> sets = ListPage::parse(page);
        QCOMPARE(sets.size(), 1);
        QCOMPARE(sets[0].id, QStringLiteral("1"));
        // Markup before a cell's text leaves that cell empty instead of reading a tag.
        const QString nested = Heading + QStringLiteral("<font color=#ff88ff><b>9</b></font>")
            + QStringLiteral("<i color=ff99ff>e</i><i color=ff99ff>g</i><i color=ff99ff>l</i>")
            + QStringLiteral("<i color=ff99ff>z</i><i color=ff99ff>c</i>");
        // The id is empty because a tag follows its mark directly, while the five fields are read
        // as usual. Their marks have neither "#" nor quotes, so the reader looks for the colour
        // digits alone. value(0) gives an empty set if none was read, so a failure shows as a
        // difference and not as a crash.
        QCOMPARE(ListPage::parse(nested).value(0),
                 set(QStringLiteral("e"), QStringLiteral("g"), QStringLiteral("l"), QStringLiteral("z"),
                     QStringLiteral("c"), QString()));
    }

    // Marks with no markup after them, and id marks far from their fields: each set
    // read by the same rule. (The cost of such pages is measured in bench_readers.)
    void listPageOfAnySizeIsReadByTheSameRules()
    {
        // Every id mark but the last four has five field marks after it; no cell has text.
        const QList<TextbookList> marked =
            ListPage::parse(Heading + QStringLiteral("#ff88ff ff99ff ").repeated(100000));
        // Each repeat holds one id mark and one field mark. Id mark number n has 100001 - n field
        // marks from its own repeat on, and it needs five, so the last to qualify is number 99996.
        QCOMPARE(marked.size(), 99996);
        // The marks are followed by no tag end and no text, so each cell is empty, but the set
        // still counts.
        QCOMPARE(marked.last(), set({}, {}, {}, {}, {}, {}));

        // Each id mark takes the five field marks after it, however many marks share them.
        const int ids = 2000;
        // All the id marks come first and share the five field marks added below. Reading one set
        // must therefore not use up the fields for the next.
        QString page = Heading + QStringLiteral("<b color=#FF88FF>id</b>").repeated(ids);
        for (int f = 0; f < 5; ++f)
            page += QStringLiteral("<i color=ff99ff>%1</i>").arg(f);
        const QList<TextbookList> read = ListPage::parse(page);
        QCOMPARE(read.size(), ids);
        // The fields are the numbers 0 to 4 in page order, and the id is the text "id".
        QCOMPARE(read.first(), set("0", "1", "2", "3", "4", "id"));
        QCOMPARE(read.last(), read.first());
    }

    // A lone surrogate typed or pasted is replaced before the line breaks are looked for.
    void savedSetWithALoneSurrogateStaysOnOneLine()
    {
        // 0xD840 is the first half of a surrogate pair and no second half follows, so it stands
        // for no character and cannot be stored as it is.
        const QString typed = QStringLiteral("春\r\n") + QChar(0xD840) + QStringLiteral("夏");
        const TextbookList s = Editor::setToSave({"人教版", "小学1年级上", typed, typed, typed});
        // The two characters of the line break become one space, and the surrogate becomes U+FFFD,
        // the replacement character.
        QCOMPARE(s.characters, QStringLiteral("春 \uFFFD夏"));
        QCOMPARE(s.lesson, s.characters);
        // The text handed to the dictation box is treated in the same way as the text that is
        // saved.
        QCOMPARE(Editor::boxEntries(typed), QStringLiteral("春 \uFFFD夏"));
        TempAppDir app;
        QVERIFY(LocalStore::write(app.dir(), {s}));
        // What was cleaned for saving reads back equal, so a saved set looks the same after a
        // restart.
        QCOMPARE(LocalStore::read(app.dir()), QList<TextbookList>{s});
    }

    // --- the local file 自定义.txt ---

    void localFileRoundTrip()
    {
        TempAppDir app;
        // Three irregular lines: one with three fields, a blank one, and one with a sixth field.
        // They give two sets, the first filled up with empty fields and the second without its
        // extra text.
        app.write(LocalStore::FileName,
                  QStringLiteral("人教版|小学1年级上|秋天\r\n\r\n苏教版|小学2年级下|春雨|春、夏|春天 夏天|多余\r\n"));
        const QList<TextbookList> sets = LocalStore::read(app.dir());
        QCOMPARE(sets.size(), 2);
        QCOMPARE(
            sets[0],
            set(QStringLiteral("人教版"), QStringLiteral("小学1年级上"), QStringLiteral("秋天"), QString(), QString()));
        QCOMPARE(sets[1],
                 set(QStringLiteral("苏教版"), QStringLiteral("小学2年级下"), QStringLiteral("春雨"),
                     QStringLiteral("春、夏"), QStringLiteral("春天 夏天")));

        QVERIFY(LocalStore::write(app.dir(), sets));
        // Writing makes the lines regular: five fields and so four bars each, even when the last
        // fields are empty, and one blank line at the end.
        QCOMPARE(app.read(LocalStore::FileName),
                 QStringLiteral("人教版|小学1年级上|秋天||\r\n苏教版|小学2年级下|春雨|春、夏|春天 夏天\r\n\r\n"));
        // From here on reading and writing no longer change the sets.
        QCOMPARE(LocalStore::read(app.dir()), sets);
    }

    void removingTheOnlySetLeavesALineBreakThatReadsEmpty()
    {
        TempAppDir app;
        QVERIFY(LocalStore::write(app.dir(), {}));
        // The blank line that ends the file is written even with no sets before it.
        QCOMPARE(app.read(LocalStore::FileName), QStringLiteral("\r\n"));
        QVERIFY(LocalStore::read(app.dir()).isEmpty());
        // A folder that does not exist reads as no sets and not as an error, so a first start
        // needs no file.
        QVERIFY(LocalStore::read(AppDir(QStringLiteral("/nonexistent"))).isEmpty());
    }

    void unwritableFolderReportsFailure()
    {
        // The result is the sole sign that nothing was saved, so callers have to look at it.
        QVERIFY(!LocalStore::write(AppDir(QStringLiteral("/nonexistent/folder")), {set("a", "b", "c", "d", "e")}));
    }

    // --- the editor ---

    void saveChecksStopAtTheFirstMissingPiece_data()
    {
        QTest::addColumn<EditorContent>("content");
        QTest::addColumn<QString>("message");
        const QString e = TextbookChoices::EditionPrompt;
        const QString g = TextbookChoices::GradePrompt;
        // From here each row supplies one more piece than the row before, which fixes the order of
        // the checks: edition, grade, lesson, then something to dictate. A box still at its prompt
        // counts as not chosen.
        QTest::newRow("nothing chosen") << EditorContent{e, g, {}, {}, {}} << QStringLiteral("请选择教材");
        QTest::newRow("no grade") << EditorContent{"人教版", g, {}, {}, {}} << QStringLiteral("请选择年级");
        QTest::newRow("no lesson") << EditorContent{"人教版", "小学1年级上", {}, "天", {}}
                                   << QStringLiteral("请输入课文名字");
        QTest::newRow("nothing to dictate")
            << EditorContent{"人教版", "小学1年级上", "秋天", {}, {}} << QStringLiteral("请输入要听写的字或者词!");
        // The edition and grade need not come from the lists; any text other than the prompt
        // passes.
        QTest::newRow("typed edition and grade") << EditorContent{"自编", "一年级", "秋天", "天", {}} << QString();
        // Characters and words can stand in for each other: one of the two is enough.
        QTest::newRow("words only") << EditorContent{"人教版", "小学1年级上", "秋天", {}, "秋天"} << QString();
    }
    void saveChecksStopAtTheFirstMissingPiece()
    {
        QFETCH(EditorContent, content);
        QFETCH(QString, message);
        // No value means that the set may be saved. It is turned into an empty string so that it
        // can be compared with the data.
        QCOMPARE(Editor::saveCheckFailure(content).value_or(QString()), message);
    }

    void loadingARowDropsEnumerationCommas()
    {
        // The lesson name keeps its comma while characters and words lose theirs. It is removed
        // and not replaced by a space, so "春天、夏天" becomes the single entry "春天夏天". The id is not
        // carried into the editor.
        const EditorContent content =
            Editor::fromRow(set("人教版", "小学1年级上", "春、夏", "春、夏", "春天、夏天 秋天", "4"));
        QCOMPARE(content, (EditorContent{"人教版", "小学1年级上", "春、夏", "春夏", "春天夏天 秋天"}));
    }

    void savedSetCannotBreakTheLineFormat()
    {
        // The local file separates fields by "|" and sets by line breaks, so neither may remain in
        // a value. The bar becomes its full-width form, and a run of line breaks becomes one
        // space: "春天\n\n夏天" gives "春天 夏天". A break at the end leaves a space too, as in "第一课 ".
        const TextbookList s =
            Editor::setToSave({"人教|版", "小学1年级上", "第一课\n", "春夏\r\n秋冬", "春天\n\n夏天|秋天"});
        QCOMPARE(s,
                 set(QStringLiteral("人教｜版"), QStringLiteral("小学1年级上"), QStringLiteral("第一课 "),
                     QStringLiteral("春夏 秋冬"), QStringLiteral("春天 夏天｜秋天")));
        TempAppDir app;
        QVERIFY(LocalStore::write(app.dir(), {s}));
        // One set in, one equal set out: no value was split into further fields or lines.
        QCOMPARE(LocalStore::read(app.dir()), QList<TextbookList>{s});
        QCOMPARE(Editor::boxEntries(QStringLiteral("春夏\n秋")), QStringLiteral("春夏 秋"));
    }

    void lessonSheetTakesCharactersThenWordsUnderTheLessonsName_data()
    {
        QTest::addColumn<EditorContent>("content");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("texts");
        // Line breaks and spaces both separate entries, and neither the double space nor the break
        // at the end gives an empty one. Characters come first, then words.
        QTest::newRow("whole lesson") << EditorContent{"人教版", "小学1年级上", "秋天", "秋 天\n叶", "秋天  树叶\n"}
                                      << "人教版 小学1年级上 秋天" << QStringList{"秋", "天", "叶", "秋天", "树叶"};
        // The box and the sheet read a lesson alike (lessonWords).
        QTest::newRow("full-width spaces and tabs")
            << EditorContent{"人教版", "小学1年级上", "秋天", "秋\u3000天", "秋天\t树叶\u3000叶子"}
            << "人教版 小学1年级上 秋天" << QStringList{"秋", "天", "秋天", "树叶", "叶子"};
        // Prompts are not part of the title. With no lesson name either, a general title is used.
        QTest::newRow("prompts left") << EditorContent{"请选择教材", "请选择年级", "", "山", {}} << "课本上的字"
                                      << QStringList{"山"};
        // The line break typed after the lesson name does not reach the title.
        QTest::newRow("lesson alone") << EditorContent{"请选择教材", "请选择年级", "第二课\n", {}, "大山"} << "第二课"
                                      << QStringList{"大山"};
    }
    void lessonSheetTakesCharactersThenWordsUnderTheLessonsName()
    {
        QFETCH(EditorContent, content);
        QFETCH(QString, title);
        QFETCH(QStringList, texts);
        QCOMPARE(Editor::sheetTitle(content), title);
        QCOMPARE(Editor::sheetTexts(content), texts);
    }

    // --- filters and sorting ---

    void filtersKeepOrderAndDropIds()
    {
        // The ids are there to be lost: the filtered sets below are expected without them.
        const QList<TextbookList> all = {
            set("人教版", "小学1年级上", "a", "", "", "1"), set("苏教版", "小学1年级上", "b", "", "", "2"),
            set("人教版", "小学2年级上", "c", "", "", "3"), set("人教版", "小学1年级上", "d", "", "", "4")};
        // Keeps the first, third and fourth set, in that order.
        const QList<TextbookList> edition = ListFilters::byEdition(all, QStringLiteral("人教版"));
        QCOMPARE(
            edition,
            (QList<TextbookList>{set("人教版", "小学1年级上", "a", "", ""), set("人教版", "小学2年级上", "c", "", ""),
                                 set("人教版", "小学1年级上", "d", "", "")}));
        // Rows appended to the edition view by a save keep their own edition text, but
        // the grade view shows them under the edition chosen.
        QList<TextbookList> shown = edition;
        shown.append(set("苏教版", "小学1年级上", "e", "", ""));
        // The rows are chosen by grade alone, and the edition passed in is written over their own.
        // So "e" is listed under 人教版 although it was saved as 苏教版, and "c" is left out for its
        // grade.
        QCOMPARE(
            ListFilters::byGrade(shown, QStringLiteral("人教版"), QStringLiteral("小学1年级上")),
            (QList<TextbookList>{set("人教版", "小学1年级上", "a", "", ""), set("人教版", "小学1年级上", "d", "", ""),
                                 set("人教版", "小学1年级上", "e", "", "")}));
    }

    void sortOrderFlipsAtEveryClickStartingDescending()
    {
        SortToggle toggle;
        // Before the first click there is no order, and the rows stay as they were added.
        QVERIFY(!toggle.sorted());
        // flip() returns the order to use now, not the one that was in force before the click.
        QCOMPARE(toggle.flip(), Qt::DescendingOrder);
        QVERIFY(toggle.sorted());
        QCOMPARE(toggle.flip(), Qt::AscendingOrder);
        QCOMPARE(toggle.flip(), Qt::DescendingOrder);
    }

    // --- requests to the server ---

    void uploadValuesArriveWholeUnderTheirKeys()
    {
        // Each value tries a character with a meaning in a query. "+" is included because many
        // servers read it as a space, and the words end in what would be a second "mingzi" item if
        // left unescaped.
        const TextbookList s = set("人教版", "小学1年级上", "A & B=C #1", "春+夏", "春天 夏天&mingzi=x");
        const QString url = ListServerUrls::upload(QStringLiteral("http://lists.test"), s);
        QVERIFY(url.startsWith(QStringLiteral("http://lists.test/qjdict.asp?chubanshe=")));
        QVERIFY(!url.contains(u' '));
        // Space, "&", "=" and "#" become %20, %26, %3D and %23.
        QVERIFY(url.contains(QStringLiteral("mingzi=A%20%26%20B%3DC%20%231")));
        // Strict mode turns down a badly encoded URL instead of repairing it, which would hide a
        // mistake in the escaping.
        const QUrlQuery query(QUrl(url, QUrl::StrictMode));
        // Exactly five items: the "&mingzi=x" inside the words did not become a sixth.
        QCOMPARE(query.queryItems().size(), 5);
        const QStringList keys = {"chubanshe", "nianji", "mingzi", "zi", "ci"};
        const QStringList values = {s.edition, s.grade, s.lesson, s.characters, s.words};
        // The items are compared by position as well as by name, so the order of the keys is fixed
        // here too.
        for (int i = 0; i < keys.size(); ++i) {
            QCOMPARE(query.queryItems(QUrl::FullyDecoded)[i].first, keys[i]);
            QCOMPARE(query.queryItems(QUrl::FullyDecoded)[i].second, values[i]);
        }
        // Non-ASCII text goes as UTF-8.
        QVERIFY(url.contains(QStringLiteral("chubanshe=%E4%BA%BA%E6%95%99%E7%89%88")));
    }

    void requestsNeedAServerAndDeleteCarriesTheIdAlone()
    {
        QCOMPARE(ListServerUrls::listAll(QStringLiteral("http://lists.test")),
                 QStringLiteral("http://lists.test/qjdictall1.asp"));
        // "&" and "=" in the id are escaped, so the id stays one value and cannot add an item of
        // its own.
        QCOMPARE(ListServerUrls::remove(QStringLiteral("http://lists.test"), QStringLiteral("12&x=1")),
                 QStringLiteral("http://lists.test/qjdictdel.asp?id=12%26x%3D1"));
        // An empty id still gives a URL. Sets added by a save have such an id until the list is
        // read again.
        QCOMPARE(ListServerUrls::remove(QStringLiteral("http://lists.test"), QString()),
                 QStringLiteral("http://lists.test/qjdictdel.asp?id="));
        // Without a server address each of the three gives an empty URL, which means that there is
        // nothing to request.
        QVERIFY(ListServerUrls::listAll(QString()).isEmpty());
        QVERIFY(ListServerUrls::upload(QString(), set("a", "b", "c", "d", "e")).isEmpty());
        QVERIFY(ListServerUrls::remove(QString(), QStringLiteral("1")).isEmpty());
    }

    // --- the administrator's tool ---

    void passwordToolWritesAHashTheProgramAccepts()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        // A machine without python3 fails this test instead of skipping it, so the agreement
        // between the tool and the program does not go unchecked.
        QVERIFY2(!python.isEmpty(), "python3 is missing: scripts/setup.sh installs it");
        TempAppDir app;
        const QString ini = app.dir().filePath(Settings::FileName);
        // The tool's own functions, without its terminal prompts.
        const QString script = QStringLiteral(
            "import importlib.machinery, sys\n"
            "tool = importlib.machinery.SourceFileLoader('tool', sys.argv[1]).load_module()\n"
            "text = '[General]\\nListServer=http://lists.test\\nAdminPasswordHash=old\\n[Other]\\nX=1\\n'\n"
            "open(sys.argv[2], 'w', encoding='utf-8').write(tool.with_hash(text, tool.hashed(sys.argv[3])))\n");
        QProcess run;
        // With "-c" the arguments after the script start at sys.argv[1]: the tool, the settings
        // file to write and the password. The tool is loaded by its path because its name has no
        // .py ending and a plain import would not find it.
        run.start(python,
                  {QStringLiteral("-c"), script, QStringLiteral(QJ_DATA_DIR "/../tools/set-admin-password"), ini,
                   QStringLiteral("管理pw")});
        QVERIFY(run.waitForFinished(60000));
        // A Python error, such as a function renamed in the tool, ends with another exit code and
        // shows here before the settings are read.
        QCOMPARE(run.exitCode(), 0);
        const Settings settings = Settings::load(app.dir());
        // The tool puts in its hash and leaves the other settings alone.
        QCOMPARE(settings.listServer, QStringLiteral("http://lists.test"));
        // The old value of the key was replaced, so the program does not read "old" from the file.
        QVERIFY(settings.adminPasswordHash.startsWith(QStringLiteral("pbkdf2-sha256$100000$")));
        // The hash was made in Python and is checked here in C++, so both have to turn the
        // non-ASCII password into the same bytes.
        QVERIFY(settings.adminPasswordMatches(QStringLiteral("管理pw")));
        // Upper and lower case are different passwords.
        QVERIFY(!settings.adminPasswordMatches(QStringLiteral("管理PW")));
    }
};

// No widgets are used here, so a QCoreApplication is enough and the tests run without a display. A
// test that needs a widget belongs with the dialog tests.
QTEST_GUILESS_MAIN(TestTextbookRules)
#include "tst_textbookrules.moc"
