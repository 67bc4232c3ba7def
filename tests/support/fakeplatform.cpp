/*
 * Hands out fake voices that share one speech log, and fake panes that are listed for the test to
 * inspect.
 */
#include "fakeplatform.h"

#include <QWidget>

FakePane::FakePane(QWidget *parent)
    : RecordingPane(parent)
    , m_view(new QWidget(parent))
{ }

std::unique_ptr<SpeechVoice> FakePlatform::createVoice()
{
    ++voicesCreated;
    return std::make_unique<FakeVoice>(speech);
}

BrowserPane *FakePlatform::createPane(QWidget *parent)
{
    auto *pane = new FakePane(parent);
    panesMade.append(pane);
    return pane;
}
