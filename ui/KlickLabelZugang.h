// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class KlickLabel;

// A clickable label as assistive tools see it: a button with a press action, or, for a colour
// selector, a radio button that says whether it is checked.
class KlickLabelZugang : public QAccessibleWidget {
public:
    explicit KlickLabelZugang(KlickLabel* label);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    QString localizedActionName(const QString& aktion) const override;
    void doAction(const QString& aktion) override;
    QStringList keyBindingsForAction(const QString& aktion) const override;

    // For QAccessible::installFactory: serves the clickable labels, and nothing else.
    static QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt);

private:
    KlickLabel* label() const;
};
