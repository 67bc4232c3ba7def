/*
 * Shows a list of candidates on ten reused buttons, a page at a time, and reports the pressed one
 * through chosen. New lists, messages and paging all end in showPage, which refills the buttons
 * from m_candidates; choose turns a button back into a list index with the same page arithmetic.
 * Readings and the choice description are read while a page is drawn, so they should be set before
 * showCandidates.
 */
#include "candidaterow.h"

#include "changinglabel.h"
#include "objectnames.h"
#include "pinyindictionary.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString OutsideLists = QStringLiteral("不在本程序的字表里");
} // namespace

CandidateRow::CandidateRow(QWidget *parent)
    : QWidget(parent)
    , previousPageButton(named(new QPushButton(QStringLiteral("‹"), this), QStringLiteral("previousPageButton")))
    , nextPageButton(named(new QPushButton(QStringLiteral("›"), this), QStringLiteral("nextPageButton")))
    , messageLabel(named(new ChangingLabel(QStringLiteral("查字的结果"), this), QStringLiteral("messageLabel")))
{
    setAccessibleName(QStringLiteral("候选字"));
    setAccessibleDescription(QStringLiteral("写出或拼出的字的候选，最像的在前；按下一个选用它"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    previousPageButton->setAccessibleName(QStringLiteral("上一页"));
    previousPageButton->setAccessibleDescription(QStringLiteral("前十个候选字"));
    nextPageButton->setAccessibleName(QStringLiteral("下一页"));
    nextPageButton->setAccessibleDescription(QStringLiteral("后十个候选字"));
    buttons->addWidget(previousPageButton);
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    for (int i = 0; i < ButtonCount; ++i) {
        auto *button = named(new QPushButton(this), QStringLiteral("candidateButton%1").arg(i));
        button->setFont(large);
        button->setFixedSize(40, 40);
        // The button's place is captured by value and stays the same for good; choose adds the
        // page that is showing when it is pressed.
        connect(button, &QPushButton::clicked, this, [this, i] { choose(i); });
        buttons->addWidget(button);
        m_buttons[size_t(i)] = button;
    }
    buttons->addWidget(nextPageButton);
    buttons->addStretch();
    for (QPushButton *paging : {previousPageButton, nextPageButton})
        paging->setFixedSize(24, 40);
    // A hidden button keeps its place: the row keeps the size of ten candidates while
    // it shows fewer or none, so the pad and the buttons under the row stay where they
    // are as the learner writes.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        // sizePolicy() returns a copy, so the changed policy has to be set back on the button.
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    // Neither handler checks the range, because showPage clamps the page it is given.
    connect(previousPageButton, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(nextPageButton, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    // Room for one line of text, held even when the label is empty, so a message coming or going
    // does not shift the layout.
    messageLabel->setFixedHeight(messageLabel->fontMetrics().height() + 4);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(messageLabel);
    // Has to come last: showPage touches all ten buttons and both paging buttons, and here it
    // hides them.
    showCandidates({});
}

// Empty until setReadings has supplied a dictionary. The pointer is not owned, so the dictionary
// must outlive its use here.
QString CandidateRow::readingOf(const QString &character) const
{
    return m_readings ? m_readings->pinyinOf(character) : QString();
}

void CandidateRow::showCandidates(const QList<HandwritingCandidate> &candidates)
{
    m_candidates = candidates;
    messageLabel->clear();
    showPage(0);
}

void CandidateRow::showMessage(const QString &message)
{
    // Clears the label as well as the candidates, so the text can only be set afterwards.
    showCandidates({});
    messageLabel->setText(message);
}

void CandidateRow::showPage(int page)
{
    // Rounds up: 23 candidates give (23 + 9) / 10 = 3 pages, and an empty list gives 0.
    const int pages = int((m_candidates.size() + ButtonCount - 1) / ButtonCount);
    // With no pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; the inner max makes it 0.
    m_page = std::clamp(page, 0, std::max(0, pages - 1));
    for (int i = 0; i < ButtonCount; ++i) {
        QPushButton *button = m_buttons[size_t(i)];
        // On page 2 button 2 stands for index 22, the last of 23 candidates; buttons 3 to 9 are
        // hidden.
        const qsizetype at = qsizetype(m_page) * ButtonCount + i;
        if (at >= m_candidates.size()) {
            button->hide();
            continue;
        }
        const HandwritingCandidate &candidate = m_candidates[at];
        const QString reading = readingOf(candidate.character);
        button->setText(candidate.character);
        button->setAccessibleName(reading.isEmpty() ? candidate.character : candidate.character + u' ' + reading);
        // Counted from 1 through the whole list, so the first button of page 2 is announced as
        // number 21.
        QString description = QStringLiteral("第 %1 个候选字").arg(at + 1);
        if (!candidate.inInventory)
            description += QStringLiteral("，") + OutsideLists;
        if (!m_choiceDescription.isEmpty())
            description += QStringLiteral("：按下") + m_choiceDescription;
        button->setAccessibleDescription(description);
        button->setToolTip(candidate.inInventory ? reading : reading + u' ' + OutsideLists);
        // The buttons are reused from page to page, so the empty style is needed to remove the
        // grey left by an earlier candidate.
        button->setStyleSheet(candidate.inInventory ? QString() : QStringLiteral("color: grey; font-style: italic"));
        button->show();
    }
    previousPageButton->setVisible(pages > 1);
    nextPageButton->setVisible(pages > 1);
    previousPageButton->setEnabled(m_page > 0);
    // m_page counts from 0: with 3 pages the last is page 2, and 2 + 1 < 3 is false.
    nextPageButton->setEnabled(m_page + 1 < pages);
}

void CandidateRow::choose(int button)
{
    const qsizetype at = qsizetype(m_page) * ButtonCount + button;
    // A button with no candidate behind it must not index past the end of the list.
    if (at >= m_candidates.size())
        return;
    // A copy, not a reference: a slot connected to chosen may call showCandidates, which replaces
    // the list while the signal is still using the character.
    const HandwritingCandidate candidate = m_candidates[at];
    // Written before the signal, so a receiver that sets or clears the row's message has the last
    // word.
    if (!candidate.inInventory)
        messageLabel->setText(candidate.character + u' ' + readingOf(candidate.character) + QStringLiteral("：")
                              + OutsideLists);
    emit chosen(candidate.character);
}
