// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>

#include "FensterTest.h"
#include "Hauptfenster.h"
#include "Steinrahmen.h"

// For tests of the whole main window, bar and panels included: its controls by name, the model
// behind it, and clicks on its cells and buttons.
class HauptfensterZugriff {
protected:
    Hauptfenster* haupt_ = nullptr;

    template <typename T = QWidget>
    T* finde(const QString& name)
    {
        return findeIn<T>(haupt_, name);
    }
    const Rahmen& rahmen() { return haupt_->steinrahmen()->rahmen(); }
    void klicke(const QString& name, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(finde(name), b); }
    void zelle(int i, Qt::MouseButton b = Qt::LeftButton) { klicke(QStringLiteral("Stein_%1").arg(i), b); }
};
