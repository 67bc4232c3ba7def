#pragma once

#include "lookuptables.h"

#include <QFrame>

#include <future>

class CandidateRow;
class QLineEdit;
class QPushButton;
class WritingCanvas;

// Finding a character the learner cannot type: a square to draw it in, with "退一笔"
// (or Backspace) to take back the last stroke and "重写" to clear, and the row of
// candidates, updated after every stroke. The same row lists the characters of a
// pinyin typed in the window's own look-up field. Its tables, the run's, are made on
// a thread when a pad is first shown, so a run that never opens one never builds
// them.
class LookupPad : public QFrame
{
    Q_OBJECT
public:
    // A window without a look-up field of its own gives the pad one for pinyin.
    enum class PinyinField { Window, Own };

    LookupPad(SharedTable<LookupTables> tables, PinyinField field, QWidget *parent = nullptr);
    ~LookupPad() override;

    // Lists the characters read so (shown at once, or once the tables are read).
    void lookUpPinyin(const QString &typed);
    // What choosing a candidate does in the window, for a screen reader.
    void setChoiceDescription(const QString &whatChoosingDoes);
    // Whether the tables have been read: a test waits for it.
    bool isReady() const { return m_tables != nullptr; }

signals:
    // A candidate was chosen: the window does what typing it does.
    void characterChosen(const QString &character);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void startReading();
    void onTablesRead();
    void strokesChanged();

    SharedTable<LookupTables> m_sharedTables;
    std::future<void> m_reading;
    const LookupTables *m_tables = nullptr; // once read
    QString m_pendingPinyin;
    WritingCanvas *lookupCanvas;
    QPushButton *undoStrokeButton;
    QPushButton *clearButton;
    CandidateRow *candidateRow;
    QLineEdit *pinyinEdit = nullptr;
};
