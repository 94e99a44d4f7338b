#include "BareFenster.h"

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
    setFixedSize(881, 318);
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
}
