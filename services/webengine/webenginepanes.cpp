/*
 * Builds a new WebEnginePane for each call, owned by parent.
 */
#include "webenginepanes.h"

#include "webenginepane.h"

BrowserPane *WebEnginePanes::createPane(QWidget *parent)
{
    return new WebEnginePane(parent);
}
