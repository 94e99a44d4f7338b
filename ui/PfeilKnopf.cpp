// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PfeilKnopf.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

// Draws a tool button's arrow enlarged by a factor, while the button's body is drawn at its real
// size. At factor 1.0 QToolButton paints everything itself.
PfeilKnopf::PfeilKnopf(Qt::ArrowType richtung, QWidget* parent)
    : QToolButton(parent)
{
    setArrowType(richtung);
}

void PfeilKnopf::setFaktor(double s)
{
    if (s == faktor_)
        return;
    // Must be above zero, since paintEvent divides by it.
    faktor_ = s;
    update();
}

void PfeilKnopf::paintEvent(QPaintEvent* event)
{
    if (faktor_ == 1.0) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    QStyleOptionToolButton knopf;
    initStyleOption(&knopf);
    // Without its arrow, the style paints just the body; otherwise a second, unscaled arrow would
    // show.
    knopf.features &= ~QStyleOptionToolButton::Arrow;
    knopf.arrowType = Qt::NoArrow;
    p.drawComplexControl(QStyle::CC_ToolButton, knopf);

    QStyleOption pfeil;
    pfeil.initFrom(this);
    // The painter's scale multiplies this back: 30 pixels at factor 1.5 become 20 here and cover
    // 30 again.
    pfeil.rect = QRect(0, 0, int(width() / faktor_), int(height() / faktor_));
    if (isDown())
        pfeil.rect.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &pfeil, this),
                             style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &pfeil, this));
    p.scale(faktor_, faktor_);
    p.drawPrimitive(arrowType() == Qt::UpArrow ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, pfeil);
}
