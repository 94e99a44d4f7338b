// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MehrWeniger.h"

#include "Ort.h"
#include "PfeilKnopf.h"
#include "Texte.h"

namespace {
// The button belongs to `parent`, which deletes it as a Qt child, so nothing here frees it.
PfeilKnopf* pfeil(Qt::ArrowType richtung, const QString& name, QWidget* parent)
{
    auto* knopf = new PfeilKnopf(richtung, parent);
    knopf->setObjectName(name);
    // An arrow held down keeps emitting clicked, so auf() or ab() fires repeatedly until it is let
    // go.
    knopf->setAutoRepeat(true);
    return knopf;
}
}

MehrWeniger::MehrWeniger(int index, QWidget* parent)
    : QWidget(parent),
      index_(index),
      auf_(pfeil(Qt::UpArrow, QStringLiteral("auf"), this)),
      ab_(pfeil(Qt::DownArrow, QStringLiteral("ab"), this))
{
    setObjectName(QStringLiteral("MehrWeniger_%1").arg(index));
    worteZeigen();
    connect(auf_, &QToolButton::clicked, this, &MehrWeniger::auf);
    connect(ab_, &QToolButton::clicked, this, &MehrWeniger::ab);
}

// The buttons store finished strings, so this has to run again after each change of language.
void MehrWeniger::worteZeigen()
{
    auf_->setAccessibleName(QString::fromStdString(Texte::mehr(index_)));
    ab_->setAccessibleName(QString::fromStdString(Texte::weniger(index_)));
}

void MehrWeniger::setFaktor(double s)
{
    auf_->setFaktor(s);
    ab_->setFaktor(s);
}

void MehrWeniger::resizeEvent(QResizeEvent* /*event*/)
{
    // The lower arrow takes whatever height the upper one leaves, so rounding opens no gap: a
    // split at 12 of 25 pixels gives it 13.
    const int oben = Ort::mehrWenigerOben(height());
    auf_->setGeometry(0, 0, width(), oben);
    ab_->setGeometry(0, oben, width(), height() - oben);
}
