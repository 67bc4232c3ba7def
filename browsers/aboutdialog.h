#pragma once

#include <QDialog>

class QLabel;
class StrokeDataFile;

// The about window: the program's title, what it is for and how to begin, and,
// when the stroke data cannot be read whole, which file and what is wrong with it.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    // strokeData: the program's stroke data file, or none when it runs without.
    explicit AboutDialog(StrokeDataFile *strokeData, QWidget *parent = nullptr);

    // Hidden when there is nothing to report.
    QLabel *strokeDataLabel() const { return m_strokeDataLabel; }

private:
    QLabel *m_strokeDataLabel;
};
