// The dictation window's option frames (显示时间设置, 记录对错, 模式设置) and the
// tips shown until the first dictation.
#include "dictationwindow.h"

#include "dictationcontrols.h"
#include "dictationlayout.h"
#include "platform.h"
#include "tipspage.h"

#include <QLineEdit>

using namespace DictationControls;
using namespace DictationLayout;

// Needs dictationFrame and m_session in place beforehand: the frames are put into the first, and
// the starting reveal delay and auto interval are written to the second before this returns.
void DictationWindow::createOptionFrames()
{
    revealDelayFrame = frame(QStringLiteral("显示时间设置"), QStringLiteral("revealDelayFrame"), dictationFrame,
                             Twips::rect(DelayFrameLeft, FramesTop, DelayFrameWidth, FramesHeight));
    const QStringList delays = {QStringLiteral("延迟3秒显示"), QStringLiteral("延迟5秒显示"),
                                QStringLiteral("延迟7秒显示"), QStringLiteral("鼠标双击或向左键显示")};
    // Runs parallel to delays: entry i is the delay that the option labelled delays[i] sets, so
    // both lists must be reordered together.
    const DictationSession::RevealDelay delayChoices[] = {
        DictationSession::RevealDelay::ThreeSeconds, DictationSession::RevealDelay::FiveSeconds,
        DictationSession::RevealDelay::SevenSeconds, DictationSession::RevealDelay::GestureOnly};
    for (int i = 0; i < 4; ++i) {
        // The options stand 480 twips apart, with tops at 330, 810, 1290 and 1770; each is 360
        // high, which leaves 120 between neighbours.
        revealDelayOptions[i] = option(delays[i], QStringLiteral("revealDelayOptions(%1)").arg(i), revealDelayFrame,
                                       Twips::rect(90, 330 + i * 480, DelayFrameWidth - 120, 360));
        // Switching options emits toggled twice, once for the option going off and once for the
        // one going on, so only the latter reaches the session. The delay is captured by value
        // because delayChoices is gone when this function returns.
        connect(revealDelayOptions[i], &QRadioButton::toggled, this, [this, delay = delayChoices[i]](bool on) {
            if (on)
                m_session->setRevealDelay(delay);
        });
    }
    // Checked after the connections are made, so that toggled carries GestureOnly to the session;
    // checked earlier, the button would show a choice the session was never given.
    revealDelayOptions[3]->setChecked(true);

    recordFrame = frame(QStringLiteral("记录对错"), QStringLiteral("recordFrame"), dictationFrame,
                        Twips::rect(RecordFrameLeft, FramesTop, RecordFrameWidth, FramesHeight));
    markOptions[0] =
        option(QStringLiteral("会写"), QStringLiteral("markOptions(0)"), recordFrame, Twips::rect(90, 330, 1050, 360));
    markOptions[1] = option(QStringLiteral("不会写"), QStringLiteral("markOptions(1)"), recordFrame,
                            Twips::rect(1170, 330, 1140, 360));
    markOptions[0]->setChecked(true);
    submitButton = button(QStringLiteral("提交记录"), QStringLiteral("submitButton"), recordFrame,
                          Twips::rect(90, 780, RecordFrameWidth - 180, 420));
    clearRedButton =
        button(QStringLiteral("删红"), QStringLiteral("clearRedButton"), recordFrame, Twips::rect(90, 1290, 990, 420));
    clearGreenButton = button(QStringLiteral("删绿"), QStringLiteral("clearGreenButton"), recordFrame,
                              Twips::rect(1170, 1290, 990, 420));
    printRangeButton = button(QStringLiteral("打印"), QStringLiteral("printRangeButton"), recordFrame,
                              Twips::rect(90, 1800, RecordFrameWidth - 180, 420));

    modeFrame = frame(QStringLiteral("模式设置"), QStringLiteral("modeFrame"), dictationFrame,
                      Twips::rect(ModeFrameLeft, FramesTop, ModeFrameWidth, FramesHeight));
    // The index is the mode's number, not its place on screen: 自动 has index 2 but stands in the
    // top row, beside its interval field.
    modeOptions[2] =
        option(QStringLiteral("自动"), QStringLiteral("modeOptions(2)"), modeFrame, Twips::rect(90, 330, 900, 360));
    autoIntervalEdit = named(new QLineEdit(QStringLiteral("10"), modeFrame), QStringLiteral("autoIntervalEdit"));
    autoIntervalEdit->setGeometry(Twips::rect(1020, 330, 690, 360));
    autoIntervalEdit->setEnabled(false);
    autoIntervalEdit->setAccessibleName(QStringLiteral("自动听写间隔秒数"));
    label(QStringLiteral("秒"), modeFrame, Twips::rect(1770, 330, 330, 360));
    modeOptions[0] = option(QStringLiteral("手动模式"), QStringLiteral("modeOptions(0)"), modeFrame,
                            Twips::rect(90, 780, 1950, 360));
    modeOptions[1] = option(QStringLiteral("测试模式"), QStringLiteral("modeOptions(1)"), modeFrame,
                            Twips::rect(90, 1200, 1950, 360));
    // setChecked does not emit clicked, so chooseMode does not run for this default. The states
    // that go with manual mode, the disabled interval field and test buttons, are therefore set by
    // hand here.
    modeOptions[0]->setChecked(true);
    startTestButton =
        button(QStringLiteral("开始"), QStringLiteral("startTestButton"), modeFrame, Twips::rect(90, 1620, 930, 360));
    clearBlueButton =
        button(QStringLiteral("删蓝"), QStringLiteral("clearBlueButton"), modeFrame, Twips::rect(1110, 1620, 930, 360));
    printTestButton =
        button(QStringLiteral("打印"), QStringLiteral("printTestButton"), modeFrame, Twips::rect(90, 1995, 1950, 330));
    for (QPushButton *b : {startTestButton, clearBlueButton, printTestButton})
        b->setEnabled(false);
    // Indexed like modeOptions, so the order must stay manual, test, auto.
    const DictationSession::Mode modes[] = {DictationSession::Mode::Manual, DictationSession::Mode::Test,
                                            DictationSession::Mode::Auto};
    // Uses clicked rather than toggled, so chooseMode runs for the learner's choice only, and also
    // when the option already chosen is clicked again.
    for (int i = 0; i < 3; ++i)
        connect(modeOptions[i], &QRadioButton::clicked, this, [this, mode = modes[i]] { chooseMode(mode); });
    // textChanged reports only later edits, so the initial 10 is handed over once directly. The
    // session gets the raw text, whatever was typed, and the reading of it is left to
    // setAutoInterval.
    m_session->setAutoInterval(autoIntervalEdit->text());
    connect(autoIntervalEdit, &QLineEdit::textChanged, this,
            [this](const QString &seconds) { m_session->setAutoInterval(seconds); });
}

void DictationWindow::createTips()
{
    tipsFrame = frame(QStringLiteral("软件使用提示："), QStringLiteral("tipsFrame"), dictationFrame,
                      Twips::rect(TipsLeft, FramesTop, TipsWidth, FramesHeight));
    // The texts start at 120 and the page at TipsWidth - SmallPaneWidth - 90, so taking off 270
    // leaves a gap of 60 twips between them.
    const double width = TipsWidth - SmallPaneWidth - 270;
    // The three texts are stacked without gaps: 255 + 780 = 1035, and 1035 + 780 = 1815. A change
    // to one height must move the tips below it.
    QLabel *const tips[] = {
        label(DictationSession::FirstTip, tipsFrame, Twips::rect(120, 255, width, 780)),
        label(QStringLiteral("真人录音来自 gcin-voice，缺的音节由 espeak-ng 合成，经 PulseAudio 播放。"
                             "qingjian.ini 里设 Voice=synthetic 只用合成语音。"),
              tipsFrame, Twips::rect(120, 1035, width, 780)),
        label(QStringLiteral("键盘“向下键”听写下一个汉字，“向左键”显示听写的汉字！"), tipsFrame,
              Twips::rect(120, 1815, width, 540)),
    };
    for (QLabel *tip : tips) {
        tip->setWordWrap(true);
        tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    tipsPage = named(new TipsPage(m_platform, tipsFrame), QStringLiteral("tipsPage"));
    // The top of 270 and the height of FramesHeight - 360 leave 90 twips free below the page, the
    // same as at its right edge.
    tipsPage->setGeometry(Twips::rect(TipsWidth - SmallPaneWidth - 90, 270, SmallPaneWidth, FramesHeight - 360));
    tipsPage->setAccessibleDescription(QStringLiteral("软件使用提示"));
}
