// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include <QPointer>
#include <QWidget>

#include "Anordnung.h"
#include "Masse.h"
#include "Rahmen.h"
#include "VeraendernFenster.h"

class BlinkKnopf;
class Brett;
class KlickFeld;
class MehrWeniger;
class QLabel;
class QPushButton;
class QTimer;

// The frame: builds its controls, hands every event to the model and redraws from it afterwards.
// The cells and their input belong to the board.
class Steinrahmen : public QWidget {
    Q_OBJECT
public:
    explicit Steinrahmen(QWidget* parent = nullptr);

    const Rahmen& rahmen() const { return rahmen_; }
    // Takes the board from a link or a code, as pasted or given at the start, with the count dialog
    // closed; false, with the frame as it was, when it holds none the frame can show.
    bool brettNehmen(const QString& eingabe);
    VeraendernFenster* verndr() const { return verndr_; }
    // An empty board, and the one before it back, each with the count dialog closed as on a paste.
    void neu();
    void zurueck();
    // Said once, as it happens: the controls themselves stay quiet while a button blinks.
    void ansagen(const QString& text);
    // Every word of the frame and of its dialog again, in the language spoken now: what a screen
    // reader hears of each control, and the dialog's words; the board, a move under way and what
    // was typed into the dialog stay.
    void worteZeigen();
    // The last of the frame's controls in the Tab order.
    QWidget* tabEnde() const { return tabEnde_; }

signals:
    // The frame has been redrawn after an event: an input, or the blink's timer when not `eingabe`.
    void gezeigt(bool eingabe);
    // A board taken from a link that named its page's address.
    void seiteGenannt(const QString& adresse);
    // A board taken from a link that named the language it opens in (a code of Sprachen).
    void spracheGenannt(const QString& sprache);
    // What was pasted holds no board the frame can show; the frame is as it was.
    void einfuegenAbgelehnt();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void Zahl_Click(int index);
    void verndrOk();
    // Brings every control in line with the model; runs after each handled event.
    void nachEreignis();
    void zeichnen(bool eingabe);
    void knoepfeZeigen();
    void verndrSchliessen();

    Rahmen rahmen_;
    Anordnung anordnung_{groesse(Ort::fenster)};
    Brett* brett_ = nullptr;
    std::array<KlickFeld*, Rahmen::kFelder> zahl_{};
    std::array<MehrWeniger*, Rahmen::kFelder> mehrWeniger_{};
    std::array<BlinkKnopf*, Rahmen::kFelder - 1> bndln_{};
    std::array<BlinkKnopf*, Rahmen::kFelder> entBndln_{};  // 1..3 used
    std::array<KlickFeld*, 2> aktivFarbe_{};
    QTimer* timer1_ = nullptr;
    QLabel* meldung_ = nullptr;
    QWidget* tabEnde_ = nullptr;
    QPointer<VeraendernFenster> verndr_;
};
