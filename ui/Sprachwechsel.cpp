// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sprachwechsel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "Sprachen.h"

bool sprachwechsel(int index)
{
    if (!Sprachen::waehlen(index))
        return false;
    const Sprachen::Sprache& sprache = Sprachen::alle()[std::size_t(index)];
    // One translator of Qt's texts at a time: the one of the language before goes.
    static QPointer<QTranslator> qtTexte;
    if (qtTexte) {
        QCoreApplication::removeTranslator(qtTexte);
        delete qtTexte;
    }
    qtTexte = new QTranslator(QCoreApplication::instance());
    const QString datei =
        QStringLiteral("qtbase_") + QString::fromUtf8(sprache.code.data(), qsizetype(sprache.code.size()));
    if (qtTexte->load(datei, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexte);
    // Qt reads the direction from its own translation once its event loop runs; set here, it holds
    // before that too, and where Qt's translation is missing.
    QGuiApplication::setLayoutDirection(sprache.rechtsNachLinks ? Qt::RightToLeft : Qt::LeftToRight);
    return true;
}
