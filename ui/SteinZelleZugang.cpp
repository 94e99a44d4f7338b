#include "SteinZelleZugang.h"

#include "SteinZelle.h"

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

QAccessibleInterface* SteinZelleZugang::fabrik(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("SteinZelle") && objekt && objekt->isWidgetType())
        return new SteinZelleZugang(static_cast<SteinZelle*>(objekt));
    return nullptr;
}
