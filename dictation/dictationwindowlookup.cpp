// The dictation window's lookup pad: "手写" beside 查字 drops it down from the
// lookup row over the board; a character chosen in it is looked up as if typed.
#include "dictationwindow.h"

#include "appdir.h"
#include "lookuppadbutton.h"
#include "objectnames.h"
#include "strokedatafile.h"

#include <QLineEdit>

void DictationWindow::buildLookupPad(const QRect &buttonPlace)
{
    handwritingButton = named(new LookupPadButton(m_strokes ? m_strokes->path() : QString(), m_dir,
                                                  LookupPad::PinyinField::Window, lookupEdit->parentWidget()),
                              QStringLiteral("handwritingButton"));
    handwritingButton->setGeometry(buttonPlace);
    connect(handwritingButton->pad(), &LookupPad::characterChosen, this, [this](const QString &character) {
        lookupEdit->setText(character);
        onLookupClicked();
    });
}
