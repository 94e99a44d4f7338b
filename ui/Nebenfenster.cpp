// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Nebenfenster.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "Schrift.h"
#include "Texte.h"

Nebenfenster::Nebenfenster(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setFont(leistenSchrift(font()));
}

void Nebenfenster::oeffnen()
{
    if (!platziert_) {
        platziert_ = true;
        besteStelle();
    }
    show();
    raise();
    activateWindow();
}

// Right of the main window where the screen has room, so that the frame and its bar stay in view;
// elsewhere the window manager places it.
void Nebenfenster::besteStelle()
{
    QWidget* haupt = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* bildschirm = haupt ? haupt->screen() : nullptr;
    if (!bildschirm)
        return;
    const QRect platz(haupt->frameGeometry().topRight() + QPoint(1, 0), sizeHint());
    if (bildschirm->availableGeometry().contains(platz))
        move(platz.topLeft());
}

QPushButton* Nebenfenster::schliessKnopf(const QString& name)
{
    schliessen_ = new QPushButton(this);
    schliessen_->setObjectName(name);
    connect(schliessen_, &QPushButton::clicked, this, &QWidget::close);
    schliessenBeschriften();
    return schliessen_;
}

void Nebenfenster::schliessenBeschriften()
{
    schliessen_->setText(QString::fromStdString(Texte::schliessen()));
}

void Nebenfenster::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Nebenfenster::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The main window takes the keys again, and Qt gives them to the control it last had focused.
    if (parentWidget())
        parentWidget()->window()->activateWindow();
}
