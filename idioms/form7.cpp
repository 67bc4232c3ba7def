/*
 * Builds the chain window and carries calls both ways between its widgets and the game. The search
 * box, the list and a mouse release in the upper pane lead into m_game, which answers through the
 * front-end overrides: a lookup in the lower pane, chain markup, progress text, new marks and
 * messages. The upper pane starts on the help page; a single timer shot sets m_chainDocumentTaken,
 * and until then released links are ignored and chain pages are dropped. BuildControls creates the
 * panes and the timer, so it has to run before the constructor's first Navigate.
 */
#include "form7.h"

#include "browserpane.h"
#include "idiomlistmodel.h"
#include "idiomlistview.h"
#include "lookupurls.h"
#include "platform.h"
#include "prompter.h"
#include "twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int ChainDocumentDelayMs = 500;
const QString HelpPage = QStringLiteral("help.htm");
} // namespace

// The game receives this window as its front end while the controls do not exist yet, so nothing
// may make it call back before BuildControls has run.
Form7::Form7(Platform &platform, const AppDir &appDir, const PinyinDictionary &str1str, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_platform(platform)
    , m_appDir(appDir)
    , m_game(IdiomList::LoadIdiomList(appDir), str1str, *this)
{
    BuildControls();

    WebBrowser1->SetSilent(true);
    WebBrowser1->Navigate(m_appDir.filePath(HelpPage));
    WebBrowser2->SetSilent(true);
    WebBrowser2->Navigate(m_platform.settings().StartPage);
    // The delay counts from here and does not wait for the help page to report that it has loaded.
    Timer1->start();
}

Form7::~Form7() = default;

void Form7::BuildControls()
{
    setWindowTitle(QStringLiteral("青简10.0版-成语接龙"));
    resize(Twips::Size(14730, 10260));
    // Without a primary screen the window keeps its default position. The centring uses the size
    // without the title bar and borders.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    Text1 = new QLineEdit(this);
    Text1->setAccessibleName(QStringLiteral("查找的字词"));
    Text1->setAccessibleDescription(QStringLiteral("写一个字、词或成语，再点查找成语"));
    Command1 = new QPushButton(QStringLiteral("查找成语"), this);

    ListView1[0] = new IdiomListView(this);
    ListView1[0]->setAccessibleName(QStringLiteral("成语列表"));
    m_model = new IdiomListModel(m_game.idioms(), this);
    ListView1[0]->setModel(m_model);
    ListView1[0]->setFixedWidth(Twips::ToPixels(3600));

    WebBrowser1 = m_platform.CreatePane(this);
    WebBrowser1->view()->setAccessibleName(QStringLiteral("成语接龙"));
    WebBrowser2 = m_platform.CreatePane(this);
    WebBrowser2->view()->setAccessibleName(QStringLiteral("成语解释"));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    m_statusPanel = new QLabel(StatusBar1);
    m_statusPanel->setAccessibleName(QStringLiteral("查询进度"));
    m_statusPanel->setAccessibleDescription(QStringLiteral("同音字开头的成语的查询进度"));
    StatusBar1->addWidget(m_statusPanel, 1);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(ChainDocumentDelayMs);

    auto *search = new QHBoxLayout;
    search->addWidget(Text1, 1);
    search->addWidget(Command1);
    auto *left = new QVBoxLayout;
    left->addLayout(search);
    left->addWidget(ListView1[0], 1);
    auto *right = new QVBoxLayout;
    // The stretch factors share the height 2 to 3: of 500 free pixels the chain page gets about
    // 200 and the dictionary entry 300.
    right->addWidget(WebBrowser1->view(), 2);
    right->addWidget(WebBrowser2->view(), 3);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(4, 4, 4, 0);
    window->addLayout(columns, 1);
    window->addWidget(StatusBar1);

    connect(Command1, &QPushButton::clicked, this, [this] { m_game.Search(Text1->text()); });
    // Enter goes through the button, so both ways share one search path, and a disabled button
    // would stop both.
    connect(Text1, &QLineEdit::returnPressed, Command1, &QPushButton::click);
    connect(ListView1[0], &IdiomListView::ItemClick, this, &Form7::ListView1_ItemClick);
    connect(Timer1, &QTimer::timeout, this, &Form7::TakeChainDocument);
    connect(WebBrowser1, &BrowserPane::MouseUp, this, [this](const QString &tag, const QString &text) {
        if (m_chainDocumentTaken)
            m_game.FollowLink(tag, text);
    });
}

void Form7::TakeChainDocument()
{
    m_chainDocumentTaken = true;
}

void Form7::ListView1_ItemClick(const QModelIndex &index)
{
    m_game.PickIdiom(index.data(Qt::DisplayRole).toString());
}

void Form7::closeEvent(QCloseEvent *event)
{
    // The base class decides first; Closed is emitted only for a close that was accepted.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

void Form7::LookUp(const QString &text)
{
    WebBrowser2->SetSilent(true);
    WebBrowser2->Navigate(LookupUrls::DictionaryPane(m_platform.settings(), text));
}

void Form7::WriteChainPage(const QString &markup)
{
    // A page that comes too early is lost, not queued: the timer does not write it afterwards.
    if (m_chainDocumentTaken)
        WebBrowser1->WriteBody(markup);
}

void Form7::ShowStatus(const QString &text)
{
    m_statusPanel->setText(text);
}

void Form7::MarksChanged()
{
    m_model->MarksChanged();
}

void Form7::HandlePendingEvents()
{
    // Waiting events are handled inside this call, so a click among them can enter m_game again
    // before it returns.
    QCoreApplication::processEvents();
}

void Form7::Inform(const QString &message)
{
    m_platform.prompter().Inform(message);
}
