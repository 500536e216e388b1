#include "DialogerQt.h"

#include "Webblasare.h"
#include "base/Sparfildialog.h"
#include "lang/Meddelandekatalog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QList>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A window a dialog may open above: shown, and not a menu, tooltip or splash.
bool kanFraga(const QWidget* w)
{
    if (!w || !w->isWindow() || !w->isVisible() || w->isMinimized())
        return false;
    const Qt::WindowType typ = w->windowType();
    return typ != Qt::Popup && typ != Qt::ToolTip && typ != Qt::SplashScreen && typ != Qt::Desktop;
}

// A window of the program that stays on top is shown (the registration, the side windows).
bool fonsterOverstVisas(const QWidget* utom)
{
    const QWidgetList fonster = QApplication::topLevelWidgets();
    return std::any_of(fonster.cbegin(), fonster.cend(), [utom](const QWidget* w) {
        return w != utom && kanFraga(w) && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

} // namespace

// A window manager keeps the windows that stay on top in a layer of their own: a modal dialog under
// that layer would be hidden while it holds every key. So while such a window is shown, the dialog
// stays on top too, whichever window asked.
void StallOverAllaFonster(QWidget& dialog)
{
    const QWidget* fragande = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if ((fragande && fragande->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) || fonsterOverstVisas(&dialog))
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

namespace {

void stallOver(QWidget& dialog, const QWidget*)
{
    StallOverAllaFonster(dialog);
}

int visaRuta(QWidget* over, QMessageBox::Icon ikon, const QString& text, QMessageBox::StandardButtons knappar)
{
    QMessageBox ruta(ikon, QApplication::applicationDisplayName(), text, knappar, over);
    stallOver(ruta, over);
    return ruta.exec();
}

QString forstaFil(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

// The order in which the user activated the program's windows, newest last: when no window is
// active (the program lost the focus), the dialog still opens above the one the user worked in.
class Aktiveringsordning : public QObject {
public:
    Aktiveringsordning()
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(this);
    }

    QWidget* senaste() const
    {
        for (auto i = m_fonster.crbegin(); i != m_fonster.crend(); ++i)
            if (kanFraga(*i))
                return *i;
        return nullptr;
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* handelse) override
    {
        if (handelse->type() == QEvent::WindowActivate && objekt->isWidgetType()) {
            auto* w = static_cast<QWidget*>(objekt);
            if (w->isWindow()) {
                m_fonster.removeIf([w](const QPointer<QWidget>& f) { return f.isNull() || f == w; });
                m_fonster.append(w);
            }
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_fonster;
};

DialogerQt::DialogerQt() : m_ordning(std::make_unique<Aktiveringsordning>()) {}

DialogerQt::~DialogerQt() = default;

QWidget* DialogerQt::FragandeFonster() const
{
    for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow(), m_ordning->senaste(),
                       static_cast<QWidget*>(m_foralder)})
        if (kanFraga(w))
            return w;
    return nullptr;
}

QString Inmatningsledtext(const QString& rubrik, const QString& ledtext)
{
    const QString fraga = rubrik.trimmed();
    if (fraga.isEmpty() || fraga == ledtext.trimmed())
        return ledtext;
    if (ledtext.trimmed().isEmpty())
        return fraga;
    return fraga + u'\n' + ledtext;
}

void DialogerQt::visaMeddelande(const QString& text, Ikon ikon)
{
    const QMessageBox::Icon typ = ikon == Ikon::Fel       ? QMessageBox::Critical
                                  : ikon == Ikon::Varning ? QMessageBox::Warning
                                                          : QMessageBox::Information;
    visaRuta(FragandeFonster(), typ, text, QMessageBox::Ok);
}

Dialoger::Svar DialogerQt::fragaJaNej(const QString& text)
{
    const int svar = visaRuta(FragandeFonster(), QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No);
    return svar == QMessageBox::Yes ? Svar::Ja : Svar::Nej;
}

Dialoger::Svar DialogerQt::fragaJaNejAvbryt(const QString& text)
{
    const int svar = visaRuta(FragandeFonster(), QMessageBox::Information, text,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (svar == QMessageBox::Yes)
        return Svar::Ja;
    if (svar == QMessageBox::No)
        return Svar::Nej;
    return Svar::Avbryt;
}

std::optional<QString> DialogerQt::lasText(const QString& rubrik, const QString& ledtext, const QString& startvarde,
                                           bool losenord)
{
    // The question goes in the label, where it is shown whole; a caption is cut to the window's width.
    QWidget* over = FragandeFonster();
    QInputDialog dialog(over);
    dialog.setWindowTitle(QApplication::applicationDisplayName());
    dialog.setLabelText(Inmatningsledtext(rubrik, ledtext));
    dialog.setTextEchoMode(losenord ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(startvarde);
    dialog.setMinimumWidth(360);
    stallOver(dialog, over);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString DialogerQt::oppnaFil(const QString& rubrik, const QString& mapp, const QString& filter)
{
    QWidget* over = FragandeFonster();
    QFileDialog dialog(over, rubrik, mapp, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    stallOver(dialog, over);
    return forstaFil(dialog);
}

QString DialogerQt::pa(const QString& svensk) const
{
    return m_sprak ? OversattMeddelande(svensk, *m_sprak) : svensk;
}

QString DialogerQt::sparaFil(const QString& rubrik, const QString& mapp, const QString& filter, const QString& forslag)
{
    QWidget* over = FragandeFonster();
    QFileDialog dialog(over, rubrik, forslag.isEmpty() ? mapp : QDir(mapp).filePath(forslag), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    stallOver(dialog, over);
    // The filter's extension is added to a name typed without one, before the file is looked for; the
    // question about replacing it is asked here, in the program's language, about that very name.
    static const QRegularExpression forstaAndelse(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch andelse = forstaAndelse.match(filter);
    if (andelse.hasMatch())
        dialog.setDefaultSuffix(andelse.captured(1));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    for (;;) {
        const QString fil = forstaFil(dialog);
        if (fil.isEmpty())
            return {};
        if (!QFileInfo::exists(fil) || fragaJaNej(pa(ErsattFraga(fil))) == Svar::Ja)
            return fil;
    }
}

QString DialogerQt::valjMapp(const QString& rubrik, const QString& mapp)
{
    QWidget* over = FragandeFonster();
    QFileDialog dialog(over, rubrik, mapp);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    stallOver(dialog, over);
    return forstaFil(dialog);
}

void DialogerQt::oppnaWebbadress(const QUrl& adress)
{
    // Without a browser the address is shown instead, so that the user can open it elsewhere.
    if ((adress.isLocalFile() || WebblasareFinns()) && QDesktopServices::openUrl(adress))
        return;
    const QString vad = adress.isLocalFile() ? QDir::toNativeSeparators(adress.toLocalFile()) : adress.toString();
    visaMeddelande(pa(QStringLiteral("Det finns ingen webbläsare att öppna sidan i. Adressen är:\n%1").arg(vad)),
                   Ikon::Information);
}
