#pragma once

#include "handwritingrecogniser.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class PinyinDictionary;

// The row of candidates a look-up found, best first, ten at a time: each a button a
// screen reader reads (the character and its reading) and presses. A character the
// program's lists do not hold is shown grey and says so; choosing it shows its
// reading in the row. A look-up that found nothing says why in the row instead.
class CandidateRow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ButtonCount = 10;

    explicit CandidateRow(QWidget *parent = nullptr);

    void setReadings(const PinyinDictionary *readings) { m_readings = readings; }
    // What pressing a candidate does in its window ("在列表中选中并显示这个字"): each
    // candidate's description ends with it.
    void setChoiceDescription(const QString &whatChoosingDoes) { m_choiceDescription = whatChoosingDoes; }
    void showCandidates(const QList<HandwritingCandidate> &candidates);
    void showMessage(const QString &message);

signals:
    void chosen(const QString &character);

private:
    void showPage(int page);
    void choose(int button);
    QString readingOf(const QString &character) const;

    const PinyinDictionary *m_readings = nullptr;
    QString m_choiceDescription;
    QList<HandwritingCandidate> m_candidates;
    int m_page = 0;
    std::array<QPushButton *, ButtonCount> m_buttons{};
    QPushButton *previousPageButton;
    QPushButton *nextPageButton;
    QLabel *messageLabel;
};
