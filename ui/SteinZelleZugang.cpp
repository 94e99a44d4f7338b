// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SteinZelleZugang.h"

#include "Rahmen.h"
#include "SteinZelle.h"
#include "Texte.h"

// Translates between Qt's accessibility calls and a cell: names, description and focus are read
// from the widget at each query, with nothing stored here. Actions go the other way, through the
// cell's own signal, so whatever handles that signal does the work. Qt gets these objects from the
// factory at the end, which must be installed first.
SteinZelleZugang::SteinZelleZugang(SteinZelle* zelle)
    : QAccessibleWidget(zelle, QAccessible::Cell)
{
}

QString SteinZelleZugang::text(QAccessible::Text t) const
{
    const auto* zelle = static_cast<const SteinZelle*>(widget());
    switch (t) {
    case QAccessible::Name: return zelle->zugaenglicherName();
    case QAccessible::Description: return zelle->zugaenglicheBeschreibung();
    default: return QAccessibleWidget::text(t);
    }
}

QAccessible::State SteinZelleZugang::state() const
{
    // Starts from the base state, so flags such as invisible or disabled survive; just the two
    // focus flags are overwritten, since the cell widget itself does not hold the focus.
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = true;
    s.focused = static_cast<const SteinZelle*>(widget())->fokussiert();
    return s;
}

const QString& SteinZelleZugang::markierenAktion()
{
    // An identifier, not a text: tools know the action by it.
    static const QString name = QStringLiteral("Markieren");
    return name;
}

// The press comes first: it is the default action of assistive tools.
QStringList SteinZelleZugang::actionNames() const
{
    // Each name listed here needs its branch in doAction and in both text lookups below.
    return {pressAction(), markierenAktion()};
}

QString SteinZelleZugang::localizedActionName(const QString& aktion) const
{
    if (aktion == pressAction())
        return QString::fromStdString(Texte::aktionLegen());
    if (aktion == markierenAktion())
        return QString::fromStdString(Texte::aktionMarkieren());
    return QAccessibleWidget::localizedActionName(aktion);
}

QString SteinZelleZugang::localizedActionDescription(const QString& aktion) const
{
    if (aktion == pressAction())
        return QString::fromStdString(Texte::aktionLegenHinweis());
    if (aktion == markierenAktion())
        return QString::fromStdString(Texte::aktionMarkierenHinweis());
    return QAccessibleWidget::localizedActionDescription(aktion);
}

void SteinZelleZugang::doAction(const QString& aktion)
{
    auto* zelle = static_cast<SteinZelle*>(widget());
    // The names compared are the untranslated identifiers, never the localized texts. A name that
    // is neither of the two does nothing.
    if (aktion == pressAction())
        zelle->druecken(Knopf::Links);
    else if (aktion == markierenAktion())
        zelle->druecken(Knopf::Rechts);
}

QStringList SteinZelleZugang::keyBindingsForAction(const QString& /*aktion*/) const
{
    return {};
}

QAccessibleInterface* SteinZelleZugang::fabrik(const QString& klasse, QObject* objekt)
{
    // The class name is what justifies the static_cast, so the check must stay in front of it. A
    // null result tells Qt to go on looking for another factory.
    if (klasse == QLatin1String("SteinZelle") && objekt && objekt->isWidgetType())
        return new SteinZelleZugang(static_cast<SteinZelle*>(objekt));
    return nullptr;
}
