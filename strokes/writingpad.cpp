/*
 * Arranges the canvas, the result label and three buttons, and keeps them in step with the
 * writing. The canvas reports finished, undone or cleared strokes through strokesChanged, which
 * sets the buttons and wipes the wording. A check goes the other way: grade() asks the canvas's
 * Writing for a verdict and puts it in words, and check() then emits graded.
 */
#include "writingpad.h"

#include "changinglabel.h"
#include "gradewording.h"
#include "objectnames.h"
#include "strokedatafile.h"
#include "writingcanvas.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace {
constexpr int Spacing = 6;

int resultHeight(const QLabel *label)
{
    // Room for two lines whatever the text, so a longer result does not move the square: a line
    // spacing of 17 gives 38 pixels.
    return 2 * label->fontMetrics().lineSpacing() + 4;
}
} // namespace

WritingPad::WritingPad(const StrokeDataFile &data, QWidget *parent)
    : QWidget(parent)
    , m_data(data)
    , m_canvas(named(new WritingCanvas(this), QStringLiteral("canvas")))
    , m_checkButton(named(new QPushButton(QStringLiteral("检查"), this), QStringLiteral("checkButton")))
    , m_undoButton(named(new QPushButton(QStringLiteral("撤销"), this), QStringLiteral("undoButton")))
    , m_clearButton(named(new QPushButton(QStringLiteral("清除"), this), QStringLiteral("clearButton")))
    , m_resultLabel(named(new ChangingLabel(QStringLiteral("检查结果"), this), QStringLiteral("resultLabel")))
{
    m_resultLabel->setAlignment(Qt::AlignCenter);
    m_resultLabel->setWordWrap(true);

    connect(m_checkButton, &QPushButton::clicked, this, &WritingPad::check);
    connect(m_undoButton, &QPushButton::clicked, m_canvas, &WritingCanvas::undoStroke);
    connect(m_clearButton, &QPushButton::clicked, m_canvas, &WritingCanvas::clearStrokes);
    connect(m_canvas, &WritingCanvas::strokesChanged, this, &WritingPad::strokesChanged);
    // Called once by hand so that the buttons start disabled on the empty canvas.
    strokesChanged();
}

QSize WritingPad::sizeHint() const
{
    const int below = resultHeight(m_resultLabel) + m_checkButton->sizeHint().height() + 2 * Spacing;
    return m_canvas->sizeHint() + QSize(0, below);
}

void WritingPad::resizeEvent(QResizeEvent *)
{
    const int buttonHeight = m_checkButton->sizeHint().height();
    const int labelHeight = resultHeight(m_resultLabel);
    // The same sum as in sizeHint, turned round. A pad too short for label and buttons gives a
    // square of side 0, not a negative one.
    const int side = std::max(0, std::min(width(), height() - labelHeight - buttonHeight - 2 * Spacing));
    m_canvas->setGeometry((width() - side) / 2, 0, side, side);
    m_resultLabel->setGeometry(0, side + Spacing, width(), labelHeight);
    const std::array<QPushButton *, 3> buttons = {m_checkButton, m_undoButton, m_clearButton};
    // Whole pixels: a width of 320 gives buttons of 102, and 2 pixels stay free at the right.
    const int buttonWidth = (width() - 2 * Spacing) / 3;
    for (int i = 0; i < 3; ++i)
        buttons[i]->setGeometry(i * (buttonWidth + Spacing), side + labelHeight + 2 * Spacing, buttonWidth,
                                buttonHeight);
}

bool WritingPad::setCharacter(const QString &character)
{
    // Without data the target keeps its character but has no strokes, which is what hasData tests.
    // setTarget emits strokesChanged, so the buttons and label are reset too.
    m_canvas->setTarget(m_data.load(character).value_or(CharacterStrokes{character, {}}));
    return hasData();
}

bool WritingPad::hasData() const
{
    return !m_canvas->writing().target().strokes.isEmpty();
}

bool WritingPad::hasWriting() const
{
    return !m_canvas->writing().strokes().isEmpty();
}

bool WritingPad::grade()
{
    // check() also ends a stroke still being drawn. The reference points into the Writing and
    // holds until its grade is next dropped or replaced.
    const WritingGrade &grade = m_canvas->writing().check();
    m_resultLabel->setText(gradeWording(grade));
    m_canvas->update();
    return grade.correct();
}

void WritingPad::check()
{
    const bool correct = grade();
    emit graded(m_canvas->writing().target().character, correct);
}

void WritingPad::strokesChanged()
{
    const bool written = hasWriting();
    // Undo and clear work without stroke data, but a check needs strokes to compare with.
    m_checkButton->setEnabled(written && hasData());
    m_undoButton->setEnabled(written);
    m_clearButton->setEnabled(written);
    m_resultLabel->clear();
    m_canvas->update();
}
