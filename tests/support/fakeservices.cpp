/*
 * Calls to the prompter are recorded before they are answered from the test's script, while a
 * failing voice records nothing.
 */
#include "fakeservices.h"

bool FakeVoice::speak(const QString &text)
{
    if (!m_log.speechWorks)
        return false;
    m_log.spoken.append(text);
    return true;
}

void FakePrompter::inform(const QString &text)
{
    informed.append(text);
    if (onInform)
        onInform(text);
}

bool FakePrompter::ask(const QString &question)
{
    asked.append(question);
    return answers.isEmpty() ? true : answers.dequeue();
}

bool FakePrompter::confirmDeletion(const QString &question)
{
    deletionQuestions.append(question);
    // Passing through ask puts the question in both lists and takes its answer from the same
    // queue.
    return ask(question);
}

std::optional<QString> FakePrompter::inputBox(const QString &prompt, const QString &, bool)
{
    inputPrompts.append(prompt);
    return inputs.isEmpty() ? std::nullopt : inputs.dequeue();
}
