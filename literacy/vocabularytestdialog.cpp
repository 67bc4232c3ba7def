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
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Geometry in twips.
constexpr int WindowWidth = 7500;
constexpr int WindowHeight = 5700;
constexpr int Margin = 240;
constexpr int InnerWidth = WindowWidth - 2 * Margin;
constexpr int ButtonWidth = 1500;
constexpr int ButtonHeight = 450;
} // namespace

VocabularyTestDialog::VocabularyTestDialog(Platform &platform, const AppDir &appDir,
                                           const CharacterInventory &inventory, VocabularyTest &test, QWidget *parent)
    : QDialog(parent)
    , m_platform(platform)
    , m_appDir(appDir)
    , m_inventory(inventory)
    , m_test(test)
{
    setWindowTitle(QStringLiteral("汉字识字量测试"));
    // Captions of frames, buttons and options in the program's own face.
    setFont(FontMap::font(QStringLiteral("宋体"), 10.5));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    buildControls();
}

void VocabularyTestDialog::buildControls()
{
    setFixedSize(Twips::size(WindowWidth, WindowHeight));
    const QFont song = FontMap::font(QStringLiteral("宋体"), 10.5);

    introLabel = new QLabel(
        QStringLiteral("本软件虽然小，但是准备工作不少，统计了大量的互联网文章，得出了汉字的使用频率，"
                       "从最常用的汉字开始，到生僻的汉字，按照一定的数学模型，随机抽取91个汉字进行测试，"
                       "就可以得出你的识字量。你可以进行第二次，甚至更多次测试，平均后，你的识字量将会更加准确！"),
        this);
    introLabel->setFont(song);
    introLabel->setWordWrap(true);
    introLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    introLabel->setGeometry(Twips::rect(Margin, 150, InnerWidth, 1350));

    positionLabel = named(new QLabel(QStringLiteral("第1个字："), this), QStringLiteral("positionLabel"));
    positionLabel->setFont(FontMap::font(QStringLiteral("宋体"), 12));
    positionLabel->setGeometry(Twips::rect(Margin, 1560, 1900, 360));

    characterLabel = named(new QLabel(QStringLiteral("人"), this), QStringLiteral("characterLabel"));
    characterLabel->setFont(FontMap::font(QStringLiteral("宋体"), 72));
    characterLabel->setAlignment(Qt::AlignCenter);
    characterLabel->setGeometry(Twips::rect(Margin, 1920, 1900, 1800));
    characterLabel->setAccessibleDescription(QStringLiteral("汉字"));

    startButton = named(new QPushButton(QStringLiteral("开始测试"), this), QStringLiteral("startButton"));
    startButton->setGeometry(Twips::rect(2400, 2100, ButtonWidth, ButtonHeight));
    connect(startButton, &QPushButton::clicked, this, &VocabularyTestDialog::startTest);

    lookupButton = named(new QPushButton(QStringLiteral("查询此字"), this), QStringLiteral("lookupButton"));
    lookupButton->setGeometry(Twips::rect(2400, 2760, ButtonWidth, ButtonHeight));
    connect(lookupButton, &QPushButton::clicked, this, &VocabularyTestDialog::lookUp);

    answerFrame = new QGroupBox(QStringLiteral("是否认识"), this);
    answerFrame->setGeometry(Twips::rect(4200, 1560, WindowWidth - Margin - 4200, 2160));
    const QString answers[2] = {QStringLiteral("认识"), QStringLiteral("不认识")};
    for (int i = 0; i < 2; ++i) {
        answerOptions[i] = named(new QRadioButton(answers[i], answerFrame), QStringLiteral("answerOptions(%1)").arg(i));
        answerOptions[i]->setGeometry(Twips::rect(300, 390 + i * 420, 1800, 360));
    }
    submitButton = named(new QPushButton(QStringLiteral("提交"), answerFrame), QStringLiteral("submitButton"));
    submitButton->setGeometry(Twips::rect(300, 1380, ButtonWidth, ButtonHeight));
    submitButton->setEnabled(false);
    connect(submitButton, &QPushButton::clicked, this, &VocabularyTestDialog::submitAnswer);

    notesFrame = new QGroupBox(QStringLiteral("说明"), this);
    notesFrame->setGeometry(Twips::rect(Margin, 3900, InnerWidth, WindowHeight - 3900 - Margin));
    notesLabel = new QLabel(QStringLiteral("如果你不确定是否认识，可以先点击查询按钮，到百度字典查询此字，"
                                           "是否和你认为的发音和意思一致，再确定是否认识这个字。"),
                            notesFrame);
    notesLabel->setFont(song);
    notesLabel->setWordWrap(true);
    notesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notesLabel->setGeometry(Twips::rect(180, 330, InnerWidth - 360, WindowHeight - 3900 - Margin - 450));
}

void VocabularyTestDialog::startTest()
{
    m_test.start(m_inventory, m_platform.random());
    positionLabel->setText(QStringLiteral("第1个字："));
    characterLabel->setText(m_test.current());
    submitButton->setEnabled(true);
}

void VocabularyTestDialog::submitAnswer()
{
    const auto step = m_test.submit(answerOptions[0]->isChecked());
    if (!step)
        return;
    setWindowTitle(step->caption);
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
    m_platform.desktop().openExternal(LookupUrls::dictionaryDesktop(m_platform.settings(), characterLabel->text()));
}
