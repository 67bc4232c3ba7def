/*
 * Builds the test window and carries clicks to the VocabularyTest it was given; samples, position
 * and score stay in that object, and the widgets hold only what is shown. buildControls runs once
 * from the constructor and joins three buttons to their slots. startTest draws a sample and opens
 * the submit button, submitAnswer passes on the chosen option and shows the step that comes back,
 * and lookUp works from the character label alone.
 */
#include "vocabularytestdialog.h"

#include "appdir.h"
#include "characterinventory.h"
#include "desktop.h"
#include "fontmap.h"
#include "lookupurls.h"
#include "objectnames.h"
#include "platform.h"
#include "prompter.h"
#include "twips.h"
#include "vocabularytest.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Design sizes in twips.
constexpr int WindowWidth = 7500;
// At 96 dpi a pixel is 15 twips, so a window of 7500 by 5700 twips is 500 by 380 pixels.
constexpr int WindowHeight = 5700;
constexpr int TopMargin = 150;
constexpr int Margin = 240;
constexpr int CharacterWidth = 1900;
constexpr int CharacterHeight = 1800;
constexpr int ButtonWidth = 1500;
constexpr int ButtonHeight = 450;
constexpr int ButtonGap = 210;
constexpr int AnswerIndent = 300;
} // namespace

// All three arguments are kept as references, so platform, inventory and test must outlive the
// dialog.
VocabularyTestDialog::VocabularyTestDialog(Platform &platform, const CharacterInventory &inventory,
                                           VocabularyTest &test, QWidget *parent)
    : QDialog(parent)
    , m_platform(platform)
    , m_inventory(inventory)
    , m_test(test)
{
    // The initial title only: submitAnswer replaces it with the running estimate.
    setWindowTitle(QStringLiteral("汉字识字量测试"));
    // Captions of frames, buttons and options in the program's own face.
    setFont(FontMap::font(QStringLiteral("宋体"), 10.5));
    // This list replaces the default flags, so a title bar button that is not named here, such as
    // minimise or maximise, is not asked for.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    buildControls();
}

void VocabularyTestDialog::buildControls()
{
    setFixedSize(Twips::size(WindowWidth, WindowHeight));
    const QFont song = FontMap::font(QStringLiteral("宋体"), 10.5);
    const QSize buttonSize = Twips::size(ButtonWidth, ButtonHeight);

    introLabel = new QLabel(
        QStringLiteral("本软件虽然小，但是准备工作不少，统计了大量的互联网文章，得出了汉字的使用频率，"
                       "从最常用的汉字开始，到生僻的汉字，按照一定的数学模型，随机抽取91个汉字进行测试，"
                       "就可以得出你的识字量。你可以进行第二次，甚至更多次测试，平均后，你的识字量将会更加准确！"),
        this);
    introLabel->setFont(song);
    // Without wrapping the label would ask for the whole paragraph on one line, far wider than the
    // fixed window.
    introLabel->setWordWrap(true);
    introLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    positionLabel = named(new QLabel(QStringLiteral("第1个字："), this), QStringLiteral("positionLabel"));
    positionLabel->setFont(FontMap::font(QStringLiteral("宋体"), 12));

    // A starting text, not a drawn character; startTest replaces it with the first sample.
    characterLabel = named(new QLabel(QStringLiteral("人"), this), QStringLiteral("characterLabel"));
    characterLabel->setFont(FontMap::font(QStringLiteral("宋体"), 72));
    characterLabel->setAlignment(Qt::AlignCenter);
    // The glyph fills less than the face's tall line: the character's place is its
    // design size, not the line's.
    characterLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // The vertical policy above ignores the size hint, so this minimum is what keeps the height:
    // 1800 twips, 120 pixels at 96 dpi.
    characterLabel->setMinimumSize(Twips::size(CharacterWidth, CharacterHeight));
    characterLabel->setAccessibleDescription(QStringLiteral("汉字"));

    startButton = named(new QPushButton(QStringLiteral("开始测试"), this), QStringLiteral("startButton"));
    startButton->setMinimumSize(buttonSize);
    connect(startButton, &QPushButton::clicked, this, &VocabularyTestDialog::startTest);

    lookupButton = named(new QPushButton(QStringLiteral("查询此字"), this), QStringLiteral("lookupButton"));
    lookupButton->setMinimumSize(buttonSize);
    connect(lookupButton, &QPushButton::clicked, this, &VocabularyTestDialog::lookUp);

    answerFrame = new QGroupBox(QStringLiteral("是否认识"), this);
    auto *answers = new QVBoxLayout(answerFrame);
    // Start from the style's own margins and change only the left one, so the other three still
    // suit the platform.
    QMargins indented = answers->contentsMargins();
    indented.setLeft(Twips::toPixels(AnswerIndent));
    answers->setContentsMargins(indented);
    const QString captions[2] = {QStringLiteral("认识"), QStringLiteral("不认识")};
    // The order matters: submitAnswer reads index 0 as the known answer. Sharing answerFrame as
    // parent makes the two options exclude each other without a button group.
    for (int i = 0; i < 2; ++i) {
        answerOptions[i] =
            named(new QRadioButton(captions[i], answerFrame), QStringLiteral("answerOptions(%1)").arg(i));
        answers->addWidget(answerOptions[i]);
    }
    submitButton = named(new QPushButton(QStringLiteral("提交"), answerFrame), QStringLiteral("submitButton"));
    submitButton->setMinimumSize(buttonSize);
    submitButton->setEnabled(false);
    connect(submitButton, &QPushButton::clicked, this, &VocabularyTestDialog::submitAnswer);
    // The stretch takes the spare height, which keeps the options at the top of the frame and the
    // submit button at its bottom.
    answers->addStretch(1);
    answers->addWidget(submitButton, 0, Qt::AlignLeft);

    notesFrame = new QGroupBox(QStringLiteral("说明"), this);
    notesLabel = new QLabel(QStringLiteral("如果你不确定是否认识，可以先点击查询按钮，到百度字典查询此字，"
                                           "是否和你认为的发音和意思一致，再确定是否认识这个字。"),
                            notesFrame);
    notesLabel->setFont(song);
    notesLabel->setWordWrap(true);
    notesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *notes = new QVBoxLayout(notesFrame);
    notes->addWidget(notesLabel);

    // The character under its position, the two buttons beside it, then the
    // answers taking the rest of the row.
    auto *character = new QVBoxLayout;
    character->setSpacing(0);
    character->addWidget(positionLabel);
    // The stretch factor gives spare height to the character, so the position label stays at its
    // natural height above it.
    character->addWidget(characterLabel, 1);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(Twips::toPixels(ButtonGap));
    // Equal stretches above and below keep the two buttons centred against the character.
    buttons->addStretch(1);
    buttons->addWidget(startButton);
    buttons->addWidget(lookupButton);
    buttons->addStretch(1);
    // This local is the row's layout; the test itself is m_test.
    auto *test = new QHBoxLayout;
    test->setSpacing(Twips::toPixels(Margin));
    test->addLayout(character);
    test->addLayout(buttons);
    test->addWidget(answerFrame, 1);

    const int margin = Twips::toPixels(Margin);
    auto *dialog = new QVBoxLayout(this);
    dialog->setContentsMargins(margin, Twips::toPixels(TopMargin), margin, margin);
    dialog->addWidget(introLabel);
    dialog->addLayout(test);
    // The window's height is fixed, so whatever the introduction and the test row leave goes to
    // the notes.
    dialog->addWidget(notesFrame, 1);
}

// Also serves as a restart: the button stays enabled during a test, and pressing it then drops the
// answers given so far.
void VocabularyTestDialog::startTest()
{
    // Must come before current(), which reads the sample drawn here.
    m_test.start(m_inventory, m_platform.random());
    positionLabel->setText(QStringLiteral("第1个字："));
    characterLabel->setText(m_test.current());
    submitButton->setEnabled(true);
}

void VocabularyTestDialog::submitAnswer()
{
    // Only the first option is read: checked means known, anything else counts as not known.
    const auto step = m_test.submit(answerOptions[0]->isChecked());
    // No value means that no test is running, and the window is left as it is.
    if (!step)
        return;
    // The estimate is shown after each answer, not just at the end: with 10 characters known so
    // far it is 10 × 74 = 740.
    setWindowTitle(step->caption);
    // The last step carries no next character or position. Returning here keeps the 91st character
    // on screen instead of blanking it, and it can still be looked up.
    if (step->finished) {
        submitButton->setEnabled(false);
        m_platform.prompter().announce(QStringLiteral("测试完毕！") + step->caption);
        return;
    }
    characterLabel->setText(step->character);
    positionLabel->setText(step->positionLabel);
}

void VocabularyTestDialog::lookUp()
{
    // The label is asked rather than m_test, so the look-up matches what the learner sees, also
    // before the first start and after the last answer.
    m_platform.desktop().openExternal(LookupUrls::dictionaryDesktop(m_platform.settings(), characterLabel->text()));
}
