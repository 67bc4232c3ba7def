#include "fakeplatform.h"

#include <QWidget>

FakePane::FakePane(QWidget *parent)
    : BrowserPane(parent)
    , m_view(new QWidget(parent))
{
}

void FakePane::navigate(const QString &target)
{
    navigations.append(target);
}

void FakePane::writeBody(const QString &markup)
{
    writtenBodies.append(markup);
    body = markup;
}

void FakePane::complete(const QString &markup)
{
    body = markup;
    emit documentComplete(locationUrl());
}

std::unique_ptr<SpeechVoice> FakePlatform::createVoice()
{
    ++voicesCreated;
    return std::make_unique<FakeVoice>(speech);
}

BrowserPane *FakePlatform::createPane(QWidget *parent)
{
    auto *pane = new FakePane(parent);
    panes.append(pane);
    return pane;
}
