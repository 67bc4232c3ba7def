#pragma once

#include "buttonbar.h"

constexpr int BrowserBarHeightTwips = 450;

// The bar of buttons along the top of both browsers: buttons of one width and the
// bar's height, captions in a larger Song face. The bar spans windowWidthTwips.
ButtonBar *createBrowserBar(const QList<ButtonBarEntry> &entries, double windowWidthTwips, QWidget *parent);
