#pragma once

#include <QObject>
#include <QString>

// A control's object name is the name by which screen readers, scripts and tests find
// it (Qt's findChild). Every control is named as it is made, names computed in a loop
// included: `submitButton = named(new QPushButton(…), QStringLiteral("submitButton"))`.
template <typename Control>
Control *named(Control *control, const QString &name)
{
    control->setObjectName(name);
    return control;
}
