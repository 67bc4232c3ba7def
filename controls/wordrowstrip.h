#pragma once

#include <QString>

#include <functional>

class QGridLayout;
class QPushButton;
class QWidget;
class WordRow;

// A row of word labels with its ">" and "<" buttons, which scroll it by a step. The
// row starts with its caption as label 0, in the rows' Song face, and is named after
// it for screen readers. Its parts are found by object name: name + "Row",
// "RightButton" and "LeftButton".
struct WordRowStrip
{
    WordRow *row = nullptr;
    QPushButton *rightButton = nullptr;
    QPushButton *leftButton = nullptr;

    // height: of the row and its buttons, in pixels. scrollStep gives the pixels of
    // one press, asked at the press.
    static WordRowStrip create(const QString &caption, const QString &name, int height,
                               std::function<int()> scrollStep, QWidget *parent);
    // ">" at the left end, the row taking the grid's spare width, "<" at the right end.
    void addTo(QGridLayout &grid, int gridRow) const;
};
