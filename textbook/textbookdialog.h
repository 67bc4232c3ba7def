#pragma once

#include "appdir.h"
#include "editorcontent.h"
#include "textbooklist.h"

#include <QDialog>

class PinyinDictionary;
class Platform;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class ReportView;
class SharedListClient;
class StrokeDataFile;

// "输入课本上听写的汉字": the learner types or picks the characters and words of a
// textbook lesson, keeps them in "自定义.txt", shares them through the shared-list
// server, and sends them to the new-character box. "确定" accepts the dialog; the
// caller then hands characters() and words() to the box. The close box discards.
// "打印练习纸" makes a worksheet of the lesson in the editor, with the program's
// pinyin dictionary and stroke data.
//
// The server is reached only through the shared-list client.
class TextbookDialog : public QDialog
{
    Q_OBJECT
public:
    // wordsText: the run's 2.txt, from which the lesson's sheet takes its hints.
    TextbookDialog(Platform &platform, const AppDir &dir, const PinyinDictionary &pinyin, const QString &wordsText,
                   const StrokeDataFile &strokes, QWidget *parent = nullptr);

    // What "确定" hands to the new-character box, line breaks read as spaces.
    QString characters() const;
    QString words() const;
    bool contentEdited() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void layOut();
    void wire();
    void load();

    void onEditionChosen();
    void onGradeChosen();
    void loadIntoEditor(const TextbookList &row);
    void onSaveClicked();
    void onDeleteLocalClicked();
    void onSharedHeadingDoubleClicked();
    void onSheetClicked();

    void onSharedSetsArrived(const QList<TextbookList> &sets);
    void onSharedListProgress(int value, int maximum);

    EditorContent editorContent() const;
    void writeLocalStore();

    Platform &m_platform;
    const AppDir m_dir;
    const PinyinDictionary &m_pinyin;
    const QString &m_wordsText;
    const StrokeDataFile &m_strokes;

    // Controls, named after their variables (objectName).
    QLabel *sharedHeading = nullptr;
    QProgressBar *sharedProgress = nullptr;
    QStackedWidget *sharedViews = nullptr;
    ReportView *allSharedView = nullptr;
    ReportView *editionSharedView = nullptr;
    ReportView *gradeSharedView = nullptr;
    QLabel *localHeading = nullptr;
    ReportView *localView = nullptr;
    QPushButton *deleteLocalButton = nullptr;
    QLabel *editionLabel = nullptr;
    QComboBox *editionCombo = nullptr;
    QLabel *gradeLabel = nullptr;
    QComboBox *gradeCombo = nullptr;
    QLabel *lessonLabel = nullptr;
    QLineEdit *lessonEdit = nullptr;
    QPushButton *saveButton = nullptr;
    QLabel *saveNote = nullptr;
    QLabel *charactersLabel = nullptr;
    QPlainTextEdit *charactersEdit = nullptr;
    QLabel *wordsLabel = nullptr;
    QPlainTextEdit *wordsEdit = nullptr;
    QLabel *okNote = nullptr;
    QPushButton *sheetButton = nullptr;
    QPushButton *okButton = nullptr;
    SharedListClient *m_sharedList = nullptr;
};
