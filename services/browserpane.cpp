// Anchors the moc output of the BrowserPane interface in this library.
#include "browserpane.h"
