/*
 * Lets the user choose a tier, a count and whether green characters may be picked, and writes the
 * choices into the shared DictationState. The constructor resets the tier and green choice to
 * match the initial controls, and its signal handlers then store each change at once. The count
 * goes through TestPick::CountFromField when the button is pressed, and only an accepted count
 * closes the dialog that way. Form3 runs the dialog modally and reads the state afterwards for its
 * pick.
 */
#include "form5.h"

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

Form5::Form5(DictationState &state, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("测试选项"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);

    Label1 = new QLabel(QStringLiteral("选择难度："), this);
    auto *tiers = new QButtonGroup(this);
    auto *tierGrid = new QGridLayout;
    // The button id is the tier number, so idClicked can be stored as it is. The grid fills row by
    // row: tier 7 lands in row 7 / 3 = 2, column 7 % 3 = 1.
    for (int i = 0; i < int(Option1.size()); ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf16(TierChoices[i]), this);
        tiers->addButton(Option1[i], i);
        tierGrid->addWidget(Option1[i], i / OptionColumns, i % OptionColumns);
    }
    Option1[0]->setChecked(true);

    Label2 = new QLabel(QStringLiteral("选择测试字数："), this);
    Text1 = new QLineEdit(QStringLiteral("25"), this);
    Text1->setAccessibleName(QStringLiteral("测试字数"));
    Text1->setMaximumWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("00000")) * 2);
    Label3 = new QLabel(QStringLiteral("请在文本框里输入10-100之间的数字"), this);
    Check1 = new QCheckBox(QStringLiteral("不选择绿色字"), this);
    Check1->setChecked(true);
    Label4 = new QLabel(QStringLiteral("提示：软件挑选出来的字图标变为蓝色，选择这些字进行测试，然后点击“提交记录”按钮。"),
                        this);
    Label4->setWordWrap(true);
    Label4->setStyleSheet(QStringLiteral("color: red;"));
    Command1 = new QPushButton(QStringLiteral("确定"), this);
    Command1->setDefault(true);

    auto *countRow = new QHBoxLayout;
    countRow->addWidget(Label2);
    countRow->addWidget(Text1);
    countRow->addWidget(Label3);
    countRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(tierGrid);
    layout->addLayout(countRow);
    layout->addWidget(Check1);
    layout->addWidget(Label4);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);

    // The window opens with tier 0 chosen and green characters left out.
    m_state.TestList = 0;
    // These must agree with the controls checked above. Those were set before the connections
    // below existed, so no signal carries their initial values into the state.
    m_state.GreenSelect = false;
    connect(tiers, &QButtonGroup::idClicked, this, [this](int tier) { m_state.TestList = tier; });
    // The box and the field have opposite senses: a checked box leaves green out and stores false.
    connect(Check1, &QCheckBox::toggled, this,
            [this](bool leaveOutGreen) { m_state.GreenSelect = !leaveOutGreen; });
    connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
}

// A refused count shows a message and leaves the dialog open with TestNum unchanged, so the user
// can correct the field.
void Form5::Command1_Click()
{
    const std::optional<int> count = TestPick::CountFromField(Text1->text());
    if (!count) {
        m_prompter.Inform(TestPick::CountRefused);
        return;
    }
    m_state.TestNum = *count;
    accept();
}
