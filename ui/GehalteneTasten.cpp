// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GehalteneTasten.h"

#include <QKeyEvent>

bool GehalteneTasten::wiederholt(const QKeyEvent& press)
{
    const int taste = press.key();
    const bool paar = losZeit_ != 0 && taste == losTaste_ && press.timestamp() == losZeit_;
    losZeit_ = 0;
    return !unten_.insert(taste).second || press.isAutoRepeat() || paar;
}

void GehalteneTasten::losgelassen(const QKeyEvent& release)
{
    // A release that Qt knows as a repeat's leaves the key held.
    if (release.isAutoRepeat())
        return;
    unten_.erase(release.key());
    losTaste_ = release.key();
    losZeit_ = release.timestamp();
}

void GehalteneTasten::vergessen()
{
    unten_.clear();
    losZeit_ = 0;
}
