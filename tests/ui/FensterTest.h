// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTest>

#include "Programmstart.h"
#include "Steinrahmen.h"

// A control by its name, anywhere below `in`; a missing one ends the test run.
template <typename T = QWidget>
T* findeIn(QObject* in, const QString& name)
{
    auto* w = in->findChild<T*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// A fresh, shown main window for every test function, and its controls by name.
class FensterTest : public QObject {
    Q_OBJECT

protected:
    Steinrahmen* fenster = nullptr;

    template <typename T = QWidget>
    T* finde(QObject* in, const QString& name)
    {
        return findeIn<T>(in, name);
    }
    template <typename T = QWidget>
    T* finde(const QString& name)
    {
        return finde<T>(fenster, name);
    }
    // The board under the cells, where the platform delivers every mouse and touch event on them.
    QWidget* brett() { return finde(QStringLiteral("Brett")); }

    // Runs after each fresh window is shown, before the test function.
    virtual void vorbereiten() {}

private slots:
    void init();
    void cleanup();
};
