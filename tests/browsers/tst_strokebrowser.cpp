/*
 * Drives a StrokeBrowser window with simulated clicks and keys and checks what it displays,
 * speaks, reports and opens. QtTest calls init() before a test function and cleanup() after it, so
 * a test starts with a new temporary directory, fake platform and window. The tests reach widgets
 * by object name through the small lookup helpers, then read the effects outside the window from
 * the fakes held by m_platform. Two tests build a second window in place of the first because they
 * need stroke data or another pinyin table, and these must be ready before the window is
 * constructed.
 */
#include "characterlist.h"
#include "childnamed.h"
#include "fakeplatform.h"
#include "lexicon.h"
#include "lookuppad.h"
#include "lookuptables.h"
#include "lookupurls.h"
#include "mouseactions.h"
#include "pinyindictionary.h"
#include "strokebrowser.h"
#include "strokedatafile.h"
#include "strokeorderanimation.h"
#include "tempappdir.h"
#include "wordrow.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QtTest>

namespace {
// Both values come back in the search addresses that wordLabelsSpeakAndDoubleClicksSearch()
// expects: the host at the front, the tag as "tn=tag" at the end.
Settings testSettings()
{
    Settings settings;
    settings.searchHost = QStringLiteral("https://search.test");
    settings.searchPartnerTag = QStringLiteral("tag");
    return settings;
}

// 乙 stands in three lines of the words file, 一 in none.
const QString WordsFile = QStringLiteral("\r\n乙醇\r\n甲乙\r\n大人\r\n乙烯\r\n");
} // namespace

class TestStrokeBrowser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsHoldEveryCharacterByStrokeCount();
    void selectingShowsSixFacesPinyinWordsAndSpeaks();
    void characterInNoWordLeavesOneSpace();
    void characterWithoutPinyinStillShowsAndSpeaks();
    void arrowKeysShowAndSpeakEachCharacter();
    void longReadingsShowWholeBesideTheStrokeOrder();
    void speechFailureIsReportedAfterTheDisplay();
    void wordLabelsSpeakAndDoubleClicksSearch();
    void barAsksForOtherWindows();
    void pinyinChosenInTheLookupPadShowsAsAClickWould();

private:
    // k counts from zero while strokes count from one: list(0) holds the characters of one stroke,
    // list(7) those of eight.
    CharacterList *list(int k) const
    {
        return childNamed<CharacterList>(*m_form, QStringLiteral("strokeLists(%1)").arg(k));
    }
    QLabel *label(const QString &name) const { return childNamed<QLabel>(*m_form, name); }
    WordRow *words() const { return childNamed<WordRow>(*m_form, QStringLiteral("wordsRow")); }
    // Gives the row of the first exact match, or -1 when list k lacks the character.
    int rowOf(int k, const QString &character) const
    {
        const auto found = list(k)->findItems(character, Qt::MatchExactly);
        return found.isEmpty() ? -1 : list(k)->row(found.first());
    }

    // The run's tables of the lookup pad as the program hands them over, over strokes
    // (none: no handwriting).
    SharedTable<LookupTables> lookupTables(const StrokeDataFile *strokes = nullptr) const
    {
        // Reads m_pinyin and m_dir as they are at the call, so a test that replaces the dictionary
        // or adds a file does so before building its window. Without strokes the path is empty.
        return LookupTables::shared(
            strokes ? strokes->path() : QString(),
            {CharacterInventory::shared(m_dir->dir()), SharedTable<PinyinDictionary>::ready(m_pinyin)});
    }

    std::unique_ptr<TempAppDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    PinyinDictionary m_pinyin;
    Lexicon::Texts m_lexicon;
    std::unique_ptr<StrokeBrowser> m_form;
};

void TestStrokeBrowser::init()
{
    m_dir = std::make_unique<TempAppDir>();
    // The words file has to be on disk before Lexicon::Texts::read() goes through the directory
    // below; written later, its words would be missing from m_lexicon.
    m_dir->write(QStringLiteral("2.txt"), WordsFile);
    m_platform = std::make_unique<FakePlatform>(testSettings());
    m_lexicon = Lexicon::Texts::read(m_dir->dir());
    // 大 has two readings here, and 一 and 乃 have none. Other tests rely on the gap at 一 to see an
    // empty pinyin label.
    m_pinyin = PinyinDictionary(QStringLiteral("乙 yi3\r\n大 da4\r\n大 dai4\r\n丁 ding1\r\n七 qi1\r\n"));
    m_form = std::make_unique<StrokeBrowser>(*m_platform, lookupTables(), m_pinyin, m_lexicon, nullptr);
    m_form->show();
    // Clicks and geometry checks need a window that is really on screen. If this fails, QtTest
    // skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestStrokeBrowser::cleanup()
{
    // Released in the reverse of the order in init(), so the window is gone before the platform it
    // was given.
    m_form.reset();
    m_platform.reset();
    m_dir.reset();
}

void TestStrokeBrowser::listsHoldEveryCharacterByStrokeCount()
{
    // Building the one window of init() creates exactly one voice.
    QCOMPARE(m_platform->voicesCreated, 1);
    // Indexed like list(): sizes[0] is the list of one stroke. The numbers add up to the 6730
    // checked below, so a change to one list means changing both.
    const QList<int> sizes = {2,   24,  61,  151, 190, 348, 531, 676, 754, 733, 698, 639, 522,
                              395, 310, 258, 172, 71,  79,  41,  26,  15,  14,  12,  6,   2};
    QSet<QString> seen;
    int total = 0;
    for (int k = 0; k < StrokeBrowser::ListCount; ++k) {
        QCOMPARE(list(k)->count(), sizes[k]);
        for (int row = 0; row < list(k)->count(); ++row)
            seen.insert(list(k)->item(row)->text());
        total += list(k)->count();
    }
    QCOMPARE(total, 6730);
    // As many distinct texts as rows means that no character stands in two lists or twice in one.
    QCOMPARE(seen.size(), 6730);
    auto texts = [this](int k) {
        QStringList all;
        for (int row = 0; row < list(k)->count(); ++row)
            all.append(list(k)->item(row)->text());
        return all.join(QString());
    };
    // The order inside a list matters too, so the joined texts are compared and not just the
    // counts.
    QCOMPARE(texts(0), QStringLiteral("一乙"));
    QCOMPARE(texts(25), QStringLiteral("蠼爨"));
    QVERIFY(texts(3).endsWith(QStringLiteral("且丕世丘丙业丛东丝主乍乎乏")));
    QVERIFY(texts(10).startsWith(QStringLiteral("龛鸶龀")));
    // The lower row runs right to left: 14 strokes stands under 13.
    QCOMPARE(list(13)->x(), list(12)->x());
    QVERIFY(list(13)->y() > list(12)->y());
    // The other end of the turn: the upper row ends at list(12) with list(13) below it, and the
    // lower one runs back until list(25) stands under list(0).
    QCOMPARE(list(25)->x(), list(0)->x());
}

void TestStrokeBrowser::selectingShowsSixFacesPinyinWordsAndSpeaks()
{
    MouseActions::clickRow(list(0), rowOf(0, QStringLiteral("乙")));

    // In the order of the typefaceLabels indexes. QFont::family() returns the family asked for,
    // not the one found, so the comparison holds on a machine without these fonts.
    const QStringList faces = {QStringLiteral("宋体"), QStringLiteral("隶书"), QStringLiteral("楷体_GB2312"),
                               QStringLiteral("黑体"), QStringLiteral("幼圆"), QStringLiteral("仿宋_GB2312")};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(label(QStringLiteral("typefaceLabels(%1)").arg(i))->text(), QStringLiteral("乙"));
        QCOMPARE(label(QStringLiteral("typefaceLabels(%1)").arg(i))->font().family(), faces[i]);
        // A screen reader hears the character, and the typeface as what the label is.
        const QAccessibleInterface *face =
            QAccessible::queryAccessibleInterface(label(QStringLiteral("typefaceLabels(%1)").arg(i)));
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("乙"));
        QCOMPARE(face->text(QAccessible::Description), faces[i]);
    }
    QCOMPARE(label(QStringLiteral("pinyinLabel"))->text(), QStringLiteral("yǐ"));
    // The words keep the order of the file; 大人 is left out because it does not contain 乙.
    QCOMPARE(words()->texts(), (QStringList{QStringLiteral("乙醇"), QStringLiteral("甲乙"), QStringLiteral("乙烯")}));
    // The words have two characters each, so half of the first label's width is the width of one
    // character. The division drops a remainder: a first label of 81 would give 40, and its
    // equally wide neighbours would fail against 80.
    const int cell = words()->labelWidth(0) / 2;
    QVERIFY(cell > 0);
    for (int i = 1; i < 3; ++i) {
        QCOMPARE(words()->labelWidth(i), 2 * cell);
        // The labels touch: one begins exactly where the one before it ends.
        QCOMPARE(words()->labelRect(i).left(), words()->labelRect(i - 1).left() + words()->labelWidth(i - 1));
    }
    // One click, one utterance: a press that both changes the selection and counts as a click must
    // not speak twice.
    QCOMPARE(m_platform->speech.spoken, QStringList{QStringLiteral("乙")});

    // Clicking the selected character again says it again.
    MouseActions::clickRow(list(0), rowOf(0, QStringLiteral("乙")));
    QCOMPARE(m_platform->speech.spoken.size(), 2);
}

void TestStrokeBrowser::characterInNoWordLeavesOneSpace()
{
    // 乙 comes first to fill the row with three words, so the check proves that they are cleared
    // and not just that the row began empty.
    MouseActions::clickRow(list(0), rowOf(0, QStringLiteral("乙")));
    MouseActions::clickRow(list(0), rowOf(0, QStringLiteral("一")));
    QCOMPARE(words()->texts(), QStringList{QStringLiteral(" ")});
}

void TestStrokeBrowser::characterWithoutPinyinStillShowsAndSpeaks()
{
    // Leaves "yǐ" in the label, so that the empty text expected below shows the old reading was
    // removed.
    MouseActions::clickRow(list(0), rowOf(0, QStringLiteral("乙")));
    MouseActions::clickRow(list(0), rowOf(0, QStringLiteral("一")));
    QCOMPARE(label(QStringLiteral("pinyinLabel"))->text(), QString());
    QCOMPARE(label(QStringLiteral("typefaceLabels(5)"))->text(), QStringLiteral("一"));
    QCOMPARE(m_platform->speech.spoken.last(), QStringLiteral("一"));
}

void TestStrokeBrowser::arrowKeysShowAndSpeakEachCharacter()
{
    CharacterList *twoStrokes = list(1);
    // The click gives the list its current row, 丁, from which the keys move: down to 七, down to 乃,
    // up to 七 again. Each step speaks, so 七 is heard twice.
    MouseActions::clickRow(twoStrokes, 0);
    QTest::keyClick(twoStrokes, Qt::Key_Down);
    QTest::keyClick(twoStrokes, Qt::Key_Down);
    QTest::keyClick(twoStrokes, Qt::Key_Up);
    QCOMPARE(m_platform->speech.spoken,
             (QStringList{QStringLiteral("丁"), QStringLiteral("七"), QStringLiteral("乃"), QStringLiteral("七")}));
    QCOMPARE(label(QStringLiteral("typefaceLabels(0)"))->text(), QStringLiteral("七"));
    QCOMPARE(label(QStringLiteral("pinyinLabel"))->text(), QStringLiteral("qī"));
}

// With the stroke order playing at the row's end the pinyin has less room; a long
// reading or several readings take a smaller face and still end inside the label.
void TestStrokeBrowser::longReadingsShowWholeBesideTheStrokeOrder()
{
    const StrokeDataFile strokes(QStringLiteral(QJ_DATA_DIR "/strokes.dat"));
    m_pinyin = PinyinDictionary(QStringLiteral("装 zhuang1\r\n爽 shuang3\r\n乙 yi3\r\n"
                                               "幢 zhuang4\r\n幢 chuang2\r\n"));
    // Set before the new window is built, since the one from init() was made without stroke data
    // and is replaced.
    m_platform->mutableSettings().showStrokeOrder = true;
    m_form = std::make_unique<StrokeBrowser>(*m_platform, lookupTables(&strokes), m_pinyin, m_lexicon, &strokes);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QLabel *pinyin = label(QStringLiteral("pinyinLabel"));
    // The index is the stroke count less one, so 装 with 12 strokes is in list 11. 乙 stands last on
    // purpose: the check for 72 points after the loop then shows that the face grows back after
    // the long readings.
    const QList<std::pair<int, QString>> characters = {
        {11, QStringLiteral("装")}, {10, QStringLiteral("爽")}, {14, QStringLiteral("幢")}, {0, QStringLiteral("乙")}};
    for (const auto &[k, character] : characters) {
        MouseActions::clickRow(list(k), rowOf(k, character));
        QVERIFY2(!pinyin->text().isEmpty(), qPrintable(character));
        // Measured with the font the label has at this moment, so a reading that was shrunk is
        // judged at its smaller size.
        QVERIFY2(pinyin->fontMetrics().horizontalAdvance(pinyin->text()) <= pinyin->contentsRect().width(),
                 qPrintable(pinyin->text()));
    }
    // A short reading keeps the large face.
    QCOMPARE(pinyin->font().pointSizeF(), 72.0);
    auto *animation = childNamed<StrokeOrderAnimation>(*m_form, QStringLiteral("strokeAnimation"));
    QVERIFY(animation->isVisible());
    QVERIFY(pinyin->geometry().right() < animation->geometry().left());

    // Here a click on the playing character stops it and the next replays it, as a
    // screen reader is told.
    QVERIFY(animation->isPlaying());
    QVERIFY(animation->accessibleDescription().contains(QStringLiteral("点一下重新播放，播放时点一下停止")));
    QTest::mouseClick(animation, Qt::LeftButton, {}, animation->rect().center());
    QVERIFY(!animation->isPlaying());
    QTest::mouseClick(animation, Qt::LeftButton, {}, animation->rect().center());
    QVERIFY(animation->isPlaying());
}

void TestStrokeBrowser::speechFailureIsReportedAfterTheDisplay()
{
    m_platform->speech.speechWorks = false;
    QString shownWhenReported;
    // Captures the window's contents at the moment of the report. Had the message come before the
    // display, the text would lack 乙 or its first word 乙醇, which together make "乙乙醇".
    m_platform->prompterFake.onInform = [&](const QString &) {
        shownWhenReported = label(QStringLiteral("typefaceLabels(0)"))->text() + words()->text(0);
    };
    MouseActions::clickRow(list(0), rowOf(0, QStringLiteral("乙")));
    QCOMPARE(m_platform->prompterFake.informed, QStringList{QStringLiteral("请安装中文语音库")});
    QCOMPARE(shownWhenReported, QStringLiteral("乙乙醇"));
}

void TestStrokeBrowser::wordLabelsSpeakAndDoubleClicksSearch()
{
    MouseActions::clickRow(list(0), rowOf(0, QStringLiteral("乙")));
    MouseActions::click(words(), words()->labelRect(1).center());
    QCOMPARE(m_platform->speech.spoken.last(), QStringLiteral("甲乙"));
    // A single click speaks the word but opens no page.
    QVERIFY(m_platform->desktopFake.opened.isEmpty());

    MouseActions::doubleClick(words(), words()->labelRect(2).center());
    // The whole list is compared, so a double click must open one page and not one for each press.
    QCOMPARE(m_platform->desktopFake.opened,
             QStringList{QStringLiteral("https://search.test/baidu?word=乙烯&select=0&tn=tag")});

    MouseActions::doubleClickRow(list(1), 1);
    QCOMPARE(m_platform->desktopFake.opened.last(),
             QStringLiteral("https://search.test/baidu?word=七&select=0&tn=tag"));
    QCOMPARE(m_platform->speech.spoken.last(), QStringLiteral("七"));
}

void TestStrokeBrowser::barAsksForOtherWindows()
{
    // The spy records only signals sent after it is connected, so it comes before the clicks.
    QSignalSpy asked(m_form.get(), &StrokeBrowser::navigate);
    const auto buttons = m_form->findChildren<QPushButton *>();
    auto button = [&](const QString &caption) -> QPushButton * {
        for (QPushButton *b : buttons)
            if (b->text() == caption)
                return b;
        return nullptr;
    };
    // The button for the window already open is disabled.
    QVERIFY(!button(QStringLiteral("笔画分类"))->isEnabled());
    QTest::mouseClick(button(QStringLiteral("词频分类")), Qt::LeftButton);
    QTest::mouseClick(button(QStringLiteral("听写汉字")), Qt::LeftButton);
    QTest::mouseClick(button(QStringLiteral("关于")), Qt::LeftButton);
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked[0][0].value<Destination>(), Destination::FrequencyBrowser);
    QCOMPARE(asked[1][0].value<Destination>(), Destination::Dictation);
    QCOMPARE(asked[2][0].value<Destination>(), Destination::About);
}

// "xue" typed in the pad of "手写" lists 学 first; choosing it selects it in the
// list of eight strokes, scrolled to where it stands, and shows and speaks it.
void TestStrokeBrowser::pinyinChosenInTheLookupPadShowsAsAClickWould()
{
    const StrokeDataFile strokes(QStringLiteral(QJ_DATA_DIR "/strokes.dat"));
    // Goes into the directory that lookupTables() passes on, so it has to be there before the
    // window is built.
    m_dir->copyShipped(QStringLiteral("pxcp.txt"));
    // The short table of init() has no line for 学, so "xue" could not find it there.
    m_pinyin = PinyinDictionary::builtIn();
    m_form = std::make_unique<StrokeBrowser>(*m_platform, lookupTables(&strokes), m_pinyin, m_lexicon, &strokes);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTest::mouseClick(childNamed<QPushButton>(*m_form, QStringLiteral("handwritingButton")), Qt::LeftButton);
    auto *pad = childNamed<LookupPad>(*m_form, QStringLiteral("lookupPad"));
    // Retries while the event loop runs, because the pad need not be ready as soon as it opens.
    QTRY_VERIFY(pad->isReady());
    // Open, it leaves in view what a chosen character shows.
    for (const QString name : {"typefaceLabels(0)", "typefaceLabels(5)", "pinyinLabel", "wordsRow"}) {
        const QWidget *shown = childNamed<QWidget>(*m_form, name);
        // mapTo() turns the widget's origin into window coordinates, as the widget may be nested
        // deeper than the pad.
        QVERIFY2(!pad->geometry().intersects({shown->mapTo(m_form.get(), QPoint()), shown->size()}), qPrintable(name));
    }
    auto *pinyin = childNamed<QLineEdit>(*pad, QStringLiteral("pinyinEdit"));
    pinyin->setText(QStringLiteral("xue"));
    // Return submits the text; setText() alone does not press any key.
    QTest::keyClick(pinyin, Qt::Key_Return);
    auto *first = childNamed<QPushButton>(*pad, QStringLiteral("candidateButton0"));
    QCOMPARE(first->text(), QStringLiteral("学"));
    QCOMPARE(first->accessibleDescription(), QStringLiteral("第 1 个候选字：按下在列表中选中并显示这个字"));
    QTest::mouseClick(first, Qt::LeftButton);

    CharacterList *eight = list(7);
    QCOMPARE(eight->selectedItems().size(), 1);
    QCOMPARE(eight->selectedItems().front()->text(), QStringLiteral("学"));
    // visualItemRect() is in viewport coordinates, so containment means that the whole row is in
    // view and not just selected.
    QVERIFY(eight->viewport()->rect().contains(eight->visualItemRect(eight->selectedItems().front())));
    QCOMPARE(label(QStringLiteral("typefaceLabels(0)"))->text(), QStringLiteral("学"));
    QCOMPARE(label(QStringLiteral("pinyinLabel"))->text(), QStringLiteral("xué"));
    QCOMPARE(m_platform->speech.spoken, QStringList{QStringLiteral("学")});
}

QTEST_MAIN(TestStrokeBrowser)
#include "tst_strokebrowser.moc"
