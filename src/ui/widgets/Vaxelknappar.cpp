/*
 * Gives the two own checkable button classes an accessibility interface of their own. A factory
 * installed with Qt answers only for those class names, and each interface reads role, checked and
 * pressed state, name and actions from the live button on every call. A later change of group or
 * caption therefore shows at once.
 */
#include "Vaxelknappar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QRegularExpression>
#include <QToolButton>

namespace {

// One of a group in which pressing one releases the others.
bool ettAvFlera(const QAbstractButton* knapp)
{
    // A button group's exclusive flag wins. Next comes a tool button's default action's group, and
    // then the button's own autoExclusive flag.
    if (knapp->group())
        return knapp->group()->exclusive();
    if (const auto* verktyg = qobject_cast<const QToolButton*>(knapp))
        if (const QAction* a = verktyg->defaultAction(); a && a->actionGroup())
            return a->actionGroup()->isExclusive();
    return knapp->autoExclusive();
}

class TillgangligVaxel : public QAccessibleWidget {
public:
    explicit TillgangligVaxel(QAbstractButton* knapp) : QAccessibleWidget(knapp) { addControllingSignal("toggled(bool)"); }

    QAbstractButton* knapp() const { return static_cast<QAbstractButton*>(object()); }

    QAccessible::Role role() const override
    {
        // Decided on each call, so moving the button into or out of an exclusive group changes its
        // role.
        return ettAvFlera(knapp()) ? QAccessible::RadioButton : QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = knapp()->isChecked();
        // A toggle that is on reads as pressed; a radio button as chosen.
        s.pressed = knapp()->isDown() || (role() == QAccessible::Button && knapp()->isChecked());
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && knapp()->accessibleName().isEmpty()) {
            QString namn = knapp()->text();
            // Drops mnemonic ampersands: "&Visa" becomes "Visa", and "A && B" becomes "A & B"
            // because only the second ampersand of a pair is removed.
            namn.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            // An icon-only button with no caption is named by its tooltip.
            return namn.isEmpty() ? knapp()->toolTip() : namn;
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList namn = QAccessibleWidget::actionNames();
        if (knapp()->isEnabled())
            namn.prepend(role() == QAccessible::Button ? toggleAction() : pressAction());
        return namn;
    }

    void doAction(const QString& namn) override
    {
        if (namn == pressAction() || namn == toggleAction())
            knapp()->click();
        else
            QAccessibleWidget::doAction(namn);
    }
};

// Asked with the object's own class name first, before Qt's factory answers for QToolButton or QPushButton.
QAccessibleInterface* vaxelknappsfabrik(const QString& klass, QObject* objekt)
{
    // Returning null lets Qt try its next factory, which keeps its usual roles for other buttons.
    if (klass != QLatin1String("Vaxelknapp") && klass != QLatin1String("Vaxeltryckknapp"))
        return nullptr;
    auto* knapp = qobject_cast<QAbstractButton*>(objekt);
    return knapp ? new TillgangligVaxel(knapp) : nullptr;
}

} // namespace

void InstalleraVaxelknappar()
{
    QAccessible::installFactory(vaxelknappsfabrik); // Qt keeps one entry per factory
}
