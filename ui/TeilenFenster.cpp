// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TeilenFenster.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "QrBild.h"
#include "Texte.h"
#include "Vorlesen.h"

TeilenFenster::TeilenFenster(const std::string& ohneSeite, QWidget* parent)
    : Nebenfenster(parent),
      erklaerung_(new QLabel(this)),
      qr_(new QrBild(this)),
      beschriftung_(new QLabel(this)),
      linkText_(new QLineEdit(this)),
      ohneSeite_(new QLabel(this)),
      kopieren_(new QPushButton(this)),
      kopiert_(new QLabel(this))
{
    setObjectName(QStringLiteral("TeilenFenster"));
    erklaerung_->setWordWrap(true);
    qr_->setObjectName(QStringLiteral("QrCode"));
    linkText_->setObjectName(QStringLiteral("LinkText"));
    linkText_->setReadOnly(true);
    beschriftung_->setBuddy(linkText_);
    ohneSeite_->setObjectName(QStringLiteral("OhneSeite"));
    ohneSeite_->setWordWrap(true);
    // The file's path, to copy into a terminal.
    ohneSeite_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kopieren_->setObjectName(QStringLiteral("LinkKopieren"));
    kopiert_->setObjectName(QStringLiteral("LinkKopiert"));
    connect(kopieren_, &QPushButton::clicked, this, &TeilenFenster::kopieren);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(kopieren_);
    knoepfe->addWidget(kopiert_, 1);
    knoepfe->addWidget(schliessKnopf(QStringLiteral("TeilenSchliessen")));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(erklaerung_);
    spalte->addWidget(qr_, 0, Qt::AlignHCenter);
    spalte->addWidget(beschriftung_);
    spalte->addWidget(linkText_);
    spalte->addWidget(ohneSeite_);
    spalte->addLayout(knoepfe);
    // The panel fits its QR code, whichever size that takes.
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    worteZeigen(ohneSeite);
}

void TeilenFenster::worteZeigen(const std::string& ohneSeite)
{
    setWindowTitle(QString::fromStdString(Texte::teilen()));
    erklaerung_->setText(QString::fromStdString(Texte::teilenErklaerung()));
    qr_->setAccessibleName(QString::fromStdString(Texte::qrCode()));
    ohneSeite_->setText(QString::fromStdString(ohneSeite));
    schliessenBeschriften();
    // The link's caption and the copy button take their words when the panel next shows a board.
    text_.clear();
}

void TeilenFenster::zeigen(const std::string& link, const std::string& code, int qrSeite)
{
    const bool istLink = !link.empty();
    const std::string& text = istLink ? link : code;
    if (text == text_ && istLink == istLink_ && qr_->width() >= qrSeite)
        return;
    text_ = text;
    istLink_ = istLink;
    const bool qr = istLink && qr_->zeigen(text, qrSeite);
    erklaerung_->setVisible(qr);
    qr_->setVisible(qr);
    ohneSeite_->setVisible(!istLink);
    beschriftung_->setText(QString::fromStdString(istLink ? Texte::linkBeschriftung() : Texte::codeBeschriftung()));
    // A screen reader names the box by its caption.
    linkText_->setAccessibleName(beschriftung_->text());
    linkText_->setText(QString::fromStdString(text));
    // The whole link in view where it fits a screen, as wide as the QR code at least.
    const int breite = linkText_->fontMetrics().horizontalAdvance(linkText_->text()) + 16;
    linkText_->setMinimumWidth(std::min(std::max(breite, qr_->width()), 2 * qrSeite + 400));
    linkText_->setCursorPosition(0);
    kopieren_->setText(QString::fromStdString(istLink ? Texte::linkKopieren() : Texte::codeKopieren()));
    // What was copied is no longer what the panel shows.
    kopiert_->clear();
}

void TeilenFenster::kopieren()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text_));
    vorlesen(kopiert_, QString::fromStdString(istLink_ ? Texte::linkKopiert() : Texte::codeKopiert()));
}
