// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include <QImage>
#include <QWidget>

// A text as a QR code, for a camera: dark modules on light whatever the colour scheme, each a
// whole number of device pixels, in a quiet zone four modules wide.
class QrBild : public QWidget {
    Q_OBJECT
public:
    explicit QrBild(QWidget* parent = nullptr);

    // Shows `text` at a side of at least `mindestens` pixels; false, showing nothing, for a text too
    // long for any QR code.
    bool zeigen(const std::string& text, int mindestens);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bild_;
};
