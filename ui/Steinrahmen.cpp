// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Steinrahmen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "BlinkKnopf.h"
#include "Brett.h"
#include "Farbe.h"
#include "KlickFeld.h"
#include "Masse.h"
#include "MehrWeniger.h"
#include "Schrift.h"
#include "Texte.h"
#include "VeraendernFenster.h"
#include "Vorlesen.h"

namespace {

// The system colour of title-bar text: the count labels' background.
constexpr std::uint32_t kTitelleistenText = 0x80000009;

// A bordered, centred box that works as a button: the count labels and the colour selectors.
KlickFeld* klickFeld(QWidget* parent, const QString& name, const QFont& font)
{
    auto* l = new KlickFeld(parent);
    l->setObjectName(name);
    l->setFont(font);
    return l;
}

// A bundle or unbundle button with its arrow.
BlinkKnopf* pfeilKnopf(QWidget* parent, const QString& name, const char* pfeil, const QFont& font)
{
    auto* b = new BlinkKnopf(QString::fromLatin1(pfeil), parent);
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
    setObjectName(QStringLiteral("Steinrahmen"));
    // The frame keeps its place-value order in every language, thousands on the left and ones on
    // the right, and each control where the table puts it: only the words around it read right
    // to left.
    setLayoutDirection(Qt::LeftToRight);
    resize(anordnung_.start());
    // The window may grow, and the frame grows with it; it never gets smaller than at the start.
    setMinimumSize(anordnung_.start());
    // The window's background is set before the controls exist, so that it need not be passed on to each.
    setzeHintergrund(this, farbe(Rahmen::Hintergrund, palette()));

    // The board comes first, so that every other control lies above it.
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): after the window's own settings above
    brett_ = new Brett(rahmen_, anordnung_, this);
    connect(brett_, &Brett::gehandelt, this, &Steinrahmen::nachEreignis);

    for (int f = 0; f < Rahmen::kFelder; ++f) {
        auto* zahl = klickFeld(this, QStringLiteral("Zahl_%1").arg(f), fetteSchrift("Arial", 12));
        anordnung_.platziere(zahl, px(Ort::zahl(f)));
        QPalette pal = zahl->palette();
        pal.setColor(QPalette::Window, farbe(kTitelleistenText, palette()));
        pal.setColor(QPalette::WindowText, palette().color(QPalette::Text));
        zahl->setPalette(pal);
        zahl->setAutoFillBackground(true);
        connect(zahl, &QAbstractButton::clicked, this, [this, f] { Zahl_Click(f); });
        zahl_[f] = zahl;

        auto* mw = new MehrWeniger(f, this);
        anordnung_.platziere(mw, px(Ort::mehrWeniger(f)));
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
        anordnung_.platziere(b, px(Ort::bndln(i)));
        connect(b, &QPushButton::clicked, this, [this, i] {
            rahmen_.Bndln_Click(i);
            nachEreignis();
        });
        bndln_[i] = b;
    }
    for (int i = 1; i < Rahmen::kFelder; ++i) {
        auto* b = pfeilKnopf(this, QStringLiteral("EntBndln_%1").arg(i), Rahmen::kPfeilEntBndln, knopfSchrift);
        anordnung_.platziere(b, px(Ort::entBndln(i)));
        connect(b, &QPushButton::clicked, this, [this, i] {
            rahmen_.EntBndln_Click(i);
            nachEreignis();
        });
        entBndln_[i] = b;
    }

    // One choice of two; which one is chosen, the model says after every event.
    auto* farbWahl = new QButtonGroup(this);
    farbWahl->setExclusive(false);
    connect(farbWahl, &QButtonGroup::idClicked, this, [this](int i) {
        rahmen_.AktivFarbe_Click(i);
        nachEreignis();
    });
    for (int i = 0; i < 2; ++i) {
        auto* sel = klickFeld(this, QStringLiteral("AktivFarbe_%1").arg(i), fetteSchrift("Arial", 9.75));
        anordnung_.platziere(sel, px(Ort::aktivFarbe(i)));
        sel->setAuswahl(true);
        farbWahl->addButton(sel, i);
        aktivFarbe_[i] = sel;
    }

    // Tab follows the screen: the colour selectors, the cells, then field by field from the left, each
    // count and its arrows, with the two buttons of each gap where they stand.
    QList<QWidget*> reihe{aktivFarbe_[1], aktivFarbe_[0], brett_};
    for (int f = Rahmen::kFelder - 1; f >= 0; --f) {
        reihe << zahl_[f] << mehrWeniger_[f]->aufKnopf() << mehrWeniger_[f]->abKnopf();
        if (f > 0)
            reihe << entBndln_[f] << bndln_[f - 1];
    }
    for (qsizetype i = 0; i + 1 < reihe.size(); ++i)
        setTabOrder(reihe[i], reihe[i + 1]);
    tabEnde_ = reihe.last();
    // The keyboard starts on the cells; their focus frame shows only once a key is pressed.
    brett_->setFocus(Qt::OtherFocusReason);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // Holds what a screen reader was told last; it takes no room.
    meldung_ = new QLabel(this);
    meldung_->setObjectName(QStringLiteral("Meldung"));
    meldung_->setGeometry(0, 0, 0, 0);
    timer1_->setInterval(Rahmen::kTimer1Ms);
    connect(timer1_, &QTimer::timeout, this, [this] {
        rahmen_.Timer1_Timer();
        zeichnen(false);
    });

    worteZeigen();
    Form_Load();
}

void Steinrahmen::worteZeigen()
{
    brett_->worteZeigen();
    for (int f = 0; f < Rahmen::kFelder; ++f) {
        zahl_[f]->setAccessibleName(QString::fromStdString(Texte::zahl(f, rahmen_.FeldAnzahl(f))));
        zahl_[f]->setAccessibleDescription(QString::fromStdString(Texte::zahlHinweis()));
        mehrWeniger_[f]->worteZeigen();
    }
    for (int i = 0; i < Rahmen::kFelder - 1; ++i) {
        bndln_[i]->setAccessibleName(QString::fromStdString(Texte::bndln(i)));
        entBndln_[i + 1]->setAccessibleName(QString::fromStdString(Texte::entBndln(i + 1)));
    }
    for (int i = 0; i < 2; ++i)
        aktivFarbe_[i]->setAccessibleName(QString::fromStdString(Texte::farbe(i)));
    knoepfeZeigen();
    if (verndr_)
        verndr_->worteZeigen();
}

void Steinrahmen::Form_Load()
{
    rahmen_.Form_Load();
    timer1_->stop();
    for (int i = 0; i < 2; ++i) {
        const QColor stein = farbe(Rahmen::Farbe(i + 1), palette());
        setzeHintergrund(aktivFarbe_[i], stein);
        // The selector's "X" stands out from its colour as a marked stone's does.
        QPalette pal = aktivFarbe_[i]->palette();
        pal.setColor(QPalette::WindowText, markenFarbe(palette(), stein));
        aktivFarbe_[i]->setPalette(pal);
    }
    nachEreignis();
}

void Steinrahmen::nachEreignis()
{
    zeichnen(true);
}

void Steinrahmen::zeichnen(bool eingabe)
{
    const Aenderungen aenderungen = rahmen_.AenderungenAbholen();
    brett_->zeigen(aenderungen.zellen);
    for (const int f : aenderungen.felder) {
        const int anzahl = rahmen_.FeldAnzahl(f);
        zahl_.at(std::size_t(f))->setText(QString::number(anzahl));
        zahl_.at(std::size_t(f))->setAccessibleName(QString::fromStdString(Texte::zahl(f, anzahl)));
    }
    if (aenderungen.knoepfe)
        knoepfeZeigen();
    const std::string ansage = aenderungen.ansagen ? Texte::ansagen(rahmen_.AnsagenAbholen()) : std::string();
    if (!ansage.empty())
        ansagen(QString::fromStdString(ansage));
    if (rahmen_.Timer1Enabled() != timer1_->isActive()) {
        if (rahmen_.Timer1Enabled())
            timer1_->start();
        else
            timer1_->stop();
    }
    emit gezeigt(eingabe);
}

void Steinrahmen::ansagen(const QString& text)
{
    vorlesen(meldung_, text);
}

// The selectors and the bundle buttons, with what screen readers say of them.
void Steinrahmen::knoepfeZeigen()
{
    for (int i = 0; i < 2; ++i) {
        aktivFarbe_[i]->setText(QString::fromStdString(rahmen_.AktivFarbeCaption(i)));
        const bool gewaehlt = rahmen_.AktuelleFarbe() == ziffer(i + 1);
        aktivFarbe_[i]->setGewaehlt(gewaehlt);
        setzeBeschreibung(aktivFarbe_[i], QString::fromStdString(Texte::farbeGewaehlt(gewaehlt)));
    }
    for (int i = 0; i < Rahmen::kFelder - 1; ++i) {
        bndln_[i]->setBeschriftung(QString::fromStdString(rahmen_.BndlnCaption(i)));
        entBndln_[i + 1]->setBeschriftung(QString::fromStdString(rahmen_.EntBndlnCaption(i + 1)));
        setzeBeschreibung(bndln_[i], QString::fromStdString(Texte::bndlnBeschreibung(rahmen_, i)));
        setzeBeschreibung(entBndln_[i + 1], QString::fromStdString(Texte::entBndlnBeschreibung(rahmen_, i + 1)));
    }
}

// The whole frame at one factor, centred; at the start size every control is back at its place.
void Steinrahmen::resizeEvent(QResizeEvent* event)
{
    brett_->setGeometry(rect());
    if (anordnung_.anwenden(size())) {
        brett_->skalieren(anordnung_.skalierung());
        for (MehrWeniger* mw : mehrWeniger_)
            mw->setFaktor(anordnung_.skalierung().s);
    }
    QWidget::resizeEvent(event);
}

// Backspace reaches the window whichever control holds the focus: none of them takes it, so Qt
// passes it on to here.
void Steinrahmen::keyPressEvent(QKeyEvent* event)
{
    // The board travels as its code: copied, and taken from a pasted code or link.
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(rahmen_.Code()));
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (!brettNehmen(QGuiApplication::clipboard()->text())) {
            QApplication::beep();
            emit einfuegenAbgelehnt();
        }
        return;
    }
    const int keyAscii = event->key() == Qt::Key_Backspace ? Rahmen::kBackspace
                         : event->text().isEmpty()         ? 0
                                                           : event->text().at(0).unicode();
    rahmen_.Form_KeyPress(keyAscii);
    nachEreignis();
    QWidget::keyPressEvent(event);
}

bool Steinrahmen::brettNehmen(const QString& eingabe)
{
    const std::optional<Link> link = rahmen_.CodeLesen(eingabe.toStdString());
    if (!link)
        return false;
    if (!link->seite.empty())
        emit seiteGenannt(QString::fromStdString(link->seite));
    if (!link->sprache.empty())
        emit spracheGenannt(QString::fromStdString(link->sprache));
    verndrSchliessen();
    nachEreignis();
    return true;
}

void Steinrahmen::neu()
{
    rahmen_.Neu_Click();
    verndrSchliessen();
    nachEreignis();
}

void Steinrahmen::zurueck()
{
    rahmen_.Zurueck_Click();
    verndrSchliessen();
    nachEreignis();
}

// The dialog belonged to the board before, and a new board starts with it closed.
void Steinrahmen::verndrSchliessen()
{
    if (verndr_)
        verndr_->reject();
}

void Steinrahmen::Zahl_Click(int index)
{
    if (rahmen_.Zahl_Click(index)) {
        if (!verndr_) {
            verndr_ = new VeraendernFenster(rahmen_.Verndr(), this, anordnung_.skalierung().s);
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
