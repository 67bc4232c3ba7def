#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <optional>

class CharacterList;
class QWidget;

// The board of both browsers: lists of characters in a grid, each under its caption,
// placed in a frame. The caption names its list for a screen reader too. Sizes are
// in twips.
class CaptionedListGrid : public QObject
{
    Q_OBJECT
public:
    struct Layout
    {
        // Where list i's caption starts, in the frame.
        std::function<QPoint(int list)> topLeft;
        int captionWidth = 0;
        int captionHeight = 0;
        int listWidth = 0;
        int listHeight = 0;
        QFont captionFont;
        QFont listFont;
        // The lists' object names: "tierLists" names them tierLists(0), tierLists(1)…
        QString listNames;
    };

    CaptionedListGrid(const QStringList &captions, const Layout &layout, QWidget *frame);

    CharacterList *list(int index) const { return m_lists.at(index); }
    // Selects the character in the list that holds it, in view, as a click leaves
    // it; the list's index, or none when no list holds it.
    std::optional<int> select(const QString &character);

signals:
    // CharacterList::picked and pickedTwice, with the list they came from.
    void picked(int list, int row);
    void pickedTwice(int list, int row);

private:
    QList<CharacterList *> m_lists;
};
