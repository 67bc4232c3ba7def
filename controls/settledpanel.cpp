/*
 * Sizes the content widget by hand, with no layout.
 */
#include "settledpanel.h"

SettledPanel::SettledPanel(QWidget *parent)
    : QWidget(parent)
    , m_content(new QWidget(this))
{ }

void SettledPanel::resizeEvent(QResizeEvent *)
{
    m_content->setGeometry(rect());
}
