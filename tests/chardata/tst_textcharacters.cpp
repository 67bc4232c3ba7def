#include "textcharacters.h"

#include <QtTest>

// A lesson typed in the textbook dialog is read one way by the new-character box and
// by the worksheets: white space of every kind a learner's keyboard or input method
// makes separates its words and is never one of its characters.
class TestTextCharacters : public QObject
{
    Q_OBJECT
private slots:
    void lessonsSplitAtAnyWhiteSpace_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("characters");
        QTest::newRow("spaces") << QStringLiteral(" 春天  花朵 ") << QStringList{"春天", "花朵"}
                                << QStringList{"春", "天", "花", "朵"};
        QTest::newRow("full-width space")
            << QStringLiteral("春天\u3000花朵") << QStringList{"春天", "花朵"} << QStringList{"春", "天", "花", "朵"};
        QTest::newRow("tab and line breaks")
            << QStringLiteral("春天\t花朵\r\n小鸟\n") << QStringList{"春天", "花朵", "小鸟"}
            << QStringList{"春", "天", "花", "朵", "小", "鸟"};
        // A character beyond the BMP stays whole.
        QTest::newRow("surrogate pair") << QStringLiteral("𠀀山\u3000水") << QStringList{"𠀀山", "水"}
                                        << QStringList{"𠀀", "山", "水"};
        QTest::newRow("nothing but space") << QStringLiteral(" \u3000\t") << QStringList{} << QStringList{};
    }
    void lessonsSplitAtAnyWhiteSpace()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, words);
        QFETCH(QStringList, characters);
        QCOMPARE(lessonWords(typed), words);
        QCOMPARE(lessonCharacters(typed), characters);
    }
};

QTEST_APPLESS_MAIN(TestTextCharacters)
#include "tst_textcharacters.moc"
