// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Anordnung.h"

#include <QFrame>

#include <QWidget>

#include "KlickFeld.h"
#include "Skalierung.h"

void Anordnung::platziere(QWidget* w, const QRect& start)
{
    w->setGeometry(start);
    // Only a font set on the control itself is kept. Without one the entry stays empty, and
    // anwenden() leaves that control's font alone.
    plaetze_.push_back({w, start, w->testAttribute(Qt::WA_SetFont) ? std::optional<QFont>(w->font()) : std::nullopt});
}

bool Anordnung::anwenden(QSize groesse)
{
    const Skalierung neu = Skalierung::fuer(groesse, start_);
    if (neu == skalierung_)
        return false;
    skalierung_ = neu;
    // Places and fonts are scaled from their stored start values, not from the current ones, so
    // rounding does not add up over repeated resizes.
    for (const Platz& platz : plaetze_) {
        platz.w->setGeometry(neu.rect(platz.start));
        if (platz.schrift)
            platz.w->setFont(neu.schrift(*platz.schrift));
        if (auto* rahmen = qobject_cast<QFrame*>(platz.w))
            rahmen->setLineWidth(neu.linie());
        else if (auto* feld = qobject_cast<KlickFeld*>(platz.w))
            feld->setLinie(neu.linie());
    }
    return true;
}
