#pragma once

#include "changinglabel.h"
#include "childnamed.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// The controls of the worksheet dialog ("打印练习纸"), found by their object names
// as a screen reader or a script finds them.
class WorksheetControls : public ControlsByName
{
public:
    using ControlsByName::ControlsByName;

    QLabel *sourceLabel() const { return find<QLabel>("sourceLabel"); }
    QRadioButton *dictationKindButton() const { return find<QRadioButton>("dictationKindButton"); }
    QRadioButton *practiceKindButton() const { return find<QRadioButton>("practiceKindButton"); }
    // Null unless the web page is offered.
    QRadioButton *webPageKindButton() const
    {
        return childNamedIfAny<QRadioButton>(m_window, QStringLiteral("webPageKindButton"));
    }
    QCheckBox *answerKeyCheckBox() const { return find<QCheckBox>("answerKeyCheckBox"); }
    QLabel *paperLabel() const { return find<QLabel>("paperLabel"); }
    QPushButton *openButton() const { return find<QPushButton>("openButton"); }
    QPushButton *saveAsButton() const { return find<QPushButton>("saveAsButton"); }
    QPushButton *printButton() const { return find<QPushButton>("printButton"); }
    QPushButton *closeButton() const { return find<QPushButton>("closeButton"); }
    ChangingLabel *savedLabel() const { return find<ChangingLabel>("savedLabel"); }
};
