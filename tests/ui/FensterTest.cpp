// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FensterTest.h"

// Builds a window per test or data row, calls vorbereiten() only once it is exposed, and deletes
// it afterwards.
void FensterTest::init()
{
    programmstart();
    fenster = new Steinrahmen;
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    vorbereiten();
}

void FensterTest::cleanup()
{
    delete fenster;
    fenster = nullptr;
}
