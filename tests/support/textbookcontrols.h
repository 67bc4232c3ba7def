/*
 * Gives tests typed access to the dialog's controls without touching its private members. Each
 * accessor passes a fixed object name to find, which searches the window given to the constructor,
 * so that window must outlive this object. Both the name and the type must match: a renamed
 * control, or one of another class, ends the run with a message instead of returning null.
 */
#pragma once

#include "childnamed.h"
#include "reportview.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

// The controls of the textbook dialog ("输入课本上听写的汉字") the tests use, found
// by their object names as a screen reader or a script finds them.
class TextbookControls : public ControlsByName
{
public:
    using ControlsByName::ControlsByName;

    QLabel *sharedHeading() const { return find<QLabel>("sharedHeading"); }
    QProgressBar *sharedProgress() const { return find<QProgressBar>("sharedProgress"); }
    QStackedWidget *sharedViews() const { return find<QStackedWidget>("sharedViews"); }
    // These views share one type, so the object name alone tells them apart.
    ReportView *allSharedView() const { return find<ReportView>("allSharedView"); }
    ReportView *editionSharedView() const { return find<ReportView>("editionSharedView"); }
    ReportView *gradeSharedView() const { return find<ReportView>("gradeSharedView"); }
    ReportView *localView() const { return find<ReportView>("localView"); }
    QPushButton *deleteLocalButton() const { return find<QPushButton>("deleteLocalButton"); }
    QComboBox *editionCombo() const { return find<QComboBox>("editionCombo"); }
    QComboBox *gradeCombo() const { return find<QComboBox>("gradeCombo"); }
    QLineEdit *lessonEdit() const { return find<QLineEdit>("lessonEdit"); }
    QPushButton *saveButton() const { return find<QPushButton>("saveButton"); }
    QPlainTextEdit *charactersEdit() const { return find<QPlainTextEdit>("charactersEdit"); }
    QPlainTextEdit *wordsEdit() const { return find<QPlainTextEdit>("wordsEdit"); }
    QPushButton *sheetButton() const { return find<QPushButton>("sheetButton"); }
    QPushButton *okButton() const { return find<QPushButton>("okButton"); }
};
