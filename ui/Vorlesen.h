// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;
class QString;

// Tells screen readers `text` once, as it happens, from the label `traeger`, which then holds it.
void vorlesen(QLabel* traeger, const QString& text);
