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
#include "twips.h"
#include "wordrow.h"
#include "writinggrid.h"
#include "writingpad.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace DictationLayout;

namespace {
// Tested before each cut of two points, so not a strict floor: a face starting at 55 passes
// through 21 and can end at 19.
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
    setPinyinRow(plan.single());

    const int unitWidth = Twips::toPixels(TierListWidth);
    QList<int> widths;
    for (int k = 1; k <= plan.count(); ++k) {
        const DictationPlan::PinyinLabel &planned = plan.labels[k - 1];
        if (k > 1) {
            if (k <= plan.tiles)
                tiles.append(createTile(k - 1));
            pinyinLabels.append(createPinyinLabel(k - 1));
            hintLabels.append(createHintLabel(k - 1));
        }
        QLabel *pinyin = pinyinLabels[k - 1];
        QLabel *hint = hintLabels[k - 1];
        pinyin->setText(planned.pinyin);
        pinyin->setToolTip(planned.tag);
        // A syllable longer than the designed widths allow still shows whole, with
        // some air before its neighbour.
        const QFontMetrics metrics = pinyin->fontMetrics();
        const int needed = metrics.horizontalAdvance(planned.pinyin) + metrics.averageCharWidth() / 2;
        widths.append(std::max(int(planned.widthFactor * unitWidth), needed));
        hint->setText(planned.hint);
        hint->setFixedWidth(int(charactersOf(planned.tag).size()) * WordRow::cellWidth());
        hint->setVisible(polyphone);
    }

    fitPinyinRow(widths);
    fillWordRows(rows);
    for (WordRow *row : this->rows())
        row->show();
    showStrokeWidgets(entry);
}

// Several readings stand in a row under the tiles; a row too long for its room
// takes a smaller face rather than run under the box's commands.
void DictationDisplay::fitPinyinRow(const QList<int> &widths)
{
    const auto rowWidth = [this](const QList<int> &labelWidths) {
        int sum = m_pinyinGrid->horizontalSpacing() * int(labelWidths.size() - 1);
        for (int width : labelWidths)
            sum += width;
        return sum;
    };
    QList<int> fitted = widths;
    QFont font = pinyinLabels[0]->font();
    while (fitted.size() > 1 && rowWidth(fitted) > m_pinyinPanel->width() && font.pointSizeF() > MinimumPinyinPoints) {
        font.setPointSizeF(font.pointSizeF() - 2);
        const QFontMetrics metrics(font);
        for (int k = 0; k < fitted.size(); ++k) {
            pinyinLabels[k]->setFont(font);
            fitted[k] = metrics.horizontalAdvance(pinyinLabels[k]->text()) + metrics.averageCharWidth() / 2;
        }
    }
    for (int k = 0; k < fitted.size(); ++k)
        pinyinLabels[k]->setFixedWidth(fitted[k]);
    // Placed now: what the learner sees next is the item as laid out.
    m_pinyinPanel->layout()->activate();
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
    auto *tile = named(new CharacterTile(WritingGridColours::red(), m_tilePanel), QStringLiteral("tiles(%1)").arg(k));
    tile->setCharacterFont(FontMap::font(QStringLiteral("楷体_GB2312"), 72));
    tile->setFixedSize(Twips::size(TileSize, TileSize));
    // Each further character stands left of the one after it.
    if (tiles.isEmpty())
        m_tileRow->addWidget(tile);
    else
        m_tileRow->insertWidget(m_tileRow->indexOf(tiles.last()), tile);
    connect(tile, &CharacterTile::clicked, this, [this, k] { searchTile(k); });
    tile->show();
    return tile;
}

QLabel *DictationDisplay::createPinyinLabel(int k)
{
    auto *pinyin =
        named(new ChangingLabel(QStringLiteral("拼音"), m_pinyinPanel), QStringLiteral("pinyinLabels(%1)").arg(k));
    pinyin->setFont(pinyinLabels[k - 1]->font());
    pinyin->setFixedHeight(pinyinLabels[k - 1]->height());
    m_pinyinGrid->addWidget(pinyin, 1, k, Qt::AlignLeft);
    pinyin->show();
    return pinyin;
}

QLabel *DictationDisplay::createHintLabel(int k)
{
    auto *hint =
        named(new ChangingLabel(QStringLiteral("提示"), m_pinyinPanel), QStringLiteral("hintLabels(%1)").arg(k));
    hint->setAutoFillBackground(true);
    QPalette pink = hint->palette();
    pink.setColor(QPalette::Window, QColor(255, 192, 203));
    hint->setPalette(pink);
    hint->setFont(FontMap::font(QStringLiteral("宋体"), 12));
    hint->setFixedHeight(Twips::toPixels(HintHeight));
    m_pinyinGrid->addWidget(hint, 0, k, Qt::AlignLeft | Qt::AlignBottom);
    hint->hide();
    return hint;
}

// Index 0 of each list must survive, as the later steps read it unchecked.
void DictationDisplay::removeExtraItemControls()
{
    while (tiles.size() > 1)
        delete tiles.takeLast();
    while (pinyinLabels.size() > 1)
        delete pinyinLabels.takeLast();
    while (hintLabels.size() > 1)
        delete hintLabels.takeLast();
}

// One reading fills the room beside the option frames; several stand in a row under
// their hints, at the top of it. The face comes with the first reading: loading it
// for the empty label would cost the window's start.
void DictationDisplay::setPinyinRow(bool single)
{
    placePinyinRow(single);
    pinyinLabels[0]->setFont(FontMap::font(QStringLiteral("黑体"), single ? 68 : 55));
}

void DictationDisplay::placePinyinRow(bool single)
{
    QLabel *pinyin = pinyinLabels[0];
    m_pinyinGrid->removeWidget(pinyin);
    const int framesHeight = Twips::toPixels(FramesHeight);
    if (single) {
        pinyin->setFixedHeight(int(0.9 * framesHeight));
        m_pinyinGrid->addWidget(pinyin, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        pinyin->setFixedHeight(int(0.7 * framesHeight));
        m_pinyinGrid->addWidget(pinyin, 1, 0, Qt::AlignLeft);
    }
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

// The tile's own glyph is hidden so that it does not show along with the strokes; showGlyph is the
// reverse.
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

// The order has to match the indexes of WordPanel::Rows, since texts[r] is written to rows()[r].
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

// Texts are matched to labels by index, so they need the order given to fillWordRows; unchanged
// labels are not touched. With entryHeadsWords the words row must not be empty, as first() needs
// an element.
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

// The row may still hide the item, so m_entry is filled in first and the whole word is spoken.
void DictationDisplay::speakRowLabel(WordRow *row, int index)
{
    speak(fillEntry(row->text(index), m_entry));
}

void DictationDisplay::searchRowLabel(WordRow *row, int index)
{
    const QString term = fillEntry(row->text(index), m_entry);
    m_platform.desktop().openExternal(LookupUrls::searchDesktop(m_platform.settings(), term));
}

// The term is the tile's own text, so an item of several tiles is looked up one tile at a time.
void DictationDisplay::searchTile(int k)
{
    if (k < 0 || k >= tiles.size())
        return;
    m_platform.desktop().openExternal(LookupUrls::searchDesktop(m_platform.settings(), tiles[k]->text()));
}
