// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "Beruehrung.h"
#include "Masse.h"
#include "Rahmen.h"
#include "VeraendernFenster.h"

class KlickLabel;
class MehrWeniger;
class QPushButton;
class QTimer;
class SteinZelle;

// The main window: builds the controls, hands every event to the model and
// redraws from it afterwards.
class Steinrahmen : public QWidget {
    Q_OBJECT
public:
    explicit Steinrahmen(QWidget* parent = nullptr);

    const Rahmen& rahmen() const { return rahmen_; }
    VeraendernFenster* verndr() const { return verndr_; }
    QColor Farbe(std::uint32_t wert) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void ShowFeld(int feld);
    void tastenDruck(const QKeyEvent* event);
    void steinGedrueckt(int index, int knopf, int shift);
    void Zahl_Click(int index);
    void verndrOk();
    // Brings every control in line with the model; runs after each handled event.
    void nachEreignis();
    int steinBei(QPoint fensterPos) const;
    // Places a control at its start-size place and keeps that place for scaling.
    void platziere(QWidget* w, const QRect& start);
    void anordnen();

    static constexpr QSize kStartgroesse{px(13215), px(4770)};

    static constexpr int kNieGezeigt = std::numeric_limits<int>::min();

    // What the buttons and selectors last showed, so that they are only rewritten on a change.
    struct Knoepfe {
        char farbe;
        bool bndln;
        bool entBndln;
        int zielFeld;
        int fehlt;
        bool blinkt;
        std::array<bool, Rahmen::kFelder - 1> bndlnPfeil;
        std::array<bool, Rahmen::kFelder - 1> entBndlnPfeil;
        bool operator==(const Knoepfe&) const = default;
    };

    // A control's place and font at the start size.
    struct Platz {
        QWidget* w = nullptr;
        QRect start;
        std::optional<QFont> schrift;
    };

    Rahmen rahmen_;
    Beruehrung beruehrung_{rahmen_};
    QTimer* halten_ = nullptr;
    int finger_ = -1;
    Skalierung skalierung_;
    std::vector<Platz> plaetze_;
    const QFont zellenSchrift_ = fetteSchrift("Arial", 10);
    std::array<SteinZelle*, std::size_t{Rahmen::kFelder} * Rahmen::kSteine> stein_{};
    std::array<KlickLabel*, Rahmen::kFelder> zahl_{};
    std::array<MehrWeniger*, Rahmen::kFelder> mehrWeniger_{};
    std::array<QPushButton*, Rahmen::kFelder - 1> bndln_{};
    std::array<QPushButton*, Rahmen::kFelder> entBndln_{};  // 1..3 used
    std::array<KlickLabel*, 2> aktivFarbe_{};
    QTimer* timer1_ = nullptr;
    QPointer<VeraendernFenster> verndr_;
    std::array<std::string, Rahmen::kFelder> gezeigtInhalt_;
    std::array<std::string, Rahmen::kFelder> gezeigtFarben_;
    std::array<int, Rahmen::kFelder> gezeigtAnzahl_{kNieGezeigt, kNieGezeigt, kNieGezeigt, kNieGezeigt};
    std::optional<Knoepfe> gezeigteKnoepfe_;
};
