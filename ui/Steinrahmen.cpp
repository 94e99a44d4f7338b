// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Steinrahmen.h"

#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTouchEvent>

#include "KlickLabel.h"
#include "Masse.h"
#include "MehrWeniger.h"
#include "SteinZelle.h"
#include "VeraendernFenster.h"

namespace {

// The system colour of title-bar text: the count labels' background.
constexpr std::uint32_t kTitelleistenText = 0x80000009;

int modifierBits(Qt::KeyboardModifiers m)
{
    return (m.testFlag(Qt::ShiftModifier) ? Rahmen::kShift : 0) | (m.testFlag(Qt::ControlModifier) ? Rahmen::kCtrl : 0)
           | (m.testFlag(Qt::AltModifier) ? Rahmen::kAlt : 0);
}

int buttonNummer(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return Rahmen::kLinks;
    case Qt::RightButton: return Rahmen::kRechts;
    case Qt::MiddleButton: return Rahmen::kMitte;
    default: return 0;
    }
}

// A bordered, centred label that reports clicks: the count labels and the colour selectors.
KlickLabel* klickLabel(QWidget* parent, const QString& name, const QFont& font)
{
    auto* l = new KlickLabel(parent);
    l->setObjectName(name);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(font);
    return l;
}

// A bundle or unbundle button with its arrow.
QPushButton* pfeilKnopf(QWidget* parent, const QString& name, const char* pfeil, const QFont& font)
{
    auto* b = new QPushButton(QString::fromLatin1(pfeil), parent);
    b->setObjectName(name);
    b->setFont(font);
    return b;
}

void setzeBeschreibung(QWidget* w, const QString& text)
{
    if (w->accessibleDescription() != text)
        w->setAccessibleDescription(text);
}

void setzeHintergrund(QWidget* w, const QColor& farbe)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, farbe);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

}  // namespace

Steinrahmen::Steinrahmen(QWidget* parent)
    : QWidget(parent)
{
    // Where the classic fonts are missing, their metric twins stand in.
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});

    setObjectName(QStringLiteral("Steinrahmen"));
    setWindowTitle(QStringLiteral("http://steinrahmen.example.org/ "));
    setWindowIcon(QIcon(QStringLiteral(":/steinrahmen/fenster-32.png")));
    setGeometry(twipsRect(1185, 3990, 13215, 4770));
    // The window may grow, and the frame grows with it; it never gets smaller than at the start.
    setMinimumSize(kStartgroesse);
    // Fingers on the cells come as touches; elsewhere they stay the taps that Qt turns into clicks.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Ctrl and Shift sweeps act without a button held, so moves must arrive without one too.
    setMouseTracking(true);
    // The window's background is set before the controls exist, so that it need not be passed on to each.
    setzeHintergrund(this, Farbe(rahmen_.Hintergrund()));

    // The cells draw their "X" in the window's font.
    setFont(zellenSchrift_);
    SteinZelle::zugaenglichMachen();
    KlickLabel::zugaenglichMachen();
    for (int f = 0; f < Rahmen::kFelder; ++f) {
        for (int r = 0; r < Rahmen::kZeilen; ++r) {
            for (int c = 0; c < Rahmen::kSpalten; ++c) {
                const int i = Rahmen::kSteine * f + Rahmen::kSpalten * r + c;
                auto* zelle = new SteinZelle(i, this);
                platziere(zelle, twipsRect(10080 - 3120 * f + 240 * c, 960 + 240 * r, 255, 255));
                connect(zelle, &SteinZelle::gedrueckt, this,
                        [this](int index, int knopf) { steinGedrueckt(index, knopf, 0); });
                stein_[i] = zelle;
            }
        }

        auto* zahl = klickLabel(this, QStringLiteral("Zahl_%1").arg(f), fetteSchrift("Arial", 12));
        platziere(zahl, twipsRect(10800 - 3120 * f, 3480, 735, 375));
        QPalette pal = zahl->palette();
        pal.setColor(QPalette::Window, Farbe(kTitelleistenText));
        pal.setColor(QPalette::WindowText, palette().color(QPalette::Text));
        zahl->setPalette(pal);
        zahl->setAutoFillBackground(true);
        zahl->setAccessibleDescription(QStringLiteral("klicken, um die Anzahl zu verändern"));
        connect(zahl, &KlickLabel::geklickt, this, [this, f] { Zahl_Click(f); });
        zahl_[f] = zahl;

        auto* mw = new MehrWeniger(f, this);
        platziere(mw, twipsRect(11520 - 3120 * f, 3480, 255, 375));
        connect(mw, &MehrWeniger::auf, this, [this, f] {
            rahmen_.MehrWeniger_UpClick(f);
            nachEreignis();
        });
        connect(mw, &MehrWeniger::ab, this, [this, f] {
            rahmen_.MehrWeniger_DownClick(f);
            nachEreignis();
        });
        mehrWeniger_[f] = mw;
    }

    const QFont knopfSchrift = fetteSchrift("MS Sans Serif", 9.75);
    for (int i = 0; i < Rahmen::kFelder - 1; ++i) {
        auto* b = pfeilKnopf(this, QStringLiteral("Bndln_%1").arg(i), Rahmen::kPfeilBndln, knopfSchrift);
        platziere(b, twipsRect(9480 - 3120 * i, 2400, 495, 255));
        b->setAccessibleName(QStringLiteral("Bündeln von Feld %1 nach Feld %2").arg(i + 1).arg(i + 2));
        connect(b, &QPushButton::clicked, this, [this, i] {
            rahmen_.Bndln_Click(i);
            nachEreignis();
        });
        bndln_[i] = b;
    }
    for (int i = 1; i < Rahmen::kFelder; ++i) {
        auto* b = pfeilKnopf(this, QStringLiteral("EntBndln_%1").arg(i), Rahmen::kPfeilEntBndln, knopfSchrift);
        platziere(b, twipsRect(9480 - 3120 * (i - 1), 1680, 495, 255));
        b->setAccessibleName(QStringLiteral("Entbündeln von Feld %1 nach Feld %2").arg(i + 1).arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] {
            rahmen_.EntBndln_Click(i);
            nachEreignis();
        });
        entBndln_[i] = b;
    }

    for (int i = 0; i < 2; ++i) {
        auto* sel = klickLabel(this, QStringLiteral("AktivFarbe_%1").arg(i), fetteSchrift("Arial", 9.75));
        platziere(sel, twipsRect(6600 - 240 * i, 480, 255, 255));
        sel->setAccessibleName(i == 0 ? QStringLiteral("Farbe Gelb") : QStringLiteral("Farbe Blau"));
        sel->setAuswahl(true);
        connect(sel, &KlickLabel::geklickt, this, [this, i] {
            rahmen_.AktivFarbe_Click(i);
            nachEreignis();
        });
        aktivFarbe_[i] = sel;
    }

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(500);
    connect(timer1_, &QTimer::timeout, this, [this] {
        rahmen_.Timer1_Timer();
        nachEreignis();
    });

    halten_ = new QTimer(this);
    halten_->setObjectName(QStringLiteral("Halten"));
    halten_->setSingleShot(true);
    halten_->setInterval(Beruehrung::kHaltezeitMs);
    connect(halten_, &QTimer::timeout, this, [this] {
        beruehrung_.gehalten();
        nachEreignis();
    });

    // The window sees Backspace before the control that holds the focus; other keys reach it when
    // the control leaves them.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
    }

    Form_Load();
}

void Steinrahmen::Form_Load()
{
    rahmen_.Form_Load();
    timer1_->stop();
    setzeHintergrund(aktivFarbe_[0], Farbe(rahmen_.Farbe(1)));
    setzeHintergrund(aktivFarbe_[1], Farbe(rahmen_.Farbe(2)));
    nachEreignis();
}

QColor Steinrahmen::Farbe(std::uint32_t wert) const
{
    if ((wert & 0x80000000U) != 0) {
        switch (wert & 0xFFU) {
        case 0x08: return palette().color(QPalette::WindowText);
        case 0x09: return palette().color(QPalette::Base);  // title-bar text: a light ground for dark digits
        case 0x0F: return palette().color(QPalette::Button);
        default: return palette().color(QPalette::Window);
        }
    }
    return {int(wert & 0xFFU), int((wert >> 8) & 0xFFU), int((wert >> 16) & 0xFFU)};
}

// Touches only the cells whose position changed since the field was last shown.
void Steinrahmen::ShowFeld(int feld)
{
    const std::string& inhalt = rahmen_.FeldInhalt(feld);
    const std::string& farben = rahmen_.FeldFarben(feld);
    std::string& gezeigtInhalt = gezeigtInhalt_[feld];
    std::string& gezeigtFarben = gezeigtFarben_[feld];
    if (inhalt == gezeigtInhalt && farben == gezeigtFarben)
        return;
    const bool alle = gezeigtInhalt.size() != inhalt.size();
    for (std::size_t p = 0; p < inhalt.size(); ++p) {
        const char ch = inhalt[p];
        if (!alle && ch == gezeigtInhalt[p] && farben[p] == gezeigtFarben[p])
            continue;
        const QColor farbe = ch == Rahmen::kLeer ? Farbe(rahmen_.Hintergrund()) : Farbe(rahmen_.Farbe(farben[p] - '0'));
        stein_[std::size_t{Rahmen::kSteine} * std::size_t(feld) + p]->zeige(farbe, ch, farben[p]);
    }
    gezeigtInhalt = inhalt;
    gezeigtFarben = farben;
}

void Steinrahmen::nachEreignis()
{
    for (int f = 0; f < Rahmen::kFelder; ++f) {
        ShowFeld(f);
        const int anzahl = rahmen_.FeldAnzahl(f);
        if (gezeigtAnzahl_[f] != anzahl) {
            gezeigtAnzahl_[f] = anzahl;
            zahl_[f]->setText(QString::number(anzahl));
            zahl_[f]->setAccessibleName(QStringLiteral("Feld %1: Anzahl %2").arg(f + 1).arg(anzahl));
        }
    }

    // Without a pending move the target and its count say nothing, so they must not force a rewrite.
    const bool wartet = rahmen_.BndlnAktiv() || rahmen_.EntBndlnAktiv();
    Knoepfe knoepfe{rahmen_.AktuelleFarbe(),
                    rahmen_.BndlnAktiv(),
                    rahmen_.EntBndlnAktiv(),
                    wartet ? int{rahmen_.ZielFeld()} : 0,
                    wartet ? rahmen_.ZielAnzahl() - rahmen_.FeldAnzahl(rahmen_.ZielFeld()) : 0,
                    rahmen_.Timer1Enabled(),
                    {},
                    {}};
    for (int i = 0; i < Rahmen::kFelder - 1; ++i) {
        knoepfe.bndlnPfeil[i] = !rahmen_.BndlnCaption(i).empty();
        knoepfe.entBndlnPfeil[i] = !rahmen_.EntBndlnCaption(i + 1).empty();
    }
    if (knoepfe == gezeigteKnoepfe_)
        return;
    gezeigteKnoepfe_ = knoepfe;

    for (int i = 0; i < 2; ++i) {
        aktivFarbe_[i]->setText(QString::fromStdString(rahmen_.AktivFarbeCaption(i)));
        const bool gewaehlt = rahmen_.AktuelleFarbe() == '1' + i;
        aktivFarbe_[i]->setGewaehlt(gewaehlt);
        setzeBeschreibung(aktivFarbe_[i], gewaehlt ? QStringLiteral("gewählt") : QStringLiteral("nicht gewählt"));
    }
    const QString warten = QStringLiteral("wartet: noch %1 %2 in Feld %3")
                               .arg(knoepfe.fehlt)
                               .arg(knoepfe.fehlt == 1 ? QStringLiteral("Stein") : QStringLiteral("Steine"))
                               .arg(rahmen_.ZielFeld() + 1);
    for (int i = 0; i < Rahmen::kFelder - 1; ++i) {
        bndln_[i]->setText(QString::fromStdString(rahmen_.BndlnCaption(i)));
        entBndln_[i + 1]->setText(QString::fromStdString(rahmen_.EntBndlnCaption(i + 1)));
        const bool bndlnWartet = rahmen_.BndlnAktiv() && rahmen_.ZielFeld() == i + 1;
        const bool entBndlnWartet = rahmen_.EntBndlnAktiv() && rahmen_.ZielFeld() == i;
        setzeBeschreibung(bndln_[i],
                          bndlnWartet ? warten
                                      : QStringLiteral("zehn markierte Steine aus Feld %1 werden ein Stein in Feld %2")
                                            .arg(i + 1)
                                            .arg(i + 2));
        setzeBeschreibung(
            entBndln_[i + 1],
            entBndlnWartet
                ? warten
                : QStringLiteral("ein markierter Stein aus Feld %1 wird zehn Steine in Feld %2").arg(i + 2).arg(i + 1));
    }
    if (rahmen_.Timer1Enabled() != timer1_->isActive()) {
        if (rahmen_.Timer1Enabled())
            timer1_->start();
        else
            timer1_->stop();
    }
}

void Steinrahmen::mousePressEvent(QMouseEvent* event)
{
    const int index = steinBei(event->position().toPoint());
    if (index >= 0)
        steinGedrueckt(index, buttonNummer(event->button()), modifierBits(event->modifiers()));
}

// Every press on a cell, whatever device or tool it comes from.
void Steinrahmen::steinGedrueckt(int index, int knopf, int shift)
{
    rahmen_.Stein_MouseDown(index, knopf, shift);
    nachEreignis();
}

// The second press of a quick double click is a press like any other.
void Steinrahmen::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

// While a button is held every move comes here; the cell under the pointer acts, not the pressed one.
void Steinrahmen::mouseMoveEvent(QMouseEvent* event)
{
    const int index = steinBei(event->position().toPoint());
    if (index < 0)
        return;
    rahmen_.Stein_MouseMove(index, modifierBits(event->modifiers()));
    nachEreignis();
}

// The cell under a point of the window, or -1. Where neighbours overlap, the later cell lies on top.
int Steinrahmen::steinBei(QPoint fensterPos) const
{
    for (int f = 0; f < Rahmen::kFelder; ++f) {
        const int erste = Rahmen::kSteine * f;
        const QRect feld = stein_[erste]->geometry().united(stein_[erste + Rahmen::kSteine - 1]->geometry());
        if (!feld.contains(fensterPos))
            continue;
        int c = Rahmen::kSpalten - 1;
        while (stein_[erste + c]->x() > fensterPos.x())
            --c;
        int r = Rahmen::kZeilen - 1;
        while (stein_[erste + Rahmen::kSpalten * r]->y() > fensterPos.y())
            --r;
        return erste + Rahmen::kSpalten * r + c;
    }
    return -1;
}

void Steinrahmen::platziere(QWidget* w, const QRect& start)
{
    w->setGeometry(start);
    plaetze_.push_back({w, start, w->testAttribute(Qt::WA_SetFont) ? std::optional<QFont>(w->font()) : std::nullopt});
}

// The whole frame at one factor, centred; at the start size every control is back at its place.
void Steinrahmen::anordnen()
{
    const Skalierung neu = Skalierung::fuer(size(), kStartgroesse);
    if (neu == skalierung_)
        return;
    skalierung_ = neu;
    setFont(neu.schrift(zellenSchrift_));
    for (const Platz& platz : plaetze_) {
        platz.w->setGeometry(neu.rect(platz.start));
        if (platz.schrift)
            platz.w->setFont(neu.schrift(*platz.schrift));
        if (auto* rahmen = qobject_cast<QFrame*>(platz.w))
            rahmen->setLineWidth(neu.linie());
    }
    for (SteinZelle* zelle : stein_)
        zelle->setLinie(neu.linie());
    for (MehrWeniger* mw : mehrWeniger_)
        mw->setFaktor(neu.s);
}

void Steinrahmen::resizeEvent(QResizeEvent* event)
{
    anordnen();
    QWidget::resizeEvent(event);
}

// One finger on the cells: its story goes to the gesture, and the frame is redrawn after each step.
// A touch that starts anywhere else is left alone, and Qt delivers it as a mouse click instead.
bool Steinrahmen::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (event->type() == QEvent::TouchBegin) {
            const QEventPoint& punkt = touch->points().first();
            if (!beruehrung_.runter(steinBei(punkt.position().toPoint()))) {
                event->ignore();
                return false;
            }
            finger_ = punkt.id();
            halten_->start();
            event->accept();
            return true;
        }
        for (const QEventPoint& punkt : touch->points()) {
            if (punkt.id() != finger_)
                continue;
            if (punkt.state() == QEventPoint::Released) {
                halten_->stop();
                beruehrung_.hoch();
            } else if (punkt.state() == QEventPoint::Updated) {
                beruehrung_.bewegt(steinBei(punkt.position().toPoint()));
                if (!beruehrung_.haltenMoeglich())
                    halten_->stop();
            }
            nachEreignis();
        }
        event->accept();
        return true;
    }
    case QEvent::TouchCancel:
        halten_->stop();
        beruehrung_.abbrechen();
        event->accept();
        return true;
    default: return QWidget::event(event);
    }
}

void Steinrahmen::tastenDruck(const QKeyEvent* event)
{
    const int keyAscii = event->key() == Qt::Key_Backspace ? Rahmen::kBackspace
                         : event->text().isEmpty()         ? 0
                                                           : event->text().at(0).unicode();
    rahmen_.Form_KeyPress(keyAscii);
    nachEreignis();
}

void Steinrahmen::keyPressEvent(QKeyEvent* event)
{
    tastenDruck(event);
    QWidget::keyPressEvent(event);
}

// Backspace reaches the frame whichever control holds the focus; none of them has a use for it.
bool Steinrahmen::eventFilter(QObject* objekt, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
        tastenDruck(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(objekt, event);
}

void Steinrahmen::Zahl_Click(int index)
{
    if (rahmen_.Zahl_Click(index)) {
        if (!verndr_) {
            verndr_ = new VeraendernFenster(rahmen_.Verndr(), this, skalierung_.s);
            connect(verndr_, &VeraendernFenster::ok, this, &Steinrahmen::verndrOk);
            // However the dialog closes, its wait ends; only OK has applied anything.
            connect(verndr_, &QDialog::finished, this, [this] {
                rahmen_.Vernd_Schliessen();
                // A label click before the deferred delete must open a new dialog, not this one.
                verndr_->deleteLater();
                verndr_.clear();
            });
            verndr_->show();
        }
        verndr_->raise();
        verndr_->activateWindow();
    }
    nachEreignis();
}

void Steinrahmen::verndrOk()
{
    rahmen_.VerndOK_Click();
    nachEreignis();
    verndr_->accept();
}
