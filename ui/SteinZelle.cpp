#include "SteinZelle.h"

#include <QMouseEvent>
#include <QPainter>

SteinZelle::SteinZelle(int index, QWidget* parent)
    : QWidget(parent), index_(index)
{
    setObjectName(QStringLiteral("Stein_%1").arg(index));
    // Users count fields from 1, positions from 1.
    setAccessibleName(QStringLiteral("Feld %1, Stein %2").arg(index / 100 + 1).arg(index % 100 + 1));
    // Ctrl and Shift sweeps act without a button held, so moves must arrive without one too.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool SteinZelle::zeige(const QColor& hintergrund, bool markiert)
{
    if (hintergrund == hintergrund_ && markiert == markiert_)
        return false;
    hintergrund_ = hintergrund;
    markiert_ = markiert;
    update();
    return true;
}

void SteinZelle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), hintergrund_);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (markiert_)
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("X"));
}

void SteinZelle::mousePressEvent(QMouseEvent* event)
{
    emit gedrueckt(index_, event->button(), event->modifiers());
}

// The second press of a quick double click is a press like any other.
void SteinZelle::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void SteinZelle::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held every move comes here, so report where the pointer is, not which cell got it.
    emit bewegt(mapTo(window(), event->position().toPoint()), event->modifiers());
}
