/*
 * Collects the tier, the count and the green choice for the next test pick in m_options. Tier and
 * green are written there at each click, but the count only when 确定 accepts it. Closing the window
 * by its close box thus keeps the earlier count together with the tier and green choices already
 * made.
 */
#include "testoptionsdialog.h"

#include "objectnames.h"
#include "prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace {
// Each option names a tier and its size.
const std::array<const char16_t *, 13> TierChoices = {
    u"最容易-730字",  u"容易-500字",    u"最常用-500字",  u"常用-500字",   u"中等-500字",
    u"非常用-500字",  u"生字-500字",    u"生僻字-500字",  u"很生僻-500字", u"最生僻1-500字",
    u"最生僻2-500字", u"最生僻3-500字", u"最生僻4-500字",
};
// Options fill the grid row by row: index 4 goes to row 1, column 1, and the last, index 12,
// stands alone in row 4.
constexpr int OptionColumns = 3;
} // namespace

// lastCount goes into m_options only, as the count to keep if none is accepted; the field itself
// opens with 25. Tier and green start afresh each time, at the first tier and without green
// characters.
TestOptionsDialog::TestOptionsDialog(int lastCount, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_prompter(prompter)
    , m_options{0, lastCount, false}
{
    setWindowTitle(QStringLiteral("测试选项"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *tierPrompt = new QLabel(QStringLiteral("选择难度："), this);
    auto *tiers = new QButtonGroup(this);
    auto *tierGrid = new QGridLayout;
    for (int i = 0; i < int(TierChoices.size()); ++i) {
        auto *tier =
            named(new QRadioButton(QString::fromUtf16(TierChoices[i]), this), QStringLiteral("tierOptions(%1)").arg(i));
        tier->setChecked(i == m_options.tier);
        // The id is the tier's index, which idClicked later passes straight into m_options.tier.
        tiers->addButton(tier, i);
        tierGrid->addWidget(tier, i / OptionColumns, i % OptionColumns);
    }

    auto *countPrompt = new QLabel(QStringLiteral("选择测试字数："), this);
    countEdit = named(new QLineEdit(QStringLiteral("25"), this), QStringLiteral("countEdit"));
    countEdit->setAccessibleName(QStringLiteral("测试字数"));
    // Wide enough for about ten digits in the current font.
    countEdit->setMaximumWidth(countEdit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) * 2);
    auto *countRangeNote = new QLabel(QStringLiteral("请在文本框里输入10-100之间的数字"), this);
    auto *leaveOutGreenCheck =
        named(new QCheckBox(QStringLiteral("不选择绿色字"), this), QStringLiteral("leaveOutGreenCheck"));
    // The box is worded as leaving green out, so it shows the opposite of includeGreen, here and
    // in the toggled handler.
    leaveOutGreenCheck->setChecked(!m_options.includeGreen);
    auto *pickNote = new QLabel(
        QStringLiteral("提示：软件挑选出来的字图标变为蓝色，选择这些字进行测试，然后点击“提交记录”按钮。"), this);
    pickNote->setWordWrap(true);
    pickNote->setStyleSheet(QStringLiteral("color: red;"));
    auto *okButton = named(new QPushButton(QStringLiteral("确定"), this), QStringLiteral("okButton"));
    okButton->setDefault(true);

    auto *countRow = new QHBoxLayout;
    countRow->addWidget(countPrompt);
    countRow->addWidget(countEdit);
    countRow->addWidget(countRangeNote);
    countRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tierPrompt);
    layout->addLayout(tierGrid);
    layout->addLayout(countRow);
    layout->addWidget(leaveOutGreenCheck);
    layout->addWidget(pickNote);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);

    connect(tiers, &QButtonGroup::idClicked, this, [this](int tier) { m_options.tier = tier; });
    connect(leaveOutGreenCheck, &QCheckBox::toggled, this,
            [this](bool leaveOutGreen) { m_options.includeGreen = !leaveOutGreen; });
    connect(okButton, &QPushButton::clicked, this, &TestOptionsDialog::onOkClicked);
}

// A refused count brings a message and leaves the window open with m_options.count unchanged, so
// the learner can correct the field or close the window.
void TestOptionsDialog::onOkClicked()
{
    const std::optional<int> count = TestPick::countFromField(countEdit->text());
    if (!count) {
        m_prompter.inform(TestPick::CountRefused);
        return;
    }
    m_options.count = *count;
    accept();
}
