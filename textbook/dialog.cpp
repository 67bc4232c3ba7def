/*
 * Runs the modal dialog in which the learner picks, edits, saves and deletes lessons. The list
 * views themselves hold the data: ListView1 has all shared sets, ListView3 and ListView4 the
 * narrowed ones, and ListView2 the local sets that are written to disk. WebBrowser2 loads the
 * shared list, which is read into ListView1 once, while WebBrowser4 carries uploads and deletes.
 * m_contentEdited links loading and saving: a row loaded and saved unchanged is not uploaded.
 */
#include "dialog.h"

#include "browserpane.h"
#include "listfilters.h"
#include "listpage.h"
#include "listserverurls.h"
#include "localstore.h"
#include "platform.h"
#include "prompter.h"
#include "reportview.h"
#include "textbookchoices.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
QLabel *redLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: red;"));
    return label;
}

QComboBox *choiceCombo(const QString &accessibleName, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(true);
    // Pressing Enter on typed text must not add it to the choices offered.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setAccessibleName(accessibleName);
    combo->setMinimumContentsLength(10);
    return combo;
}

QPlainTextEdit *entryEdit(const QString &accessibleName, QWidget *parent)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setFont(QFont(QStringLiteral("宋体"), 12));
    edit->setAccessibleName(accessibleName);
    // Tab moves on to the next control instead of entering a tab character into the text.
    edit->setTabChangesFocus(true);
    return edit;
}
} // namespace

// The order of the steps matters: layOut and wire use the widgets that buildControls creates, and
// Form_Load comes last so that the signals are connected before any page starts to load.
Dialog::Dialog(Platform &platform, const AppDir &dir, QWidget *parent)
    : QDialog(parent)
    , m_platform(platform)
    , m_dir(dir)
{
    setWindowTitle(QStringLiteral("输入课本上听写的汉字"));
    // CustomizeWindowHint switches off the default title bar buttons, leaving just the title and
    // the close button named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    buildControls();
    layOut();
    wire();
    Form_Load();
}

QString Dialog::characters() const
{
    // The conversion happens on the way out, so the edit box itself keeps its line breaks.
    return Editor::BoxEntries(Text1->toPlainText());
}

QString Dialog::words() const
{
    return Editor::BoxEntries(Text3->toPlainText());
}

void Dialog::buildControls()
{
    Label5 = new QLabel(QStringLiteral("所有用户保存的网络资源："), this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setAccessibleName(QStringLiteral("网络资源载入进度"));
    SharedViews = new QStackedWidget(this);
    ListView1 = new ReportView(QStringLiteral("所有网络资源"), SharedViews);
    ListView3 = new ReportView(QStringLiteral("所选教材的网络资源"), SharedViews);
    ListView4 = new ReportView(QStringLiteral("所选年级的网络资源"), SharedViews);
    for (ReportView *view : {ListView1, ListView3, ListView4})
        SharedViews->addWidget(view);
    SharedViews->setCurrentWidget(ListView1);

    Label9 = new QLabel(QStringLiteral("自己保存的本地资源："), this);
    ListView2 = new ReportView(QStringLiteral("本地资源"), this);
    Command2 = new QPushButton(QStringLiteral("删除选中本地资源"), this);

    Label2 = new QLabel(QStringLiteral("教材："), this);
    Combo1 = choiceCombo(QStringLiteral("教材"), this);
    Label3 = new QLabel(QStringLiteral("年级："), this);
    Combo2 = choiceCombo(QStringLiteral("年级"), this);
    Label4 = new QLabel(QStringLiteral("课文名字："), this);
    Text2 = new QLineEdit(this);
    Text2->setAccessibleName(QStringLiteral("课文名字"));
    Command1 = new QPushButton(QStringLiteral("保存"), this);
    Label8 = redLabel(QStringLiteral("点击保存按钮，可以把您输入的字和词保存起来，且可以大家共享！"), this);
    Label7 = new QLabel(QStringLiteral("按字听写："), this);
    Text1 = entryEdit(QStringLiteral("按字听写"), this);
    Label6 = redLabel(QStringLiteral("按词听写：（请用空格分隔每个词）"), this);
    Text3 = entryEdit(QStringLiteral("按词听写"), this);
    Label1 = redLabel(QStringLiteral("输入完毕后，点击确定按钮，这些字就会进入生字框，点击主界面上生字框里的数字进行听写！"),
                      this);
    Label1->setFont(QFont(QStringLiteral("宋体"), 10.5));
    OKButton = new QPushButton(QStringLiteral("确定"), this);
    OKButton->setDefault(true);

    Label2->setBuddy(Combo1);
    Label3->setBuddy(Combo2);
    Label4->setBuddy(Text2);
    Label7->setBuddy(Text1);
    Label6->setBuddy(Text3);

    // The panes only carry requests; the learner never sees them, so the pages
    // they load must not open dialogs either.
    WebBrowser2 = m_platform.CreatePane(this);
    // With a pane of its own, an upload or delete does not replace the list page that WebBrowser2
    // may still be loading.
    WebBrowser4 = m_platform.CreatePane(this);
    for (BrowserPane *pane : {WebBrowser2, WebBrowser4}) {
        pane->view()->hide();
        pane->SetSilent(true);
    }
}

void Dialog::layOut()
{
    // The inner layouts are made without a parent; adding them to an outer layout hands over
    // ownership, up to columns, which belongs to the dialog.
    auto *sharedHeading = new QHBoxLayout;
    sharedHeading->addWidget(Label5);
    sharedHeading->addWidget(ProgressBar1, 1);
    auto *localHeading = new QHBoxLayout;
    localHeading->addWidget(Label9);
    localHeading->addStretch(1);
    localHeading->addWidget(Command2);

    auto *lists = new QVBoxLayout;
    lists->addLayout(sharedHeading);
    lists->addWidget(SharedViews, 3);
    lists->addLayout(localHeading);
    lists->addWidget(ListView2, 2);

    auto *textbook = new QGridLayout;
    textbook->addWidget(Label2, 0, 0);
    textbook->addWidget(Combo1, 0, 1);
    textbook->addWidget(Label3, 1, 0);
    textbook->addWidget(Combo2, 1, 1);
    textbook->addWidget(Label4, 2, 0);
    textbook->addWidget(Text2, 2, 1);
    textbook->addWidget(Command1, 2, 2);

    auto *editor = new QVBoxLayout;
    editor->addLayout(textbook);
    editor->addWidget(Label8);
    editor->addWidget(Label7);
    editor->addWidget(Text1, 1);
    editor->addWidget(Label6);
    editor->addWidget(Text3, 1);
    editor->addWidget(Label1);
    editor->addWidget(OKButton, 0, Qt::AlignRight);

    auto *columns = new QHBoxLayout(this);
    columns->addLayout(lists, 3);
    columns->addLayout(editor, 2);
    // A fixed dialog frame, never smaller than its contents need.
    setFixedSize(QSize(1060, 640).expandedTo(minimumSizeHint()));
}

void Dialog::wire()
{
    // activated fires only when the user picks an entry, so the setEditText calls elsewhere in the
    // dialog do not start the filters.
    connect(Combo1, &QComboBox::activated, this, &Dialog::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &Dialog::Combo2_Click);
    for (ReportView *view : {ListView1, ListView2, ListView3, ListView4})
        connect(view, &ReportView::rowChosen, this, &Dialog::LoadIntoEditor);
    // textChanged also fires when the program sets the text, which is why LoadIntoEditor resets
    // the flag afterwards. Changes to the edition, grade or lesson alone do not count as an edit.
    for (QPlainTextEdit *edit : {Text1, Text3})
        connect(edit, &QPlainTextEdit::textChanged, this, [this] { m_contentEdited = true; });
    connect(Command1, &QPushButton::clicked, this, &Dialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Dialog::Command2_Click);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // QLabel has no double-click signal, so the dialog watches the label's events in eventFilter.
    Label5->installEventFilter(this);

    connect(WebBrowser2, &BrowserPane::DocumentComplete, this, &Dialog::WebBrowser2_DocumentComplete);
    connect(WebBrowser2, &BrowserPane::ProgressChange, this, &Dialog::WebBrowser2_ProgressChange);
    connect(WebBrowser4, &BrowserPane::DocumentComplete, this, &Dialog::WebBrowser4_DocumentComplete);
}

bool Dialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label5 && event->type() == QEvent::MouseButtonDblClick) {
        Label5_DblClick();
        // True stops the event here; everything else goes on to the base class.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Dialog::Form_Load()
{
    Combo1->addItems(TextbookChoices::Editions());
    // The prompt is set after the items because filling an empty combo selects its first entry,
    // which would otherwise be shown as if chosen. The prompt is not itself an item in the list.
    Combo1->setEditText(TextbookChoices::EditionPrompt);
    Combo2->addItems(TextbookChoices::Grades());
    Combo2->setEditText(TextbookChoices::GradePrompt);
    // The local sets are read before the server is looked at, so they appear even without one.
    ListView2->replaceRows(LocalStore::Read(m_dir));

    const QString listAll = ListServerUrls::ListAll(m_platform.settings().ListServer);
    if (listAll.isEmpty()) {
        // Nothing will load: the dialog works with the local sets alone.
        ProgressBar1->hide();
        return;
    }
    WebBrowser2->Navigate(listAll);
    WebBrowser4->Navigate(listAll);
}

// Fills ListView3 from the rows ListView1 holds at this moment. Sets that arrive from the server
// later do not show there until an edition is picked again.
void Dialog::Combo1_Click()
{
    if (Combo1->currentText() != TextbookChoices::EditionPrompt) {
        ListView3->replaceRows(ListFilters::ByEdition(ListView1->rows(), Combo1->currentText()));
        // The grade goes back to its prompt because ListView4 was narrowed from the previous
        // edition's rows.
        Combo2->setEditText(TextbookChoices::GradePrompt);
    }
    SharedViews->setCurrentWidget(ListView3);
}

// Narrows what ListView3 holds rather than the full list, so the edition has to be picked first
// for its shared sets to be found.
void Dialog::Combo2_Click()
{
    if (Combo2->currentText() != TextbookChoices::GradePrompt)
        ListView4->replaceRows(
            ListFilters::ByGrade(ListView3->rows(), Combo1->currentText(), Combo2->currentText()));
    SharedViews->setCurrentWidget(ListView4);
}

void Dialog::LoadIntoEditor(const TextbookList &row)
{
    const EditorContent content = Editor::FromRow(row);
    Text1->setPlainText(content.characters);
    Text3->setPlainText(content.words);
    Combo1->setEditText(content.edition);
    Combo2->setEditText(content.grade);
    Text2->setText(content.lesson);
    // This must stay last: the setPlainText calls above trigger textChanged, which sets the flag
    // to true. Left that way, saving the row again unchanged would upload a duplicate.
    m_contentEdited = false;
}

EditorContent Dialog::editorContent() const
{
    // The texts are returned raw, and the order must follow the fields of EditorContent because
    // they are filled by position.
    return {Combo1->currentText(), Combo2->currentText(), Text2->text(), Text1->toPlainText(),
            Text3->toPlainText()};
}

// Saves in two stages: first into the local list and its file, then, only if the characters or
// words were edited, into the shared list and to the server.
void Dialog::Command1_Click()
{
    const EditorContent content = editorContent();
    // Only the first failure is reported, and nothing has been changed by then.
    if (const auto failure = Editor::SaveCheckFailure(content)) {
        m_platform.prompter().Inform(*failure);
        return;
    }
    const TextbookList set = Editor::SetToSave(content);
    for (ReportView *view : {ListView2, ListView3, ListView4})
        view->append(set);
    // The file is written from ListView2's rows, so the new set has to be appended before this
    // call.
    writeLocalStore();

    if (!m_contentEdited) {
        m_platform.prompter().Inform(QStringLiteral("已经存在的内容！不保存到网上数据库！"));
        return;
    }
    // The set joins the list on screen without waiting for the server, and also when no server is
    // configured. It has no id at this point.
    ListView1->append(set);
    const QString upload = ListServerUrls::Upload(m_platform.settings().ListServer, set);
    if (!upload.isEmpty())
        WebBrowser4->Navigate(upload);
}

void Dialog::Command2_Click()
{
    // Without a selection there is nothing to remove, and the file is not rewritten for nothing.
    if (!ListView2->selectedSet())
        return;
    ListView2->removeSelected();
    writeLocalStore();
}

// Writes the whole local list each time, not just the change. If that fails the learner is told,
// while the view keeps its rows, so the screen and the file then differ.
void Dialog::writeLocalStore()
{
    if (!LocalStore::Write(m_dir, ListView2->rows()))
        m_platform.prompter().Inform(QStringLiteral("无法写入“%1”，本地资源没有保存！").arg(LocalStore::FileName));
}

// Deletes the selected shared set once the administrator password has been given. It looks at
// ListView1 alone, because the rows of the narrowed views have had their ids cleared.
void Dialog::Label5_DblClick()
{
    const std::optional<TextbookList> row = ListView1->selectedSet();
    if (!row)
        return;
    const std::optional<QString> answer =
        m_platform.prompter().InputBox(QStringLiteral("密码"), QStringLiteral("青简"), true);
    // No answer and a wrong password end the same way: no message, no request, and the row stays.
    if (!answer || !m_platform.settings().AdminPasswordMatches(*answer))
        return;
    const QString request = ListServerUrls::Delete(m_platform.settings().ListServer, row->id);
    if (!request.isEmpty())
        WebBrowser4->Navigate(request);
    // The row leaves the view at once; the server's reply is not awaited, and with no request sent
    // it goes all the same.
    ListView1->removeSelected();
}

void Dialog::WebBrowser2_DocumentComplete()
{
    // The list is read once per opening. Reloads after an upload or a delete only
    // refresh what the pane shows; a load that was cut short or failed (no list
    // page) leaves the reading to the next completion.
    if (m_listPageParsed)
        return;
    // The body arrives through a callback, and the dialog may have been destroyed by then.
    // QPointer turns null in that case, so the callback can tell before it touches a member.
    WebBrowser2->ReadBody([self = QPointer<Dialog>(this)](const QString &markup) {
        // The flag is tested a second time because two completions may each have started a read
        // before either callback ran; without this the sets would be appended twice.
        if (!self || self->m_listPageParsed || !ListPage::IsListPage(markup))
            return;
        self->m_listPageParsed = true;
        // Appending rather than replacing keeps a set the learner saved before the page arrived.
        for (const TextbookList &set : ListPage::Parse(markup))
            self->ListView1->append(set);
        self->ProgressBar1->hide();
    });
}

void Dialog::WebBrowser2_ProgressChange(int progress, int maximum)
{
    // A maximum of zero would turn the bar into a busy indicator, so reports without a usable
    // range are ignored.
    if (maximum <= 0 || progress <= 0)
        return;
    ProgressBar1->setMaximum(maximum);
    // Loading fills only half the bar, so 60 of 100 shows as 30; the bar is hidden once the sets
    // have been read.
    ProgressBar1->setValue(progress / 2);
}

void Dialog::WebBrowser4_DocumentComplete()
{
    WebBrowser4->ReadBody([self = QPointer<Dialog>(this)](const QString &markup) {
        // A reply page holding "good" anywhere, in lower case, makes the list pane reload. Once
        // the list has been read, that reload adds no rows to ListView1.
        if (self && markup.contains(QStringLiteral("good")))
            self->WebBrowser2->Refresh();
    });
}
