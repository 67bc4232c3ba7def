#pragma once

#include <optional>

// The mark "提交记录" would give the dictated character: the writing pad's verdict
// on what was written for that character, or the learner's own choice. A new
// dictation clears the verdict; the reveal locks it, so writing after the answer
// shows is practice and never changes the mark. A choice made by hand always
// counts, also after the reveal, and stays the default for later characters.
class MarkOffer
{
public:
    // Another character is dictated: its verdict is still to come.
    void startCharacter();
    // The pad graded the writing; ignored (false) once the answer showed.
    bool graded(bool correct);
    // 会写 (true) or 不会写, chosen by hand.
    void choose(bool canWrite);
    // The answer shows.
    void lock() { m_locked = true; }
    bool locked() const { return m_locked; }

    // The mark offered now: true for 会写.
    bool canWrite() const { return m_forCharacter.value_or(m_handChoice); }

private:
    std::optional<bool> m_forCharacter;
    bool m_handChoice = true;
    bool m_locked = false;
};
