/*
 * Drives the frequency browser as a learner would, with real mouse and key events, and reads the
 * outcome from its widgets and from a fake platform that records speech, messages, pane addresses
 * and pages opened on the desktop. init() writes small data files whose contents fix the expected
 * texts, then opens a fresh browser for each test. Most tests choose 大 or 人, the first two rows of
 * the first list, and follow that choice through the tiles, the pinyin, the three word rows and
 * the pane. The last test builds a second browser with stroke data, which the lookup pad needs for
 * handwriting.
 */
#include "characterlist.h"
#include "childnamed.h"
#include "fakeplatform.h"
#include "frequencybrowser.h"
#include "lexicon.h"
#include "lookuppad.h"
#include "lookuptables.h"
#include "mouseactions.h"
#include "penstrokes.h"
#include "pinyindictionary.h"
#include "strokedatafile.h"
#include "tempappdir.h"
#include "wordrow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// The hosts, the tag and the start page come back word for word in the addresses the tests expect,
// so a change here must be made there too.
Settings testSettings()
{
    Settings settings;
    settings.searchHost = QStringLiteral("https://search.test");
    settings.dictionaryHost = QStringLiteral("https://dict.test");
    settings.searchPartnerTag = QStringLiteral("tag");
    settings.startPage = QStringLiteral("file:///start.htm");
    return settings;
}

// 6730 lines; the most frequent are 大, 人 and 我, in that order.
QString inventoryText()
{
    QStringList lines;
    // The characters run from U+4E00 to U+6846. That range already holds 我, 人 and 大, so each of
    // them has two lines, one with the count 1 and one with its higher count below. The total is
    // 6727 + 3 = 6730.
    for (int n = 0; n < 6727; ++n)
        lines.append(QString(QChar(0x4E00 + n)) + QStringLiteral("|1"));
    lines << QStringLiteral("我|5") << QStringLiteral("人|8") << QStringLiteral("大|9");
    return lines.join(QStringLiteral("\r\n"));
}

// The pane's search address up to the word. The desktop's address differs: it goes on after the
// word with "&select=0&tn=tag".
const QString SearchPaneUrl = QStringLiteral("https://search.test/baidu?word=");
// %E5%A4%A7 is 大 in UTF-8, percent-encoded.
const QString DaDictionaryPane = QStringLiteral("https://dict.test/s?wd=%E5%A4%A7");
} // namespace

class TestFrequencyBrowser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadFillsTheTierListsAndOpensTheStartPage();
    void clickShowsEverythingThenSpeaks();
    void doubleClickOnAListDeliversTheClickFirst();
    void characterInNoEntryLeavesOneSpace();
    void rowLabelsLookUpInThePaneAndTheDesktop();
    void rowsScrollByThreeListWidthsAndStayScrolled();
    void characterChosenInTheLookupPadShowsAsAClickWould();

private:
    CharacterList *list(int t) const
    {
        return childNamed<CharacterList>(*m_form, QStringLiteral("tierLists(%1)").arg(t));
    }
    QLabel *label(const QString &name) const { return childNamed<QLabel>(*m_form, name); }
    WordRow *row(const QString &name) const { return childNamed<WordRow>(*m_form, name); }
    // The pane of the browser open last.
    FakePane *pane() const { return m_platform->panesMade.last(); }
    // Everything a chosen character changes, but the speech.
    QStringList shown() const
    {
        // The tiles must stay first, since the lookup pad test reads them with front(). Of the
        // lists only the first is asked for its selection, which suffices for 大 and 人.
        return {tiles(),
                label(QStringLiteral("pinyinLabel"))->text(),
                row(QStringLiteral("wordsRow"))->texts().join(u'/'),
                row(QStringLiteral("idiomsRow"))->texts().join(u'/'),
                row(QStringLiteral("poemsRow"))->texts().join(u'/'),
                pane()->locationUrl(),
                list(0)->selectedCharacter()};
    }
    // The three tile texts run together, so 大 on every tile reads 大大大.
    QString tiles() const
    {
        return label(QStringLiteral("tileLabels(0)"))->text() + label(QStringLiteral("tileLabels(1)"))->text()
            + label(QStringLiteral("tileLabels(2)"))->text();
    }

    // The run's tables of the lookup pad as the program hands them over, over strokes
    // (none: no handwriting).
    SharedTable<LookupTables> lookupTables(const StrokeDataFile *strokes = nullptr) const
    {
        // Without strokes the path is empty.
        return LookupTables::shared(
            strokes ? strokes->path() : QString(),
            {CharacterInventory::shared(m_dir->dir()), SharedTable<PinyinDictionary>::ready(m_pinyin)});
    }

    std::unique_ptr<TempAppDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    PinyinDictionary m_pinyin;
    Lexicon::Texts m_lexicon;
    std::unique_ptr<FrequencyBrowser> m_form;
};

void TestFrequencyBrowser::init()
{
    m_dir = std::make_unique<TempAppDir>();
    m_dir->write(QStringLiteral("pxcp.txt"), inventoryText());
    // The entries are chosen by what they contain: 大 stands in two words, twice in the second of
    // them, 人 in two words, and 大 in no idiom at all.
    m_dir->write(QStringLiteral("2.txt"), QStringLiteral("\r\n大人\r\n人口\r\n大大方方\r\n"));
    m_dir->write(QStringLiteral("成语.txt"), QStringLiteral("\r\n人山人海\r\n"));
    m_dir->write(QStringLiteral("古诗.txt"), QStringLiteral("\r\n大漠孤烟直\r\n"));
    m_platform = std::make_unique<FakePlatform>(testSettings());
    // The two characters the tests click have a reading; da4 is shown as dà.
    m_pinyin = PinyinDictionary(QStringLiteral("大 da4\r\n人 ren2\r\n"));
    // Read only after the files above are written, or the texts would lack them.
    m_lexicon = Lexicon::Texts::read(m_dir->dir());
    m_form = std::make_unique<FrequencyBrowser>(*m_platform, m_dir->dir(), lookupTables(), m_pinyin, m_lexicon);
    m_form->show();
    // A failure here makes Qt skip the test function itself.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestFrequencyBrowser::cleanup()
{
    // The browser goes before the platform it was built on, and the folder goes last.
    m_form.reset();
    m_platform.reset();
    m_dir.reset();
}

void TestFrequencyBrowser::loadFillsTheTierListsAndOpensTheStartPage()
{
    // The first list is longer than the last: 730 + 12 × 500 = 6730, the number of lines in the
    // inventory.
    QCOMPARE(list(0)->count(), 730);
    QCOMPARE(list(0)->item(0)->text(), QStringLiteral("大"));
    QCOMPARE(list(0)->item(2)->text(), QStringLiteral("我"));
    QCOMPARE(list(12)->count(), 500);
    // 一 is U+4E00, the first line of the file. Among characters with the same count it comes last
    // here.
    QCOMPARE(list(12)->item(499)->text(), QStringLiteral("一"));
    QCOMPARE(m_platform->voicesCreated, 1);
    QVERIFY(pane()->silent_);
    // Comparing the whole list shows that loading goes to the start page once and nowhere else.
    QCOMPARE(pane()->navigations, QStringList{QStringLiteral("file:///start.htm")});
    // Until a character is chosen, each row holds its own heading as its single label.
    QCOMPARE(row(QStringLiteral("wordsRow"))->texts(), QStringList{QStringLiteral("词组")});
    QCOMPARE(row(QStringLiteral("idiomsRow"))->texts(), QStringList{QStringLiteral("成语")});
    QCOMPARE(row(QStringLiteral("poemsRow"))->texts(), QStringList{QStringLiteral("诗词")});
}

void TestFrequencyBrowser::clickShowsEverythingThenSpeaks()
{
    // Speech comes last: when it fails, everything else is already on screen.
    m_platform->speech.speechWorks = false;
    QStringList seenWhenReported;
    // The message about the missing voice marks the moment speech fails. What is on screen is
    // copied at that moment, not after the click has finished.
    m_platform->prompterFake.onInform = [&](const QString &) {
        seenWhenReported << tiles() << label(QStringLiteral("pinyinLabel"))->text()
                         << row(QStringLiteral("wordsRow"))->texts().join(u'/')
                         << row(QStringLiteral("idiomsRow"))->texts().join(u'/')
                         << row(QStringLiteral("poemsRow"))->texts().join(u'/') << pane()->locationUrl();
    };
    MouseActions::clickRow(list(0), 0);
    QCOMPARE(m_platform->prompterFake.informed, QStringList{QStringLiteral("请安装中文语音库")});
    // A word is listed once for each time it contains the character, so 大大方方 comes twice. No idiom
    // has 大, which leaves a single space.
    QCOMPARE(seenWhenReported,
             (QStringList{QStringLiteral("大大大"), QStringLiteral("dà"), QStringLiteral("大人/大大方方/大大方方"),
                          QStringLiteral(" "), QStringLiteral("大漠孤烟直"), DaDictionaryPane}));

    m_platform->speech.speechWorks = true;
    MouseActions::clickRow(list(0), 1);
    // Only 人 is recorded: the failed attempt at 大 left nothing in the list.
    QCOMPARE(m_platform->speech.spoken, QStringList{QStringLiteral("人")});
    // The character may stand anywhere in the word, and the words keep the order of the file.
    QCOMPARE(row(QStringLiteral("wordsRow"))->texts(), (QStringList{QStringLiteral("大人"), QStringLiteral("人口")}));
    QCOMPARE(row(QStringLiteral("idiomsRow"))->texts(),
             (QStringList{QStringLiteral("人山人海"), QStringLiteral("人山人海")}));
}

void TestFrequencyBrowser::doubleClickOnAListDeliversTheClickFirst()
{
    m_platform->speech.speechWorks = false;
    QStringList openedWhenReported;
    // Speech fails again on purpose, so its message falls within the first click. The copy shows
    // what the desktop had opened by then.
    m_platform->prompterFake.onInform = [&](const QString &) { openedWhenReported = m_platform->desktopFake.opened; };
    MouseActions::doubleClickRow(list(0), 0);
    QVERIFY(openedWhenReported.isEmpty());
    QCOMPARE(pane()->locationUrl(), DaDictionaryPane);
    // One page for the whole double click, with the character unencoded, unlike in the pane's
    // address.
    QCOMPARE(m_platform->desktopFake.opened,
             QStringList{QStringLiteral("https://search.test/baidu?word=大&select=0&tn=tag")});
}

void TestFrequencyBrowser::characterInNoEntryLeavesOneSpace()
{
    MouseActions::clickRow(list(0), 0);
    WordRow *idioms = row(QStringLiteral("idiomsRow"));
    const int headingWidth = idioms->labelWidth(0);
    // The row keeps one label holding a space instead of having none.
    QCOMPARE(idioms->texts(), QStringList{QStringLiteral(" ")});
    QCOMPARE(idioms->labelWidth(0), headingWidth);

    // The space can be clicked like any word: it is looked up and not spoken.
    MouseActions::click(idioms, idioms->labelRect(0).center());
    QCOMPARE(pane()->locationUrl(), SearchPaneUrl + QStringLiteral(" "));
    // The one entry comes from the click in the list; the click on the space added nothing.
    QCOMPARE(m_platform->speech.spoken, QStringList{QStringLiteral("大")});
}

void TestFrequencyBrowser::rowLabelsLookUpInThePaneAndTheDesktop()
{
    MouseActions::clickRow(list(0), 1);
    WordRow *words = row(QStringLiteral("wordsRow"));
    // For 人 the row reads 大人, 人口, so label 1 is 人口.
    MouseActions::click(words, words->labelRect(1).center());
    QCOMPARE(pane()->locationUrl(), SearchPaneUrl + QStringLiteral("%E4%BA%BA%E5%8F%A3"));
    // Choosing 人 in the list was spoken before this, so only the last entry is compared.
    QCOMPARE(m_platform->speech.spoken.last(), QStringLiteral("人口"));

    WordRow *poems = row(QStringLiteral("poemsRow"));
    MouseActions::clickRow(list(0), 0);
    // Counted after the click in the list, which itself speaks 大.
    const int spoken = m_platform->speech.spoken.size();
    MouseActions::doubleClick(poems, poems->labelRect(0).center());
    // The double click begins with an ordinary click, yet the line of verse is not spoken, while a
    // word in the words row is.
    QCOMPARE(m_platform->speech.spoken.size(), spoken);
    // The pane gets the line percent-encoded; the desktop address below has it in plain
    // characters.
    QCOMPARE(pane()->locationUrl(), SearchPaneUrl + QStringLiteral("%E5%A4%A7%E6%BC%A0%E5%AD%A4%E7%83%9F%E7%9B%B4"));
    QCOMPARE(m_platform->desktopFake.opened.last(),
             QStringLiteral("https://search.test/baidu?word=大漠孤烟直&select=0&tn=tag"));
}

void TestFrequencyBrowser::rowsScrollByThreeListWidthsAndStayScrolled()
{
    WordRow *words = row(QStringLiteral("wordsRow"));
    const int start = words->origin();
    // Measured on a real list, so the test holds whatever width the layout gives the lists.
    const int step = 3 * list(12)->width();
    auto press = [this](const char *name) {
        QTest::mouseClick(childNamed<QPushButton>(*m_form, QLatin1String(name)), Qt::LeftButton);
    };
    press("wordsRightButton");
    press("wordsRightButton");
    QCOMPARE(words->origin(), start + 2 * step);
    for (int i = 0; i < 5; ++i)
        press("wordsLeftButton");
    // Two steps right and five left end three steps left of the start: the row is not stopped at
    // its first position.
    QCOMPARE(words->origin(), start - 3 * step);

    MouseActions::clickRow(list(0), 0);
    // Choosing another character replaces the words but keeps the scroll position.
    QCOMPARE(words->origin(), start - 3 * step);
    // QRect::right() is the last pixel inside the rectangle, so + 1 means the labels touch without
    // a gap.
    QCOMPARE(words->labelRect(1).left(), words->labelRect(0).right() + 1);

    press("idiomsRightButton");
    // The rows scroll separately but start at the same origin: the words row is three steps left
    // by now, and this one moves a single step from the start.
    QCOMPARE(row(QStringLiteral("idiomsRow"))->origin(), start + step);
    press("poemsLeftButton");
    QCOMPARE(row(QStringLiteral("poemsRow"))->origin(), start - step);
}

// 大 drawn by hand (not its stored centre lines) in the pad of "手写" and chosen
// from the candidates shows and speaks as a click on it in its list does; pinyin
// typed in the pad's own field does the same.
void TestFrequencyBrowser::characterChosenInTheLookupPadShowsAsAClickWould()
{
    const StrokeDataFile strokes(QStringLiteral(QJ_DATA_DIR "/strokes.dat"));
    // The new browser is complete before the assignment destroys the one from init(). Both made a
    // pane on the same platform, which is why pane() takes the last.
    m_form = std::make_unique<FrequencyBrowser>(*m_platform, m_dir->dir(), lookupTables(&strokes), m_pinyin, m_lexicon);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    auto *pad = childNamed<LookupPad>(*m_form, QStringLiteral("lookupPad"));
    QVERIFY(!pad->isVisible());
    QTest::mouseClick(childNamed<QPushButton>(*m_form, QStringLiteral("handwritingButton")), Qt::LeftButton);
    QVERIFY(pad->isVisible());
    // Retried, since the pad may open before its tables are ready; drawing has to wait for them.
    QTRY_VERIFY(pad->isReady());
    // Open, it leaves in view what a chosen character shows.
    for (const QString name : {"tiles(0)", "tiles(2)", "pinyinLabel", "wordsRow", "poemsRow"}) {
        const QWidget *shown = childNamed<QWidget>(*m_form, name);
        // The pad's geometry is compared with each widget's rectangle mapped to the browser, as
        // the widgets may sit in nested parents.
        QVERIFY2(!pad->geometry().intersects({shown->mapTo(m_form.get(), QPoint()), shown->size()}), qPrintable(name));
    }

    // Three strokes in writing order: the bar from left to right, the long one falling to the
    // left, then the one falling to the right.
    drawWithMouse(childNamed<WritingCanvas>(*pad, QStringLiteral("lookupCanvas")),
                  {{{170, 400}, {500, 395}, {850, 390}},
                   {{510, 120}, {505, 420}, {380, 700}, {180, 880}},
                   {{530, 470}, {700, 680}, {860, 870}}});
    auto *first = childNamed<QPushButton>(*pad, QStringLiteral("candidateButton0"));
    QCOMPARE(first->text(), QStringLiteral("大"));
    QTest::mouseClick(first, Qt::LeftButton);
    // Taken right after the choice, to be compared with what a click in the list leaves.
    const QStringList chosen = shown();
    QCOMPARE(m_platform->speech.spoken, QStringList{QStringLiteral("大")});

    // 人 is chosen in between so that everything changes. Without it the comparison could pass on
    // what the pad had left on screen.
    MouseActions::clickRow(list(0), 1);
    MouseActions::clickRow(list(0), 0);
    QCOMPARE(chosen, shown());
    QCOMPARE(chosen.front(), QStringLiteral("大大大"));

    auto *pinyin = childNamed<QLineEdit>(*pad, QStringLiteral("pinyinEdit"));
    pinyin->setText(QStringLiteral("ren2"));
    QTest::keyClick(pinyin, Qt::Key_Return);
    // The same button now offers the pinyin's first match in place of the drawn character's.
    QCOMPARE(first->text(), QStringLiteral("人"));
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(tiles(), QStringLiteral("人人人"));
    // The choice in the pad also moves the selection in the tier list.
    QCOMPARE(list(0)->selectedCharacter(), QStringLiteral("人"));
    QCOMPARE(m_platform->speech.spoken.last(), QStringLiteral("人"));
}

QTEST_MAIN(TestFrequencyBrowser)
#include "tst_frequencybrowser.moc"
