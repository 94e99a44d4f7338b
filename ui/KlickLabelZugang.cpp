// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KlickLabelZugang.h"

#include "KlickLabel.h"
#include "Texte.h"

// Presents one KlickLabel to assistive tools, asking the label itself at every query. istAuswahl()
// settles role, state and action text alike, so the three agree. A press reaches the label as
// klicken(), which emits geklickt() directly, without the press and release that the mouse
// handlers pair up.
KlickLabelZugang::KlickLabelZugang(KlickLabel* label)
    : QAccessibleWidget(label)
{
}

KlickLabel* KlickLabelZugang::label() const
{
    return static_cast<KlickLabel*>(widget());
}

QAccessible::Role KlickLabelZugang::role() const
{
    return label()->istAuswahl() ? QAccessible::RadioButton : QAccessible::Button;
}

QAccessible::State KlickLabelZugang::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // A plain label keeps the base state; marked checkable, it would be announced as unchecked.
    if (label()->istAuswahl()) {
        s.checkable = true;
        s.checked = label()->gewaehlt();
    }
    return s;
}

QStringList KlickLabelZugang::actionNames() const
{
    return {pressAction()};
}

QString KlickLabelZugang::localizedActionName(const QString& aktion) const
{
    if (aktion == pressAction())
        return QString::fromStdString(label()->istAuswahl() ? Texte::aktionWaehlen() : Texte::aktionDruecken());
    // Names other than the press action get Qt's own text, though doAction ignores them.
    return QAccessibleWidget::localizedActionName(aktion);
}

void KlickLabelZugang::doAction(const QString& aktion)
{
    if (aktion == pressAction())
        label()->klicken();
}

QStringList KlickLabelZugang::keyBindingsForAction(const QString& /*aktion*/) const
{
    return {};
}

QAccessibleInterface* KlickLabelZugang::fabrik(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("KlickLabel") && objekt && objekt->isWidgetType())
        return new KlickLabelZugang(static_cast<KlickLabel*>(objekt));
    return nullptr;
}
