// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KlickFeld.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include "Fokusrahmen.h"

KlickFeld::KlickFeld(QWidget* parent)
    : QAbstractButton(parent)
{
    // The keyboard reaches it by Tab; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // A label's colours, not a button's.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
}

void KlickFeld::setLinie(int linie)
{
    if (linie == linie_)
        return;
    linie_ = linie;
    update();
}

void KlickFeld::setGewaehlt(bool gewaehlt)
{
    if (gewaehlt == gewaehlt_)
        return;
    gewaehlt_ = gewaehlt;
    QAccessible::State geaendert;
    geaendert.checked = true;
    QAccessibleStateChangeEvent ev(this, geaendert);
    QAccessible::updateAccessibility(&ev);
}

void KlickFeld::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

// The focus frame shows only while the focus came from the keyboard, as on Qt's own buttons, in the
// text colour, which stands out from the ground as the text does.
void KlickFeld::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    const QColor text = palette().color(QPalette::WindowText);
    const QRect r = rect();
    p.fillRect(r.left(), r.top(), r.width(), linie_, text);
    p.fillRect(r.left(), r.bottom() - linie_ + 1, r.width(), linie_, text);
    p.fillRect(r.left(), r.top(), linie_, r.height(), text);
    p.fillRect(r.right() - linie_ + 1, r.top(), linie_, r.height(), text);
    style()->drawItemText(&p, r.adjusted(linie_, linie_, -linie_, -linie_), Qt::AlignCenter | Qt::TextForceLeftToRight,
                          palette(), isEnabled(), this->text(), QPalette::WindowText);
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        fokusrahmen(p, r, linie_, text);
}
