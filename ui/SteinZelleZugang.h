#pragma once

#include <QAccessibleWidget>

class SteinZelle;

// What a screen reader learns of a stone cell, asked for only when one listens.
class SteinZelleZugang : public QAccessibleWidget {
public:
    explicit SteinZelleZugang(SteinZelle* zelle);

    QString text(QAccessible::Text t) const override;

    // For QAccessible::installFactory: serves the stone cells, and nothing else.
    static QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt);
};
