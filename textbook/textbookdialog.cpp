/*
 * Runs the dialog in which a lesson is picked, typed, saved, shared or printed. The list views
 * double as the data store: the filtered views are filled from the rows of the wider ones, and the
 * local file is rewritten from the rows of the local view. A clicked row fills the editor; saving
 * goes the other way, through the Editor functions into the views, the file and the shared-list
 * client. That client also holds the edited flag, which decides whether a save is shared. Shared
 * sets arrive later by signal, so the views must cope with being empty at first.
 */
#include "textbookdialog.h"

#include "lexicon.h"
#include "listfilters.h"
#include "localstore.h"
#include "objectnames.h"
#include "pinyindictionary.h"
#include "platform.h"
#include "prompter.h"
#include "reportview.h"
#include "sharedlistclient.h"
#include "textbookchoices.h"
#include "worksheetdialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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
    // Editable, so the edit field can show a prompt that is not among the items and accept a typed
    // name. NoInsert keeps Enter from adding such a name to the list.
    combo->setEditable(true);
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

// The directory is copied, but the platform, dictionary, words text and stroke data are held by
// reference, so the caller must keep them alive as long as the dialog.
TextbookDialog::TextbookDialog(Platform &platform, const AppDir &dir, const PinyinDictionary &pinyin,
                               const QString &wordsText, const StrokeDataFile &strokes, QWidget *parent)
    : QDialog(parent)
    , m_platform(platform)
    , m_dir(dir)
    , m_pinyin(pinyin)
    , m_wordsText(wordsText)
    , m_strokes(strokes)
{
    setWindowTitle(QStringLiteral("输入课本上听写的汉字"));
    // CustomizeWindowHint turns off the default title bar buttons; the two hints after it bring
    // back just the title and the close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // The order matters: layOut() and wire() use the controls and the client that buildControls()
    // creates, and load() starts the request whose signals wire() has to have connected.
    buildControls();
    layOut();
    wire();
    load();
}

// Reads the live text box, so the caller must ask while the dialog object exists; accept() only
// hides it.
QString TextbookDialog::characters() const
{
    return Editor::boxEntries(charactersEdit->toPlainText());
}

bool TextbookDialog::contentEdited() const
{
    // Changes in the two text boxes set this flag; a new edition, grade or lesson name alone does
    // not.
    return m_sharedList->edited();
}

QString TextbookDialog::words() const
{
    return Editor::boxEntries(wordsEdit->toPlainText());
}

void TextbookDialog::buildControls()
{
    sharedHeading =
        named(new QLabel(QStringLiteral("所有用户保存的网络资源："), this), QStringLiteral("sharedHeading"));
    sharedProgress = named(new QProgressBar(this), QStringLiteral("sharedProgress"));
    sharedProgress->setTextVisible(false);
    sharedProgress->setAccessibleName(QStringLiteral("网络资源载入进度"));
    sharedViews = named(new QStackedWidget(this), QStringLiteral("sharedViews"));
    allSharedView = named(new ReportView(QStringLiteral("所有网络资源"), sharedViews), QStringLiteral("allSharedView"));
    editionSharedView =
        named(new ReportView(QStringLiteral("所选教材的网络资源"), sharedViews), QStringLiteral("editionSharedView"));
    gradeSharedView =
        named(new ReportView(QStringLiteral("所选年级的网络资源"), sharedViews), QStringLiteral("gradeSharedView"));
    for (ReportView *view : {allSharedView, editionSharedView, gradeSharedView})
        sharedViews->addWidget(view);
    sharedViews->setCurrentWidget(allSharedView);

    localHeading = named(new QLabel(QStringLiteral("自己保存的本地资源："), this), QStringLiteral("localHeading"));
    localView = named(new ReportView(QStringLiteral("本地资源"), this), QStringLiteral("localView"));
    deleteLocalButton =
        named(new QPushButton(QStringLiteral("删除选中本地资源"), this), QStringLiteral("deleteLocalButton"));

    editionLabel = named(new QLabel(QStringLiteral("教材："), this), QStringLiteral("editionLabel"));
    editionCombo = named(choiceCombo(QStringLiteral("教材"), this), QStringLiteral("editionCombo"));
    gradeLabel = named(new QLabel(QStringLiteral("年级："), this), QStringLiteral("gradeLabel"));
    gradeCombo = named(choiceCombo(QStringLiteral("年级"), this), QStringLiteral("gradeCombo"));
    lessonLabel = named(new QLabel(QStringLiteral("课文名字："), this), QStringLiteral("lessonLabel"));
    lessonEdit = named(new QLineEdit(this), QStringLiteral("lessonEdit"));
    lessonEdit->setAccessibleName(QStringLiteral("课文名字"));
    saveButton = named(new QPushButton(QStringLiteral("保存"), this), QStringLiteral("saveButton"));
    saveNote = named(redLabel(QStringLiteral("点击保存按钮，可以把您输入的字和词保存起来，且可以大家共享！"), this),
                     QStringLiteral("saveNote"));
    charactersLabel = named(new QLabel(QStringLiteral("按字听写："), this), QStringLiteral("charactersLabel"));
    charactersEdit = named(entryEdit(QStringLiteral("按字听写"), this), QStringLiteral("charactersEdit"));
    wordsLabel =
        named(redLabel(QStringLiteral("按词听写：（请用空格分隔每个词）"), this), QStringLiteral("wordsLabel"));
    wordsEdit = named(entryEdit(QStringLiteral("按词听写"), this), QStringLiteral("wordsEdit"));
    okNote = named(
        redLabel(QStringLiteral("输入完毕后，点击确定按钮，这些字就会进入生字框，点击主界面上生字框里的数字进行听写！"),
                 this),
        QStringLiteral("okNote"));
    okNote->setFont(QFont(QStringLiteral("宋体"), 10.5));
    sheetButton = named(new QPushButton(QStringLiteral("打印练习纸"), this), QStringLiteral("sheetButton"));
    okButton = named(new QPushButton(QStringLiteral("确定"), this), QStringLiteral("okButton"));
    // Enter in the lesson field presses this button and so accepts the dialog; it does not save
    // the set.
    okButton->setDefault(true);

    editionLabel->setBuddy(editionCombo);
    gradeLabel->setBuddy(gradeCombo);
    lessonLabel->setBuddy(lessonEdit);
    charactersLabel->setBuddy(charactersEdit);
    wordsLabel->setBuddy(wordsEdit);

    // Owned by the dialog as its QObject parent. It has to exist before wire(), which connects to
    // it, and load(), which opens it.
    m_sharedList = new SharedListClient(m_platform.settings(), m_platform.web(), this);
}

// Arranges the lists on the left and the editor on the right, sharing the width 3 to 2. The
// closing size takes the larger value in each direction: a minimum hint of 1100 by 600 gives 1100
// by 640.
void TextbookDialog::layOut()
{
    auto *sharedRow = new QHBoxLayout;
    sharedRow->addWidget(sharedHeading);
    sharedRow->addWidget(sharedProgress, 1);
    auto *localRow = new QHBoxLayout;
    localRow->addWidget(localHeading);
    localRow->addStretch(1);
    localRow->addWidget(deleteLocalButton);

    auto *lists = new QVBoxLayout;
    lists->addLayout(sharedRow);
    lists->addWidget(sharedViews, 3);
    lists->addLayout(localRow);
    lists->addWidget(localView, 2);

    auto *textbook = new QGridLayout;
    textbook->addWidget(editionLabel, 0, 0);
    textbook->addWidget(editionCombo, 0, 1);
    textbook->addWidget(gradeLabel, 1, 0);
    textbook->addWidget(gradeCombo, 1, 1);
    textbook->addWidget(lessonLabel, 2, 0);
    textbook->addWidget(lessonEdit, 2, 1);
    textbook->addWidget(saveButton, 2, 2);

    auto *editor = new QVBoxLayout;
    editor->addLayout(textbook);
    editor->addWidget(saveNote);
    editor->addWidget(charactersLabel);
    editor->addWidget(charactersEdit, 1);
    editor->addWidget(wordsLabel);
    editor->addWidget(wordsEdit, 1);
    editor->addWidget(okNote);
    auto *commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(sheetButton);
    commands->addWidget(okButton);
    editor->addLayout(commands);

    auto *columns = new QHBoxLayout(this);
    columns->addLayout(lists, 3);
    columns->addLayout(editor, 2);
    // A fixed dialog frame, never smaller than its contents need.
    setFixedSize(QSize(1060, 640).expandedTo(minimumSizeHint()));
}

void TextbookDialog::wire()
{
    // activated is emitted when the user chooses an item, not for setEditText(), so load() and
    // loadIntoEditor() can fill the combos without filtering the lists or switching the view.
    connect(editionCombo, &QComboBox::activated, this, &TextbookDialog::onEditionChosen);
    connect(gradeCombo, &QComboBox::activated, this, &TextbookDialog::onGradeChosen);
    for (ReportView *view : {allSharedView, localView, editionSharedView, gradeSharedView})
        connect(view, &ReportView::rowChosen, this, &TextbookDialog::loadIntoEditor);
    // textChanged also fires when the program sets the text, which is why loadIntoEditor() has to
    // clear the mark afterwards.
    for (QPlainTextEdit *edit : {charactersEdit, wordsEdit})
        connect(edit, &QPlainTextEdit::textChanged, m_sharedList, &SharedListClient::markEdited);
    connect(saveButton, &QPushButton::clicked, this, &TextbookDialog::onSaveClicked);
    connect(deleteLocalButton, &QPushButton::clicked, this, &TextbookDialog::onDeleteLocalClicked);
    connect(sheetButton, &QPushButton::clicked, this, &TextbookDialog::onSheetClicked);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // QLabel has no double-click signal, so eventFilter() watches the label's events instead.
    sharedHeading->installEventFilter(this);

    connect(m_sharedList, &SharedListClient::setsArrived, this, &TextbookDialog::onSharedSetsArrived);
    connect(m_sharedList, &SharedListClient::progressChanged, this, &TextbookDialog::onSharedListProgress);
}

bool TextbookDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sharedHeading && event->type() == QEvent::MouseButtonDblClick) {
        onSharedHeadingDoubleClicked();
        // True ends the handling here, so the label does not see the double click; other events
        // take the normal route below.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TextbookDialog::load()
{
    editionCombo->addItems(TextbookChoices::editions());
    // Adding items to an empty combo selects the first one, so the prompt must be set after
    // addItems() or the first edition would appear to be chosen.
    editionCombo->setEditText(TextbookChoices::EditionPrompt);
    gradeCombo->addItems(TextbookChoices::grades());
    gradeCombo->setEditText(TextbookChoices::GradePrompt);
    localView->replaceRows(LocalStore::read(m_dir));
    // Without a server nothing will load: the dialog works with the local sets alone.
    if (!m_sharedList->open())
        sharedProgress->hide();
}

void TextbookDialog::onEditionChosen()
{
    if (editionCombo->currentText() != TextbookChoices::EditionPrompt) {
        // Filters the rows the full view holds at this moment. Sets that arrive from the server
        // later show up here only after an edition is chosen again.
        editionSharedView->replaceRows(ListFilters::byEdition(allSharedView->rows(), editionCombo->currentText()));
        // A grade picked under the previous edition no longer describes the list on show, so the
        // choice starts over.
        gradeCombo->setEditText(TextbookChoices::GradePrompt);
    }
    sharedViews->setCurrentWidget(editionSharedView);
}

// Narrows the rows of the edition view, not those of the full view, so it depends on an edition
// having been chosen before. With the prompt still in place the old rows stay and only the view
// switches.
void TextbookDialog::onGradeChosen()
{
    if (gradeCombo->currentText() != TextbookChoices::GradePrompt)
        gradeSharedView->replaceRows(
            ListFilters::byGrade(editionSharedView->rows(), editionCombo->currentText(), gradeCombo->currentText()));
    sharedViews->setCurrentWidget(gradeSharedView);
}

void TextbookDialog::loadIntoEditor(const TextbookList &row)
{
    const EditorContent content = Editor::fromRow(row);
    charactersEdit->setPlainText(content.characters);
    wordsEdit->setPlainText(content.words);
    editionCombo->setEditText(content.edition);
    gradeCombo->setEditText(content.grade);
    lessonEdit->setText(content.lesson);
    // Must come after both setPlainText() calls, since each change of text marks the content as
    // edited. Loading a row thus ends unedited, and the next typed character makes it shareable
    // again.
    m_sharedList->markLoaded();
}

// Takes the controls' text as it stands, prompts and line breaks included; the checks and the
// cleaning are left to the Editor functions.
EditorContent TextbookDialog::editorContent() const
{
    return {editionCombo->currentText(), gradeCombo->currentText(), lessonEdit->text(), charactersEdit->toPlainText(),
            wordsEdit->toPlainText()};
}

// Stores the set locally first and shares it afterwards, so a set that is not shared is still kept
// on this computer.
void TextbookDialog::onSaveClicked()
{
    const EditorContent content = editorContent();
    if (const auto failure = Editor::saveCheckFailure(content)) {
        m_platform.prompter().inform(*failure);
        return;
    }
    // Converted once, so that the views, the file and the server all get the same cleaned text.
    const TextbookList set = Editor::setToSave(content);
    // The local view must have the row before writeLocalStore() runs, because the file is written
    // from that view.
    for (ReportView *view : {localView, editionSharedView, gradeSharedView})
        view->append(set);
    writeLocalStore();

    // False means the text was not changed since a row was loaded. The message then concerns the
    // shared list alone; the local copy has already been added.
    if (m_sharedList->share(set))
        allSharedView->append(set);
    else
        m_platform.prompter().inform(QStringLiteral("已经存在的内容！不保存到网上数据库！"));
}

void TextbookDialog::onDeleteLocalClicked()
{
    // Without a selection there is nothing to remove, and the file is not rewritten.
    if (!localView->selectedSet())
        return;
    localView->removeSelected();
    writeLocalStore();
}

// Writes the whole file from the local view in the order shown, so a list sorted by a header click
// is saved in that order. After a failure the view keeps its change while the file holds the
// earlier sets; the message tells the learner.
void TextbookDialog::writeLocalStore()
{
    if (!LocalStore::write(m_dir, localView->rows()))
        m_platform.prompter().inform(QStringLiteral("无法写入“%1”，本地资源没有保存！").arg(LocalStore::FileName));
}

// Deletes the set selected in the full view from the server, after asking for the administrator
// password.
void TextbookDialog::onSharedHeadingDoubleClicked()
{
    const std::optional<TextbookList> row = allSharedView->selectedSet();
    if (!row)
        return;
    const std::optional<QString> answer =
        m_platform.prompter().inputBox(QStringLiteral("密码"), QStringLiteral("青简"), true);
    // No answer means nothing is sent. The row goes only when remove() accepts the password, so a
    // wrong one leaves the list as it was.
    if (answer && m_sharedList->remove(row->id, *answer))
        allSharedView->removeSelected();
}

// Works from the current editor content, so a lesson can be printed without being saved and no
// save check applies.
void TextbookDialog::onSheetClicked()
{
    const EditorContent content = editorContent();
    const WorksheetSource source = WorksheetSource::make(Editor::sheetTitle(content), Editor::sheetTexts(content),
                                                         m_pinyin, m_wordsText, content.words);
    WorksheetDialog sheet(m_platform, m_dir, m_strokes, source, WorksheetDialog::Offer::PdfOnly, this);
    // exec() returns once the sheet is closed, so the local source and the sheet on the stack last
    // as long as they are needed.
    sheet.exec();
}

void TextbookDialog::onSharedSetsArrived(const QList<TextbookList> &sets)
{
    // Appends instead of replacing, so sets shared before the page arrived stay in the list.
    for (const TextbookList &set : sets)
        allSharedView->append(set);
    sharedProgress->hide();
}

void TextbookDialog::onSharedListProgress(int value, int maximum)
{
    // The maximum goes first because QProgressBar ignores a value outside its range: with the
    // default maximum of 100, a value of 500 would be dropped.
    sharedProgress->setMaximum(maximum);
    sharedProgress->setValue(value);
}
