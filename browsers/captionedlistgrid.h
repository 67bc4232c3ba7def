#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class CharacterList;
class QGridLayout;
class QWidget;

// The board of both browsers: lists of characters in a grid, each under its caption,
// in a frame. The caption names its list for a screen reader too. The lists share
// the board's width and height evenly; a caption keeps its list's column wide
// enough to show it whole.
class CaptionedListGrid : public QObject
{
    Q_OBJECT
public:
    struct Cell
    {
        int row;
        int column;
    };

    struct Layout
    {
        // Where list i stands in the grid.
        std::function<Cell(int list)> cellOf;
        // Between lists side by side and between rows of lists, in twips.
        double columnGapTwips = 0;
        double rowGapTwips = 0;
        QFont captionFont;
        QFont listFont;
        // The lists' object names: "tierLists" names them tierLists(0), tierLists(1)…
        QString listNames;
    };

    // The captions and lists are the frame's children; board() places them and goes
    // into the frame's layout.
    CaptionedListGrid(const QStringList &captions, const Layout &layout, QWidget *frame);

    QGridLayout *board() const { return m_board; }
    CharacterList *list(int index) const { return m_lists.at(index); }
    // Selects the character in the list that holds it, in view, as a click leaves
    // it; the list's index, or none when no list holds it.
    std::optional<int> select(const QString &character);

signals:
    // CharacterList::picked and pickedTwice, with the list they came from.
    void picked(int list, int row);
    void pickedTwice(int list, int row);

private:
    QGridLayout *m_board;
    QList<CharacterList *> m_lists;
};
