/*
 * Holds the pad's grade until the lock, while a hand choice overrides it and carries over.
 */
#include "markoffer.h"

void MarkOffer::startCharacter()
{
    m_forCharacter.reset();
    m_locked = false;
}

bool MarkOffer::graded(bool correct)
{
    if (m_locked)
        return false;
    m_forCharacter = correct;
    return true;
}

void MarkOffer::choose(bool canWrite)
{
    m_handChoice = canWrite;
    m_forCharacter = canWrite;
}
