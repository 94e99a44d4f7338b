// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KlickFeldZugang.h"

#include "KlickFeld.h"
#include "Texte.h"

// Describes one KlickFeld to assistive tools. Role, state and action text are worked out from the
// widget at each query and no copy is kept here, so a changed selection needs no update in this
// class. fabrik creates the object, and a press travels through doAction to the widget's own
// click(), as Enter does.
KlickFeldZugang::KlickFeldZugang(KlickFeld* feld)
    : QAccessibleWidget(feld)
{
}

KlickFeld* KlickFeldZugang::feld() const
{
    // The constructor takes only a KlickFeld, so the downcast holds.
    return static_cast<KlickFeld*>(widget());
}

QAccessible::Role KlickFeldZugang::role() const
{
    return feld()->istAuswahl() ? QAccessible::RadioButton : QAccessible::Button;
}

QAccessible::State KlickFeldZugang::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (feld()->istAuswahl()) {
        s.checkable = true;
        s.checked = feld()->gewaehlt();
    }
    return s;
}

// Tools press a radio button to choose it.
QStringList KlickFeldZugang::actionNames() const
{
    return {pressAction()};
}

QString KlickFeldZugang::localizedActionName(const QString& aktion) const
{
    if (aktion == pressAction())
        return QString::fromStdString(feld()->istAuswahl() ? Texte::aktionWaehlen() : Texte::aktionDruecken());
    return QAccessibleWidget::localizedActionName(aktion);
}

void KlickFeldZugang::doAction(const QString& aktion)
{
    if (aktion == pressAction())
        feld()->click();
}

QStringList KlickFeldZugang::keyBindingsForAction(const QString& /*aktion*/) const
{
    return {};
}

QAccessibleInterface* KlickFeldZugang::fabrik(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("KlickFeld") && objekt && objekt->isWidgetType())
        return new KlickFeldZugang(static_cast<KlickFeld*>(objekt));
    // Null tells Qt that this factory doesn't serve the class, and it goes on to the others.
    return nullptr;
}
