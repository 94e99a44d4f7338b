// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SteinZelle.h"

#include <QAccessible>
#include <QPainter>

#include "Farbe.h"
#include "Fokusrahmen.h"
#include "Rahmen.h"
#include "Texte.h"

SteinZelle::SteinZelle(int index, QWidget* parent)
    : QWidget(parent),
      index_(index)
{
    setObjectName(QStringLiteral("Stein_") + QString::number(index));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt does not clear the background before painting, so paintEvent has to cover the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Unlike the setters below, this does not compare with the old values: each call schedules a
// repaint and, while accessibility is active, reports a new description. The name depends only on
// index and language, so it is not reported here.
void SteinZelle::zeige(const QColor& hintergrund, Belegung belegung)
{
    hintergrund_ = hintergrund;
    belegung_ = belegung;
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent ev(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&ev);
    }
}

void SteinZelle::worteGeaendert()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent zustand(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&zustand);
}

QString SteinZelle::zugaenglicherName() const
{
    return QString::fromStdString(Texte::steinName(index_));
}

QString SteinZelle::zugaenglicheBeschreibung() const
{
    return QString::fromStdString(Texte::steinZustand(belegung_));
}

void SteinZelle::setLinie(int linie)
{
    if (linie == linie_)
        return;
    linie_ = linie;
    update();
}

// Changes only the drawing; Qt's own keyboard focus is not moved from here.
void SteinZelle::setFokus(bool fokus)
{
    if (fokus == fokus_)
        return;
    fokus_ = fokus;
    update();
}

void SteinZelle::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    const QColor text = palette().color(QPalette::WindowText);
    // The border is what remains of this first fill once the stone's colour is laid over it, inset
    // by linie_ on each side: a cell 20 pixels wide with linie_ 2 keeps 16 pixels of colour. The
    // order of the two fills therefore matters.
    p.fillRect(rect(), text);
    p.fillRect(rect().adjusted(linie_, linie_, -linie_, -linie_), hintergrund_);
    // The cell shares the window's palette, so its Window role is the window's own colour.
    const QColor marke = markenFarbe(palette(), hintergrund_);
    if (markiert()) {
        p.setPen(marke);
        // Drawn in the widget's own font, so the mark's size follows whatever font the cell has.
        p.drawText(rect(), Qt::AlignCenter, QString::fromLatin1(Rahmen::kMarke));
    }
    // The focus frame stands out from the stone as its "X" does.
    if (fokus_)
        fokusrahmen(p, rect(), linie_, marke);
}
