// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Seitenadresse.h"

#include <QSettings>

#include "Link.h"
#include "Texte.h"

namespace {

constexpr const char* kAbschnitt = "Seite";
constexpr const char* kSchluessel = "Adresse";

}  // namespace

Seitenadresse::Seitenadresse()
{
    // The native format is INI on Linux, in a file named .conf, as /etc/xdg expects.
    const QSettings einstellungen(QSettings::SystemScope, QStringLiteral("steinrahmen"), QStringLiteral("steinrahmen"));
    datei_ = einstellungen.fileName().toStdString();
    adresse_ = einstellungen.value(QStringLiteral("%1/%2").arg(QLatin1String(kAbschnitt), QLatin1String(kSchluessel)))
                   .toString()
                   .trimmed()
                   .toStdString();
}

void Seitenadresse::uebernehmen(const std::string& adresse)
{
    if (!adresse.empty())
        adresse_ = adresse;
}

std::string Seitenadresse::link(const std::string& code, const std::string& sprache) const
{
    // The code is the address's fragment, which never reaches the server.
    return adresse_.empty() ? std::string() : Link{adresse_, code, sprache}.Text();
}

std::string Seitenadresse::ohneSeite() const
{
    return Texte::ohneSeite(datei_, kAbschnitt, kSchluessel);
}
