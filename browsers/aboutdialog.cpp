/*
 * Builds a modal window of wrapped text labels stacked above one OK button, all within the
 * constructor. The credits are read from dir and the stroke data notice is made from strokeData's
 * status at that moment, so an open window does not follow later changes. Each text label gets its
 * fixed width before the layout turns the heights of the wrapped text into the window's size.
 */
#include "aboutdialog.h"

#include "datacredits.h"
#include "fontmap.h"
#include "objectnames.h"
#include "programversion.h"
#include "strokedatanotice.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutDialog::AboutDialog(const AppDir &dir, const StrokeDataFile *strokeData, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(ProgramVersion::latinTitle());
    // Replaces the whole set of window flags, so minimise and maximise buttons, which are not
    // listed, are not asked for.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(FontMap::font(QStringLiteral("宋体"), 10.5));

    auto *title = new QLabel(ProgramVersion::latinTitle(), this);
    title->setFont(FontMap::font(QStringLiteral("黑体"), 18));
    title->setAlignment(Qt::AlignCenter);

    auto *description =
        new QLabel(QStringLiteral("青简是一个汉字听写练习软件。它收录了按使用频率排列的6730个常用和生僻汉字，"
                                  "分为13个难度等级。软件朗读汉字和含有它的词组，你在纸上写出来，再对照答案，"
                                  "记录会写和不会写的字。你还可以按笔画或词频浏览汉字，查看拼音、词组、成语和诗句，"
                                  "测试识字量，玩成语接龙，输入课本上的生字。"),
                   this);
    description->setWordWrap(true);

    auto *hint = new QLabel(QStringLiteral("使用提示：在听写窗口中用鼠标单击数字开始听写，按向下键听写下一个汉字，"
                                           "鼠标双击或按向左键显示汉字。"),
                            this);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: #b00000;"));

    auto *licence =
        new QLabel(QStringLiteral("青简是自由软件，按照GNU通用公共许可证第3版或（由你选择）任何更新版本"
                                  "（GPL-3.0-or-later）发布，不提供任何担保。所用数据的来源和许可证见 SOURCES.md。"),
                   this);
    licence->setWordWrap(true);

    // The credit texts share one label, with a blank line between them to keep them apart.
    auto *credits =
        named(new QLabel(dataCredits(dir).join(QStringLiteral("\n\n")), this), QStringLiteral("creditsLabel"));
    credits->setWordWrap(true);
    credits->setTextInteractionFlags(Qt::TextSelectableByMouse);
    credits->setFont(FontMap::font(QStringLiteral("宋体"), 9));

    // Without a stroke data file the notice is empty, the same result as for data that reads well,
    // so strokeDataLabel stays hidden in both cases.
    const QString notice = strokeData ? strokeDataNotice(strokeData->status(), strokeData->path()) : QString();
    auto *strokeDataLabel = named(new QLabel(this), QStringLiteral("strokeDataLabel"));
    // The notice names a file path. Left to detect the format itself, a QLabel could take a text
    // with tags in it for rich text and swallow part of it.
    strokeDataLabel->setTextFormat(Qt::PlainText);
    strokeDataLabel->setText(notice);
    strokeDataLabel->setWordWrap(true);
    strokeDataLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    strokeDataLabel->setAccessibleDescription(QStringLiteral("笔顺数据的问题"));
    // A hidden widget takes no room in a box layout, so the usual case leaves no gap above the
    // button.
    strokeDataLabel->setVisible(!notice.isEmpty());

    // Wrapped labels of a fixed width give the window its height.
    constexpr int TextWidth = 400;
    description->setFixedWidth(TextWidth);
    hint->setFixedWidth(TextWidth);
    licence->setFixedWidth(TextWidth);
    credits->setFixedWidth(TextWidth);
    strokeDataLabel->setFixedWidth(TextWidth);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(description);
    layout->addWidget(hint);
    layout->addWidget(licence);
    layout->addWidget(credits);
    layout->addWidget(strokeDataLabel);
    layout->addWidget(buttons);
    // Holds the window at its size hint, so the learner cannot resize it and it fits however many
    // lines the texts wrap to.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
