/*
 * Connects the idiom chain's rules to a window: the learner's input goes into m_game, and its
 * output comes back through the private front-end overrides. A search, a picked idiom or a link
 * released in the chain pane starts a step; the game then asks for continueLater between pieces,
 * and a zero timer brings control back to continueWork from the event loop. The chain pane opens
 * on the help page, and m_chainDocumentTaken, set once by chainDocumentTimer, holds back both link
 * clicks and page writes until then. The dictionary pane does not depend on that flag.
 */
#include "idiomchainwindow.h"

#include "browserpane.h"
#include "browserpanes.h"
#include "changinglabel.h"
#include "idiomlistmodel.h"
#include "idiomlistview.h"
#include "incomingtext.h"
#include "lookupurls.h"
#include "objectnames.h"
#include "platform.h"
#include "programversion.h"
#include "prompter.h"
#include "twips.h"
#include "windowframe.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int ChainDocumentDelayMs = 500;
const QString HelpPage = QStringLiteral("help.htm");
} // namespace

// The idioms are copied out of idiomsText while m_game is built, so that text need not outlive the
// constructor. The game keeps references to pinyin and homophones, which must live as long as the
// window. It also takes this window as its front end, whose control pointers are still null until
// buildControls has run.
IdiomChainWindow::IdiomChainWindow(Platform &platform, const AppDir &appDir, const PinyinDictionary &pinyin,
                                   const HomophoneIndex &homophones, QStringView idiomsText, QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_platform(platform)
    , m_appDir(appDir)
    , m_game(IdiomList::fromText(idiomsText), pinyin, homophones, *this)
{
    buildControls();

    chainPane->setSilent(true);
    chainPane->navigate(m_appDir.filePath(HelpPage));
    dictionaryPane->setSilent(true);
    dictionaryPane->navigate(m_platform.settings().startPage);
    // Started last, so the delay runs from the navigate calls; it does not check that the help
    // page has finished loading.
    chainDocumentTimer->start();
}

IdiomChainWindow::~IdiomChainWindow() = default;

void IdiomChainWindow::buildControls()
{
    setWindowTitle(ProgramVersion::chineseTitle() + QStringLiteral("-成语接龙"));
    resize(Twips::size(14730, 10260));
    centreOnScreen(*this);

    searchEdit = named(new QLineEdit(this), QStringLiteral("searchEdit"));
    searchEdit->setAccessibleName(QStringLiteral("查找的字词"));
    searchEdit->setAccessibleDescription(QStringLiteral("写一个字、词或成语，再点查找成语"));
    searchButton = named(new QPushButton(QStringLiteral("查找成语"), this), QStringLiteral("searchButton"));

    idiomList = named(new IdiomListView(this), QStringLiteral("idiomList"));
    idiomList->setAccessibleName(QStringLiteral("成语列表"));
    // The model reads the game's own list, which is why m_game must be constructed before the
    // controls are built.
    m_model = new IdiomListModel(m_game.idioms(), this);
    idiomList->setModel(m_model);
    idiomList->setFixedWidth(Twips::toPixels(3600));

    chainPane = named(m_platform.panes().createPane(this), QStringLiteral("chainPane"));
    chainPane->view()->setAccessibleName(QStringLiteral("成语接龙"));
    dictionaryPane = named(m_platform.panes().createPane(this), QStringLiteral("dictionaryPane"));
    dictionaryPane->view()->setAccessibleName(QStringLiteral("成语解释"));

    statusBar = named(new QStatusBar(this), QStringLiteral("statusBar"));
    statusBar->setSizeGripEnabled(false);
    m_statusPanel = named(new ChangingLabel(QStringLiteral("同音字开头的成语的查询进度"), statusBar),
                          QStringLiteral("statusPanel"));
    statusBar->addWidget(m_statusPanel, 1);

    chainDocumentTimer = named(new QTimer(this), QStringLiteral("chainDocumentTimer"));
    chainDocumentTimer->setSingleShot(true);
    chainDocumentTimer->setInterval(ChainDocumentDelayMs);

    auto *search = new QHBoxLayout;
    search->addWidget(searchEdit, 1);
    search->addWidget(searchButton);
    auto *left = new QVBoxLayout;
    left->addLayout(search);
    left->addWidget(idiomList, 1);
    auto *right = new QVBoxLayout;
    // The height is shared 2 to 3, so 500 free pixels give the chain page about 200 and the
    // dictionary entry 300.
    right->addWidget(chainPane->view(), 2);
    right->addWidget(dictionaryPane->view(), 3);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(4, 4, 4, 0);
    window->addLayout(columns, 1);
    window->addWidget(statusBar);

    connect(searchButton, &QPushButton::clicked, this,
            [this] { m_game.search(replaceLoneSurrogates(searchEdit->text())); });
    // Enter clicks the button, so a search from the keyboard passes through the same surrogate
    // replacement as one from the mouse.
    connect(searchEdit, &QLineEdit::returnPressed, searchButton, &QPushButton::click);
    connect(idiomList, &IdiomListView::itemClicked, this, &IdiomChainWindow::onIdiomClicked);
    connect(chainDocumentTimer, &QTimer::timeout, this, &IdiomChainWindow::takeChainDocument);
    connect(chainPane, &BrowserPane::mouseUp, this, [this](const QString &tag, const QString &text) {
        if (m_chainDocumentTaken)
            m_game.followLink(tag, text);
    });
}

void IdiomChainWindow::takeChainDocument()
{
    m_chainDocumentTaken = true;
}

void IdiomChainWindow::onIdiomClicked(const QModelIndex &index)
{
    // An invalid index gives an empty text here, not an error.
    m_game.pickIdiom(index.data(Qt::DisplayRole).toString());
}

void IdiomChainWindow::lookUp(const QString &text)
{
    dictionaryPane->setSilent(true);
    dictionaryPane->navigate(LookupUrls::dictionaryPane(m_platform.settings(), text));
}

void IdiomChainWindow::writeChainPage(const QString &markup)
{
    // An early page is dropped for good, while the step that wrote it carries on and may write a
    // later one.
    if (m_chainDocumentTaken)
        chainPane->writeBody(markup);
}

void IdiomChainWindow::showStatus(const QString &text)
{
    m_statusPanel->setText(text);
}

void IdiomChainWindow::marksChanged()
{
    // IdiomList is a plain class without signals, so the model has to be told when its marks
    // change.
    m_model->marksChanged();
}

void IdiomChainWindow::continueLater()
{
    // Returns at once, and the game goes on only when the event loop runs again, so steps do not
    // nest on the stack. With this window as the timer's context, a call still waiting is dropped
    // if the window is destroyed.
    QTimer::singleShot(0, this, [this] { m_game.continueWork(); });
}

void IdiomChainWindow::inform(const QString &message)
{
    m_platform.prompter().inform(message);
}
