// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KlickLabel.h"

#include <QAccessible>
#include <QMouseEvent>

#include "KlickLabelZugang.h"

KlickLabel::KlickLabel(QWidget* parent)
    : QLabel(parent)
{
}

void KlickLabel::zugaenglichMachen()
{
    static const bool installiert = (QAccessible::installFactory(KlickLabelZugang::fabrik), true);
    Q_UNUSED(installiert);
}

void KlickLabel::setGewaehlt(bool gewaehlt)
{
    if (gewaehlt == gewaehlt_)
        return;
    gewaehlt_ = gewaehlt;
    QAccessible::State geaendert;
    geaendert.checked = true;
    QAccessibleStateChangeEvent ev(this, geaendert);
    QAccessible::updateAccessibility(&ev);
}

void KlickLabel::mousePressEvent(QMouseEvent* event)
{
    gedrueckt_ = event->button() == Qt::LeftButton;
}

void KlickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool klick = gedrueckt_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    gedrueckt_ = false;
    if (klick)
        emit geklickt();
}
