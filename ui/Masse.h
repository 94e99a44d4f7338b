#pragma once

#include <QFont>
#include <QRect>
#include <QString>

// The windows are laid out in twips; 15 twips make one pixel at 96 DPI, and Qt scales from there.
constexpr int px(int twips)
{
    return twips / 15;
}

inline QRect twipsRect(int links, int oben, int breite, int hoehe)
{
    return QRect(px(links), px(oben), px(breite), px(hoehe));
}

// Every text of the windows that names a font is bold.
inline QFont fetteSchrift(const char* familie, double punkte)
{
    QFont f(QString::fromLatin1(familie));
    f.setPointSizeF(punkte);
    f.setBold(true);
    return f;
}
