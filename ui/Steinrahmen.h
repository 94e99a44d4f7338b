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

// The main window: builds the controls, hands every event to the model and
// redraws from it afterwards. The cells and their input belong to the board.
class Steinrahmen : public QWidget {
    Q_OBJECT
public:
    explicit Steinrahmen(QWidget* parent = nullptr);

    const Rahmen& rahmen() const { return rahmen_; }
    // Takes the board from a link or a code, as pasted or given at the start, with the count dialog
    // closed; false, with the frame as it was, when it holds none the frame can show.
    bool brettNehmen(const QString& eingabe);
    VeraendernFenster* verndr() const { return verndr_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void Zahl_Click(int index);
    void verndrOk();
    // Brings every control in line with the model; runs after each handled event.
    void nachEreignis();
    void knoepfeZeigen();
    void ansagen(const QString& text);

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
    QPointer<VeraendernFenster> verndr_;
};
