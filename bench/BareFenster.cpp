// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BareFenster.h"

#include <QLabel>
#include <QPushButton>

namespace {
QLabel* label(QWidget* parent, const char* text = "")
{
    // The parent owns the label and deletes it with the window, so callers may drop the pointer.
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}
QPushButton* knopf(QWidget* parent, const char* text = "")
{
    return new QPushButton(QString::fromLatin1(text), parent);
}
}  // namespace

BareFenster::BareFenster()
{
    resize(anordnung_.start());
    setMinimumSize(anordnung_.start());
    for (int f = 0; f < 4; ++f) {
        for (int i = 0; i < 100; ++i) {
            QLabel* l = label(this);
            // Row and column come from i: 37 gives row 3, column 7. Cells are 255 twips wide on a
            // 240 twip step, so neighbours overlap by one pixel at 15 twips each.
            anordnung_.platziere(l, px(Ort::stein(f, i / 10, i % 10)));
            // Keeps the label of field 0, row 0, column 0, which ersteZelle() hands out.
            if (!ersteZelle_)
                ersteZelle_ = l;
        }
        anordnung_.platziere(label(this, "0"), px(Ort::zahl(f)));
        // The two arrows of a spin button, one above the other.
        const QRect mw = px(Ort::mehrWeniger(f));
        anordnung_.platziere(knopf(this), QRect(mw.x(), mw.y(), mw.width(), mw.height() / 2));
        // Taking the remainder loses no pixel row: a height of 25 splits into 12 and 13.
        anordnung_.platziere(knopf(this),
                             QRect(mw.x(), mw.y() + mw.height() / 2, mw.width(), mw.height() - mw.height() / 2));
    }
    for (int i = 0; i < 3; ++i) {
        anordnung_.platziere(knopf(this, "<--"), px(Ort::bndln(i)));
        // Unbundle sources run from 1 to 3; entBndln(i + 1) has the same left edge as bndln(i).
        anordnung_.platziere(knopf(this, "-->"), px(Ort::entBndln(i + 1)));
    }
    anordnung_.platziere(label(this, "X"), px(Ort::aktivFarbe(0)));
    anordnung_.platziere(label(this), px(Ort::aktivFarbe(1)));
}

void BareFenster::resizeEvent(QResizeEvent* /*event*/)
{
    anordnung_.anwenden(size());
}
