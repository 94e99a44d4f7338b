// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SteinrahmenZugang.h"

#include "Brett.h"
#include "Steinrahmen.h"

// Answers hit tests by going through the children in order and comparing screen rectangles, with
// the board held back as the fallback.
SteinrahmenZugang::SteinrahmenZugang(QWidget* fenster)
    : QAccessibleWidget(fenster, QAccessible::Client)
{
}

QAccessibleInterface* SteinrahmenZugang::childAt(int x, int y) const
{
    QAccessibleInterface* brett = nullptr;
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* kind = child(i);
        if (kind == nullptr || !kind->rect().contains(x, y))
            continue;
        // The board is only remembered, because a control later in the order may contain the same
        // point and must win.
        if (qobject_cast<Brett*>(kind->object()) != nullptr)
            brett = kind;
        else
            return kind;
    }
    // Still null when no child contains the point.
    return brett;
}

QAccessibleInterface* SteinrahmenZugang::fabrik(const QString& klasse, QObject* objekt)
{
    // Null leaves other classes to the remaining factories.
    if (klasse != QLatin1String("Steinrahmen"))
        return nullptr;
    return new SteinrahmenZugang(qobject_cast<Steinrahmen*>(objekt));
}
