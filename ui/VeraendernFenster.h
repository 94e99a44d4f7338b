// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include <QDialog>
#include <QFont>

#include "Veraendern.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The change dialog's window: shows the dialog model and hands each entry and choice to it.
// It is opened without being modal; the main window applies the result when OK is pressed.
class VeraendernFenster : public QDialog {
    Q_OBJECT
public:
    // Opens at the factor `s` by which the main window is scaled.
    VeraendernFenster(Veraendern& modell, QWidget* parent, double s = 1.0);

    // Brings the controls in line with the model.
    void aktualisieren();
    // Every word again, in the language spoken now; what was typed stays.
    void worteZeigen();

signals:
    void ok();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    // The smallest a caption is set to fit its box, as a part of the rows' size.
    static constexpr double kKleinsterTeil = 0.66;

    void beschriften(QLabel* zeile, const QString& text);

    Veraendern& modell_;
    QFont zeilenSchrift_;
    std::array<QRadioButton*, Veraendern::kZeilen> opt_{};
    std::array<QLabel*, Veraendern::kZeilen> op_{};
    std::array<QLineEdit*, Veraendern::kZeilen> anz_{};
    QButtonGroup* gruppe_;
    QPushButton* okKnopf_;
};
