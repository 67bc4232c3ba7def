#include "passwordhash.h"

#include <QtTest>

// Hashes already stored in installed settings files, the program's and the list
// server's, must go on matching: the derivation is standard PBKDF2-HMAC-SHA256.
class TestPasswordHash : public QObject
{
    Q_OBJECT
private slots:
    void matchesStoredFormsOfTheStandardDerivation_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("password");
        // RFC 7914's test vectors for PBKDF2-HMAC-SHA256 cut to 32 bytes, salt "salt".
        QTest::newRow("one iteration") << QStringLiteral(
            "pbkdf2-sha256$1$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b")
                                       << QStringLiteral("password");
        QTest::newRow("two iterations") << QStringLiteral(
            "pbkdf2-sha256$2$73616c74$ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43")
                                        << QStringLiteral("password");
        QTest::newRow("4096 iterations") << QStringLiteral(
            "pbkdf2-sha256$4096$73616c74$c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a")
                                         << QStringLiteral("password");
        // As the program makes them: 100000 iterations, 16 bytes of salt, a Chinese
        // password in UTF-8 (the figure from Python's hashlib.pbkdf2_hmac).
        QTest::newRow("the program's own form")
            << QStringLiteral("pbkdf2-sha256$100000$00112233445566778899aabbccddeeff$"
                              "d18285852952788ec6bab10d85553c8e613103839e9cfb729ec31e8ca9bd276a")
            << QStringLiteral("老师的密码");
    }
    void matchesStoredFormsOfTheStandardDerivation()
    {
        QFETCH(QString, stored);
        QFETCH(QString, password);
        QVERIFY(PasswordHash::matches(stored, password));
        QVERIFY(!PasswordHash::matches(stored, password + u'x'));
    }
};

QTEST_APPLESS_MAIN(TestPasswordHash)
#include "tst_passwordhash.moc"
