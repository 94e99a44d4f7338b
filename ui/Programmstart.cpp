// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Programmstart.h"

#include <QAccessible>
#include <QFont>
#include <QLocale>
#include <string>
#include <vector>

#include "Kataloge.h"
#include "KlickFeldZugang.h"
#include "Sprachen.h"
#include "Sprachwechsel.h"
#include "SteinZelleZugang.h"
#include "SteinrahmenZugang.h"

void programmstart()
{
    static bool gestartet = false;
    if (gestartet)
        return;
    gestartet = true;
    // Where the classic fonts are missing, their metric twins stand in.
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    // Every language the program has built in; it speaks the first of the desktop's languages that
    // it has (on Linux, Qt reads them from LANGUAGE, then LC_ALL, LC_MESSAGES and LANG), German
    // where it has none, and Qt's own texts, such as a line edit's menu, with it.
    Kataloge::alleLaden();
    std::vector<std::string> sprachen;
    for (const QString& s : QLocale::system().uiLanguages())
        sprachen.push_back(s.toStdString());
    sprachwechsel(Sprachen::passend(sprachen));
    // Screen readers ask the cells and labels themselves, so that no text is built unless one listens.
    QAccessible::installFactory(SteinZelleZugang::fabrik);
    QAccessible::installFactory(KlickFeldZugang::fabrik);
    QAccessible::installFactory(SteinrahmenZugang::fabrik);
}
