#pragma once

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

// Reads a PDF back with poppler-utils, as a teacher's viewer would see it.
class SheetReader
{
public:
    explicit SheetReader(const QString &pdfPath)
        : m_path(pdfPath)
    { }

    // The text in the order it was drawn.
    QString text() const
    {
        return run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), m_path, QStringLiteral("-")});
    }
    QString info() const { return run(QStringLiteral("pdfinfo"), {m_path}); }
    QString fonts() const { return run(QStringLiteral("pdffonts"), {m_path}); }

    // One page drawn at dpi, as an image.
    QImage page(int number, int dpi) const
    {
        const QString stem = m_images.filePath(QStringLiteral("page%1-%2").arg(number).arg(dpi));
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"), QString::number(dpi),
             QStringLiteral("-f"), QString::number(number), QStringLiteral("-l"), QString::number(number), m_path,
             stem});
        return QImage(stem + QStringLiteral(".png"));
    }

    // A point on the paper, in millimetres, on an image drawn at dpi.
    static QPoint pixel(QPointF mm, int dpi) { return (mm * dpi / 25.4).toPoint(); }

private:
    static QString run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QString m_path;
    QTemporaryDir m_images;
};

// True when every piece is found in text, each after the one before.
inline bool inOrder(const QString &text, const QStringList &pieces)
{
    qsizetype from = 0;
    for (const QString &piece : pieces) {
        const qsizetype at = text.indexOf(piece, from);
        if (at < 0) {
            qWarning("not found in order: %s", qPrintable(piece));
            return false;
        }
        from = at + piece.size();
    }
    return true;
}
