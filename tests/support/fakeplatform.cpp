#include "fakeplatform.h"

#include <QWidget>

bool FakeVoice::Speak(const QString &text)
{
    if (!m_log.speechWorks)
        return false;
    m_log.spoken.append(text);
    return true;
}

FakePane::FakePane(QWidget *parent)
    : BrowserPane(parent)
    , m_view(new QWidget(parent))
{
}

void FakePane::Navigate(const QString &target)
{
    navigations.append(target);
}

void FakePane::WriteBody(const QString &markup)
{
    writtenBodies.append(markup);
    body = markup;
}

void FakePane::complete(const QString &markup)
{
    body = markup;
    emit DocumentComplete(LocationUrl());
}

void FakePrompter::Inform(const QString &text)
{
    informed.append(text);
    if (onInform)
        onInform(text);
}

bool FakePrompter::Ask(const QString &question)
{
    asked.append(question);
    return answers.isEmpty() ? true : answers.dequeue();
}

std::optional<QString> FakePrompter::InputBox(const QString &prompt, const QString &, bool)
{
    inputPrompts.append(prompt);
    return inputs.isEmpty() ? std::nullopt : inputs.dequeue();
}

std::unique_ptr<SpeechVoice> FakePlatform::CreateVoice()
{
    ++voicesCreated;
    return std::make_unique<FakeVoice>(speech);
}

BrowserPane *FakePlatform::CreatePane(QWidget *parent)
{
    auto *pane = new FakePane(parent);
    panes.append(pane);
    return pane;
}
