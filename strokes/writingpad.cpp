#include "writingpad.h"

#include "changinglabel.h"
#include "gradewording.h"
#include "strokedatafile.h"
#include "writingcanvas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WritingPad::WritingPad(const StrokeDataFile &data, QWidget *parent)
    : QWidget(parent)
    , m_data(data)
    , m_canvas(new WritingCanvas(this))
    , m_checkButton(new QPushButton(QStringLiteral("检查"), this))
    , m_undoButton(new QPushButton(QStringLiteral("撤销"), this))
    , m_clearButton(new QPushButton(QStringLiteral("清除"), this))
    , m_resultLabel(new ChangingLabel(QStringLiteral("检查结果"), this))
{
    m_canvas->setObjectName(QStringLiteral("canvas"));
    m_checkButton->setObjectName(QStringLiteral("checkButton"));
    m_undoButton->setObjectName(QStringLiteral("undoButton"));
    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    m_resultLabel->setObjectName(QStringLiteral("resultLabel"));
    m_resultLabel->setAlignment(Qt::AlignCenter);
    m_resultLabel->setWordWrap(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_checkButton);
    buttons->addWidget(m_undoButton);
    buttons->addWidget(m_clearButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_canvas, 1);
    layout->addWidget(m_resultLabel);
    layout->addLayout(buttons);

    connect(m_checkButton, &QPushButton::clicked, this, &WritingPad::check);
    connect(m_undoButton, &QPushButton::clicked, this, [this] {
        if (m_canvas->writing().undoStroke())
            strokesChanged();
    });
    connect(m_clearButton, &QPushButton::clicked, this, [this] {
        m_canvas->writing().clear();
        strokesChanged();
    });
    connect(m_canvas, &WritingCanvas::strokesChanged, this, &WritingPad::strokesChanged);
    strokesChanged();
}

bool WritingPad::setCharacter(const QString &character)
{
    m_canvas->setTarget(m_data.load(character).value_or(CharacterStrokes{character, {}}));
    return hasData();
}

bool WritingPad::hasData() const
{
    return !m_canvas->writing().target().strokes.isEmpty();
}

void WritingPad::check()
{
    const WritingGrade &grade = m_canvas->writing().check();
    m_resultLabel->setText(gradeWording(grade));
    m_canvas->update();
    emit graded(m_canvas->writing().target().character, grade.correct());
}

void WritingPad::strokesChanged()
{
    const bool written = !m_canvas->writing().strokes().isEmpty();
    m_checkButton->setEnabled(written && hasData());
    m_undoButton->setEnabled(written);
    m_clearButton->setEnabled(written);
    m_resultLabel->clear();
    m_canvas->update();
}
