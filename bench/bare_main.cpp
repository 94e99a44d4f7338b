// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare window as a program of its own, for comparing the memory of a running process.
#include <QApplication>

#include "BareFenster.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareFenster fenster;
    fenster.setWindowTitle(QStringLiteral("bare.example.org"));
    fenster.show();
    return QApplication::exec();
}
