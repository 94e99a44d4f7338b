// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

#include "Masse.h"
#include "Ort.h"

// A control's place from the table, in pixels at the start size.
inline QRect px(const Twips& t)
{
    return twipsRect(t.links, t.oben, t.breite, t.hoehe);
}
inline QSize groesse(const Twips& t)
{
    return px(t).size();
}
