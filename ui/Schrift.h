// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

// The words of the bar above the frame and of the panels it opens, to be read from the back of a
// classroom: `f` at their size.
inline QFont leistenSchrift(QFont f)
{
    f.setPointSizeF(12);
    return f;
}

// Every text of the windows that names a font is bold.
inline QFont fetteSchrift(const char* familie, double punkte)
{
    QFont f(QString::fromLatin1(familie));
    f.setPointSizeF(punkte);
    f.setBold(true);
    return f;
}
