#pragma once

#include <QString>

// The program's version, set once in the build (the project's VERSION), and the two
// ways window titles have always spelled it.
namespace ProgramVersion {

// "10.0"
QString number();
// "青简V10.0": the browsers and the about window.
QString latinTitle();
// "青简10.0版": the dictation window and the windows opened from it.
QString chineseTitle();

} // namespace ProgramVersion
