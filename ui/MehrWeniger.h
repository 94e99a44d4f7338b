// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "PfeilKnopf.h"

// An up/down spin button that reports each click on either arrow; it holds no value of its own.
class MehrWeniger : public QWidget {
    Q_OBJECT
public:
    MehrWeniger(int index, QWidget* parent);

    QToolButton* aufKnopf() const { return auf_; }
    QToolButton* abKnopf() const { return ab_; }
    // The arrows' names, in the language spoken now.
    void worteZeigen();
    // The window's scale, for the arrows.
    void setFaktor(double s);

signals:
    void auf();
    void ab();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int index_;
    PfeilKnopf* auf_;
    PfeilKnopf* ab_;
};
