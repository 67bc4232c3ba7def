#pragma once

#include "chaingame.h"

#include "appdir.h"

#include <QWidget>

class BrowserPane;
class HomophoneIndex;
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
// The pinyin dictionary and its homophones are the program's, built once per run.
class IdiomChainWindow : public QWidget, private ChainFrontEnd
{
    Q_OBJECT
public:
    // idiomsText: the run's 成语.txt.
    IdiomChainWindow(Platform &platform, const AppDir &appDir, const PinyinDictionary &pinyin,
                     const HomophoneIndex &homophones, QStringView idiomsText, QWidget *parent = nullptr);
    ~IdiomChainWindow() override;

private:
    void lookUp(const QString &text) override;
    void writeChainPage(const QString &markup) override;
    void showStatus(const QString &text) override;
    void marksChanged() override;
    void continueLater() override;
    void inform(const QString &message) override;

    void buildControls();
    void takeChainDocument();
    void onIdiomClicked(const QModelIndex &index);

    Platform &m_platform;
    AppDir m_appDir;
    ChainGame m_game;

    QLineEdit *searchEdit = nullptr;
    QPushButton *searchButton = nullptr;
    IdiomListView *idiomList = nullptr;
    IdiomListModel *m_model = nullptr;
    BrowserPane *chainPane = nullptr;
    BrowserPane *dictionaryPane = nullptr;
    QStatusBar *statusBar = nullptr;
    QLabel *m_statusPanel = nullptr;
    // Page writes before it fires are dropped: the help page is still loading.
    QTimer *chainDocumentTimer = nullptr;
    bool m_chainDocumentTaken = false;
};
