/*
 * Runs FcInit on its own thread; the destructor waits for it to finish.
 */
#include "fontconfigwarmup.h"

#include <fontconfig/fontconfig.h>

FontConfigWarmUp::FontConfigWarmUp()
    : m_read(std::async(std::launch::async, [] { FcInit(); }))
{ }

FontConfigWarmUp::~FontConfigWarmUp()
{
    if (m_read.valid())
        m_read.wait();
}
