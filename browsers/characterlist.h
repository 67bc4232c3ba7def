#pragma once

#include <QListWidget>

// A list of single characters, one per row, as the browsers show them. It reports
// a character as picked whenever the learner selects a row with the keyboard or
// clicks a row with the mouse, also the row already selected (to hear it again),
// and once more as picked twice on a double click, after the pick of its first
// click.
class CharacterList : public QListWidget
{
    Q_OBJECT
public:
    explicit CharacterList(QWidget *parent = nullptr);

    // Replaces the rows.
    void setCharacters(const QStringList &characters);
    // The text of the selected row, empty when none is selected.
    QString selectedCharacter() const;

signals:
    void picked(int row);
    void pickedTwice(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
