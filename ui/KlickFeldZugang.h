// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class KlickFeld;

// A count label or colour selector as assistive tools see it: a button with a press action, or, for a
// colour selector, a radio button that says whether it is checked, pressed the same way.
class KlickFeldZugang : public QAccessibleWidget {
public:
    explicit KlickFeldZugang(KlickFeld* feld);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    QString localizedActionName(const QString& aktion) const override;
    void doAction(const QString& aktion) override;
    QStringList keyBindingsForAction(const QString& aktion) const override;

    // For QAccessible::installFactory: serves these boxes, and nothing else.
    static QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt);

private:
    KlickFeld* feld() const;
};
