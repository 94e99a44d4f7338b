// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BareFenster.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>

namespace {
QLabel* label(QWidget* parent, int x, int y, int b, int h, const char* text = "")
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setGeometry(x, y, b, h);
    return l;
}
QPushButton* knopf(QWidget* parent, int x, int y, int b, int h, const char* text = "")
{
    auto* k = new QPushButton(QString::fromLatin1(text), parent);
    k->setGeometry(x, y, b, h);
    return k;
}
}

BareFenster::BareFenster()
{
    resize(881, 318);
    setMinimumSize(881, 318);
    for (int f = 0; f < 4; ++f) {
        for (int i = 0; i < 100; ++i) {
            QLabel* l = label(this, 672 - 208 * f + 16 * (i % 10), 64 + 16 * (i / 10), 17, 17);
            if (!ersteZelle_)
                ersteZelle_ = l;
        }
        label(this, 720 - 208 * f, 232, 49, 25, "0");
        knopf(this, 768 - 208 * f, 232, 17, 12);
        knopf(this, 768 - 208 * f, 244, 17, 13);
    }
    for (int i = 0; i < 3; ++i) {
        knopf(this, 632 - 208 * i, 160, 33, 17, "<--");
        knopf(this, 632 - 208 * i, 112, 33, 17, "-->");
    }
    label(this, 440, 32, 17, 17, "X");
    label(this, 424, 32, 17, 17);
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        plaetze_.emplace_back(w, w->geometry());
}

void BareFenster::resizeEvent(QResizeEvent*)
{
    const double s = std::max(1.0, std::min(width() / 881.0, height() / 318.0));
    const double x0 = (width() - s * 881) / 2;
    const double y0 = (height() - s * 318) / 2;
    for (const auto& [w, r] : plaetze_)
        w->setGeometry(
            QRect(QPoint(int(x0 + s * r.x()), int(y0 + s * r.y())), QSize(int(s * r.width()), int(s * r.height()))));
}
