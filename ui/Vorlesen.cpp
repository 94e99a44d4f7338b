// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vorlesen.h"

#include <QAccessible>
#include <QLabel>

void vorlesen(QLabel* traeger, const QString& text)
{
    traeger->setText(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent ereignis(traeger, text);
#else
    // Qt before 6.8 has no announcement: an alert from the label that holds the words.
    QAccessibleEvent ereignis(traeger, QAccessible::Alert);
#endif
    QAccessible::updateAccessibility(&ereignis);
}
