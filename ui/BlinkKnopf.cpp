// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BlinkKnopf.h"

#include <QStyleOptionButton>
#include <QStylePainter>

BlinkKnopf::BlinkKnopf(const QString& pfeil, QWidget* parent)
    : QPushButton(pfeil, parent),
      beschriftung_(pfeil)
{
}

void BlinkKnopf::setBeschriftung(const QString& beschriftung)
{
    if (beschriftung_ == beschriftung)
        return;
    beschriftung_ = beschriftung;
    update();
}

// As a push button paints itself, with the caption in place of the text.
void BlinkKnopf::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter p(this);
    // The arrow in the button's own direction: a painter starts in the program's, and right to left
    // would turn "-->" round.
    p.setLayoutDirection(layoutDirection());
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = beschriftung_;
    p.drawControl(QStyle::CE_PushButton, option);
}
