/*
 * Puts a handwriting button on a browser window and ties its pad to one corner of a frame. An
 * event filter on the frame passes each new geometry to the button, and a character chosen in the
 * pad goes first to the grid's selection and then to show.
 */
#include "browserlookuppad.h"

#include "browserbar.h"
#include "captionedlistgrid.h"
#include "lookuppadbutton.h"
#include "objectnames.h"
#include "twips.h"

#include <QEvent>

namespace {
constexpr double ButtonWidthTwips = 840;
// Pixels between the pad and the frame's edge.
constexpr int FrameInset = 4;

// Gives the button the frame's corner whenever the layout moves or sizes the frame,
// and moves an open pad there with it.
class PadPlaceKeeper : public QObject
{
public:
    // The button is the parent and so deletes the keeper; the frame is held by reference and must
    // not be used after it is gone.
    PadPlaceKeeper(LookupPadButton &button, QWidget &frame, Qt::Corner corner)
        : QObject(&button)
        , m_button(button)
        , m_frame(frame)
        , m_corner(corner)
    {
        // The filter reports later changes only, so the present geometry is handed over once here.
        place();
        frame.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_frame && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
            place();
        // The frame must still handle its own resize and move events.
        return false;
    }

private:
    void place()
    {
        m_button.setPadPlace(m_frame.geometry().adjusted(FrameInset, FrameInset, -FrameInset, -FrameInset), m_corner);
        if (!m_button.pad()->isHidden())
            m_button.pad()->setGeometry(m_button.padGeometry());
    }

    LookupPadButton &m_button;
    const QWidget &m_frame;
    const Qt::Corner m_corner;
};
} // namespace

LookupPadButton *addBrowserLookupPad(const SharedTable<LookupTables> &tables, CaptionedListGrid &grid, QWidget &frame,
                                     Qt::Corner corner, const std::function<void(const QString &)> &show)
{
    QWidget *window = frame.parentWidget();
    auto *button =
        named(new LookupPadButton(tables, LookupPad::PinyinField::Own, window), QStringLiteral("handwritingButton"));
    button->setFixedSize(Twips::size(ButtonWidthTwips, BrowserBarHeightTwips));
    new PadPlaceKeeper(*button, frame, corner);
    button->pad()->setChoiceDescription(QStringLiteral("在列表中选中并显示这个字"));
    // The grid is captured by reference and has to live as long as window, the connection's
    // context; show is copied.
    QObject::connect(button->pad(), &LookupPad::characterChosen, window, [&grid, show](const QString &character) {
        grid.select(character);
        show(character);
    });
    return button;
}
