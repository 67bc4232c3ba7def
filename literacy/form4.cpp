/*
 * Modal dialog that runs the vocabulary-size test on a test object owned elsewhere and held by
 * reference. The start button draws a new sample and enables submitting; each submission passes
 * the chosen option to the test and shows the step that comes back, until a finished step disables
 * submitting again. The look-up button works apart from this cycle, since it reads the character
 * from its label and not from the test.
 */
#include "form4.h"

#include "appdir.h"
#include "characterinventory.h"
#include "desktop.h"
#include "fontmap.h"
#include "lookupurls.h"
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
// 7500 less a margin of 240 on both sides leaves 7020 twips for full-width controls.
constexpr int InnerWidth = WindowWidth - 2 * Margin;
constexpr int ButtonWidth = 1500;
constexpr int ButtonHeight = 450;
} // namespace

Form4::Form4(Platform &platform, const AppDir &appDir, VocabularyTest &test, QWidget *parent)
    : QDialog(parent)
    , m_platform(platform)
    , m_appDir(appDir)
    , m_test(test)
{
    setWindowTitle(QStringLiteral("汉字识字量测试"));
    // Captions of frames, buttons and options in the program's own face.
    setFont(FontMap::Font(QStringLiteral("宋体"), 10.5));
    // Naming the hints one by one gives the title bar a system menu and a close button, but no
    // minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    buildControls();
}

void Form4::buildControls()
{
    // Controls are placed at absolute positions without a layout, so the window must not be
    // resizable.
    setFixedSize(Twips::Size(WindowWidth, WindowHeight));
    const QFont song = FontMap::Font(QStringLiteral("宋体"), 10.5);

    Label1 = new QLabel(QStringLiteral(
        "本软件虽然小，但是准备工作不少，统计了大量的互联网文章，得出了汉字的使用频率，"
        "从最常用的汉字开始，到生僻的汉字，按照一定的数学模型，随机抽取91个汉字进行测试，"
        "就可以得出你的识字量。你可以进行第二次，甚至更多次测试，平均后，你的识字量将会更加准确！"), this);
    Label1->setFont(song);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(Twips::Rect(Margin, 150, InnerWidth, 1350));

    Label3 = new QLabel(QStringLiteral("第1个字："), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(FontMap::Font(QStringLiteral("宋体"), 12));
    Label3->setGeometry(Twips::Rect(Margin, 1560, 1900, 360));

    // A sample character fills the label until a test starts; looking up before then looks up this
    // one.
    Label2 = new QLabel(QStringLiteral("人"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(FontMap::Font(QStringLiteral("宋体"), 72));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(Twips::Rect(Margin, 1920, 1900, 1800));
    Label2->setAccessibleDescription(QStringLiteral("汉字"));

    Command4 = new QPushButton(QStringLiteral("开始测试"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(Twips::Rect(2400, 2100, ButtonWidth, ButtonHeight));
    connect(Command4, &QPushButton::clicked, this, &Form4::startTest);

    Command1 = new QPushButton(QStringLiteral("查询此字"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips::Rect(2400, 2760, ButtonWidth, ButtonHeight));
    connect(Command1, &QPushButton::clicked, this, &Form4::lookUp);

    // The options and the submit button are children of this frame, so their coordinates count
    // from its corner. Sharing a parent also makes the two radio buttons exclude each other.
    Frame1 = new QGroupBox(QStringLiteral("是否认识"), this);
    Frame1->setGeometry(Twips::Rect(4200, 1560, WindowWidth - Margin - 4200, 2160));
    Option1[0] = new QRadioButton(QStringLiteral("认识"), Frame1);
    Option1[1] = new QRadioButton(QStringLiteral("不认识"), Frame1);
    for (int i = 0; i < 2; ++i) {
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1[i]->setGeometry(Twips::Rect(300, 390 + i * 420, 1800, 360));
    }
    Command3 = new QPushButton(QStringLiteral("提交"), Frame1);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(Twips::Rect(300, 1380, ButtonWidth, ButtonHeight));
    // Stays disabled until startTest, because the test may still be running from an earlier
    // opening while this window shows the sample character.
    Command3->setEnabled(false);
    connect(Command3, &QPushButton::clicked, this, &Form4::submitAnswer);

    Frame2 = new QGroupBox(QStringLiteral("说明"), this);
    // The frame takes what is left above the bottom margin: 5700 - 3900 - 240 = 1560 twips.
    Frame2->setGeometry(Twips::Rect(Margin, 3900, InnerWidth, WindowHeight - 3900 - Margin));
    Label4 = new QLabel(QStringLiteral(
        "如果你不确定是否认识，可以先点击查询按钮，到百度字典查询此字，"
        "是否和你认为的发音和意思一致，再确定是否认识这个字。"), Frame2);
    Label4->setFont(song);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4->setGeometry(Twips::Rect(180, 330, InnerWidth - 360, WindowHeight - 3900 - Margin - 450));
}

void Form4::startTest()
{
    // The sample has to be drawn before current() is read, as that call returns the first
    // character of the new run.
    m_test.Start(CharacterInventory::Load(m_appDir), m_platform.random());
    Label3->setText(QStringLiteral("第1个字："));
    Label2->setText(m_test.current());
    Command3->setEnabled(true);
}

void Form4::submitAnswer()
{
    // With neither option chosen, isChecked() is false and the answer counts as not known.
    const auto step = m_test.Submit(Option1[0]->isChecked());
    if (!step)
        return;
    setWindowTitle(step->caption);
    // A finished step carries no character or position text, so returning here keeps the last
    // character on screen.
    if (step->finished) {
        Command3->setEnabled(false);
        m_platform.prompter().Announce(QStringLiteral("测试完毕！") + step->caption);
        return;
    }
    Label2->setText(step->character);
    Label3->setText(step->positionLabel);
}

void Form4::lookUp()
{
    m_platform.desktop().OpenExternal(LookupUrls::DictionaryDesktop(m_platform.settings(), Label2->text()));
}
