// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Brett.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTouchEvent>
#include <optional>

#include "Anordnung.h"
#include "Farbe.h"
#include "Masse.h"
#include "Skalierung.h"
#include "SteinZelle.h"
#include "Texte.h"

namespace {

Umschalt umschalt(Qt::KeyboardModifiers m)
{
    Umschalt u = Umschalt::Keine;
    if (m.testFlag(Qt::ShiftModifier))
        u = u | Umschalt::Shift;
    if (m.testFlag(Qt::ControlModifier))
        u = u | Umschalt::Ctrl;
    if (m.testFlag(Qt::AltModifier))
        u = u | Umschalt::Alt;
    return u;
}

Knopf knopf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return Knopf::Links;
    case Qt::RightButton: return Knopf::Rechts;
    case Qt::MiddleButton: return Knopf::Mitte;
    default: return Knopf::Keiner;
    }
}

}  // namespace

Brett::Brett(Rahmen& rahmen, Anordnung& anordnung, QWidget* parent)
    : QWidget(parent),
      rahmen_(rahmen),
      halten_(new QTimer(this))
{
    setObjectName(QStringLiteral("Brett"));
    // The keyboard reaches the cells by Tab; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // Ctrl and Shift sweeps act without a button held, so moves must arrive without one too.
    setMouseTracking(true);
    // Fingers on the cells come as touches; elsewhere they stay the taps that Qt turns into clicks.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // The cells draw their "X" in the board's font.
    setFont(zellenSchrift_);
    for (int f = 0; f < Rahmen::kFelder; ++f) {
        for (int r = 0; r < Rahmen::kZeilen; ++r) {
            for (int c = 0; c < Rahmen::kSpalten; ++c) {
                const int i = Rahmen::kSteine * f + Rahmen::kSpalten * r + c;
                auto* zelle = new SteinZelle(i, this);
                // The board lies at the window's origin, so a cell's place in the window is its place here.
                anordnung.platziere(zelle, px(Ort::stein(f, r, c)));
                connect(zelle, &SteinZelle::gedrueckt, this,
                        [this](int index, Knopf k) { gedrueckt(index, k, Umschalt::Keine); });
                stein_[std::size_t(i)] = zelle;
            }
        }
    }
    worteZeigen();

    halten_->setObjectName(QStringLiteral("Halten"));
    halten_->setSingleShot(true);
    halten_->setInterval(Beruehrung::kHaltezeitMs);
    connect(halten_, &QTimer::timeout, this, [this] {
        beruehrung_.gehalten();
        emit gehandelt();
    });
}

void Brett::worteZeigen()
{
    setAccessibleName(QString::fromStdString(Texte::brett()));
    for (SteinZelle* zelle : stein_)
        zelle->worteGeaendert();
}

void Brett::zeigen(const std::vector<int>& zellen)
{
    for (const int i : zellen) {
        const Belegung b = rahmen_.BelegungAn(i);
        const std::uint32_t wert = b.leer() ? Rahmen::Hintergrund : Rahmen::Farbe(b.farbe);
        stein_.at(std::size_t(i))->zeige(farbe(wert, palette()), b);
    }
    fokusZeigen();
}

void Brett::fokusZeigen()
{
    const int soll = hasFocus() && fokusSichtbar_ ? tastatur_.fokus() : -1;
    if (soll == gezeigterFokus_)
        return;
    if (gezeigterFokus_ >= 0)
        stein_[std::size_t(gezeigterFokus_)]->setFokus(false);
    gezeigterFokus_ = soll;
    if (soll < 0)
        return;
    SteinZelle* zelle = stein_[std::size_t(soll)];
    zelle->setFokus(true);
    // Screen readers follow the focus cell: it moves only at a key, so the event is sent always.
    QAccessibleEvent ev(zelle, QAccessible::Focus);
    QAccessible::updateAccessibility(&ev);
}

void Brett::skalieren(const Skalierung& s)
{
    setFont(s.schrift(zellenSchrift_));
    for (SteinZelle* zelle : stein_)
        zelle->setLinie(s.linie());
}

void Brett::gedrueckt(int index, Knopf knopf, Umschalt shift)
{
    rahmen_.Stein_MouseDown(index, knopf, shift);
    emit gehandelt();
}

// A double click arrives here too, through QWidget's own handler: its second press is a press like any other.
void Brett::mousePressEvent(QMouseEvent* event)
{
    if (fokusSichtbar_) {
        fokusSichtbar_ = false;
        fokusZeigen();
    }
    const int index = steinBei(event->position().toPoint());
    if (index >= 0)
        gedrueckt(index, knopf(event->button()), umschalt(event->modifiers()));
}

// While a button is held every move comes here; the cell under the pointer acts, not the pressed one.
void Brett::mouseMoveEvent(QMouseEvent* event)
{
    const int index = steinBei(event->position().toPoint());
    if (index < 0)
        return;
    rahmen_.Stein_MouseMove(index, umschalt(event->modifiers()));
    emit gehandelt();
}

// The keys on the focus cell; every other key goes on to the window, which knows Backspace.
void Brett::keyPressEvent(QKeyEvent* event)
{
    using Taste = Tastatur::Taste;
    std::optional<Taste> taste;
    switch (event->key()) {
    case Qt::Key_Left: taste = Taste::Links; break;
    case Qt::Key_Right: taste = Taste::Rechts; break;
    case Qt::Key_Up: taste = Taste::Hoch; break;
    case Qt::Key_Down: taste = Taste::Runter; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: taste = Taste::Druecken; break;
    case Qt::Key_Menu: taste = Taste::Markieren; break;
    case Qt::Key_F10:
        // The platform's keyboard form of a right click.
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier)
            taste = Taste::Markieren;
        break;
    default: break;
    }
    if (!taste) {
        QWidget::keyPressEvent(event);
        return;
    }
    tastatur_.taste(*taste, umschalt(event->modifiers()), gehalten_.wiederholt(*event));
    fokusSichtbar_ = true;
    emit gehandelt();
}

void Brett::keyReleaseEvent(QKeyEvent* event)
{
    gehalten_.losgelassen(*event);
    QWidget::keyReleaseEvent(event);
}

// Tab enters the cells; the focus the window gives the board at the start enters nothing yet, so the
// first key still finds the current field.
void Brett::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        tastatur_.betreten();
        fokusSichtbar_ = true;
    }
    fokusZeigen();
    QWidget::focusInEvent(event);
}

void Brett::focusOutEvent(QFocusEvent* event)
{
    gehalten_.vergessen();
    fokusZeigen();
    QWidget::focusOutEvent(event);
}

int Brett::steinBei(QPoint pos) const
{
    for (int f = 0; f < Rahmen::kFelder; ++f) {
        const std::size_t erste = std::size_t{Rahmen::kSteine} * std::size_t(f);
        const QRect feld = stein_[erste]->geometry().united(stein_[erste + Rahmen::kSteine - 1]->geometry());
        if (!feld.contains(pos))
            continue;
        int c = Rahmen::kSpalten - 1;
        while (stein_[erste + std::size_t(c)]->x() > pos.x())
            --c;
        int r = Rahmen::kZeilen - 1;
        while (stein_[erste + std::size_t(Rahmen::kSpalten * r)]->y() > pos.y())
            --r;
        return int(erste) + Rahmen::kSpalten * r + c;
    }
    return -1;
}

// One finger on the cells: its story goes to the gesture. A finger that starts anywhere else is left
// alone, and Qt delivers it as a mouse click instead; fingers that come down together are a pinch,
// which is kept from becoming a click.
bool Brett::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin: {
        auto* touch = static_cast<QTouchEvent*>(event);
        const QEventPoint& punkt = touch->points().first();
        const bool allein = touch->points().size() == 1;
        if (beruehrung_.runter(punkt.id(), steinBei(punkt.position().toPoint()), allein))
            halten_->start();
        else if (allein) {
            event->ignore();
            return false;
        }
        event->accept();
        return true;
    }
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        beruehrt(static_cast<QTouchEvent*>(event));
        event->accept();
        return true;
    case QEvent::TouchCancel:
        halten_->stop();
        beruehrung_.abbrechen(Beruehrung::kJederFinger);
        event->accept();
        return true;
    default: return QWidget::event(event);
    }
}

// Every finger's story goes to the gesture, which follows the one that counts; a finger that comes
// down beside it may make a pinch.
void Brett::beruehrt(QTouchEvent* touch)
{
    for (const QEventPoint& punkt : touch->points()) {
        if (punkt.state() == QEventPoint::Pressed)
            beruehrung_.runter(punkt.id(), steinBei(punkt.position().toPoint()), false);
        else if (punkt.state() == QEventPoint::Released)
            beruehrung_.hoch(punkt.id());
        else if (punkt.state() == QEventPoint::Updated)
            beruehrung_.bewegt(punkt.id(), steinBei(punkt.position().toPoint()));
    }
    if (!beruehrung_.haltenMoeglich())
        halten_->stop();
    emit gehandelt();
}
