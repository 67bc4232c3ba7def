#pragma once

#include "printsheet.h"

#include <QDialog>

class QLabel;
class QLineEdit;

// "设置": the range of the range worksheet, a count and a start number. The range
// changes only on "确定"; the close box keeps the range chosen before.
class PrintRangeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PrintRangeDialog(const PrintSheet::Range &chosenBefore, QWidget *parent = nullptr);

    // The range as it stands, however the window was closed.
    const PrintSheet::Range &range() const { return m_range; }

private:
    void showSummary();
    void onOkClicked();

    PrintSheet::Range m_range;
    QLineEdit *countEdit = nullptr;
    QLineEdit *startEdit = nullptr;
    QLabel *summaryLabel = nullptr;
};
