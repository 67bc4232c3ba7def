#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QPushButton;
class QWidget;
class WordRow;

// A row of word labels with its ">" and "<" buttons, which stand apart from it in
// the same parent and scroll it by a step. The row starts with its caption as label
// 0, in the rows' Song face, and is named after it for screen readers. Its parts are
// found by object name: name + "Row", "RightButton" and "LeftButton".
struct WordRowStrip
{
    struct Placement
    {
        QRect row;
        QRect rightButton;
        QRect leftButton;
    };

    WordRow *row = nullptr;
    QPushButton *rightButton = nullptr;
    QPushButton *leftButton = nullptr;

    // scrollStep gives the pixels of one press, asked at the press.
    static WordRowStrip create(const QString &caption, const QString &name, const Placement &placement,
                               std::function<int()> scrollStep, QWidget *parent);
};
