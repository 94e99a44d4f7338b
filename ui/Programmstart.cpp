// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Programmstart.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "KlickFeldZugang.h"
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
    // Qt's own texts, such as a line edit's context menu, are German like the program's: the
    // translations come with Qt, where Qt finds them.
    auto* qtTexte = new QTranslator(QCoreApplication::instance());
    if (qtTexte->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexte);
    // Screen readers ask the cells and labels themselves, so that no text is built unless one listens.
    QAccessible::installFactory(SteinZelleZugang::fabrik);
    QAccessible::installFactory(KlickFeldZugang::fabrik);
    QAccessible::installFactory(SteinrahmenZugang::fabrik);
}
