#pragma once

#include "progressdata.h"

#include <QtPlugin>

class QWidget;

// Makes "学习进度" windows. The window and Qt Charts, which draws it, sit in the
// plugin qingjian-progress, loaded when the window is first opened, so that the
// program starts without Qt Charts (and the OpenGL libraries it brings).
class ProgressWindowFactory
{
public:
    virtual ~ProgressWindowFactory() = default;
    // A window showing data, owned by parent, not yet shown.
    virtual QWidget *create(const ProgressData &data, QWidget *parent) = 0;
};

#define ProgressWindowFactory_iid "org.qingjian.ProgressWindowFactory/1.0"
Q_DECLARE_INTERFACE(ProgressWindowFactory, ProgressWindowFactory_iid)
