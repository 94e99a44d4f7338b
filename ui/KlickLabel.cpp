// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KlickLabel.h"

#include <algorithm>

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOption>

#include "Fokusrahmen.h"

KlickLabel::KlickLabel(QWidget* parent)
    : QLabel(parent)
{
    // The keyboard reaches it by Tab; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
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

void KlickLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: emit geklickt(); break;
    default: QLabel::keyPressEvent(event); break;
    }
}

// QLabel lays out the text of a focusable label as a document, one pixel higher than a plain label's;
// so the label draws its text itself, as a plain label does, and looks the same whether it can take
// the focus or not. The focus frame shows only while the focus came from the keyboard, as on Qt's own
// buttons, in the text colour, which stands out from the label's ground as its text does.
void KlickLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    drawFrame(&p);
    QStyleOption opt;
    opt.initFrom(this);
    style()->drawItemText(&p, contentsRect(), int(alignment()) | Qt::TextForceLeftToRight, opt.palette, isEnabled(),
                          text(), foregroundRole());
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    fokusrahmen(p, rect(), std::max(1, lineWidth()), palette().color(QPalette::WindowText));
}

void KlickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool klick = gedrueckt_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    gedrueckt_ = false;
    if (klick)
        emit geklickt();
}
