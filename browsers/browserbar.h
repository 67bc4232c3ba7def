#pragma once

#include "buttonbar.h"

class QVBoxLayout;

constexpr int BrowserBarHeightTwips = 450;

// The bar of buttons along the top of both browsers: buttons of one width and the
// bar's height, captions in a larger Song face.
ButtonBar *createBrowserBar(const QList<ButtonBarEntry> &entries, QWidget *parent);

// Lays out a browser window: the bar along the top with barEnd at its right end, and
// under them a column inset from the window's edges, returned for the window to fill
// with its hint and frame.
QVBoxLayout *layOutBrowserWindow(QWidget &window, ButtonBar &bar, QWidget &barEnd);
