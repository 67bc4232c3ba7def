#pragma once

#include "appdir.h"
#include "editorcontent.h"
#include "textbooklist.h"

#include <QDialog>

class BrowserPane;
class Platform;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class ReportView;

// "输入课本上听写的汉字": the learner types or picks the characters and words of a
// textbook lesson, keeps them in "自定义.txt", shares them through the shared-list
// server, and sends them to the new-character box. "确定" accepts the dialog; the
// caller then hands characters() and words() to the box. The close box discards.
//
// The server is reached only through the two hidden panes: WebBrowser2 shows the
// page of all sets, WebBrowser4 carries uploads and deletes and reads their replies.
class Dialog : public QDialog
{
    Q_OBJECT
public:
    Dialog(Platform &platform, const AppDir &dir, QWidget *parent = nullptr);

    // What "确定" hands to the new-character box, line breaks read as spaces.
    QString characters() const;
    QString words() const;
    bool contentEdited() const { return m_contentEdited; }

    QLabel *Label5;
    QProgressBar *ProgressBar1;
    QStackedWidget *SharedViews;
    ReportView *ListView1;
    ReportView *ListView3;
    ReportView *ListView4;
    QLabel *Label9;
    ReportView *ListView2;
    QPushButton *Command2;
    QLabel *Label2;
    QComboBox *Combo1;
    QLabel *Label3;
    QComboBox *Combo2;
    QLabel *Label4;
    QLineEdit *Text2;
    QPushButton *Command1;
    QLabel *Label8;
    QLabel *Label7;
    QPlainTextEdit *Text1;
    QLabel *Label6;
    QPlainTextEdit *Text3;
    QLabel *Label1;
    QPushButton *OKButton;
    BrowserPane *WebBrowser2;
    BrowserPane *WebBrowser4;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void layOut();
    void wire();
    void Form_Load();

    void Combo1_Click();
    void Combo2_Click();
    void LoadIntoEditor(const TextbookList &row);
    void Command1_Click();
    void Command2_Click();
    void Label5_DblClick();

    void WebBrowser2_DocumentComplete();
    void WebBrowser2_ProgressChange(int progress, int maximum);
    void WebBrowser4_DocumentComplete();

    EditorContent editorContent() const;
    void writeLocalStore();

    Platform &m_platform;
    const AppDir m_dir;
    bool m_contentEdited = false;
    bool m_listPageParsed = false;
};
