#include "TFormHelp.h"

#include "lang/Sprakbyte.h"
#include "output/Hjalpsidor.h"

#include <QCoreApplication>
#include <QImage>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The manual is written for browsers; the text view knows less HTML. Its figures become blocks of
// their own (it would put a picture inline in the heading before it), and its pictures, screenshots
// of whole windows, are scaled down to the window's usual width (it knows no "max-width").
class Hjalptext : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    QVariant loadResource(int typ, const QUrl& namn) override
    {
        QVariant resurs = QTextBrowser::loadResource(typ, namn);
        if (typ == QTextDocument::HtmlResource && resurs.typeId() == QMetaType::QByteArray) {
            QString html = QString::fromUtf8(resurs.toByteArray());
            html.replace(QLatin1String("<figure"), QLatin1String("<div class=\"figure\""))
                .replace(QLatin1String("</figure>"), QLatin1String("</div>"))
                .replace(QLatin1String("<figcaption"), QLatin1String("<p class=\"figcaption\""))
                .replace(QLatin1String("</figcaption>"), QLatin1String("</p>"));
            return html;
        }
        if (typ != QTextDocument::ImageResource)
            return resurs;
        QImage bild = resurs.typeId() == QMetaType::QImage ? resurs.value<QImage>()
                                                            : QImage::fromData(resurs.toByteArray());
        constexpr int STORSTA_BREDD = 700;
        if (bild.isNull() || bild.width() <= STORSTA_BREDD)
            return resurs;
        return bild.scaledToWidth(STORSTA_BREDD, Qt::SmoothTransformation);
    }
};

} // namespace

TFormHelp::TFormHelp(Program& program, QWidget* parent) : QWidget(parent, Qt::Window), m_program(program)
{
    setObjectName(QStringLiteral("TFormHelp"));
    setWindowTitle(QStringLiteral("Hjälp"));
    resize(780, 640);

    auto knapp = [this](const char* namn, const QString& text) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QLatin1String(namn));
        k->setAutoDefault(false);
        return k;
    };
    QPushButton* tillbaka = knapp("ButtonTillbaka", QStringLiteral("< Tillbaka"));
    QPushButton* framat = knapp("ButtonFramat", QStringLiteral("Framåt >"));
    QPushButton* innehall = knapp("ButtonInnehall", QStringLiteral("Innehåll"));
    QPushButton* kallor = knapp("ButtonKallor", QStringLiteral("Datakällor"));
    auto* sokEtikett = new QLabel(QStringLiteral("Sök:"), this);
    sokEtikett->setObjectName(QStringLiteral("LabelSok"));
    m_sok = new QLineEdit(this);
    m_sok->setObjectName(QStringLiteral("EditSok"));
    m_sok->setClearButtonEnabled(true);
    sokEtikett->setBuddy(m_sok);
    QPushButton* nasta = knapp("ButtonNasta", QStringLiteral("Nästa"));
    m_ingenTraff = new QLabel(QStringLiteral("Ingen träff"), this);
    m_ingenTraff->setObjectName(QStringLiteral("LabelIngenTraff"));
    m_ingenTraff->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_ingenTraff->hide();

    m_text = new Hjalptext(this);
    m_text->setObjectName(QStringLiteral("TextBrowserHjalp"));
    // Every link goes through folj: the manual's own pages here, other addresses to the browser.
    m_text->setOpenLinks(false);
    m_text->setOpenExternalLinks(false);

    auto* rad = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(tillbaka), static_cast<QWidget*>(framat),
                       static_cast<QWidget*>(innehall), static_cast<QWidget*>(kallor)})
        rad->addWidget(w);
    rad->addSpacing(16);
    rad->addWidget(sokEtikett);
    rad->addWidget(m_sok, 1);
    rad->addWidget(nasta);
    rad->addWidget(m_ingenTraff);
    auto* lager = new QVBoxLayout(this);
    lager->addLayout(rad);
    lager->addWidget(m_text, 1);

    tillbaka->setEnabled(false);
    framat->setEnabled(false);
    connect(m_text, &QTextBrowser::backwardAvailable, tillbaka, &QWidget::setEnabled);
    connect(m_text, &QTextBrowser::forwardAvailable, framat, &QWidget::setEnabled);
    connect(tillbaka, &QPushButton::clicked, m_text, &QTextBrowser::backward);
    connect(framat, &QPushButton::clicked, m_text, &QTextBrowser::forward);
    connect(innehall, &QPushButton::clicked, this, [this] { visaSida(HJALPSIDA_MANUAL); });
    connect(kallor, &QPushButton::clicked, this, [this] { visaSida(HJALPSIDA_OM); });
    connect(m_text, &QTextBrowser::anchorClicked, this, &TFormHelp::folj);
    // Typing searches from the start of the page; Enter, F3 and "Nästa" go on to the next hit.
    connect(m_sok, &QLineEdit::textEdited, this, [this](const QString& text) {
        QTextCursor borjan = m_text->textCursor();
        borjan.movePosition(QTextCursor::Start);
        m_text->setTextCursor(borjan);
        sok(text);
    });
    connect(m_sok, &QLineEdit::returnPressed, this, [this] { sok(m_sok->text()); });
    connect(nasta, &QPushButton::clicked, this, [this] { sok(m_sok->text()); });
    auto* sokGenvag = new QShortcut(QKeySequence::Find, this);
    connect(sokGenvag, &QShortcut::activated, this, [this] {
        m_sok->setFocus();
        m_sok->selectAll();
    });
    auto* nastaGenvag = new QShortcut(QKeySequence::FindNext, this);
    connect(nastaGenvag, &QShortcut::activated, this, [this] { sok(m_sok->text()); });
    auto* foregaendeGenvag = new QShortcut(QKeySequence::FindPrevious, this);
    connect(foregaendeGenvag, &QShortcut::activated, this, [this] { sok(m_sok->text(), true); });
    // The manual on show follows a language switch to the new language's version.
    connect(&m_program.sprakbyte(), &Sprakbyte::bytt, this, [this] {
        const QString fil = m_text->source().fileName();
        if (isVisible() && (fil == HJALPSIDA_MANUAL || fil == HjalpsidaPaSprak(HJALPSIDA_MANUAL, ENGELSKA)))
            visaSida(HJALPSIDA_MANUAL);
    });
}

bool TFormHelp::visaSida(const QString& sida)
{
    const qsizetype hash = sida.indexOf(u'#');
    const QString namn = hash < 0 ? sida : sida.left(hash);
    // The language's own version of the page where one is shipped, else the Swedish page.
    QString fil = HittaHjalpsida(m_program.arbetsmapp(), QCoreApplication::applicationDirPath(),
                                 HjalpsidaPaSprak(namn, m_program.AktuelltSprak));
    if (fil.isEmpty())
        fil = HittaHjalpsida(m_program.arbetsmapp(), QCoreApplication::applicationDirPath(), namn);
    if (fil.isEmpty()) {
        OppnaHjalpsida(m_program.arbetsmapp(), QCoreApplication::applicationDirPath(), sida, m_program.dialoger());
        return false;
    }
    QUrl adress = QUrl::fromLocalFile(fil);
    if (hash >= 0)
        adress.setFragment(sida.mid(hash + 1));
    m_text->setSource(adress);
    show();
    raise();
    activateWindow();
    return true;
}

void TFormHelp::folj(const QUrl& lank)
{
    const QUrl adress = m_text->source().resolved(lank);
    if (adress.isLocalFile()) {
        m_text->setSource(adress);
        return;
    }
    m_program.dialoger().oppnaWebbadress(adress);
}

bool TFormHelp::sok(const QString& text, bool bakat)
{
    m_ingenTraff->hide();
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags riktning = bakat ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (m_text->find(text, riktning))
        return true;
    // Start over from the other end of the page.
    QTextCursor ande = m_text->textCursor();
    ande.movePosition(bakat ? QTextCursor::End : QTextCursor::Start);
    m_text->setTextCursor(ande);
    if (m_text->find(text, riktning))
        return true;
    m_ingenTraff->show();
    return false;
}
