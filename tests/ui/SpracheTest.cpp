// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "BlinkKnopf.h"
#include "FensterTest.h"
#include "Hauptfenster.h"
#include "HauptfensterZugriff.h"
#include "Link.h"
#include "Sprachen.h"
#include "SteinZelle.h"
#include "Steinrahmen.h"
#include "Texte.h"
#include "Veraendern.h"

namespace {

const QString kSeite = QStringLiteral("https://schule.example/steinrahmen/");

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

QString code(int sprache)
{
    const std::string_view c = Sprachen::alle()[std::size_t(sprache)].code;
    return QString::fromUtf8(c.data(), qsizetype(c.size()));
}

// Whether every character of `text` is drawn with a glyph of a font, `font` or one Qt falls back to
// for the script, and none with the empty box of a missing one.
bool hatGlyphen(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {}
    layout.endLayout();
    for (const QGlyphRun& lauf : layout.glyphRuns())
        for (const quint32 g : lauf.glyphIndexes())
            if (g == 0)
                return false;
    return true;
}

}  // namespace

// The window in every language: chosen in the bar, by a link, and at the start from the desktop's.
class SpracheTest : public QObject, protected HauptfensterZugriff {
    Q_OBJECT

    QTemporaryDir einstellungen_;

    VeraendernFenster* dialog() { return haupt_->steinrahmen()->verndr(); }

    // A language chosen as a child chooses it: the bar's button clicked, and the language's entry
    // in the menu it opens.
    void imMenueWaehlen(int sprache)
    {
        auto* knopf = finde<QPushButton>(QStringLiteral("Sprache"));
        bool gewaehlt = false;
        // The menu runs its own loop until it closes; the entry is clicked from there.
        QTimer::singleShot(0, this, [&] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menue != nullptr);
            QCOMPARE(menue, knopf->menu());
            QAction* eintrag = menue->actions().at(sprache);
            const QRect ort = menue->actionGeometry(eintrag);
            QVERIFY(ort.height() >= Ort::kFingerPixel);
            QTest::mouseClick(menue, Qt::LeftButton, {}, ort.center());
            gewaehlt = true;
        });
        QTest::mouseClick(knopf, Qt::LeftButton);
        QTRY_VERIFY(gewaehlt);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(Sprachen::aktuelle(), sprache);
    }

    struct Wort {
        QString was;
        QString ist;
        QString soll;
    };
    // Every word the window, the open dialog and both panels show or give a screen reader, beside
    // the model's word for it in the language spoken now.
    std::vector<Wort> worte()
    {
        std::vector<Wort> w;
        const auto name = [](QWidget* x) { return QAccessible::queryAccessibleInterface(x)->text(QAccessible::Name); };
        const auto beschreibung = [](QWidget* x) {
            return QAccessible::queryAccessibleInterface(x)->text(QAccessible::Description);
        };
        w.push_back({"Leiste", finde<QToolBar>(QStringLiteral("Leiste"))->windowTitle(), q(Texte::leiste())});
        const std::vector<std::tuple<QString, std::string, std::string>> knoepfe{
            {"Teilen", Texte::teilen(), Texte::teilenHinweis()},
            {"Neu", Texte::neu(), Texte::neuHinweis()},
            {"Hilfe", Texte::hilfe(), Texte::hilfeHinweis()},
            {"Zurueck", Texte::zurueck(), Texte::zurueckHinweis()},
            {"Sprache", Texte::sprache(), Texte::spracheHinweis()},
        };
        for (const auto& [objekt, text, hinweis] : knoepfe) {
            auto* k = finde<QPushButton>(objekt);
            // The language's button shows the language by its own name.
            const std::string_view eigener = Sprachen::alle()[std::size_t(Sprachen::aktuelle())].name;
            w.push_back({objekt, k->text(),
                         k->menu() ? QString::fromUtf8(eigener.data(), qsizetype(eigener.size())) : q(text)});
            w.push_back({objekt + " Name", name(k), q(text)});
            w.push_back({objekt + " Hinweis", beschreibung(k), q(hinweis)});
            w.push_back({objekt + " Tipp", k->toolTip(), q(hinweis)});
        }
        w.push_back({"Geleert", finde<QLabel>(QStringLiteral("Meldung_Geleert"))->text(), q(Texte::geleert())});
        w.push_back(
            {"KeinBrett", finde<QLabel>(QStringLiteral("Meldung_KeinBrett"))->text(), q(Texte::keinBrettLink())});

        // The frame, as a screen reader hears it.
        w.push_back({"Brett", name(finde(QStringLiteral("Brett"))), q(Texte::brett())});
        for (const int i : {0, 250}) {
            QWidget* s = finde(QStringLiteral("Stein_%1").arg(i));
            w.push_back({s->objectName(), name(s), q(Texte::steinName(i))});
            w.push_back(
                {s->objectName() + " Zustand", beschreibung(s), q(Texte::steinZustand(rahmen().BelegungAn(i)))});
            QAccessibleActionInterface* aktionen = QAccessible::queryAccessibleInterface(s)->actionInterface();
            w.push_back({s->objectName() + " Aktion",
                         aktionen->localizedActionName(QAccessibleActionInterface::pressAction()),
                         q(Texte::aktionLegen())});
        }
        for (int f = 0; f < Rahmen::kFelder; ++f) {
            QWidget* z = finde(QStringLiteral("Zahl_%1").arg(f));
            w.push_back({z->objectName(), name(z), q(Texte::zahl(f, rahmen().FeldAnzahl(f)))});
            w.push_back({z->objectName() + " Hinweis", beschreibung(z), q(Texte::zahlHinweis())});
            QWidget* mw = finde(QStringLiteral("MehrWeniger_%1").arg(f));
            w.push_back({mw->objectName(), name(findeIn(mw, QStringLiteral("auf"))), q(Texte::mehr(f))});
            w.push_back({mw->objectName(), name(findeIn(mw, QStringLiteral("ab"))), q(Texte::weniger(f))});
        }
        for (int i = 0; i < Rahmen::kFelder - 1; ++i) {
            QWidget* b = finde(QStringLiteral("Bndln_%1").arg(i));
            w.push_back({b->objectName(), name(b), q(Texte::bndln(i))});
            w.push_back({b->objectName() + " Hinweis", beschreibung(b), q(Texte::bndlnBeschreibung(rahmen(), i))});
            QWidget* e = finde(QStringLiteral("EntBndln_%1").arg(i + 1));
            w.push_back({e->objectName(), name(e), q(Texte::entBndln(i + 1))});
            w.push_back(
                {e->objectName() + " Hinweis", beschreibung(e), q(Texte::entBndlnBeschreibung(rahmen(), i + 1))});
        }
        for (int i = 0; i < 2; ++i) {
            QWidget* a = finde(QStringLiteral("AktivFarbe_%1").arg(i));
            w.push_back({a->objectName(), name(a), q(Texte::farbe(i))});
        }

        // The count dialog.
        VeraendernFenster* d = dialog();
        w.push_back({"Veraendern", d->windowTitle(), q(Texte::verndTitel())});
        for (int i = 0; i < Veraendern::kZeilen; ++i) {
            const std::string zeile = Texte::verndZeile(rahmen().Verndr().Feldnr(), i);
            w.push_back({QStringLiteral("VerndOp_%1").arg(i),
                         findeIn<QLabel>(d, QStringLiteral("VerndOp_%1").arg(i))->text(),
                         q(Veraendern::beschriftung(rahmen().Verndr().Feldnr(), i))});
            w.push_back({QStringLiteral("VerndOpt_%1").arg(i), name(findeIn(d, QStringLiteral("VerndOpt_%1").arg(i))),
                         q(zeile)});
            w.push_back({QStringLiteral("VerndAnz_%1").arg(i), name(findeIn(d, QStringLiteral("VerndAnz_%1").arg(i))),
                         q(zeile)});
        }
        w.push_back({"VerndOK", findeIn<QAbstractButton>(d, QStringLiteral("VerndOK"))->text(), q(Texte::ok())});

        // The panels.
        QWidget* hilfe = finde(QStringLiteral("HilfeFenster"));
        w.push_back({"HilfeFenster", hilfe->windowTitle(), q(Texte::hilfe())});
        QStringList hilfeIst;
        QStringList hilfeSoll;
        for (const QLabel* l : finde(QStringLiteral("HilfeInhalt"))->findChildren<QLabel*>())
            hilfeIst << l->text();
        for (const HilfeAbschnitt& a : Texte::hilfeAbschnitte()) {
            hilfeSoll << q(a.titel);
            for (const HilfeAbschnitt::Zeile& z : a.zeilen)
                hilfeSoll << q(z.tun) << q(z.wirkung);
        }
        w.push_back({"HilfeInhalt", hilfeIst.join('\n'), hilfeSoll.join('\n')});
        w.push_back({"HilfeSchliessen", finde<QAbstractButton>(QStringLiteral("HilfeSchliessen"))->text(),
                     q(Texte::schliessen())});
        QWidget* teilen = finde(QStringLiteral("TeilenFenster"));
        w.push_back({"TeilenFenster", teilen->windowTitle(), q(Texte::teilen())});
        w.push_back({"Erklaerung", teilen->findChildren<QLabel*>().first()->text(), q(Texte::teilenErklaerung())});
        w.push_back({"QrCode", name(finde(QStringLiteral("QrCode"))), q(Texte::qrCode())});
        w.push_back({"LinkText", name(finde(QStringLiteral("LinkText"))), q(Texte::linkBeschriftung())});
        w.push_back(
            {"LinkKopieren", finde<QAbstractButton>(QStringLiteral("LinkKopieren"))->text(), q(Texte::linkKopieren())});
        w.push_back({"TeilenSchliessen", finde<QAbstractButton>(QStringLiteral("TeilenSchliessen"))->text(),
                     q(Texte::schliessen())});
        return w;
    }
    QStringList ist(const std::vector<Wort>& w)
    {
        QStringList l;
        for (const Wort& x : w)
            l << x.was + ": " + x.ist;
        return l;
    }
    QStringList soll(const std::vector<Wort>& w)
    {
        QStringList l;
        for (const Wort& x : w)
            l << x.was + ": " + x.soll;
        return l;
    }

    // Where each control of the frame and of the dialog stands, by its name.
    static QStringList orte(QWidget* in)
    {
        QStringList l;
        for (QWidget* w : in->findChildren<QWidget*>())
            if (w->window() == in->window() && !w->objectName().isEmpty())
                l << QStringLiteral("%1 %2,%3 %4x%5")
                         .arg(w->objectName())
                         .arg(w->mapTo(in, QPoint(0, 0)).x())
                         .arg(w->mapTo(in, QPoint(0, 0)).y())
                         .arg(w->width())
                         .arg(w->height());
        return l;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(einstellungen_.isValid());
        // The machine's own /etc/xdg stays out of the tests; the page's address is set.
        qputenv("XDG_CONFIG_DIRS", einstellungen_.path().toUtf8());
        QDir(einstellungen_.path()).mkpath(QStringLiteral("steinrahmen"));
        QFile datei(einstellungen_.filePath(QStringLiteral("steinrahmen/steinrahmen.conf")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("[Seite]\nAdresse=" + kSeite.toUtf8() + "\n");
        datei.close();
        programmstart();
        // The tests' environment speaks German.
        QCOMPARE(Sprachen::aktuelle(), 0);
        QVERIFY(Sprachen::alle().size() >= 6);
    }
    void init()
    {
        haupt_ = new Hauptfenster;
        haupt_->show();
        QVERIFY(QTest::qWaitForWindowExposed(haupt_));
    }
    void cleanup()
    {
        delete haupt_;
        haupt_ = nullptr;
        QVERIFY(Sprachen::waehlen(0));
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // With a bundle waiting for its stone, the count dialog open with a number typed into its second
    // row and both panels open, each language chosen in the bar redraws every word at once; the
    // board, the move and the dialog with what was typed stay, and German comes back word for word.
    // Arabic turns the bar, the panels and the dialog's words right to left, and leaves the frame
    // and the dialog's controls where they stand.
    void wechselWaehrendEinesZuges()
    {
        klicke(QStringLiteral("Zahl_2"));
        QVERIFY(dialog() != nullptr);
        VeraendernFenster* offen = dialog();
        auto* anzahl = findeIn<QLineEdit>(offen, QStringLiteral("VerndAnz_1"));
        QTest::mouseClick(anzahl, Qt::LeftButton);
        QTest::keyClicks(anzahl, QStringLiteral("7"));
        for (int i = 0; i < 10; ++i) {
            zelle(i);
            zelle(i, Qt::RightButton);
        }
        klicke(QStringLiteral("Bndln_0"));
        QVERIFY(!haupt_->brettNehmen(QStringLiteral("kein Brett")));
        klicke(QStringLiteral("Teilen"));
        klicke(QStringLiteral("Hilfe"));
        const std::string zustand = rahmen().ZustandText();
        const std::vector<Wort> deutsch = worte();
        QCOMPARE(ist(deutsch), soll(deutsch));
        QCOMPARE(finde<QLineEdit>(QStringLiteral("LinkText"))->text(), kSeite + '#' + q(rahmen().Code()));
        const QStringList rahmenOrte = orte(haupt_->steinrahmen());
        const QStringList dialogOrte = orte(offen);
        const auto knoepfe = [&] {
            QList<QImage> bilder;
            for (int i = 0; i < Veraendern::kZeilen; ++i)
                bilder << findeIn(offen, QStringLiteral("VerndOpt_%1").arg(i))->grab().toImage();
            return bilder;
        };
        const QList<QImage> deutscheKnoepfe = knoepfe();
        auto* leiste = finde<QToolBar>(QStringLiteral("Leiste"));

        QList<int> reihe;
        for (int i = 1; i < int(Sprachen::alle().size()); ++i)
            reihe << i;
        reihe << 0;
        for (const int sprache : reihe) {
            const QByteArray wo = "in " + code(sprache).toUtf8();
            imMenueWaehlen(sprache);
            const std::vector<Wort> jetzt = worte();
            QCOMPARE(ist(jetzt), soll(jetzt));
            for (int i = 0; i < int(Sprachen::alle().size()); ++i)
                QCOMPARE(finde<QPushButton>(QStringLiteral("Sprache"))->menu()->actions().at(i)->isChecked(),
                         i == sprache);
            // Nothing is lost.
            QCOMPARE(rahmen().ZustandText(), zustand);
            QVERIFY2(finde<QTimer>(QStringLiteral("Timer1"))->isActive(), wo);
            QCOMPARE(dialog(), offen);
            QVERIFY(offen->isVisible());
            QCOMPARE(anzahl->text(), QStringLiteral("7"));
            QVERIFY(findeIn<QRadioButton>(offen, QStringLiteral("VerndOpt_1"))->isChecked());
            QVERIFY(finde(QStringLiteral("TeilenFenster"))->isVisible());
            QVERIFY(finde(QStringLiteral("HilfeFenster"))->isVisible());
            // The link opens in the language chosen.
            QCOMPARE(finde<QLineEdit>(QStringLiteral("LinkText"))->text(),
                     q(Link{kSeite.toStdString(), rahmen().Code(), code(sprache).toStdString()}.Text()));

            // Words right to left where the language reads so; the frame and the dialog's controls
            // stay where they stand.
            const Qt::LayoutDirection richtung =
                Sprachen::alle()[std::size_t(sprache)].rechtsNachLinks ? Qt::RightToLeft : Qt::LeftToRight;
            for (QWidget* w : {static_cast<QWidget*>(leiste), finde(QStringLiteral("Meldung_KeinBrett")),
                               finde(QStringLiteral("TeilenFenster")), finde(QStringLiteral("HilfeInhalt")),
                               findeIn(offen, QStringLiteral("VerndOp_0"))})
                QVERIFY2(w->layoutDirection() == richtung, wo + ' ' + w->objectName().toUtf8());
            QTRY_VERIFY2((finde(QStringLiteral("Teilen"))->x() > finde(QStringLiteral("Hilfe"))->x())
                             == (richtung == Qt::RightToLeft),
                         wo);
            QCOMPARE(haupt_->steinrahmen()->layoutDirection(), Qt::LeftToRight);
            for (const QWidget* w : haupt_->steinrahmen()->findChildren<QWidget*>())
                if (w->window() == haupt_)
                    QVERIFY2(w->layoutDirection() == Qt::LeftToRight, wo + ' ' + w->objectName().toUtf8());
            QCOMPARE(orte(haupt_->steinrahmen()), rahmenOrte);
            QCOMPARE(orte(offen), dialogOrte);
            // The rows' choices look as they do in German, each where the table puts it.
            QVERIFY2(knoepfe() == deutscheKnoepfe, wo);
        }
        QCOMPARE(ist(worte()), ist(deutsch));

        // The move and the dialog still do their work: the stone in field 1 ends the bundle, OK
        // raises field 2 by the 7 typed.
        zelle(100);
        QCOMPARE(rahmen().FeldAnzahl(0), 0);
        QCOMPARE(rahmen().FeldAnzahl(1), 1);
        QVERIFY(!finde<QTimer>(QStringLiteral("Timer1"))->isActive());
        QTest::mouseClick(findeIn(offen, QStringLiteral("VerndOK")), Qt::LeftButton);
        QCOMPARE(rahmen().FeldAnzahl(2), 7);
    }

    // The frame looks the same in every language, pixel for pixel: its counts, its arrows and its
    // stones, the thousands on the left, the ones on the right.
    void rahmenInJederSpracheGleich()
    {
        for (const int i : {0, 1, 11, 111, 211, 333})
            zelle(i);
        zelle(11, Qt::RightButton);
        // A count below zero keeps its sign in front.
        klicke(QStringLiteral("Zahl_3"));
        auto* setzen = findeIn<QLineEdit>(dialog(), QStringLiteral("VerndAnz_0"));
        QTest::mouseClick(setzen, Qt::LeftButton);
        setzen->selectAll();
        QTest::keyClicks(setzen, QStringLiteral("-5"));
        QTest::mouseClick(findeIn(dialog(), QStringLiteral("VerndOK")), Qt::LeftButton);
        QCOMPARE(rahmen().FeldAnzahl(3), -5);
        const QImage deutsch = haupt_->steinrahmen()->grab().toImage();
        for (int sprache = 1; sprache < int(Sprachen::alle().size()); ++sprache) {
            haupt_->spracheNehmen(sprache);
            const QImage bild = haupt_->steinrahmen()->grab().toImage();
            if (bild != deutsch) {
                bild.save(QStringLiteral("/tmp/scratch/desktop/bild-%1.png").arg(code(sprache)));
                deutsch.save(QStringLiteral("/tmp/scratch/desktop/bild-de.png"));
            }
            QVERIFY2(bild == deutsch, qPrintable(code(sprache)));
        }
    }

    // Every language's words are drawn with fonts that have their letters: the bar's menu with
    // each language's own name, and every word of the window, the dialog and the panels.
    void schriftenHabenJedesZeichen()
    {
        QMenu* menue = finde<QPushButton>(QStringLiteral("Sprache"))->menu();
        QCOMPARE(menue->actions().size(), qsizetype(Sprachen::alle().size()));
        for (const QAction* eintrag : menue->actions())
            QVERIFY2(hatGlyphen(eintrag->text(), menue->font()), qPrintable(eintrag->text()));
        klicke(QStringLiteral("Zahl_1"));
        klicke(QStringLiteral("Teilen"));
        klicke(QStringLiteral("Hilfe"));
        QVERIFY(!haupt_->brettNehmen(QStringLiteral("kein Brett")));
        for (int sprache = 0; sprache < int(Sprachen::alle().size()); ++sprache) {
            haupt_->spracheNehmen(sprache);
            QList<QWidget*> alle = haupt_->findChildren<QWidget*>();
            alle << dialog();
            for (const QWidget* w : alle) {
                QString text;
                if (const auto* l = qobject_cast<const QLabel*>(w))
                    text = l->text();
                else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
                    text = b->text();
                QVERIFY2(hatGlyphen(text, w->font()), qPrintable(code(sprache) + ' ' + w->objectName() + ": " + text));
            }
        }
    }

    // The dialog's captions show whole in every language, each in its box, German at the rows' own
    // size; the dialog opened in a language and the one that changed to it look alike.
    void zeilenPassenInIhrKaestchen()
    {
        klicke(QStringLiteral("Zahl_3"));
        VeraendernFenster* offen = dialog();
        const QFont deutsch = findeIn(offen, QStringLiteral("VerndOp_0"))->font();
        QCOMPARE(deutsch.pointSizeF(), 12.0);
        for (int sprache = 0; sprache < int(Sprachen::alle().size()); ++sprache) {
            haupt_->spracheNehmen(sprache);
            QStringList gewechselt;
            for (int i = 0; i < Veraendern::kZeilen; ++i) {
                auto* zeile = findeIn<QLabel>(offen, QStringLiteral("VerndOp_%1").arg(i));
                QVERIFY2(QFontMetrics(zeile->font()).horizontalAdvance(zeile->text()) <= zeile->contentsRect().width(),
                         qPrintable(code(sprache) + ": " + zeile->text()));
                if (sprache == 0)
                    QCOMPARE(zeile->font(), deutsch);
                gewechselt << zeile->font().toString();
            }
            // Opened anew in the language.
            QTest::keyClick(offen, Qt::Key_Escape);
            QTRY_VERIFY(dialog() == nullptr);
            klicke(QStringLiteral("Zahl_3"));
            offen = dialog();
            QStringList neu;
            for (int i = 0; i < Veraendern::kZeilen; ++i)
                neu << findeIn(offen, QStringLiteral("VerndOp_%1").arg(i))->font().toString();
            QCOMPARE(neu, gewechselt);
        }
    }

    // Both notices at once fit the bar in every language, each whole, and the bar keeps its height
    // and its buttons their places.
    void meldungenPassenInJederSprache()
    {
        zelle(5);
        klicke(QStringLiteral("Neu"));
        QVERIFY(!haupt_->brettNehmen(QStringLiteral("kein Brett")));
        auto* leiste = finde<QToolBar>(QStringLiteral("Leiste"));
        const int hoehe = leiste->height();
        const int breite = finde(QStringLiteral("Sprache"))->width();
        for (int sprache = 0; sprache < int(Sprachen::alle().size()); ++sprache) {
            haupt_->spracheNehmen(sprache);
            QCOMPARE(leiste->height(), hoehe);
            // The language's button keeps its width, whichever name it shows, once the bar is laid out.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCOMPARE(finde(QStringLiteral("Sprache"))->width(), breite);
            for (const QString& name : {QStringLiteral("Meldung_KeinBrett"), QStringLiteral("Meldung_Geleert")}) {
                auto* meldung = finde<QLabel>(name);
                QVERIFY(meldung->isVisible());
                QTRY_VERIFY2(meldung->heightForWidth(meldung->width()) <= meldung->height()
                                 && (meldung->wordWrap() || meldung->sizeHint().width() <= meldung->width()),
                             qPrintable(code(sprache) + ' ' + name));
            }
        }
    }

    // A link that names a language opens in it, with the bar's menu showing it and the share
    // panel's link naming it; Qt's own words, a text box's menu, follow the language.
    void linkWaehltSeineSprache()
    {
        const QString brett = q(rahmen().Code());
        for (int sprache = 1; sprache < int(Sprachen::alle().size()); ++sprache) {
            QVERIFY(haupt_->brettNehmen(kSeite + '#' + brett + '~' + code(sprache)));
            QCOMPARE(Sprachen::aktuelle(), sprache);
            QVERIFY(finde<QPushButton>(QStringLiteral("Sprache"))->menu()->actions().at(sprache)->isChecked());
            QCOMPARE(finde<QAbstractButton>(QStringLiteral("Neu"))->text(), q(Texte::neu()));
            klicke(QStringLiteral("Teilen"));
            QCOMPARE(finde<QLineEdit>(QStringLiteral("LinkText"))->text(), kSeite + '#' + brett + '~' + code(sprache));

            QTranslator qt;
            QVERIFY(
                qt.load(QStringLiteral("qtbase_") + code(sprache), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
            const std::unique_ptr<QMenu> menue(
                finde<QLineEdit>(QStringLiteral("LinkText"))->createStandardContextMenu());
            // English is Qt's own source, and its catalogue empty.
            QString kopieren = qt.translate("QLineEdit", "&Copy");
            if (kopieren.isEmpty())
                kopieren = QStringLiteral("&Copy");
            const QList<QAction*> eintraege = menue->actions();
            QVERIFY2(std::any_of(eintraege.begin(), eintraege.end(),
                                 [&](const QAction* a) { return a->text().startsWith(kopieren); }),
                     qPrintable(code(sprache) + ": " + kopieren));
        }
    }
};

QTEST_MAIN(SpracheTest)
#include "SpracheTest.moc"
