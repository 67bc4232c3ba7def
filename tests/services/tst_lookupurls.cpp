/*
 * Checks the addresses built for looking a term up on the search and dictionary sites. One table
 * runs percentEncodedUtf8 on its own; the other tests fill a Settings in memory and compare whole
 * address strings, so nothing is fetched. The pane addresses carry the term percent-encoded, while
 * the desktop ones carry it as typed and add the select and tn parameters.
 */
#include "lookupurls.h"
#include "settings.h"

#include <QtTest>

class TestLookupUrls : public QObject
{
    Q_OBJECT
private slots:
    void encoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("two characters") << "汉字"
                                        << "%E6%B1%89%E5%AD%97";
        QTest::newRow("two-byte form") << "ü"
                                       << "%C3%BC";
        // ASCII passes through even where it has a meaning in a query, so "大 人" becomes "%E5%A4%A7
        // %E4%BA%BA" with its space kept.
        QTest::newRow("ascii untouched") << "a b&c=d?#%+"
                                         << "a b&c=d?#%+";
        QTest::newRow("empty") << ""
                               << "";
    }
    void encoding()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(percentEncodedUtf8(text), encoded);
    }

    void fourForms()
    {
        Settings s;
        s.searchHost = QStringLiteral("http://search.test");
        s.dictionaryHost = QStringLiteral("http://dict.test");
        s.searchPartnerTag = QStringLiteral("tag");
        const QString term = QStringLiteral("大 人");
        QCOMPARE(LookupUrls::searchPane(s, term), QStringLiteral("http://search.test/baidu?word=%E5%A4%A7 %E4%BA%BA"));
        QCOMPARE(LookupUrls::searchDesktop(s, term),
                 QStringLiteral("http://search.test/baidu?word=大 人&select=0&tn=tag"));
        QCOMPARE(LookupUrls::dictionaryPane(s, term), QStringLiteral("http://dict.test/s?wd=%E5%A4%A7 %E4%BA%BA"));
        QCOMPARE(LookupUrls::dictionaryDesktop(s, term), QStringLiteral("http://dict.test/s?wd=大 人&select=0&tn=tag"));
    }

    void emptyTermAndTag()
    {
        Settings s;
        s.searchHost = QStringLiteral("http://search.test");
        // Empty values keep their parameter names: the address ends in "word=" or "tn=" instead of
        // losing the parameter.
        QCOMPARE(LookupUrls::searchPane(s, QString()), QStringLiteral("http://search.test/baidu?word="));
        QCOMPARE(LookupUrls::searchDesktop(s, QString()),
                 QStringLiteral("http://search.test/baidu?word=&select=0&tn="));
    }
};

QTEST_GUILESS_MAIN(TestLookupUrls)
#include "tst_lookupurls.moc"
