// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QTextStream>

#include "Hauptfenster.h"
#include "Programmstart.h"
#include "Texte.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Docks and task switchers find the desktop entry, and with it the program's name and icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Steinrahmen"));
    programmstart();
    Hauptfenster fenster;
    // A board given as a code or a link, as a teacher's task arrives, in the language the link
    // names where it names one; a refused one is said in the window, and on the terminal for
    // whoever started it there.
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() > 1 && !fenster.brettNehmen(argumente.at(1)))
        QTextStream(stderr) << QString::fromStdString(Texte::keinBrettLink()) << '\n';
    fenster.show();
    return QApplication::exec();
}
