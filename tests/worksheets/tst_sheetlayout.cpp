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
// Line breaks frame each word, the first and last included. Order decides the hints: 马 stands in
// 马上 and again in 小马过河啊, and the tests expect ○上.
const QString Words = QStringLiteral("\r\n大人\r\n不大\r\n马上\r\n一个\r\n小马过河啊\r\n");

// count distinct single characters: everyday ones first, then a run of the CJK block.
WorksheetSource singleCharacters(int count)
{
    // These 32 characters are distinct and must stay so: WorksheetSource::make keeps a repeated
    // text once, so a duplicate would leave fewer entries than count and upset the page totals
    // below.
    static const QString run = QStringLiteral("一是人了不在有大中国和为这上他个地年来我时到说们生学会要就出也子");
    QStringList texts;
    // Past the run the index simply goes on: i = 32 gives U+4F20 and i = 99 gives U+4F63. None of
    // the run's characters lies in that span (会, the nearest, is U+4F1A), so a count of 100 still
    // has no repeats.
    for (int i = 0; i < count; ++i)
        texts.append(i < run.size() ? QString(run[i]) : QString(QChar(0x4e00 + 0x100 + i)));
    return WorksheetSource::make(QStringLiteral("常用字"), texts, PinyinDictionary::builtIn(), Words);
}

QList<QRectF> allBoxes(const SheetPage &page)
{
    QList<QRectF> boxes;
    for (const Question &q : page.questions)
        boxes.append(q.boxes);
    return boxes;
}

// Shrinks inner by 0.001 mm on each side and asks whether cutting it to outer changes it. A
// rectangle lying exactly on the border passes despite rounding, while one that sticks out further
// is cut and no longer equal.
bool inside(const QRectF &outer, const QRectF &inner)
{
    return inner.adjusted(0.001, 0.001, -0.001, -0.001).intersected(outer)
        == inner.adjusted(0.001, 0.001, -0.001, -0.001);
}

// Neighbouring boxes of a word share an edge, so one of each pair is first shrunk by 0.01 mm a
// side: a box ending at 39 counts as ending at 38.99 and does not meet the next one starting at
// 39.
bool anyOverlap(const QList<QRectF> &rects)
{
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
    // The top is the lower edge of the last heading part present: the field labels if the page has
    // them, else the source line, else the title. Later question pages carry no fields, so their
    // body starts under one of the other two.
    const double top = page.heading.fields.isEmpty()
        ? (page.heading.source.isEmpty() ? page.heading.title.rect.bottom() : page.heading.source.rect.bottom())
        : page.heading.fields.first().label.rect.bottom();
    return QRectF(content.left(), top, content.width(), page.footer.rect.top() - top);
}
} // namespace

// Qt Test runs the private slots in turn; a slot ending in _data fills a table, and the slot of
// the same name then runs once per row. The checks work on the layout's numbers and texts, without
// painting anything.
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
        QTest::newRow("letter, spaced") << " LETTER " << int(PaperSize::Letter) << QSizeF(215.9, 279.4);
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
        const SheetLayout layout = DictationSheet::layOut(singleCharacters(3), PaperSize(paper));
        QCOMPARE(layout.paperMm, sizeMm);
        QCOMPARE(PracticeSheet::layOut(QString(), {}, PaperSize(paper)).paperMm, sizeMm);
    }

    void sourceKeepsHanEntriesOnceWithReadingsAndHints()
    {
        // Eight texts leave five entries: 、 and ABC hold no Han characters, the second 大 is a
        // repeat, and the spaces around 马 are trimmed. The last argument holds the lesson's own
        // words, which compete with Words for the hints.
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
        QCOMPARE(source.entries[1].hint, QStringLiteral("○上"));
        // Words alone would give 大○ from 大人, its first word with 人; the lesson's 人民 goes before
        // it.
        QCOMPARE(source.entries[3].hint, QStringLiteral("○民"));
        QCOMPARE(source.entries[4].hint, QString());
        QCOMPARE(source.entries[2].hint, QString());
        // A word is read as a word: 长 before 大 is zhǎng.
        QCOMPARE(source.entries[2].syllables, QStringList({"zhǎng", "dà"}));
        QCOMPARE(source.entries[1].syllables, QStringList{"mǎ"});
        QCOMPARE(source.summary(), QStringLiteral("第一课：4个字、1个词"));
        QCOMPARE(WorksheetSource{QStringLiteral("生字框")}.summary(), QStringLiteral("生字框：没有要写的字"));

        // Splits the entries into characters and keeps the first of each: 大, 马, then 长 out of 长大,
        // whose 大 is already there, then 人 and 河.
        QList<WorksheetSource::Character> distinct = source.distinctCharacters();
        QCOMPARE(distinct.size(), 5);
        QCOMPARE(distinct[2], (WorksheetSource::Character{"长", "zhǎng"}));
        QCOMPARE(distinct[3].character, QStringLiteral("人"));
    }

    void firstPageHasTheBlanksAndTheFirstGrid()
    {
        const SheetLayout layout = DictationSheet::layOut(singleCharacters(7), PaperSize::A4);
        const SheetPage &first = layout.pages.first();
        QCOMPARE(first.heading.title.text, QStringLiteral("看拼音写汉字"));
        QCOMPARE(first.heading.source.text, QStringLiteral("常用字"));
        QStringList labels;
        for (const HeaderField &field : first.heading.fields) {
            labels.append(field.label.text);
            QVERIFY(field.blank.length() > 30);
            QVERIFY(field.blank.p1().x() >= field.label.rect.right() - 0.001);
        }
        QCOMPARE(labels, QStringList({"姓名：", "日期：", "得分："}));

        // Six single characters a row on A4, the last box on the right margin.
        const QList<Question> &q = first.questions;
        QCOMPARE(q[0].boxes, QList<QRectF>{QRectF(21, 50, 18, 18)});
        // The column step is 52.2 - 21 = 31.2 mm. The sixth box thus starts at 21 + 5 × 31.2 = 177
        // and, being 18 mm wide, ends at 195, which leaves 15 mm of the 210 mm sheet.
        QCOMPARE(q[1].boxes[0].left(), 52.2);
        QCOMPARE(q[5].boxes[0].right(), 195.0);
        QCOMPARE(q[6].boxes[0].topLeft(), QPointF(21, 50 + DictationSheet::RowPitchMm));
        QCOMPARE(q[0].numberText.text, QStringLiteral("1"));
        QVERIFY(q[0].numberText.rect.right() <= q[0].boxes[0].left());
        // The reading sits right above its box, the hint right under it.
        QCOMPARE(q[0].pinyin[0].text, QStringLiteral("yī"));
        QCOMPARE(q[0].pinyin[0].rect.bottom(), q[0].boxes[0].top());
        QCOMPARE(q[0].pinyin[0].rect.left(), q[0].boxes[0].left());
        QCOMPARE(q[0].hint.text, QStringLiteral("○个"));
        QCOMPARE(q[0].hint.rect.top(), q[0].boxes[0].bottom());
    }

    void hundredCharactersPaginate_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QList<int>>("questionsPerPage");
        // Six rows of six make 36 on a full A4 page; the remaining 28 take four rows and four
        // places of a fifth.
        QTest::newRow("A4") << int(PaperSize::A4) << QList<int>{36, 36, 28};
        QTest::newRow("Letter") << int(PaperSize::Letter) << QList<int>{36, 36, 28};
    }

    void hundredCharactersPaginate()
    {
        QFETCH(int, paper);
        QFETCH(QList<int>, questionsPerPage);
        const WorksheetSource source = singleCharacters(100);
        const SheetLayout layout = DictationSheet::layOut(source, PaperSize(paper));
        QCOMPARE(layout.pages.size(), questionsPerPage.size() + 1);
        // Runs on across the pages, so a question lost or numbered twice at a page break shows up;
        // it must stand at 101 after the last.
        int next = 1;
        for (qsizetype p = 0; p < questionsPerPage.size(); ++p) {
            const SheetPage &page = layout.pages[p];
            QCOMPARE(page.questions.size(), questionsPerPage[p]);
            QCOMPARE(page.heading.fields.isEmpty(), p > 0);
            QCOMPARE(page.heading.title.text, DictationSheet::Title);
            const QRectF body = bodyOf(layout, page);
            for (const Question &q : page.questions) {
                QCOMPARE(q.number, next++);
                // The hint and the reading must stay on the page with their box. Looking at
                // pinyin[0] is enough because each entry here is a single character.
                for (const QRectF &r : q.boxes + QList<QRectF>{q.hint.rect, q.pinyin[0].rect})
                    QVERIFY2(inside(body, r), qPrintable(QString::number(q.number)));
            }
            QVERIFY(!anyOverlap(allBoxes(page)));
        }
        QCOMPARE(next, 101);
        // The answer key on the last page: every number with its entry, in order.
        const SheetPage &key = layout.pages.last();
        QCOMPARE(key.heading.title.text, QStringLiteral("答案"));
        QCOMPARE(key.answers.size(), 100);
        for (qsizetype i = 0; i < 100; ++i) {
            QCOMPARE(key.answers[i].number, int(i + 1));
            QCOMPARE(key.answers[i].numberText.text, QStringLiteral("%1.").arg(i + 1));
            QCOMPARE(key.answers[i].text.text, source.entries[i].text());
            QVERIFY(inside(bodyOf(layout, key), key.answers[i].text.rect));
        }
        // Includes the answer page, which counts towards the total: the last footer reads 第4页，共4页.
        for (qsizetype p = 0; p < layout.pages.size(); ++p)
            QCOMPARE(layout.pages[p].footer.text,
                     QStringLiteral("常用字　第%1页，共%2页").arg(p + 1).arg(layout.pages.size()));
    }

    void wordsTakeABoxPerCharacterAndLongOnesGoOn()
    {
        const QString sentence = QStringLiteral("披着碧绿的衣裳的青蛙妈妈");
        const WorksheetSource source = WorksheetSource::make(
            QStringLiteral("课文"), {QStringLiteral("马"), QStringLiteral("长大"), sentence, QStringLiteral("人")},
            PinyinDictionary::builtIn(), Words);
        const SheetLayout layout = DictationSheet::layOut(source, PaperSize::A4);
        const QList<Question> &q = layout.pages.first().questions;
        QCOMPARE(q.size(), 5);
        // 长大: two boxes side by side, a syllable over each.
        QCOMPARE(q[1].boxes.size(), 2);
        QCOMPARE(q[1].boxes[1].left(), q[1].boxes[0].right());
        QCOMPARE(q[1].pinyin[0].text, QStringLiteral("zhǎng"));
        QCOMPARE(q[1].pinyin[1].rect.left(), q[1].boxes[1].left());
        // Twelve characters: nine fill a row, three go on in the next, numbered once.
        QCOMPARE(q[2].number, 3);
        QCOMPARE(q[2].boxes.size(), 9);
        // Number 0 with an empty number text marks a part that continues the question before it.
        // The first part keeps the 3, so the number is printed once.
        QCOMPARE(q[3].number, 0);
        QVERIFY(q[3].numberText.isEmpty());
        QCOMPARE(q[3].boxes.size(), 3);
        // Readings are indexed within the part: the third box of the second part is the twelfth
        // character of the sentence, the last 妈.
        QCOMPARE(q[3].pinyin[2].text, QStringLiteral("mā"));
        QVERIFY(q[3].boxes[0].top() > q[2].boxes[0].bottom());
        // A continuation uses up no number, so 人 is question 4 although it is the fifth item in
        // the list.
        QCOMPARE(q[4].number, 4);
        QVERIFY(!anyOverlap(allBoxes(layout.pages.first())));

        const QList<Answer> &key = layout.pages.last().answers;
        QCOMPARE(key.size(), 4);
        QCOMPARE(key[2].text.text, sentence);
        QVERIFY(key[2].text.rect.width() >= sentence.size() * 5.5);
        // Number and text are joined into one rectangle per answer, so a long answer that ran into
        // its neighbour's number would be caught as well.
        QList<QRectF> cells;
        for (const Answer &a : key)
            cells << a.numberText.rect.united(a.text.rect);
        QVERIFY(!anyOverlap(cells));
    }

    void stripFramesFollowTheStrokeData_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("strokes");
        QTest::newRow("一") << "一" << 1;
        QTest::newRow("十") << "十" << 2;
        QTest::newRow("我") << "我" << 7;
        QTest::newRow("爨, 30 strokes") << "爨" << 30;
        // Zero stands for a character the stroke file has no data for; it still gets its row, but
        // no strip and no boxes to trace.
        QTest::newRow("弢, no data") << "弢" << 0;
    }

    void stripFramesFollowTheStrokeData()
    {
        QFETCH(QString, character);
        QFETCH(int, strokes);
        const WorksheetSource source =
            WorksheetSource::make(QStringLiteral("练习"), {character}, PinyinDictionary::builtIn(), Words);
        const QList<PracticeSheet::Character> chars = PracticeSheet::characters(source, m_strokes);
        QCOMPARE(chars.size(), 1);
        QCOMPARE(chars[0].strokes.strokes.size(), strokes);
        const SheetLayout layout = PracticeSheet::layOut(source.title, chars, PaperSize::A4);
        const PracticeRow &row = layout.pages.first().rows.first();
        QCOMPARE(row.model.text, character);
        QCOMPARE(row.model.rect, row.modelBox);
        QCOMPARE(row.strip.size(), strokes);
        for (int k = 0; k < row.strip.size(); ++k) {
            const StripFrame &frame = row.strip[k];
            QCOMPARE(frame.strokesShown, k + 1);
            QVERIFY(frame.box.bottom() <= row.modelBox.top());
            // The frame size gives way to the stroke count: the thirty frames of 爨 share less than
            // the 180 mm of the row, which leaves under 6 mm each, yet more than 3 mm must remain.
            QVERIFY(frame.box.width() > 3 && frame.box.width() <= PracticeSheet::MaxFrameMm);
            QVERIFY(frame.box.left() >= row.modelBox.right());
            if (k > 0)
                QVERIFY(frame.box.left() >= row.strip[k - 1].box.right());
        }
        // Twelve boxes across A4: the model, three to trace when there is stroke
        // data, empty ones to the end.
        QCOMPARE(row.traceBoxes.size(), strokes > 0 ? 3 : 0);
        // With stroke data there are 1 + 3 + 8 boxes, without it 1 + 0 + 11: the boxes not needed
        // for tracing become empty ones.
        QCOMPARE(1 + row.traceBoxes.size() + row.emptyBoxes.size(), 12);
        const QRectF last = row.emptyBoxes.last();
        // last() must not be called on an empty list, which is what 弢 gives.
        if (!row.strip.isEmpty())
            QVERIFY(row.strip.last().box.right() <= last.right() + 0.001);
        QCOMPARE(last.right() - row.modelBox.left(), 180.0);
        QList<QRectF> boxes = {row.modelBox};
        boxes << row.traceBoxes << row.emptyBoxes;
        for (qsizetype i = 1; i < boxes.size(); ++i)
            QCOMPARE(boxes[i].left(), boxes[i - 1].right());
    }

    void practiceRowsPaginate_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("firstPage");
        QTest::addColumn<int>("laterPages");
        QTest::addColumn<int>("boxesPerRow");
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
        // The integer division rounds up. On A4, 92 characters remain after the first page and (92
        // + 8) / 9 = 11, so twelve pages; on Letter (92 + 7) / 8 = 12, so thirteen.
        const int pages = 1 + (100 - firstPage + laterPages - 1) / laterPages;
        QCOMPARE(layout.pages.size(), pages);
        QCOMPARE(layout.pages.first().rows.size(), firstPage);
        QCOMPARE(layout.pages[1].rows.size(), laterPages);
        QCOMPARE(layout.pages.first().heading.fields.size(), 2);
        QStringList order;
        for (const SheetPage &page : layout.pages) {
            const QRectF body = bodyOf(layout, page);
            for (const PracticeRow &row : page.rows) {
                order.append(row.character);
                QCOMPARE(1 + row.traceBoxes.size() + row.emptyBoxes.size(), boxesPerRow);
                // The united rectangle reaches from the model box to the last empty one and
                // includes the reading, so a single check covers the boxes in between too.
                QVERIFY(inside(body, row.modelBox.united(row.emptyBoxes.last()).united(row.pinyin.rect)));
            }
        }
        QStringList expected;
        for (const SheetEntry &entry : source.entries)
            expected.append(entry.text());
        QCOMPARE(order, expected);
    }

private:
    // QJ_DATA_DIR has to be a string literal, since it is joined to the file name at compile time.
    // The object is made once with the test class and shared by the practice sheet tests.
    StrokeDataFile m_strokes{QStringLiteral(QJ_DATA_DIR "/strokes.dat")};
};

// Starts only a QCoreApplication, so the layout code called here has to work without windows or
// fonts.
QTEST_GUILESS_MAIN(TestSheetLayout)
#include "tst_sheetlayout.moc"
