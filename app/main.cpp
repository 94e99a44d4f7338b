// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>

#include "Programmstart.h"
#include "Steinrahmen.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Docks and task switchers find the desktop entry, and with it the program's name and icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Steinrahmen"));
    programmstart();
    Steinrahmen fenster;
    fenster.show();
    return QApplication::exec();
}
