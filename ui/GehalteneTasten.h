// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <set>

class QKeyEvent;

// Which keys are held, from their press to their real release, so that a held key's repeats are
// told from new presses even where Qt's repeat flag is wrong. Under X11 the server repeats a held key
// as a release and a press of one time stamp; Qt flags the pair only when it finds the press already
// waiting behind the release, and on a busy machine it sometimes isn't yet: the pair then comes as if
// the key had been let go and pressed again. No real release and press of one key share a time.
class GehalteneTasten {
public:
    // Whether a press continues a key already held: Qt's flag, a key still down, or the press of a
    // repeat's pair.
    bool wiederholt(const QKeyEvent& press);
    void losgelassen(const QKeyEvent& release);
    // Keys let go while another widget had the focus never reach this one: none counts as held.
    void vergessen();

private:
    std::set<int> unten_;
    // The last key let go and when; an event without a time (0, as tests make them) pairs with none.
    int losTaste_ = 0;
    quint64 losZeit_ = 0;
};
