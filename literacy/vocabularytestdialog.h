#pragma once

#include "characterinventory.h"

#include <QDialog>

#include <array>

class Platform;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class VocabularyTest;

// The vocabulary-size test, opened modally. It shows the test that lives in the
// session; each opening starts from the initial texts, and "提交" answers only a
// test started in this opening (it stays disabled until "开始测试" and again after
// the 91st answer, so an answer is never counted against a character the learner
// cannot see).
class VocabularyTestDialog : public QDialog
{
    Q_OBJECT
public:
    // inventory: the run's character list, from which a test draws.
    VocabularyTestDialog(Platform &platform, const CharacterInventory &inventory, VocabularyTest &test,
                         QWidget *parent = nullptr);

private:
    void buildControls();
    void startTest();
    void submitAnswer();
    void lookUp();

    Platform &m_platform;
    const CharacterInventory &m_inventory;
    VocabularyTest &m_test;

    QLabel *introLabel = nullptr;
    QLabel *positionLabel = nullptr;
    QLabel *characterLabel = nullptr;
    QPushButton *startButton = nullptr;
    QPushButton *lookupButton = nullptr;
    QGroupBox *answerFrame = nullptr;
    std::array<QRadioButton *, 2> answerOptions{};
    QPushButton *submitButton = nullptr;
    QGroupBox *notesFrame = nullptr;
    QLabel *notesLabel = nullptr;
};
