// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QrBild.h"

#include <cmath>

#include <QPainter>
#include <qrcodegen.hpp>

namespace {

// The margin a reader needs to find the code, in modules.
constexpr int kRuhezone = 4;

}  // namespace

QrBild::QrBild(QWidget* parent)
    : QWidget(parent)
{
}

bool QrBild::zeigen(const std::string& text, int mindestens)
{
    try {
        // Medium correction: a projected or photographed code loses some modules to glare.
        const qrcodegen::QrCode qr = qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
        const int module = qr.getSize() + 2 * kRuhezone;
        const double dpr = devicePixelRatioF();
        const int modul = std::max(1, static_cast<int>(std::ceil(mindestens * dpr / module)));
        QImage bild(module * modul, module * modul, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        for (int y = 0; y < qr.getSize(); ++y)
            for (int x = 0; x < qr.getSize(); ++x)
                if (qr.getModule(x, y))
                    p.fillRect((x + kRuhezone) * modul, (y + kRuhezone) * modul, modul, modul, Qt::black);
        p.end();
        bild.setDevicePixelRatio(dpr);
        bild_ = bild;
        setFixedSize(static_cast<int>(std::ceil(bild_.width() / dpr)),
                     static_cast<int>(std::ceil(bild_.height() / dpr)));
    } catch (const qrcodegen::data_too_long&) {
        bild_ = QImage();
        setFixedSize(0, 0);
        update();
        return false;
    }
    update();
    return true;
}

void QrBild::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    p.drawImage(0, 0, bild_);
}
