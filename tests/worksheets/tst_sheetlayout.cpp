// The worksheets laid out as rules, in millimetres: paper, grid positions, rows per
// page, pagination, the answer key and the stroke-order strips.
#include "dictationsheet.h"
#include "pinyindictionary.h"
#include "practicesheet.h"
#include "sheetframe.h"
#include "strokedatafile.h"
#include "worksheetsource.h"

#include <QtTest>

namespace {
// The order of the words matters to the expected hints: 大人 stands before 不大, so it comes first for
// 大 when no lesson word does. The last word has five characters, which lets the tests check that
// 河, found in no other word here, gets no hint.
const QString Words = QStringLiteral("\r\n大人\r\n不大\r\n马上\r\n一个\r\n小马过河啊\r\n");

// count distinct single characters: everyday ones first, then a run of the CJK block.
WorksheetSource singleCharacters(int count)
{
    // The characters must differ from each other and from the generated ones, because
    // WorksheetSource::make keeps a repeated text once and the sheet would then come out shorter
    // than count. The string holds 32 characters, and none of them lies in the range that the loop
    // reaches for the counts used here.
    static const QString run = QStringLiteral("一是人了不在有大中国和为这上他个地年来我时到说们生学会要就出也子");
    QStringList texts;
    // Indexes 0 to 31 take the everyday characters. From 32 on the code point is computed: index
    // 32 gives U+4E00 + U+0100 + 32 = U+4F20, and index 99, the last of a 100-character sheet,
    // gives U+4F63.
    for (int i = 0; i < count; ++i)
        texts.append(i < run.size() ? QString(run[i]) : QString(QChar(0x4e00 + 0x100 + i)));
    // No lesson words are passed, so a hint expected from this source, such as ○个 for 一, does not
    // depend on a lesson.
    return WorksheetSource::make(QStringLiteral("常用字"), texts, PinyinDictionary::builtIn(), Words);
}

// Collects the writing boxes alone. Readings, hints and numbers are left out, so an overlap check
// on this list speaks for the boxes and nothing else.
QList<QRectF> allBoxes(const SheetPage &page)
{
    QList<QRectF> boxes;
    for (const Question &q : page.questions)
        boxes.append(q.boxes);
    return boxes;
}

bool inside(const QRectF &outer, const QRectF &inner)
{
    // The inner rectangle shrinks by 0.001 mm on each side before it is cut to the outer one. If
    // the cut changes nothing, it was inside. A box that passes the margin by a rounding error is
    // therefore accepted, while one that sticks out by 0.1 mm is not.
    return inner.adjusted(0.001, 0.001, -0.001, -0.001).intersected(outer)
        == inner.adjusted(0.001, 0.001, -0.001, -0.001);
}

bool anyOverlap(const QList<QRectF> &rects)
{
    // Compares each pair once, since j starts after i. One of the two is shrunk by 0.01 mm so that
    // neighbours sharing an edge, as the boxes of a word do, do not count as overlapping. An empty
    // list or a single rectangle gives false.
    for (qsizetype i = 0; i < rects.size(); ++i)
        for (qsizetype j = i + 1; j < rects.size(); ++j)
            if (rects[i].adjusted(0.01, 0.01, -0.01, -0.01).intersects(rects[j]))
                return true;
    return false;
}

// Between the heading and the footer.
QRectF bodyOf(const SheetLayout &layout, const SheetPage &page)
{
    const QRectF content = SheetFrame::contentRect(layout.paperMm);
    // The body starts under the lowest part of the heading that is present: the name line if there
    // are fields, else the source line, else the title. An answer key has no fields and so takes
    // one of the last two. The first field's label stands for the whole name line.
    const double top = page.heading.fields.isEmpty()
        ? (page.heading.source.isEmpty() ? page.heading.title.rect.bottom() : page.heading.source.rect.bottom())
        : page.heading.fields.first().label.rect.bottom();
    return QRectF(content.left(), top, content.width(), page.footer.rect.top() - top);
}
} // namespace

// Qt Test runs the private slots in turn. A slot ending in _data fills a table, and the slot of
// the same name without the ending then runs once per row. QFETCH finds a column by its name and
// type, so a column and the variable that reads it must be renamed together.
class TestSheetLayout : public QObject
{
    Q_OBJECT
private slots:
    void paperFromTheSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("paper");
        QTest::addColumn<QSizeF>("sizeMm");
        QTest::newRow("A4") << "A4" << int(PaperSize::A4) << QSizeF(210, 297);
        QTest::newRow("Letter") << "Letter" << int(PaperSize::Letter) << QSizeF(215.9, 279.4);
        // Upper case and surrounding spaces must not change the paper that is found.
        QTest::newRow("letter, spaced") << " LETTER " << int(PaperSize::Letter) << QSizeF(215.9, 279.4);
        // An empty or unknown setting falls back to A4 instead of failing.
        QTest::newRow("missing") << "" << int(PaperSize::A4) << QSizeF(210, 297);
        QTest::newRow("unknown") << "B5" << int(PaperSize::A4) << QSizeF(210, 297);
    }

    void paperFromTheSetting()
    {
        QFETCH(QString, setting);
        QFETCH(int, paper);
        QFETCH(QSizeF, sizeMm);
        QCOMPARE(int(Paper::named(setting)), paper);
        QCOMPARE(Paper::sizeMm(Paper::named(setting)), sizeMm);
        // The same size must come out of both layouts, not just out of Paper. The practice sheet
        // is laid out with no title and no characters, which also shows that an empty sheet still
        // has its paper size.
        const SheetLayout layout = DictationSheet::layOut(singleCharacters(3), PaperSize(paper));
        QCOMPARE(layout.paperMm, sizeMm);
        QCOMPARE(PracticeSheet::layOut(QString(), {}, PaperSize(paper)).paperMm, sizeMm);
    }

    void sourceKeepsHanEntriesOnceWithReadingsAndHints()
    {
        // Eight texts go in and five entries come out: 、 and ABC hold no Han character, the second
        // 大 is a repeat, and 马 loses its spaces. The two spaces between the lesson words must not
        // produce an empty word.
        const WorksheetSource source = WorksheetSource::make(
            QStringLiteral("第一课"),
            {QStringLiteral("大"), QStringLiteral("、"), QStringLiteral(" 马 "), QStringLiteral("大"),
             QStringLiteral("长大"), QStringLiteral("人"), QStringLiteral("河"), QStringLiteral("ABC")},
            PinyinDictionary::builtIn(), Words, QStringLiteral("人民  高大"));
        QStringList texts;
        for (const SheetEntry &entry : source.entries)
            texts.append(entry.text());
        QCOMPARE(texts, QStringList({"大", "马", "长大", "人", "河"}));
        // The lesson's own words come first, then the word list's most used one; a
        // word longer than a box holds is no hint.
        QCOMPARE(source.entries[0].hint, QStringLiteral("高○"));
        // 马 is in no lesson word, so the hint comes from 马上 in the word list, with the asked
        // character blanked.
        QCOMPARE(source.entries[1].hint, QStringLiteral("○上"));
        QCOMPARE(source.entries[3].hint, QStringLiteral("○民"));
        // The one listed word with 河 is 小马过河啊, which is too long, so the hint stays empty. The
        // entry 长大 has none either, being a word itself.
        QCOMPARE(source.entries[4].hint, QString());
        QCOMPARE(source.entries[2].hint, QString());
        // A word is read as a word: 长 before 大 is zhǎng.
        QCOMPARE(source.entries[2].syllables, QStringList({"zhǎng", "dà"}));
        QCOMPARE(source.entries[1].syllables, QStringList{"mǎ"});
        // Entries are counted by length: 大, 马, 人 and 河 are the four characters, 长大 is the one
        // word.
        QCOMPARE(source.summary(), QStringLiteral("第一课：4个字、1个词"));
        QCOMPARE(WorksheetSource{QStringLiteral("生字框")}.summary(), QStringLiteral("生字框：没有要写的字"));

        // Words are split into their characters and repeats dropped. 长大 adds 长, but its 大 is
        // already there, which leaves 大, 马, 长, 人, 河. 长 keeps the reading it had in the word,
        // zhǎng.
        QList<WorksheetSource::Character> distinct = source.distinctCharacters();
        QCOMPARE(distinct.size(), 5);
        QCOMPARE(distinct[2], (WorksheetSource::Character{"长", "zhǎng"}));
        QCOMPARE(distinct[3].character, QStringLiteral("人"));
    }

    // The hint under a character: a word that shows something, gives no question of
    // the sheet away, and uses the character in the reading printed over the box.
    void hintsFollowTheSheetsRules_data()
    {
        // Only the first text of a row is checked for its reading and hint. Further texts are
        // there as other questions of the same sheet, whose answers a hint must not give away.
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("lessonWords");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("syllable");
        QTest::addColumn<QString>("hint");
        QTest::newRow("等等 blanks it all") << QStringList{"等"} << ""
                                            << "等等\r\n等待\r\n"
                                            << "děng"
                                            << "○待";
        // Blanking 等 in 等等 leaves two circles and shows nothing, so with no other word the hint is
        // empty.
        QTest::newRow("only 等等") << QStringList{"等"} << ""
                                   << "等等\r\n"
                                   << "děng"
                                   << "";
        QTest::newRow("春天 is question 2") << QStringList{"春", "春天"} << ""
                                            << "春天\r\n春风\r\n"
                                            << "chūn"
                                            << "○风";
        // 春天里 is not a question itself, but it contains the asked word 春天 and would show its
        // answer. The next lesson word, 春雨, is taken, still ahead of 春节 from the word list.
        QTest::newRow("春天 asked, lesson word holds it") << QStringList{"春", "春天"} << "春天里 春雨"
                                                          << "春节\r\n"
                                                          << "chūn"
                                                          << "○雨";
        // A single asked character does not rule a word out. Compare the row where 春天 itself is
        // asked and 春风 has to take its place.
        QTest::newRow("天 asked, 春天 still a hint") << QStringList{"春", "天"} << ""
                                                     << "春天\r\n"
                                                     << "chūn"
                                                     << "○天";
        // 的 is read dì in 目的, which does not match the de printed over the box. The expected hint
        // appears in neither word column, as in the 得 row and the first 长 row below.
        QTest::newRow("的 de, not 目的") << QStringList{"的"} << ""
                                         << "目的\r\n我的\r\n"
                                         << "de"
                                         << "○话";
        QTest::newRow("得 de, not 得到") << QStringList{"得"} << ""
                                         << "得到\r\n"
                                         << "de"
                                         << "觉○";
        QTest::newRow("长 cháng, not 增长") << QStringList{"长"} << ""
                                            << "增长\r\n"
                                            << "cháng"
                                            << "○短";
        // The reading rule holds for lesson words too: 长大 has zhǎng and is passed over, then 长短
        // has cháng and is used.
        QTest::newRow("长 cháng, not the lesson's 长大") << QStringList{"长"} << "长大 长短"
                                                         << "增长\r\n"
                                                         << "cháng"
                                                         << "○短";
        QTest::newRow("大 dà, the lesson's 高大") << QStringList{"大"} << "高大"
                                                  << "大夫\r\n"
                                                  << "dà"
                                                  << "高○";
    }

    void hintsFollowTheSheetsRules()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, lessonWords);
        QFETCH(QString, words);
        QFETCH(QString, syllable);
        QFETCH(QString, hint);
        // The leading line break gives the table's words the same form as the shared word list,
        // where a line break stands before the first word as well as after each one.
        const WorksheetSource source = WorksheetSource::make(QStringLiteral("课文"), texts, PinyinDictionary::builtIn(),
                                                             QStringLiteral("\r\n") + words, lessonWords);
        // The reading is checked before the hint because the choice of hint depends on it. If the
        // dictionary's reading changes, the test stops here and points at the cause.
        QCOMPARE(source.entries.first().syllables, QStringList{syllable});
        QCOMPARE(source.entries.first().hint, hint);
    }

    void firstPageHasTheBlanksAndTheFirstGrid()
    {
        // Seven questions have to fill more than one row. The loop below looks for the first
        // question of the second row and would run off the list if there were none.
        const SheetLayout layout = DictationSheet::layOut(singleCharacters(7), PaperSize::A4);
        const SheetPage &first = layout.pages.first();
        QCOMPARE(first.heading.title.text, QStringLiteral("看拼音写汉字"));
        QCOMPARE(first.heading.source.text, QStringLiteral("常用字"));
        QStringList labels;
        for (const HeaderField &field : first.heading.fields) {
            labels.append(field.label.text);
            QVERIFY(field.blank.length() > 30);
            // The writing line must start where its label ends or further right; 0.001 mm is
            // allowed for rounding.
            QVERIFY(field.blank.p1().x() >= field.label.rect.right() - 0.001);
        }
        QCOMPARE(labels, QStringList({"姓名：", "日期：", "得分："}));

        // A full row reaches the right margin; the next starts at the left one.
        const QList<Question> &q = first.questions;
        const double box = q[0].boxes[0].width();
        // 15 mm is the left margin. The number has its own column between the margin and the first
        // box.
        QCOMPARE(q[0].boxes[0].left(), 15 + DictationSheet::NumberWidthMm);
        // Counts the questions that share the first one's top edge. When the loop stops, perRow is
        // both the length of the first row and the index of the question that opens the second.
        qsizetype perRow = 1;
        while (q[perRow].boxes[0].top() == q[0].boxes[0].top())
            ++perRow;
        // The right margin lies at 210 - 15 = 195 mm on A4.
        QVERIFY(qAbs(q[perRow - 1].boxes[0].right() - 195) < 0.001);
        QCOMPARE(q[perRow].boxes[0].left(), q[0].boxes[0].left());
        // Hints hang below the boxes, so the next row is measured against the hint, not against
        // the box.
        QVERIFY(q[perRow].boxes[0].top() > q[0].hint.rect.bottom());
        QCOMPARE(q[0].numberText.text, QStringLiteral("1"));
        QVERIFY(q[0].numberText.rect.right() <= q[0].boxes[0].left());
        // The reading sits above its box with room for its descenders, the hint
        // right under it.
        QCOMPARE(q[0].pinyin[0].text, QStringLiteral("yī"));
        QCOMPARE(q[0].pinyin[0].face, SheetText::Face::Pinyin);
        QCOMPARE(q[0].pinyin[0].rect.bottom(), q[0].boxes[0].top() - DictationSheet::PinyinGapMm);
        QVERIFY(DictationSheet::PinyinGapMm >= 1.5);
        QCOMPARE(q[0].pinyin[0].rect.left(), q[0].boxes[0].left());
        QCOMPARE(q[0].pinyin[0].rect.width(), box);
        QCOMPARE(q[0].hint.text, QStringLiteral("○个"));
        QCOMPARE(q[0].hint.rect.top(), q[0].boxes[0].bottom());
    }

    // A sheet of few questions takes larger boxes and spreads its rows down the
    // page; one of many keeps 18 mm boxes and fills every page to its foot.
    void questionsFillThePage_data()
    {
        // largerBoxes says whether the sheet should exceed the standard DictationSheet::BoxMm. Up
        // to 30 questions are expected to grow, while 100 keep the standard size.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("largerBoxes");
        QTest::newRow("12 on A4") << 12 << int(PaperSize::A4) << true;
        QTest::newRow("12 on Letter") << 12 << int(PaperSize::Letter) << true;
        QTest::newRow("30 on A4") << 30 << int(PaperSize::A4) << true;
        QTest::newRow("100 on A4") << 100 << int(PaperSize::A4) << false;
        QTest::newRow("100 on Letter") << 100 << int(PaperSize::Letter) << false;
    }

    void questionsFillThePage()
    {
        QFETCH(int, count);
        QFETCH(int, paper);
        QFETCH(bool, largerBoxes);
        // The key is left out so that the last page holds questions. The loop below reads
        // questions.last() on each page, which a key page could not supply.
        const SheetLayout layout =
            DictationSheet::layOut(singleCharacters(count), PaperSize(paper), DictationSheet::AnswerKey::Left);
        const double box = layout.pages.first().questions.first().boxes.first().width();
        QCOMPARE(box > DictationSheet::BoxMm, largerBoxes);
        QVERIFY(box <= DictationSheet::LargestBoxMm);
        for (const SheetPage &page : layout.pages) {
            // Comparing addresses is enough to recognise the last page: the layout is const, so
            // the loop and last() refer to the same stored elements and no copy of the list is
            // made.
            const bool last = &page == &layout.pages.last();
            // The hint is the lowest part of a question, and the last question is in the bottom
            // row, so its lower edge is where the page's content ends.
            const double foot = page.questions.last().hint.rect.bottom();
            const double free = bodyOf(layout, page).bottom() - foot;
            // Content must not run into the footer. The last page of a longer sheet gets no upper
            // limit, since it holds what is left over. For a one-page sheet the limit is 297 / 5 =
            // 59.4 mm on A4 and 55.88 mm on Letter.
            QVERIFY(free >= 0);
            // A full page leaves no more than a row gap at its foot; a sheet of one
            // page at most a fifth of its paper.
            if (!last)
                QVERIFY2(free < 12, qPrintable(QString::number(free)));
            else if (layout.pages.size() == 1)
                QVERIFY2(free < layout.paperMm.height() / 5, qPrintable(QString::number(free)));
        }
    }

    void hundredCharactersPaginate_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QList<int>>("questionsPerPage");
        // The pages add up to 36 + 36 + 28 = 100 questions; the key's page is not in the list.
        QTest::newRow("A4") << int(PaperSize::A4) << QList<int>{36, 36, 28};
        QTest::newRow("Letter") << int(PaperSize::Letter) << QList<int>{36, 36, 28};
    }

    void hundredCharactersPaginate()
    {
        QFETCH(int, paper);
        QFETCH(QList<int>, questionsPerPage);
        const WorksheetSource source = singleCharacters(100);
        const SheetLayout layout = DictationSheet::layOut(source, PaperSize(paper));
        // The extra page is the answer key, which is laid out when the caller does not say
        // otherwise.
        QCOMPARE(layout.pages.size(), questionsPerPage.size() + 1);
        // Declared outside the page loop because the numbering carries on from page to page: the
        // second page starts at 37 and the third at 73.
        int next = 1;
        for (qsizetype p = 0; p < questionsPerPage.size(); ++p) {
            const SheetPage &page = layout.pages[p];
            QCOMPARE(page.questions.size(), questionsPerPage[p]);
            // The name line on every page the pupil writes on.
            QCOMPARE(page.heading.fields.size(), 3);
            QCOMPARE(page.heading.title.text, DictationSheet::Title);
            const QRectF body = bodyOf(layout, page);
            for (const Question &q : page.questions) {
                QCOMPARE(q.number, next++);
                // Hint and reading are checked along with the box, as they reach below and above
                // it. Index 0 is enough for the reading because each question here is one
                // character.
                for (const QRectF &r : q.boxes + QList<QRectF>{q.hint.rect, q.pinyin[0].rect})
                    QVERIFY2(inside(body, r), qPrintable(QString::number(q.number)));
            }
            QVERIFY(!anyOverlap(allBoxes(page)));
        }
        // One more than the last number, which proves that no question was lost or repeated
        // between pages.
        QCOMPARE(next, 101);
        // The answer key on its own page: every number with its entry, in order.
        const SheetPage &key = layout.pages.last();
        QCOMPARE(key.heading.title.text, QStringLiteral("答案"));
        QVERIFY(key.heading.fields.isEmpty());
        QCOMPARE(key.answers.size(), 100);
        for (qsizetype i = 0; i < 100; ++i) {
            QCOMPARE(key.answers[i].number, int(i + 1));
            QCOMPARE(key.answers[i].numberText.text, QStringLiteral("%1.").arg(i + 1));
            QCOMPARE(key.answers[i].text.text, source.entries[i].text());
            QVERIFY(inside(bodyOf(layout, key), key.answers[i].text.rect));
        }
    }

    // The pupil's pages count only themselves; the key, when there is one, counts
    // its own pages after "答案".
    void pagesAreNumberedWithoutTheKey_data()
    {
        // The parts of a footer are separated by full-width spaces, and the comparison is exact,
        // so an ordinary space in these strings would fail the test.
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("key");
        QTest::addColumn<QStringList>("footers");
        QTest::newRow("one page, key") << 7 << true
                                       << QStringList{"常用字　第1页，共1页", "常用字　答案　第1页，共1页"};
        QTest::newRow("one page, no key") << 7 << false << QStringList{"常用字　第1页，共1页"};
        QTest::newRow("three pages, key") << 100 << true
                                          << QStringList{"常用字　第1页，共3页", "常用字　第2页，共3页",
                                                         "常用字　第3页，共3页", "常用字　答案　第1页，共1页"};
        QTest::newRow("three pages, no key")
            << 100 << false << QStringList{"常用字　第1页，共3页", "常用字　第2页，共3页", "常用字　第3页，共3页"};
    }

    void pagesAreNumberedWithoutTheKey()
    {
        QFETCH(int, count);
        QFETCH(bool, key);
        QFETCH(QStringList, footers);
        const SheetLayout layout =
            DictationSheet::layOut(singleCharacters(count), PaperSize::A4,
                                   key ? DictationSheet::AnswerKey::Included : DictationSheet::AnswerKey::Left);
        QStringList texts;
        for (const SheetPage &page : layout.pages) {
            texts.append(page.footer.text);
            // Ties the two facts together in both directions: a page has answers exactly when its
            // title is 答案. With the key left out, no page may have either.
            QCOMPARE(page.answers.isEmpty(), page.heading.title.text != QStringLiteral("答案"));
        }
        QCOMPARE(texts, footers);
    }

    void wordsTakeABoxPerCharacterAndLongOnesGoOn()
    {
        const QString sentence = QStringLiteral("披着碧绿的衣裳的青蛙妈妈");
        const WorksheetSource source = WorksheetSource::make(
            QStringLiteral("课文"), {QStringLiteral("马"), QStringLiteral("长大"), sentence, QStringLiteral("人")},
            PinyinDictionary::builtIn(), Words);
        const SheetLayout layout = DictationSheet::layOut(source, PaperSize::A4);
        const QList<Question> &q = layout.pages.first().questions;
        // All questions of the sheet are measured with the first one's box width further down,
        // where the test works out whether one more box would have fitted.
        const double box = q[0].boxes[0].width();
        // 长大: two boxes side by side, a syllable over each.
        QCOMPARE(q[1].boxes.size(), 2);
        QCOMPARE(q[1].boxes[1].left(), q[1].boxes[0].right());
        QCOMPARE(q[1].pinyin[0].text, QStringLiteral("zhǎng"));
        QCOMPARE(q[1].pinyin[1].rect.left(), q[1].boxes[1].left());
        // Twelve characters: full rows, the rest in the next, numbered once.
        QCOMPARE(q[2].number, 3);
        qsizetype boxes = 0;
        // A long text is stored as several Question items, one for each row it takes. The first
        // carries number 3, the following ones number 0 and no number text. The loop starts at
        // index 2 and stops at 人, which is number 4.
        qsizetype i = 2;
        for (; q[i].number != 4; ++i) {
            QCOMPARE(q[i].number, i == 2 ? 3 : 0);
            QCOMPARE(q[i].numberText.isEmpty(), i > 2);
            if (i > 2)
                QVERIFY(q[i].boxes[0].top() > q[i - 1].boxes[0].bottom());
            boxes += q[i].boxes.size();
        }
        // The pieces together must give each of the twelve characters one box.
        QCOMPARE(boxes, 12);
        // Index 3 would mean that the sentence fitted one row and the continuation was never
        // tested.
        QVERIFY(i > 3);
        QVERIFY(q[2].boxes.last().right() <= 195.001);
        // The first piece must be full: one more box would pass the right margin at 195 mm.
        QVERIFY(q[2].boxes.last().right() + box > 195.001);
        QCOMPARE(q[i - 1].pinyin.last().text, QStringLiteral("mā"));
        // i is now the index of 人, the last question, so the list ends right after it.
        QCOMPARE(q.size(), i + 1);
        QVERIFY(!anyOverlap(allBoxes(layout.pages.first())));
    }

    // A row takes every question that fits: none could have taken the first
    // question of the row after it.
    void rowsTakeEveryWordThatFits_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("wordsInFirstRow");
        QStringList twoCharacterWords;
        // Each word takes two neighbouring code points, and the next word starts two further on.
        // No character comes twice, so none of the 40 words is dropped as a repeat.
        for (int i = 0; i < 40; ++i)
            twoCharacterWords.append(QString(QChar(0x4e00 + 2 * i)) + QChar(0x4e01 + 2 * i));
        // A fifth word cannot fit: at 18 mm a box, five words need 5 × 36 = 180 mm for boxes
        // alone, the whole width, with no room for numbers and gaps.
        QTest::newRow("40 two-character words") << twoCharacterWords << 4;
        QStringList mixed;
        // Every third text is one character and the others are two, which gives rows of uneven
        // width. The -1 in the table row below means that the length of the first row is not
        // checked.
        for (int i = 0; i < 60; ++i)
            mixed.append(i % 3 == 0 ? QString(QChar(0x5000 + i)) : QString(QChar(0x5100 + 3 * i)) + QChar(0x5101 + i));
        QTest::newRow("words and characters") << mixed << -1;
    }

    void rowsTakeEveryWordThatFits()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, wordsInFirstRow);
        const SheetLayout layout = DictationSheet::layOut(
            WorksheetSource::make(QStringLiteral("词语"), texts, PinyinDictionary::builtIn(), Words), PaperSize::A4);
        // Rows are rebuilt from the positions, as the layout stores a flat list per page. A new
        // top edge starts a new row, so the last row of a page has to lie at another height than
        // the first row of the next. A key page has no questions and adds nothing.
        QList<QList<Question>> rows;
        for (const SheetPage &page : layout.pages) {
            for (const Question &q : page.questions) {
                if (rows.isEmpty() || rows.last().first().boxes[0].top() != q.boxes[0].top())
                    rows.append(QList<Question>{});
                rows.last().append(q);
            }
        }
        if (wordsInFirstRow > 0)
            QCOMPARE(rows.first().size(), wordsInFirstRow);
        // The A4 width between the margins: 210 - 2 × 15.
        const double width = 180;
        // Stops before the last row, which has no row after it to compare with.
        for (qsizetype r = 0; r + 1 < rows.size(); ++r) {
            // Adds up the least space the row needs: number column and boxes of each question,
            // with the smallest gap between them. Measured positions would not do, because a full
            // row is spread to the right margin and its gaps may be wider. Adding one gap and the
            // next row's first question must then exceed 180 mm.
            double used = 0;
            for (const Question &q : rows[r])
                used += DictationSheet::NumberWidthMm + q.boxes.size() * q.boxes[0].width();
            used += (rows[r].size() - 1) * DictationSheet::MinGapMm;
            const Question &next = rows[r + 1].first();
            QVERIFY2(used + DictationSheet::MinGapMm + DictationSheet::NumberWidthMm
                             + next.boxes.size() * next.boxes[0].width()
                         > width,
                     qPrintable(QStringLiteral("row %1").arg(r + 1)));
        }
    }

    // Every answer is printed whole: its rect holds all its characters, a long one
    // in several lines, and no two answers share a place.
    void theKeyPrintsEveryAnswerWhole()
    {
        const QString sentence = QStringLiteral("小蝌蚪在池塘里快活地游来游去找妈妈，遇到了披着碧绿衣裳的青蛙妈妈");
        const QStringList texts = {QStringLiteral("春"),
                                   QStringLiteral("北斗七星"),
                                   QStringLiteral("一心一意"),
                                   QStringLiteral("天"),
                                   QStringLiteral("自言自语"),
                                   QStringLiteral("春天"),
                                   sentence,
                                   QStringLiteral("冰天雪地"),
                                   QStringLiteral("人")};
        const WorksheetSource source =
            WorksheetSource::make(QStringLiteral("课文"), texts, PinyinDictionary::builtIn(), Words);
        const SheetLayout layout = DictationSheet::layOut(source, PaperSize::A4);
        const QList<Answer> &key = layout.pages.last().answers;
        QCOMPARE(key.size(), texts.size());
        QList<QRectF> cells;
        for (const Answer &a : key) {
            // The sentence has 31 characters once its comma is gone. On two lines the check below
            // asks for a width of at least 31 × 1.05 / 2 = 16.275 em, so text that needs more room
            // than its rectangle offers is caught without measuring a font.
            const double characters = a.text.text.size();
            // The number leads back to the input text, which works because no text here is
            // dropped. Punctuation is not part of an answer, so the comma is taken out before
            // comparing.
            QCOMPARE(a.text.text, QString(texts[a.number - 1]).remove(u'，'));
            // A face's characters are about an em wide.
            QVERIFY2(a.text.rect.width() * a.text.lines >= characters * a.text.emMm * 1.05, qPrintable(a.text.text));
            QVERIFY(a.text.rect.height() >= a.text.lines * a.text.emMm * 1.3);
            QVERIFY(inside(bodyOf(layout, layout.pages.last()), a.text.rect));
            // Number and answer form one cell, so a long answer that runs into its neighbour's
            // number is noticed as well.
            cells << a.numberText.rect.united(a.text.rect);
        }
        // A four-character word must stay on one line, while the sentence has to wrap; otherwise
        // the checks on several lines above would have had nothing to test.
        QCOMPARE(key[1].text.lines, 1);
        QVERIFY(key[6].text.lines > 1);
        QVERIFY(!anyOverlap(cells));
    }

    void stripFramesFollowTheStrokeData_data()
    {
        // A count of 0 stands for a character without stroke data. The 30-stroke one is there to
        // put the strip's width under pressure.
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("strokes");
        QTest::newRow("一") << "一" << 1;
        QTest::newRow("十") << "十" << 2;
        QTest::newRow("我") << "我" << 7;
        QTest::newRow("爨, 30 strokes") << "爨" << 30;
        QTest::newRow("弢, no data") << "弢" << 0;
    }

    void stripFramesFollowTheStrokeData()
    {
        QFETCH(QString, character);
        QFETCH(int, strokes);
        const WorksheetSource source =
            WorksheetSource::make(QStringLiteral("练习"), {character}, PinyinDictionary::builtIn(), Words);
        // A character without stroke data must still be returned, with an empty stroke list, so
        // that it gets its practice row.
        const QList<PracticeSheet::Character> chars = PracticeSheet::characters(source, m_strokes);
        QCOMPARE(chars.size(), 1);
        QCOMPARE(chars[0].strokes.strokes.size(), strokes);
        const SheetLayout layout = PracticeSheet::layOut(source.title, chars, PaperSize::A4);
        const PracticeRow &row = layout.pages.first().rows.first();
        QCOMPARE(row.model.text, character);
        QCOMPARE(row.model.rect, row.modelBox);
        QCOMPARE(row.strip.size(), strokes);
        // The strip builds the character up: frame 0 shows one stroke, and the last frame shows
        // the complete character. Frames sit above the model's box, start right of it and do not
        // overlap. With boxes of 180 / 12 = 15 mm, 30 frames share 165 mm, at most 5.5 mm each on
        // average, so they have to shrink and yet stay wider than 3 mm.
        for (int k = 0; k < row.strip.size(); ++k) {
            const StripFrame &frame = row.strip[k];
            QCOMPARE(frame.strokesShown, k + 1);
            QVERIFY(frame.box.bottom() <= row.modelBox.top());
            QVERIFY(frame.box.width() > 3 && frame.box.width() <= PracticeSheet::MaxFrameMm);
            QVERIFY(frame.box.left() >= row.modelBox.right());
            if (k > 0)
                QVERIFY(frame.box.left() >= row.strip[k - 1].box.right());
        }
        // Twelve boxes across A4: the model, three to trace, empty ones to the end.
        // Without stroke data a note says why there is no strip.
        QCOMPARE(row.traceBoxes.size(), 3);
        QCOMPARE(row.note.text, strokes > 0 ? QString() : QStringLiteral("此字没有笔顺数据"));
        if (strokes == 0)
            QVERIFY(row.note.rect.left() >= row.modelBox.right() && row.note.rect.bottom() <= row.modelBox.top());
        // One model and three boxes to trace leave eight empty ones.
        QCOMPARE(1 + row.traceBoxes.size() + row.emptyBoxes.size(), 12);
        const QRectF last = row.emptyBoxes.last();
        if (!row.strip.isEmpty())
            QVERIFY(row.strip.last().box.right() <= last.right() + 0.001);
        // The row spans the full width between the margins, 210 - 2 × 15 mm.
        QCOMPARE(last.right() - row.modelBox.left(), 180.0);
        QList<QRectF> boxes = {row.modelBox};
        boxes << row.traceBoxes << row.emptyBoxes;
        // Each box must begin where the one before ends, also where the model meets the tracing
        // boxes and these meet the empty ones.
        for (qsizetype i = 1; i < boxes.size(); ++i)
            QCOMPARE(boxes[i].left(), boxes[i - 1].right());
    }

    void practiceRowsPaginate_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("firstPage");
        QTest::addColumn<int>("laterPages");
        QTest::addColumn<int>("boxesPerRow");
        // A later A4 page holds one row more than the first. On Letter both hold eight.
        QTest::newRow("A4") << int(PaperSize::A4) << 8 << 9 << 12;
        QTest::newRow("Letter") << int(PaperSize::Letter) << 8 << 8 << 12;
    }

    void practiceRowsPaginate()
    {
        QFETCH(int, paper);
        QFETCH(int, firstPage);
        QFETCH(int, laterPages);
        QFETCH(int, boxesPerRow);
        const WorksheetSource source = singleCharacters(100);
        const SheetLayout layout =
            PracticeSheet::layOut(source.title, PracticeSheet::characters(source, m_strokes), PaperSize(paper));
        // Division rounded up, after the first page is taken off. On A4, 92 rows remain and (92 +
        // 8) / 9 = 11, so 12 pages; on Letter (92 + 7) / 8 = 12, so 13 pages.
        const int pages = 1 + (100 - firstPage + laterPages - 1) / laterPages;
        QCOMPARE(layout.pages.size(), pages);
        QCOMPARE(layout.pages.first().rows.size(), firstPage);
        QCOMPARE(layout.pages[1].rows.size(), laterPages);
        // A practice sheet has two fields in its name line, where the dictation sheet has three.
        QCOMPARE(layout.pages.first().heading.fields.size(), 2);
        QStringList order;
        for (const SheetPage &page : layout.pages) {
            const QRectF body = bodyOf(layout, page);
            for (const PracticeRow &row : page.rows) {
                order.append(row.character);
                QCOMPARE(1 + row.traceBoxes.size() + row.emptyBoxes.size(), boxesPerRow);
                // The union runs from the model to the last empty box and takes in the reading, so
                // one check covers the row's width and these parts' height.
                QVERIFY(inside(body, row.modelBox.united(row.emptyBoxes.last()).united(row.pinyin.rect)));
            }
        }
        QStringList expected;
        for (const SheetEntry &entry : source.entries)
            expected.append(entry.text());
        // Rows gathered over the pages must match the source in content and order, so a row lost
        // or doubled at a page break shows up here.
        QCOMPARE(order, expected);
    }

private:
    // Loaded once with the test object and shared by the stroke-strip and the pagination tests.
    // QJ_DATA_DIR has to be a string literal set by the build, since it is joined to the file name
    // at compile time. The expected stroke counts depend on this file.
    StrokeDataFile m_strokes{QStringLiteral(QJ_DATA_DIR "/strokes.dat")};
};

// Runs with a QCoreApplication and no GUI application, so the layout code under test must not need
// a window system. The moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestSheetLayout)
#include "tst_sheetlayout.moc"
