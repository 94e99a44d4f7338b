// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class SteinZelle;

// What a screen reader learns of a stone cell, asked for only when one listens, and the two actions
// by which an assistive tool works it: a left and a right press.
class SteinZelleZugang : public QAccessibleWidget {
public:
    explicit SteinZelleZugang(SteinZelle* zelle);

    QString text(QAccessible::Text t) const override;
    // The keyboard's focus cell says it is focused, though the board holds the widget focus.
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    QString localizedActionName(const QString& aktion) const override;
    QString localizedActionDescription(const QString& aktion) const override;
    void doAction(const QString& aktion) override;
    QStringList keyBindingsForAction(const QString& aktion) const override;

    // Name of the action that marks or unmarks the stone.
    static const QString& markierenAktion();

    // For QAccessible::installFactory: serves the stone cells, and nothing else.
    static QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt);
};
