#include "testoptionsdialog.h"

#include "dictationstate.h"
#include "prompter.h"
#include "testpick.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Each option names a tier and its size.
const std::array<const char16_t *, 13> TierChoices = {
    u"最容易-730字", u"容易-500字", u"最常用-500字", u"常用-500字", u"中等-500字",
    u"非常用-500字", u"生字-500字", u"生僻字-500字", u"很生僻-500字", u"最生僻1-500字",
    u"最生僻2-500字", u"最生僻3-500字", u"最生僻4-500字",
};
constexpr int OptionColumns = 3;
} // namespace

TestOptionsDialog::TestOptionsDialog(DictationState &state, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("测试选项"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);

    tierPrompt = new QLabel(QStringLiteral("选择难度："), this);
    auto *tiers = new QButtonGroup(this);
    auto *tierGrid = new QGridLayout;
    for (int i = 0; i < int(tierOptions.size()); ++i) {
        tierOptions[i] = new QRadioButton(QString::fromUtf16(TierChoices[i]), this);
        tiers->addButton(tierOptions[i], i);
        tierGrid->addWidget(tierOptions[i], i / OptionColumns, i % OptionColumns);
    }
    tierOptions[0]->setChecked(true);

    countPrompt = new QLabel(QStringLiteral("选择测试字数："), this);
    countEdit = new QLineEdit(QStringLiteral("25"), this);
    countEdit->setAccessibleName(QStringLiteral("测试字数"));
    countEdit->setMaximumWidth(countEdit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) * 2);
    countRangeNote = new QLabel(QStringLiteral("请在文本框里输入10-100之间的数字"), this);
    skipKnownCheck = new QCheckBox(QStringLiteral("不选择绿色字"), this);
    skipKnownCheck->setChecked(true);
    pickNote = new QLabel(QStringLiteral("提示：软件挑选出来的字图标变为蓝色，选择这些字进行测试，然后点击“提交记录”按钮。"),
                        this);
    pickNote->setWordWrap(true);
    pickNote->setStyleSheet(QStringLiteral("color: red;"));
    okButton = new QPushButton(QStringLiteral("确定"), this);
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
    layout->addWidget(skipKnownCheck);
    layout->addWidget(pickNote);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);

    // The window opens with tier 0 chosen and green characters left out.
    m_state.testTier = 0;
    m_state.skipKnown = false;
    connect(tiers, &QButtonGroup::idClicked, this, [this](int tier) { m_state.testTier = tier; });
    connect(skipKnownCheck, &QCheckBox::toggled, this,
            [this](bool leaveOutGreen) { m_state.skipKnown = !leaveOutGreen; });
    connect(okButton, &QPushButton::clicked, this, &TestOptionsDialog::onOkClicked);
}

void TestOptionsDialog::onOkClicked()
{
    const std::optional<int> count = TestPick::countFromField(countEdit->text());
    if (!count) {
        m_prompter.inform(TestPick::CountRefused);
        return;
    }
    m_state.testCount = *count;
    accept();
}
