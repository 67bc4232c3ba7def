#pragma once

#include "chaingame.h"

#include "appdir.h"

#include <QWidget>

#include <array>

class BrowserPane;
class IdiomListModel;
class IdiomListView;
class PinyinDictionary;
class Platform;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTimer;

// 成语接龙: the idiom list on the left with its search box, the chain page and the
// online dictionary entry on the right, the homophone search's progress below.
// The dictionary is the dictation state's pinyin, read afresh at every step.
//
// A step lets pending events run, so the window must
// not be deleted from a handler of its own events while a step may be running:
// delete it with deleteLater().
class IdiomChainWindow : public QWidget, private ChainFrontEnd
{
    Q_OBJECT
public:
    IdiomChainWindow(Platform &platform, const AppDir &appDir, const PinyinDictionary &pinyin, QWidget *parent = nullptr);
    ~IdiomChainWindow() override;

    const IdiomList &idioms() const { return m_game.idioms(); }
    // True once chainDocumentTimer has taken the chain document; page writes before are dropped.
    bool chainDocumentTaken() const { return m_chainDocumentTaken; }

    QLineEdit *searchEdit;
    QPushButton *searchButton;
    IdiomListView *idiomList;
    BrowserPane *chainPane;
    BrowserPane *dictionaryPane;
    QStatusBar *statusBar;
    QTimer *chainDocumentTimer;

private:
    void lookUp(const QString &text) override;
    void writeChainPage(const QString &markup) override;
    void showStatus(const QString &text) override;
    void marksChanged() override;
    void handlePendingEvents() override;
    void inform(const QString &message) override;

    void buildControls();
    void takeChainDocument();
    void onIdiomClicked(const QModelIndex &index);

    Platform &m_platform;
    AppDir m_appDir;
    ChainGame m_game;
    IdiomListModel *m_model = nullptr;
    QLabel *m_statusPanel = nullptr;
    bool m_chainDocumentTaken = false;
};
