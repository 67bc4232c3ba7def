#pragma once

#include "appdir.h"
#include "paper.h"
#include "sheetlayout.h"
#include "strokedatafile.h"
#include "worksheetsource.h"

#include <QDialog>

#include <functional>

class ChangingLabel;
class Platform;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

// "打印练习纸": the learner chooses the kind of sheet for the characters of a
// source, then opens it in the desktop's PDF viewer, saves it where they like, or
// prints it. 看拼音写汉字 comes with its answer key or without, as the learner
// last chose ([Sheets] AnswerKey in their own qingjian.ini). The PDF that is
// opened is kept in the learner's folder under the kind's name; the label under
// the buttons says where each file went, and a message why one could not be
// written or opened. Where the
// program has always printed the page print.htm, the caller offers it as a third
// kind: choosing it and "打开" closes the dialog with webPageChosen(), and the
// caller writes and opens the page as before.
class WorksheetDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Offer { PdfOnly, PdfOrWebPage };

    // strokes: the program's stroke data, for the practice sheet.
    WorksheetDialog(Platform &platform, const AppDir &dir, const StrokeDataFile &strokes, WorksheetSource source,
                    Offer offer, QWidget *parent = nullptr);

    bool webPageChosen() const { return m_webPageChosen; }
    // The sheet of the kind chosen now.
    SheetLayout sheet();

    // The path "另存为" writes to, asked from the learner: a file dialog, which a
    // test replaces. Empty when the learner cancelled.
    std::function<QString(const QString &suggestedPath)> askSavePath;

private:
    void buildControls(Offer offer);
    void layOut();
    void wire();
    void onKindChosen();
    void onAnswerKeyToggled(bool included);
    void onOpenClicked();
    void onSaveAsClicked();
    void onPrintClicked();
    // The sheet's PDF to path; says where and why when it cannot be written.
    bool writePdf(const QString &path, const QString &notDone);
    QString fileName() const;

    Platform &m_platform;
    const AppDir m_dir;
    const WorksheetSource m_source;
    const PaperSize m_paper;
    const StrokeDataFile &m_strokes;
    bool m_webPageChosen = false;

    // Controls, named after their variables (objectName).
    QLabel *sourceLabel = nullptr;
    QRadioButton *dictationKindButton = nullptr;
    QRadioButton *practiceKindButton = nullptr;
    QRadioButton *webPageKindButton = nullptr; // only when offered
    QCheckBox *answerKeyCheckBox = nullptr;
    QLabel *paperLabel = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *saveAsButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *closeButton = nullptr;
    ChangingLabel *savedLabel = nullptr;
};
