#include "captionedlistgrid.h"

#include "characterlist.h"
#include "objectnames.h"
#include "twips.h"

#include <QLabel>

CaptionedListGrid::CaptionedListGrid(const QStringList &captions, const Layout &layout, QWidget *frame)
    : QObject(frame)
{
    for (int i = 0; i < captions.size(); ++i) {
        const QPoint topLeft = layout.topLeft(i);
        auto *caption = new QLabel(captions.at(i), frame);
        caption->setFont(layout.captionFont);
        caption->setGeometry(Twips::rect(topLeft.x(), topLeft.y(), layout.captionWidth, layout.captionHeight));

        auto *list = named(new CharacterList(frame), QStringLiteral("%1(%2)").arg(layout.listNames).arg(i));
        list->setFont(layout.listFont);
        list->setGeometry(
            Twips::rect(topLeft.x(), topLeft.y() + layout.captionHeight, layout.listWidth, layout.listHeight));
        list->setAccessibleName(captions.at(i));
        caption->setBuddy(list);
        connect(list, &CharacterList::picked, this, [this, i](int row) { emit picked(i, row); });
        connect(list, &CharacterList::pickedTwice, this, [this, i](int row) { emit pickedTwice(i, row); });
        m_lists.append(list);
    }
}

std::optional<int> CaptionedListGrid::select(const QString &character)
{
    for (int i = 0; i < m_lists.size(); ++i) {
        CharacterList *list = m_lists.at(i);
        const QList<QListWidgetItem *> found = list->findItems(character, Qt::MatchExactly);
        if (!found.isEmpty()) {
            // A visible list scrolls to its current row by itself.
            list->setCurrentItem(found.front());
            return i;
        }
    }
    return std::nullopt;
}
