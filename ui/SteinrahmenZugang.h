// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

// The main window as assistive tools see it. Its hit test ("what is under this point") finds the
// control there: the board spans the whole window behind the counts, arrows, buttons and colour
// selectors, so it answers only where none of them is, and there with the cell under the point.
class SteinrahmenZugang : public QAccessibleWidget {
public:
    explicit SteinrahmenZugang(QWidget* fenster);

    QAccessibleInterface* childAt(int x, int y) const override;

    // For QAccessible::installFactory: serves the main window, and nothing else.
    static QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt);
};
