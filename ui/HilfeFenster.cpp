// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HilfeFenster.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Texte.h"

HilfeFenster::HilfeFenster(QWidget* parent)
    : Nebenfenster(parent),
      rollen_(new QScrollArea(this))
{
    setObjectName(QStringLiteral("HilfeFenster"));
    rollen_->setObjectName(QStringLiteral("HilfeInhalt"));
    rollen_->setWidgetResizable(true);
    rollen_->setFrameShape(QFrame::NoFrame);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(rollen_);
    spalte->addWidget(schliessKnopf(QStringLiteral("HilfeSchliessen")), 0, Qt::AlignRight);
    resize(760, 560);
    worteZeigen();
}

// The help's parts are built anew, in the words of the language spoken now.
void HilfeFenster::worteZeigen()
{
    setWindowTitle(QString::fromStdString(Texte::hilfe()));
    schliessenBeschriften();
    QFont titelSchrift = font();
    titelSchrift.setPointSizeF(14);
    titelSchrift.setBold(true);

    auto* inhalt = new QWidget;
    auto* raster = new QGridLayout(inhalt);
    raster->setColumnStretch(1, 1);
    raster->setHorizontalSpacing(24);
    int zeile = 0;
    for (const HilfeAbschnitt& abschnitt : Texte::hilfeAbschnitte()) {
        auto* titel = new QLabel(QString::fromStdString(abschnitt.titel), inhalt);
        titel->setFont(titelSchrift);
        // A gap above every heading but the first sets the parts apart.
        titel->setContentsMargins(0, zeile == 0 ? 0 : 12, 0, 0);
        raster->addWidget(titel, zeile++, 0, 1, 2);
        for (const HilfeAbschnitt::Zeile& z : abschnitt.zeilen) {
            auto* tun = new QLabel(QString::fromStdString(z.tun), inhalt);
            auto* wirkung = new QLabel(QString::fromStdString(z.wirkung), inhalt);
            wirkung->setWordWrap(true);
            raster->addWidget(tun, zeile, 0, Qt::AlignTop);
            raster->addWidget(wirkung, zeile++, 1, Qt::AlignTop);
        }
    }
    raster->setRowStretch(zeile, 1);
    // The parts in the language before go with it.
    rollen_->setWidget(inhalt);
}
