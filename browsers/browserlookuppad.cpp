#include "browserlookuppad.h"

#include "browserbar.h"
#include "captionedlistgrid.h"
#include "lookuppadbutton.h"
#include "objectnames.h"
#include "twips.h"

namespace {
// The button's width and gap to the window's edge.
constexpr double ButtonWidth = 840;
constexpr double RightGap = 60;
// Pixels between the pad and the frame's edge.
constexpr int FrameInset = 4;
} // namespace

LookupPadButton *addBrowserLookupPad(const StrokeDataFile *strokes, const LookupSources &sources,
                                     CaptionedListGrid &grid, double windowWidthTwips, const QWidget &frame,
                                     Qt::Corner corner, const std::function<void(const QString &)> &show)
{
    QWidget *window = frame.parentWidget();
    auto *button = named(new LookupPadButton(strokes, sources, LookupPad::PinyinField::Own, window),
                         QStringLiteral("handwritingButton"));
    button->setGeometry(Twips::rect(windowWidthTwips - ButtonWidth - RightGap, 0, ButtonWidth, BrowserBarHeightTwips));
    button->setPadPlace(frame.geometry().adjusted(FrameInset, FrameInset, -FrameInset, -FrameInset), corner);
    button->pad()->setChoiceDescription(QStringLiteral("在列表中选中并显示这个字"));
    QObject::connect(button->pad(), &LookupPad::characterChosen, window, [&grid, show](const QString &character) {
        grid.select(character);
        show(character);
    });
    return button;
}
