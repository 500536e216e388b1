/*
 * Makes a read-only program's windows refuse changes. An event filter on the whole application
 * catches each window's first show. It then turns off that window's listed writing controls by
 * object name, closes grids over a table for editing, and adds a label giving the reason. A
 * dynamic property marks each window and control it has handled. A marked control that gets
 * enabled again is disabled at once. The label shows that a window was already handled, so a later
 * pass only closes grids the window has opened since.
 */
#include "Skrivskyddsvakt.h"

#include "app/Program.h"
#include "lang/Meddelandekatalog.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSqlTableModel>
#include <QTimer>

namespace {

constexpr const char* SKYDDAD = "matlundSkrivskyddad"; // a window looked at, or a control turned off

// Swedish source text; it is translated through OversattMeddelande into the program's current
// language each time a window is handled.
inline const QString SKRIVSKYDD_I_FONSTRET = QStringLiteral(
    "Detta fönster är skrivskyddat, eftersom en annan Matlund använder arbetsmappen: här kan du titta, men inte "
    "ändra i tabellerna eller spara.");

// Follows proxy chains down to their source, so a sort or filter proxy over a QSqlTableModel
// counts as a table and any other model does not. A null model ends the loop at once and gives
// false.
bool tabellmodell(const QAbstractItemModel* modell)
{
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(modell))
        modell = proxy->sourceModel();
    return qobject_cast<const QSqlTableModel*>(modell) != nullptr;
}

} // namespace

// Built once, on the first call; window and control names must match the objectName exactly, and a
// listed control a window lacks is skipped.
const QList<std::pair<QString, QStringList>>& Skrivskyddsvakt::AndrandeKontroller()
{
    static const QList<std::pair<QString, QStringList>> kontroller{
        {QStringLiteral("TFormNorm"), {QStringLiteral("Button1"), QStringLiteral("ButtonNyNorm")}},
        {QStringLiteral("TFormKgKroppsvikt"), {QStringLiteral("Button1")}},
        {QStringLiteral("TFormAktskapa"), {QStringLiteral("Button1"), QStringLiteral("ButtonSpara")}},
        {QStringLiteral("TFormEgenNorm"), {QStringLiteral("ButtonSparaNorm")}},
        {QStringLiteral("TFormEgna"), {QStringLiteral("Button1")}},
        {QStringLiteral("TFormFabrikant"), {QStringLiteral("Button1")}},
        {QStringLiteral("TFormDabas"), {QStringLiteral("Button1")}},
        {QStringLiteral("TFormTab"), {QStringLiteral("Button1"), QStringLiteral("ButtonKopiera")}},
        {QStringLiteral("Form2"),
         {QStringLiteral("ButtonViktflytt"), QStringLiteral("ButtonSpara1"), QStringLiteral("ButtonSpara2")}},
        {QStringLiteral("FormEnhetsforslag"), {QStringLiteral("ButtonKopieraEnheter")}},
        {QStringLiteral("FormAndraNv"), {QStringLiteral("ButtonVerkstall")}},
        {QStringLiteral("TFormRecept"),
         {QStringLiteral("ButtonSpara"), QStringLiteral("ButtonSpara2"), QStringLiteral("ButtonTaBort")}},
        {QStringLiteral("TFormInfotext"), {QStringLiteral("ButtonSpara")}},
    };
    return kontroller;
}

Skrivskyddsvakt::Skrivskyddsvakt(Program& program, QObject* parent) : QObject(parent), m_program(program)
{
    QCoreApplication::instance()->installEventFilter(this);
    // These windows have already had their Show event, so the filter would never see them.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            skydda(*w);
}

bool Skrivskyddsvakt::eventFilter(QObject* objekt, QEvent* handelse)
{
    if (!objekt->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(objekt);
    // Only the first show of an unmarked window is handled; once skydda has set the property,
    // later shows pass through.
    if (handelse->type() == QEvent::Show && w->isWindow() && !w->property(SKYDDAD).toBool()) {
        skydda(*w);
        // Once more after the window's own show handling, which may open its grids.
        QTimer::singleShot(0, w, [this, w] { skydda(*w); });
    } else if (handelse->type() == QEvent::EnabledChange && w->property(SKYDDAD).toBool() && !w->isWindow() &&
               !w->testAttribute(Qt::WA_ForceDisabled)) {
        w->setEnabled(false);
    }
    return false;
}

void Skrivskyddsvakt::skydda(QWidget& fonster)
{
    if (fonster.findChild<QLabel*>(QStringLiteral("LabelSkrivskydd"), Qt::FindDirectChildrenOnly)) {
        // Looked at before: only the grids, which the window may have opened since.
        for (auto* vy : fonster.findChildren<QAbstractItemView*>())
            if (vy->window() == &fonster && tabellmodell(vy->model()))
                vy->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return;
    }
    // Set even when nothing turns out to need protection, so later shows are not handled again.
    fonster.setProperty(SKYDDAD, true);
    const QString orsak = OversattMeddelande(SKRIVSKYDD_I_FONSTRET, m_program.AktuelltSprak);
    bool skyddat = false;
    for (const auto& [namn, kontroller] : AndrandeKontroller()) {
        if (namn != fonster.objectName())
            continue;
        for (const QString& kontroll : kontroller)
            if (auto* k = fonster.findChild<QWidget*>(kontroll)) {
                k->setProperty(SKYDDAD, true);
                k->setEnabled(false);
                k->setToolTip(orsak);
                skyddat = true;
            }
    }
    for (auto* vy : fonster.findChildren<QAbstractItemView*>())
        if (vy->window() == &fonster && tabellmodell(vy->model())) {
            vy->setEditTriggers(QAbstractItemView::NoEditTriggers);
            skyddat = true;
        }
    // A window with no listed control and no table grid gets no label.
    if (!skyddat)
        return;
    auto* etikett = new QLabel(orsak, &fonster);
    etikett->setObjectName(QStringLiteral("LabelSkrivskydd"));
    etikett->setWordWrap(true);
    etikett->setStyleSheet(QStringLiteral("QLabel { background: #fff4c2; color: #3a3000; padding: 4px; }"));
    // A box layout gets the label at its top. A grid layout gets it as a new bottom row spanning
    // all columns. Any other layout has no place for it, so it is hidden.
    if (auto* lada = qobject_cast<QBoxLayout*>(fonster.layout()))
        lada->insertWidget(0, etikett);
    else if (auto* rutnat = qobject_cast<QGridLayout*>(fonster.layout()))
        rutnat->addWidget(etikett, rutnat->rowCount(), 0, 1, rutnat->columnCount());
    else
        etikett->hide();
}
