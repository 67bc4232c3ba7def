#pragma once

class QObject;

// Gives the program the OpenGL context that every other context shares with, before
// the web engine first needs it (it draws its pages' textures through it). Made once,
// owned by owner; a second call does nothing.
void shareOpenGLContexts(QObject *owner);
