#include "MehrWeniger.h"

#include <QToolButton>

namespace {
QToolButton* pfeil(Qt::ArrowType richtung, const QString& name, QWidget* parent)
{
    auto* knopf = new QToolButton(parent);
    knopf->setObjectName(name);
    knopf->setArrowType(richtung);
    knopf->setAutoRepeat(true);
    return knopf;
}
}

MehrWeniger::MehrWeniger(int index, QWidget* parent)
    : QWidget(parent),
      auf_(pfeil(Qt::UpArrow, QStringLiteral("auf"), this)),
      ab_(pfeil(Qt::DownArrow, QStringLiteral("ab"), this))
{
    setObjectName(QStringLiteral("MehrWeniger_%1").arg(index));
    auf_->setAccessibleName(QStringLiteral("Feld %1: ein Stein mehr").arg(index + 1));
    ab_->setAccessibleName(QStringLiteral("Feld %1: ein Stein weniger").arg(index + 1));
    connect(auf_, &QToolButton::clicked, this, &MehrWeniger::auf);
    connect(ab_, &QToolButton::clicked, this, &MehrWeniger::ab);
}

void MehrWeniger::resizeEvent(QResizeEvent*)
{
    const int oben = height() / 2;
    auf_->setGeometry(0, 0, width(), oben);
    ab_->setGeometry(0, oben, width(), height() - oben);
}
