#include "KlickLabel.h"

#include <QMouseEvent>

KlickLabel::KlickLabel(QWidget* parent)
    : QLabel(parent)
{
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
