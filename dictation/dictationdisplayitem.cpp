// The dictation display showing an item: its tiles, pinyin labels and hints, the
// word rows with the item hidden and then revealed, the pad and the stroke order,
// and the look-ups from the rows and the tiles.
#include "dictationdisplay.h"

#include "changinglabel.h"
#include "desktop.h"
#include "dictationlayout.h"
#include "fontmap.h"
#include "lookupurls.h"
#include "objectnames.h"
#include "placeholder.h"
#include "platform.h"
#include "strokeorderanimation.h"
#include "tierboard.h"
#include "wordrow.h"
#include "writinggrid.h"
#include "writingpad.h"

#include <QLabel>
#include <QPushButton>

using namespace DictationLayout;

namespace {
// Gap between neighbouring pinyin labels.
constexpr double PinyinGapTwips = 5;
constexpr double MinimumPinyinPoints = 20;
} // namespace

void DictationDisplay::showDictation(const QString &entry, const DictationPlan &plan, bool polyphone,
                                     const WordPanel::Rows &rows)
{
    m_entry = entry;
    // The rows now hold words to double-click; the hint has served.
    rowsSearchHint->hide();
    for (CharacterTile *tile : std::as_const(tiles))
        tile->setText(QString());
    hintLabels[0]->hide();
    removeExtraItemControls();
    placePinyinRow(plan.single());

    const int unitWidth = Twips::toPixels(TierListWidth);
    for (int k = 1; k <= plan.count(); ++k) {
        const DictationPlan::PinyinLabel &planned = plan.labels[k - 1];
        if (k > 1) {
            if (k <= plan.tiles)
                tiles.append(createTile(k - 1));
            pinyinLabels.append(createPinyinLabel(k - 1));
            QLabel *hint = createHintLabel(k - 1);
            hint->setGeometry(pinyinLabels.last()->x(), hintLabels[k - 2]->y(), 0, hintLabels[k - 2]->height());
            hintLabels.append(hint);
        }
        QLabel *pinyin = pinyinLabels[k - 1];
        QLabel *hint = hintLabels[k - 1];
        pinyin->setText(planned.pinyin);
        pinyin->setToolTip(planned.tag);
        // A syllable longer than the designed widths allow still shows whole, with
        // some air before its neighbour.
        const QFontMetrics metrics = pinyin->fontMetrics();
        const int needed = metrics.horizontalAdvance(planned.pinyin) + metrics.averageCharWidth() / 2;
        pinyin->resize(std::max(int(planned.widthFactor * unitWidth), needed), pinyin->height());
        hint->setText(planned.hint);
        hint->resize(int(charactersOf(planned.tag).size()) * WordRow::cellWidth(), hint->height());
        hint->setVisible(polyphone);
    }

    fitPinyinRow();
    fillWordRows(rows);
    tiles[0]->raise();
    for (WordRow *row : this->rows())
        row->show();
    showStrokeWidgets(entry);
}

// Several readings stand in a row under the tiles; a row too long for the room
// before the box's commands takes a smaller face rather than run under them.
void DictationDisplay::fitPinyinRow()
{
    const int limit = Twips::toPixels(BoardLeft + TierBoard::BoxIndex * TierListWidth - PinyinGapTwips);
    QFont font = pinyinLabels[0]->font();
    while (pinyinLabels.size() > 1 && pinyinLabels.last()->geometry().right() > limit
           && font.pointSizeF() > MinimumPinyinPoints) {
        font.setPointSizeF(font.pointSizeF() - 2);
        int left = pinyinLabels[0]->x();
        for (int k = 0; k < pinyinLabels.size(); ++k) {
            QLabel *pinyin = pinyinLabels[k];
            pinyin->setFont(font);
            const QFontMetrics metrics(font);
            pinyin->setGeometry(left, pinyin->y(),
                                metrics.horizontalAdvance(pinyin->text()) + metrics.averageCharWidth() / 2,
                                pinyin->height());
            hintLabels[k]->move(left, hintLabels[k]->y());
            left = pinyin->geometry().right() + 1 + Twips::toPixels(PinyinGapTwips);
        }
    }
}

void DictationDisplay::showStrokeWidgets(const QString &entry)
{
    if (strokeAnimation) {
        showGlyph();
        strokeReplayButton->hide();
    }
    if (writingPad) {
        writingPad->setEnabled(true);
        writingPad->setVisible(charactersOf(entry).size() == 1 && writingPad->setCharacter(entry));
    }
}

CharacterTile *DictationDisplay::createTile(int k)
{
    auto *tile = named(new CharacterTile(WritingGridColours::red(), this), QStringLiteral("tiles(%1)").arg(k));
    tile->setCharacterFont(FontMap::font(QStringLiteral("楷体_GB2312"), 72));
    tile->setGeometry(Twips::rect(TileLeft - k * TileSize, TileTop, TileSize, TileSize));
    connect(tile, &CharacterTile::clicked, this, [this, k] { searchTile(k); });
    tile->show();
    return tile;
}

QLabel *DictationDisplay::createPinyinLabel(int k)
{
    const QLabel *before = pinyinLabels[k - 1];
    auto *pinyin = named(new ChangingLabel(QStringLiteral("拼音"), this), QStringLiteral("pinyinLabels(%1)").arg(k));
    pinyin->setFont(before->font());
    pinyin->setGeometry(before->geometry().right() + 1 + Twips::toPixels(PinyinGapTwips), before->y(), 0,
                        before->height());
    pinyin->show();
    return pinyin;
}

QLabel *DictationDisplay::createHintLabel(int k)
{
    auto *hint = named(new ChangingLabel(QStringLiteral("提示"), this), QStringLiteral("hintLabels(%1)").arg(k));
    hint->setAutoFillBackground(true);
    QPalette pink = hint->palette();
    pink.setColor(QPalette::Window, QColor(255, 192, 203));
    hint->setPalette(pink);
    hint->setFont(FontMap::font(QStringLiteral("宋体"), 12));
    hint->hide();
    return hint;
}

void DictationDisplay::removeExtraItemControls()
{
    while (tiles.size() > 1)
        delete tiles.takeLast();
    while (pinyinLabels.size() > 1)
        delete pinyinLabels.takeLast();
    while (hintLabels.size() > 1)
        delete hintLabels.takeLast();
}

void DictationDisplay::placePinyinRow(bool single)
{
    QLabel *pinyin = pinyinLabels[0];
    // One label fills the height of the option frames beside it; several stand
    // under the tiles.
    const int framesTop = Twips::toPixels(FramesTop);
    const int framesHeight = Twips::toPixels(FramesHeight);
    if (single) {
        pinyin->setFont(FontMap::font(QStringLiteral("黑体"), 68));
        pinyin->setGeometry(pinyin->x(), framesTop + int(0.05 * framesHeight), 3 * Twips::toPixels(TierListWidth),
                            int(0.9 * framesHeight));
    } else {
        pinyin->setFont(FontMap::font(QStringLiteral("黑体"), 55));
        const QWidget *tile = tiles[0];
        pinyin->setGeometry(pinyin->x(), tile->y() + int(1.03 * tile->height()), pinyin->width(),
                            int(0.7 * framesHeight));
    }
    for (QPushButton *scrollLeft : {wordsStrip.leftButton, idiomsStrip.leftButton, poemsStrip.leftButton})
        scrollLeft->setVisible(single);
}

void DictationDisplay::showTiles(const QStringList &texts)
{
    for (int i = 0; i < tiles.size(); ++i)
        tiles[i]->setText(texts.value(i));

    // A single tile shows the whole item.
    if (strokeAnimation && tiles.size() == 1 && strokeAnimation->showCharacter(texts.value(0))) {
        strokeReplayButton->show();
        playStrokeOrder();
    }
}

void DictationDisplay::playStrokeOrder()
{
    tiles[0]->label()->hide();
    strokeAnimation->show();
    strokeAnimation->raise();
    strokeAnimation->play();
}

void DictationDisplay::showGlyph()
{
    strokeAnimation->stop();
    strokeAnimation->hide();
    tiles[0]->label()->show();
}

std::array<WordRow *, WordPanel::RowCount> DictationDisplay::rows() const
{
    return {wordsStrip.row, idiomsStrip.row, poemsStrip.row};
}

void DictationDisplay::fillWordRows(const WordPanel::Rows &texts)
{
    for (int r = 0; r < WordPanel::RowCount; ++r) {
        WordRow *row = rows()[r];
        row->clearToFirst();
        row->setOrigin(m_rowOrigin);
        row->showEntries(texts[r], WordRow::cellWidth());
    }
}

void DictationDisplay::showRevealedRows(const WordPanel::Rows &texts, const QStringList &hints, bool entryHeadsWords)
{
    if (entryHeadsWords) {
        const QString &entry = texts[WordPanel::Words].first();
        wordsStrip.row->setLabel(0, entry, int(charactersOf(entry).size()) * WordRow::cellWidth());
    }
    for (int r = 0; r < WordPanel::RowCount; ++r) {
        WordRow *row = rows()[r];
        for (int i = 0; i < texts[r].size(); ++i) {
            if (row->text(i) != texts[r][i])
                row->setText(i, texts[r][i]);
        }
    }
    for (int k = 0; k < hintLabels.size(); ++k)
        hintLabels[k]->setText(hints.value(k));
}

void DictationDisplay::speakRowLabel(WordRow *row, int index)
{
    speak(fillEntry(row->text(index), m_entry));
}

void DictationDisplay::searchRowLabel(WordRow *row, int index)
{
    const QString term = fillEntry(row->text(index), m_entry);
    m_platform.desktop().openExternal(LookupUrls::searchDesktop(m_platform.settings(), term));
}

void DictationDisplay::searchTile(int k)
{
    if (k < 0 || k >= tiles.size())
        return;
    m_platform.desktop().openExternal(LookupUrls::searchDesktop(m_platform.settings(), tiles[k]->text()));
}
