#pragma once

#include "characterinventory.h"
#include "childnamed.h"
#include "dictationstate.h"
#include "dictationtables.h"
#include "dictationwindow.h"
#include "fakeplatform.h"
#include "lexicon.h"
#include "record.h"
#include "tempappdir.h"
#include "tierlistview.h"
#include "twips.h"
#include "wordrow.h"
#include "writinggrid.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Runs `act` on the modal dialog of type D once it is the active one, so that
// dialogs that open one after another (the print range, then the worksheet) each get
// their own call, made before the click that opens the first.
template <typename D>
void whenOpen(std::function<void(D &)> act)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act, waited = 0]() mutable {
        auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget());
        if (!dialog && ++waited < 500)
            return;
        poll->stop();
        poll->deleteLater();
        QVERIFY2(dialog, "the dialog did not open");
        act(*dialog);
    });
    poll->start();
}

// A dictation window over small data files: numbers 6729 的, 6728 大, 6727 我,
// 6726 妈, 6725 学, 6724 习, 6723 生, 6722 小, 6721 床, 6720 中; every other number 一. The word,
// idiom and poem files hold a few lines; the pinyin and polyphone tables are small.
// Tests reach the window's controls by their object names.
struct DictationWindowFixture
{
    TempAppDir app;
    FakePlatform platform;
    DictationState state;
    std::unique_ptr<DictationWindow> form;

    static QString inventoryText()
    {
        QStringList lines(CharacterInventory::CharacterCount, QStringLiteral("一"));
        const QString top = QStringLiteral("中床小生习学妈我大的");
        for (int i = 0; i < top.size(); ++i)
            lines[6720 + i] = top[i] + QStringLiteral("|99");
        return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }

    DictationTables tables() const
    {
        return {PolyphoneTable(QStringLiteral("[大](dà dài){如临大敌 大夫}\r\n"
                                              "[的](de dí dì){美丽的 的确 众矢之的}\r\n"
                                              "[中](zhōng zhòng){中间 中毒}\r\n")),
                SharedTable<PinyinDictionary>::ready(PinyinDictionary(
                    QStringLiteral("的 de5\r\n大 da4\r\n我 wo3\r\n妈 ma1\r\n学 xue2\r\n习 xi2\r\n生 sheng1\r\n"
                                   "小 xiao3\r\n床 chuang2\r\n中 zhong1\r\n"))),
                CharacterInventory::shared(app.dir()), Lexicon::Texts::shared(app.dir())};
    }

    // A record with digit `mark` for each number of marks and 0 for every other.
    static QString recordMarking(const QList<std::pair<int, Mark>> &marks)
    {
        QString digits(CharacterInventory::CharacterCount, u'0');
        for (const auto &[number, mark] : marks)
            digits[CharacterInventory::TopNumber - number] = QChar(u'0' + mark);
        return digits;
    }

    DictationWindowFixture(bool withFiles = true)
    {
        platform.mutableSettings().resourcesSite = QStringLiteral("http://127.0.0.1:9");
        platform.mutableSettings().searchHost = QStringLiteral("http://search.test");
        if (withFiles) {
            app.write(CharacterInventory::FileName, inventoryText());
            app.write(Lexicon::WordsFile, QStringLiteral("\r\n我们\r\n大人\r\n伟大\r\n妈妈\r\n学习\r\n小学生们\r\n"));
            app.write(Lexicon::IdiomsFile, QStringLiteral("\r\n如临大敌\r\n"));
            app.write(Lexicon::PoemsFile, QStringLiteral("\r\n床前明月光\r\n"));
        }
    }

    // strokes: none leaves out the writing pad and the stroke order.
    DictationWindow &open(bool show = true, const StrokeDataFile *strokes = nullptr)
    {
        const DictationTables run = tables();
        form = std::make_unique<DictationWindow>(
            platform, app.dir(), state, run, strokes,
            LookupTables::shared(strokes ? strokes->path() : QString(), {run.inventory, run.pinyin}));
        if (show) {
            form->show();
            QApplication::setActiveWindow(form.get());
            if (!QTest::qWaitForWindowExposed(form.get()))
                qWarning("the dictation window was not shown: clicks may go nowhere");
        }
        return *form;
    }

    template <typename T>
    T *part(const QString &name) const
    {
        return childNamed<T>(*form, name);
    }
    QPushButton *button(const QString &name) const { return part<QPushButton>(name); }
    TierListView *list(int list) const { return part<TierListView>(QStringLiteral("tierLists(%1)").arg(list)); }
    // "words", "idioms" or "poems", and their scroll buttons.
    WordRow *row(const QString &name) const { return part<WordRow>(name + QStringLiteral("Row")); }
    QPushButton *scrollLeftButton(const QString &row) const { return button(row + QStringLiteral("LeftButton")); }
    QPushButton *scrollRightButton(const QString &row) const { return button(row + QStringLiteral("RightButton")); }

    // The display's numbered controls, from 0 up: tile k shows the k-th character
    // from the right.
    QList<CharacterTile *> tiles() const { return numbered<CharacterTile>(QStringLiteral("tiles")); }
    QList<QLabel *> pinyinLabels() const { return numbered<QLabel>(QStringLiteral("pinyinLabels")); }
    QList<QLabel *> hintLabels() const { return numbered<QLabel>(QStringLiteral("hintLabels")); }
    QStringList tileTexts() const
    {
        QStringList texts;
        for (const CharacterTile *tile : tiles())
            texts.append(tile->text());
        return texts;
    }

    // The row of number n in its tier list.
    static int rowOf(int number) { return CharacterInventory::positionInTier(number) - 1; }
    Mark markOf(int number) const
    {
        return form->board().itemAt(CharacterInventory::tierOf(number), rowOf(number))->mark;
    }

    void click(int listIndex, int row)
    {
        TierListView *view = list(listIndex);
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    void clickNumber(int number) { click(CharacterInventory::tierOf(number), rowOf(number)); }

    void revealByLeftKey(int listIndex)
    {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(list(listIndex), &release);
    }

private:
    template <typename T>
    QList<T *> numbered(const QString &stem) const
    {
        QList<T *> found;
        while (T *next = childNamedIfAny<T>(*form, QStringLiteral("%1(%2)").arg(stem).arg(found.size())))
            found.append(next);
        return found;
    }
};
