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
// The dictionary is the dictation state's str1str, read afresh at every step.
//
// The window emits Closed when the learner closes it; whoever opened it shows the
// dictation window again then. A step lets pending events run, so the window must
// not be deleted from a handler of its own events while a step may be running:
// delete it with deleteLater().
class Form7 : public QWidget, private ChainFrontEnd
{
    Q_OBJECT
public:
    Form7(Platform &platform, const AppDir &appDir, const PinyinDictionary &str1str, QWidget *parent = nullptr);
    ~Form7() override;

    const IdiomList &idioms() const { return m_game.idioms(); }
    // True once Timer1 has taken the chain document; page writes before are dropped.
    bool chainDocumentTaken() const { return m_chainDocumentTaken; }

    QLineEdit *Text1;
    QPushButton *Command1;
    std::array<IdiomListView *, 1> ListView1;
    BrowserPane *WebBrowser1;
    BrowserPane *WebBrowser2;
    QStatusBar *StatusBar1;
    QTimer *Timer1;

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void LookUp(const QString &text) override;
    void WriteChainPage(const QString &markup) override;
    void ShowStatus(const QString &text) override;
    void MarksChanged() override;
    void HandlePendingEvents() override;
    void Inform(const QString &message) override;

    void BuildControls();
    void TakeChainDocument();
    void ListView1_ItemClick(const QModelIndex &index);

    Platform &m_platform;
    AppDir m_appDir;
    ChainGame m_game;
    IdiomListModel *m_model = nullptr;
    QLabel *m_statusPanel = nullptr;
    bool m_chainDocumentTaken = false;
};
