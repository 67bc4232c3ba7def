/*
 * Shows characters sorted into lists on a board and displays whichever one is picked. The
 * constructor works in a fixed order: the controls, then the lookup pad, which needs the grid and
 * its frame, then the layout, which needs the pad's button, and last the voice and the contents of
 * the lists. A pick in a list and a character from the pad both end in showCharacter, which fills
 * the pinyin, the faces, the words and the stroke order before it speaks. A double click on a list
 * entry or a word goes to search, which opens a lookup on the desktop.
 */
#include "strokebrowser.h"

#include "browserbar.h"
#include "browserlookuppad.h"
#include "buttonbar.h"
#include "captionedlistgrid.h"
#include "changinglabel.h"
#include "characterlist.h"
#include "desktop.h"
#include "fontmap.h"
#include "lexicon.h"
#include "lookuppadbutton.h"
#include "lookupurls.h"
#include "objectnames.h"
#include "pinyindictionary.h"
#include "platform.h"
#include "programversion.h"
#include "rowentries.h"
#include "speakorreport.h"
#include "speechvoice.h"
#include "strokeboard.h"
#include "strokedatafile.h"
#include "strokelists.h"
#include "strokeorderanimation.h"
#include "textcharacters.h"
#include "twips.h"
#include "windowframe.h"
#include "wordrow.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Sizes in twips. The window is wide enough for 13 lists side by side.
constexpr int WindowWidth = 14775;
constexpr int WindowHeight = 9900;
// Between the frame's edges and what it holds, left and right.
constexpr int Margin = 120;
// A twip is a twentieth of a point, so a tile is 67.5 by 75 points, which leaves room around the
// 54.75 point faces it shows.
constexpr int CharacterWidth = 1350;
constexpr int CharacterHeight = 1500;
// The pinyin stands a little higher than the six faces beside it.
constexpr int PinyinHeight = CharacterHeight + 150;
constexpr int PinyinGap = 240;
constexpr int RowGap = 90;
constexpr int RowHeight = 300;
constexpr int BoardGap = 180;
constexpr int ListGap = 60;
constexpr int BoardRowGap = 150;
constexpr int BoardFoot = 270;
constexpr double PinyinPoints = 72;
constexpr double MinimumPinyinPoints = 12;

// The index ties a face to its label: entry i gives label i its first text, its font and the
// number in its object name, and the row shows them in this order.
const std::array<QString, StrokeBrowser::TypefaceCount> Typefaces = {
    QStringLiteral("宋体"), QStringLiteral("隶书"), QStringLiteral("楷体_GB2312"),
    QStringLiteral("黑体"), QStringLiteral("幼圆"), QStringLiteral("仿宋_GB2312"),
};
} // namespace

// Keeps references to the platform, the pinyin dictionary and lexicon.words and a plain pointer to
// the strokes, so all of them must outlive the window.
StrokeBrowser::StrokeBrowser(Platform &platform, const SharedTable<LookupTables> &lookup,
                             const PinyinDictionary &pinyin, const Lexicon::Texts &lexicon,
                             const StrokeDataFile *strokes, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_pinyin(pinyin)
    , m_wordsText(lexicon.words)
    , m_strokes(strokes)
{
    WindowFrame{ProgramVersion::latinTitle(), WindowWidth, WindowHeight, FontMap::font(QStringLiteral("宋体"), 10.5)}
        .applyTo(*this);
    // The first size is also the smallest, so the widths and heights above never have to fit into
    // less.
    setMinimumSize(Twips::size(WindowWidth, WindowHeight));
    buildControls();
    // The pad covers the lists of the most strokes, which hold the fewest characters.
    handwritingButton = addBrowserLookupPad(lookup, *strokeGrid, *strokeFrame, Qt::BottomLeftCorner,
                                            [this](const QString &character) { showCharacter(character); });
    layOut();

    m_voice = m_platform.createVoice();
    // List k gets entry k, the same index that picks its caption and its cell in buildControls.
    // With value() a missing entry reads as an empty string instead of going out of range.
    const QStringList lists = StrokeLists::builtIn();
    for (int k = 0; k < ListCount; ++k)
        strokeGrid->list(k)->setCharacters(charactersOf(lists.value(k)));
}

// Defined here because the header only declares SpeechVoice, and the unique_ptr needs the complete
// type to delete it.
StrokeBrowser::~StrokeBrowser() = default;

// Creates the widgets and connects them but places none of them; layOut does that. The stroke
// order setting is read once, here, so a later change does not reach a window that is already
// built.
void StrokeBrowser::buildControls()
{
    buttonBar = createBrowserBar(
        {
            {QStringLiteral("笔画分类"), Destination::StrokeBrowser, false},
            {QStringLiteral("词频分类"), Destination::FrequencyBrowser},
            {QStringLiteral("听写汉字"), Destination::Dictation},
            {QStringLiteral("关于"), Destination::About},
            {QStringLiteral("学习进度"), Destination::Progress},
        },
        this);
    connect(buttonBar, &ButtonBar::requested, this, &StrokeBrowser::navigate);

    strokeFrame = named(new QGroupBox(QStringLiteral("笔画分类"), this), QStringLiteral("strokeFrame"));

    for (int i = 0; i < TypefaceCount; ++i) {
        typefaceLabels[i] =
            named(new ChangingLabel(Typefaces[i], strokeFrame), QStringLiteral("typefaceLabels(%1)").arg(i));
        typefaceLabels[i]->setFont(FontMap::font(Typefaces[i], 54.75));
        typefaceLabels[i]->setAlignment(Qt::AlignCenter);
        typefaceLabels[i]->setFixedSize(Twips::size(CharacterWidth, CharacterHeight));
    }

    pinyinLabel = named(new ChangingLabel(QStringLiteral("拼音"), strokeFrame), QStringLiteral("pinyinLabel"));
    pinyinLabel->setFont(FontMap::font(QStringLiteral("黑体"), PinyinPoints));
    pinyinLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // It takes the row's spare width, whatever the reading; a long one takes a smaller face.
    pinyinLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    pinyinLabel->setFixedHeight(Twips::toPixels(PinyinHeight));
    // The stroke order plays at the right end of the row, when the settings ask for it.
    if (m_strokes && m_platform.settings().showStrokeOrder) {
        // Its own clicks replay and stop it, as its description says.
        strokeAnimation = named(new StrokeOrderAnimation(*m_strokes, strokeFrame), QStringLiteral("strokeAnimation"));
        strokeAnimation->setFixedSize(Twips::size(CharacterHeight, CharacterHeight));
        // Hidden until a character has strokes to play, it keeps its place.
        QSizePolicy policy = strokeAnimation->sizePolicy();
        // Without this the hidden animation would give its width to the pinyin label, and the room
        // that showPinyin measures would change from one character to the next.
        policy.setRetainSizeWhenHidden(true);
        strokeAnimation->setSizePolicy(policy);
        strokeAnimation->hide();
    }

    wordsRow = named(new WordRow(strokeFrame), QStringLiteral("wordsRow"));
    wordsRow->setFont(FontMap::font(QStringLiteral("宋体"), 12));
    wordsRow->setLabelBackground(palette().color(QPalette::Window));
    wordsRow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    wordsRow->setFixedHeight(Twips::toPixels(RowHeight));
    // The row starts with one label, as wide as the cells showCharacter asks for later.
    wordsRow->setLabel(0, QStringLiteral("得"), WordRow::cellWidth());
    wordsRow->setAccessibleDescription(QStringLiteral("词组"));
    connect(wordsRow, &WordRow::labelClicked, this, [this](int i) { speak(wordsRow->text(i)); });
    connect(wordsRow, &WordRow::labelDoubleClicked, this, [this](int i) { search(wordsRow->text(i)); });

    QStringList captions;
    for (int k = 0; k < ListCount; ++k)
        captions.append(StrokeLists::caption(k));
    // Places list k in the row and column that StrokeBoard gives for k, so the arrangement of the
    // board is decided there and not here.
    const CaptionedListGrid::Layout layout{[](int k) {
                                               const StrokeBoard::Cell cell = StrokeBoard::cellOf(k);
                                               return CaptionedListGrid::Cell{cell.row, cell.column};
                                           },
                                           ListGap,
                                           BoardRowGap,
                                           FontMap::font(QStringLiteral("宋体"), 12),
                                           FontMap::font(QStringLiteral("宋体-方正超大字符集"), 21.75),
                                           QStringLiteral("strokeLists")};
    strokeGrid = new CaptionedListGrid(captions, layout, strokeFrame);
    // The grid reports a list and a row in it; the character is read back from that item's text,
    // so the lists themselves are the only record of what stands where.
    connect(strokeGrid, &CaptionedListGrid::picked, this,
            [this](int k, int row) { showCharacter(strokeGrid->list(k)->item(row)->text()); });
    connect(strokeGrid, &CaptionedListGrid::pickedTwice, this,
            [this](int k, int row) { search(strokeGrid->list(k)->item(row)->text()); });
}

// The six faces, the pinyin and the stroke order in a row, the words under them and
// the board under those, taking whatever the window has beyond its first size.
void StrokeBrowser::layOut()
{
    // At the window's first width the faces take 6 x 1350 = 8100 twips, the gap 240, the animation
    // with its margin 1620 and the frame's margins 240. That is 10200 of 14775, so the pinyin gets
    // at most 4575, less whatever surrounds the frame.
    auto *display = new QHBoxLayout;
    display->setSpacing(0);
    // Bottom alignment puts the faces on one line with the foot of the pinyin label, which is 150
    // twips taller.
    for (QLabel *label : typefaceLabels)
        display->addWidget(label, 0, Qt::AlignBottom);
    display->addSpacing(Twips::toPixels(PinyinGap));
    display->addWidget(pinyinLabel, 1);
    if (strokeAnimation) {
        display->addSpacing(Twips::toPixels(Margin));
        display->addWidget(strokeAnimation, 0, Qt::AlignBottom);
    }
    auto *frame = new QVBoxLayout(strokeFrame);
    frame->setContentsMargins(Twips::toPixels(Margin), 0, Twips::toPixels(Margin), Twips::toPixels(BoardFoot));
    frame->setSpacing(0);
    frame->addLayout(display);
    frame->addSpacing(Twips::toPixels(RowGap));
    frame->addWidget(wordsRow);
    frame->addSpacing(Twips::toPixels(BoardGap));
    // The board is the only part of this column with a stretch factor, so extra height goes to the
    // lists.
    frame->addLayout(strokeGrid->board(), 1);
    layOutBrowserWindow(*this, *buttonBar, *handwritingButton)->addWidget(strokeFrame, 1);
}

void StrokeBrowser::showCharacter(const QString &character)
{
    showPinyin(m_pinyin.pinyinOf(character));
    for (QLabel *label : typefaceLabels)
        label->setText(character);
    wordsRow->showEntries(RowEntries::of(m_wordsText, character), WordRow::cellWidth());
    if (strokeAnimation) {
        // The result of showCharacter decides whether the animation is seen, so a character
        // without strokes leaves its place blank rather than showing the previous one.
        strokeAnimation->setVisible(strokeAnimation->showCharacter(character));
        strokeAnimation->play();
    }
    // Speaking comes last, so the character is already set on the display if speakOrReport has
    // something to report.
    speak(character);
}

// A long reading (zhuāng, or several readings) takes a smaller face rather than
// lose its end at the label's edge.
void StrokeBrowser::showPinyin(const QString &pinyin)
{
    // Each call starts again from 72 points, so a short reading after a long one is large again.
    // The size falls a point at a time until the text fits or reaches 12 points, where it stays
    // even if the text is still too wide. The label ignores its text's width in the layout, so the
    // room does not depend on the reading shown before.
    QFont font = FontMap::font(QStringLiteral("黑体"), PinyinPoints);
    const int room = pinyinLabel->contentsRect().width();
    while (font.pointSizeF() > MinimumPinyinPoints && QFontMetrics(font).horizontalAdvance(pinyin) > room)
        font.setPointSizeF(font.pointSizeF() - 1);
    pinyinLabel->setFont(font);
    pinyinLabel->setText(pinyin);
}

void StrokeBrowser::speak(const QString &text)
{
    speakOrReport(*m_voice, m_platform.prompter(), text);
}

void StrokeBrowser::search(const QString &term)
{
    // The address is built from the settings at the time of each search.
    m_platform.desktop().openExternal(LookupUrls::searchDesktop(m_platform.settings(), term));
}
