#include "lookuppadbutton.h"

#include "objectnames.h"

LookupPadButton::LookupPadButton(QString strokeDataPath, AppDir dir, LookupPad::PinyinField field, QWidget *parent)
    : QPushButton(QStringLiteral("手写"), parent)
    , lookupPad(
          named(new LookupPad(std::move(strokeDataPath), std::move(dir), field, parent), QStringLiteral("lookupPad")))
{
    setCheckable(true);
    setAutoDefault(false);
    setAccessibleDescription(QStringLiteral("打开或收起手写查字板：写出不会打的字，从候选中选出"));
    lookupPad->setAutoFillBackground(true);
    lookupPad->hide();
    connect(this, &QPushButton::toggled, this, &LookupPadButton::showPad);
}

void LookupPadButton::showPad(bool shown)
{
    setChecked(shown);
    if (!shown) {
        lookupPad->hide();
        return;
    }
    const QSize size = lookupPad->sizeHint();
    lookupPad->setGeometry(std::max(0, geometry().right() - size.width()), geometry().bottom() + 4, size.width(),
                           size.height());
    lookupPad->raise();
    lookupPad->show();
    lookupPad->setFocus();
}
