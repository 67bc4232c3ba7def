/*
 * Gives a changing label its own accessible interface, so that its name is the label's current
 * text. Constructing a label installs the factory, which Qt consults when an interface is
 * requested.
 */
#include "changinglabel.h"

#include <QAccessibleWidget>

namespace {
class ChangingLabelAccessible : public QAccessibleWidget
{
public:
    explicit ChangingLabelAccessible(QWidget *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        // QAccessibleWidget falls back to a surrounding group box's title when the
        // name is empty.
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *changingLabelFactory(const QString &className, QObject *object)
{
    // Anything else gets null, which leaves the object to Qt's other factories.
    if (className == QLatin1String("ChangingLabel") && object && object->isWidgetType())
        return new ChangingLabelAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

ChangingLabel::ChangingLabel(const QString &description, QWidget *parent)
    : QLabel(parent)
{
    // The static local runs the lambda for the first label only, so the factory is registered
    // once.
    static const bool installed = [] {
        QAccessible::installFactory(changingLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleDescription(description);
}
