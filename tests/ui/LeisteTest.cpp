// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "BlinkKnopf.h"
#include "FensterTest.h"
#include "Hauptfenster.h"
#include "HauptfensterZugriff.h"
#include "Ort.h"
#include "SteinZelle.h"
#include "Steinrahmen.h"
#include "Texte.h"

// The bar above the frame, and the panels it opens, in the program's whole window.
class LeisteTest : public QObject, protected HauptfensterZugriff {
    Q_OBJECT

    QTemporaryDir einstellungen_;

    // The whole window, with the page's address set system-wide to `adresse` ("" for none), as a
    // school sets it in XDG_CONFIG_DIRS.
    void starten(const QString& adresse)
    {
        delete haupt_;
        QDir(einstellungen_.path()).mkpath(QStringLiteral("steinrahmen"));
        QFile datei(einstellungsDatei());
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (!adresse.isEmpty())
            datei.write("[Seite]\nAdresse=" + adresse.toUtf8() + "\n");
        datei.close();
        haupt_ = new Hauptfenster;
        haupt_->show();
        QVERIFY(QTest::qWaitForWindowExposed(haupt_));
        haupt_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(haupt_));
    }
    QString einstellungsDatei() const
    {
        return einstellungen_.filePath(QStringLiteral("steinrahmen/steinrahmen.conf"));
    }

    // Ten marked stones in field 0 and a bundle waiting for its stone in field 1, blinking.
    void buendelWartet()
    {
        for (int i = 0; i < 10; ++i) {
            zelle(i);
            zelle(i, Qt::RightButton);
        }
        klicke(QStringLiteral("Bndln_0"));
        QVERIFY(finde<QTimer>(QStringLiteral("Timer1"))->isActive());
    }
    bool zeigt(const QString& name) { return !finde(name)->isHidden(); }
    QString gesagt() { return finde<QLabel>(QStringLiteral("Meldung"))->text(); }
    QString fokusName()
    {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return {};
        // The arrows beside a count are named within their pair.
        return w->parentWidget() && w->parentWidget()->objectName().startsWith(QLatin1String("MehrWeniger_"))
                   ? w->parentWidget()->objectName() + QLatin1Char('/') + w->objectName()
                   : w->objectName();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(einstellungen_.isValid());
        // The machine's own /etc/xdg stays out of the tests.
        qputenv("XDG_CONFIG_DIRS", einstellungen_.path().toUtf8());
        programmstart();
    }
    void init() { starten({}); }
    void cleanup()
    {
        delete haupt_;
        haupt_ = nullptr;
    }

    // The bar stands above the frame, which keeps its start size and controls where they were, all of
    // them alien; the window is never smaller than both. The bar keeps its height with both notices,
    // and shows each whole.
    void leisteUeberDemRahmen()
    {
        auto* leiste = finde<QToolBar>(QStringLiteral("Leiste"));
        Steinrahmen* rahmenFenster = haupt_->steinrahmen();
        QCOMPARE(rahmenFenster->geometry(), QRect(QPoint(0, leiste->geometry().bottom() + 1), QSize(881, 318)));
        QCOMPARE(findeIn(rahmenFenster, QStringLiteral("Stein_0"))->geometry(), QRect(672, 64, 17, 17));
        QCOMPARE(haupt_->minimumSize(), QSize(881, 318 + leiste->height()));
        // Each of the bar's buttons takes a finger.
        for (const QString& name :
             {QStringLiteral("Teilen"), QStringLiteral("Neu"), QStringLiteral("Hilfe"), QStringLiteral("Sprache")}) {
            const QSize groesse = finde(name)->size();
            QVERIFY2(groesse.width() >= Ort::kFingerPixel && groesse.height() >= Ort::kFingerPixel, qPrintable(name));
        }
        QVERIFY(!leiste->isMovable());
        QVERIFY(!leiste->isFloatable());
        QVERIFY(haupt_->windowTitle().endsWith(QLatin1Char(' ')));
        // The board tracks the pointer over the cells only while no control of the window is native.
        for (const QWidget* w : haupt_->findChildren<QWidget*>())
            QVERIFY2(w->isWindow() || !w->internalWinId(), qPrintable(w->objectName()));
        // A notice two lines long takes no more room than none.
        const int hoehe = leiste->height();
        zelle(5);
        klicke(QStringLiteral("Neu"));
        QVERIFY(!haupt_->brettNehmen(QStringLiteral("kein Brett")));
        QVERIFY(zeigt(QStringLiteral("Meldung_KeinBrett")) && zeigt(QStringLiteral("Meldung_Geleert")));
        QCOMPARE(leiste->height(), hoehe);
        // Both notices at once, each whole.
        for (const QString& name : {QStringLiteral("Meldung_KeinBrett"), QStringLiteral("Meldung_Geleert")}) {
            auto* meldung = finde<QLabel>(name);
            QTRY_VERIFY2(meldung->heightForWidth(meldung->width()) <= meldung->height()
                             && (meldung->wordWrap() || meldung->sizeHint().width() <= meldung->width()),
                         qPrintable(name));
        }
    }

    void knoepfeFuerScreenreader_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hinweis");
        const auto q = [](const std::string& s) { return QString::fromStdString(s); };
        QTest::newRow("Teilen") << "Teilen" << q(Texte::teilen()) << q(Texte::teilenHinweis());
        QTest::newRow("Neu") << "Neu" << q(Texte::neu()) << q(Texte::neuHinweis());
        QTest::newRow("Hilfe") << "Hilfe" << q(Texte::hilfe()) << q(Texte::hilfeHinweis());
        QTest::newRow("Zurück") << "Zurueck" << q(Texte::zurueck()) << q(Texte::zurueckHinweis());
    }
    void knoepfeFuerScreenreader()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, hinweis);
        auto* knopf = finde<QAbstractButton>(name);
        QCOMPARE(knopf->text(), text);
        QCOMPARE(knopf->accessibleName(), text);
        QCOMPARE(knopf->accessibleDescription(), hinweis);
    }

    // Tab reaches the bar's buttons after the frame's own controls, "Zurück" only while it shows,
    // and comes round to the frame's first control again.
    void tabNachDemRahmen()
    {
        klicke(QStringLiteral("Stein_5"));
        for (const bool geleert : {false, true}) {
            finde(QStringLiteral("MehrWeniger_0"))
                ->findChild<QWidget*>(QStringLiteral("ab"))
                ->setFocus(Qt::TabFocusReason);
            QStringList soll{QStringLiteral("MehrWeniger_0/ab"), QStringLiteral("Teilen"), QStringLiteral("Neu"),
                             QStringLiteral("Hilfe"), QStringLiteral("Sprache")};
            if (geleert)
                soll << QStringLiteral("Zurueck");
            soll << QStringLiteral("AktivFarbe_1");
            QStringList ist;
            for (qsizetype i = 0; i < soll.size(); ++i) {
                ist << fokusName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(ist, soll);
            klicke(QStringLiteral("Neu"));
        }
        // On the bar, the frame's keys still work: Backspace deletes the marked stones.
        klicke(QStringLiteral("Stein_7"));
        klicke(QStringLiteral("Stein_7"), Qt::RightButton);
        finde(QStringLiteral("Hilfe"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(rahmen().FeldAnzahl(0), 0);
    }

    // Neu empties a board with a bundle waiting and the count dialog open: the dialog closes, the
    // blink stops. "Zurück" brings the whole board back, and closes a dialog opened meanwhile; the
    // notice and the button go with the first change after Neu.
    void neuUndZurueck()
    {
        klicke(QStringLiteral("Zahl_2"));
        QVERIFY(haupt_->steinrahmen()->verndr() != nullptr);
        buendelWartet();
        const std::string vorher = rahmen().ZustandText();
        QVERIFY(!zeigt(QStringLiteral("Meldung_Geleert")));

        klicke(QStringLiteral("Neu"));
        QTRY_VERIFY(haupt_->steinrahmen()->verndr() == nullptr);
        QVERIFY(!finde<QTimer>(QStringLiteral("Timer1"))->isActive());
        QCOMPARE(finde<BlinkKnopf>(QStringLiteral("Bndln_0"))->beschriftung(), QStringLiteral("<--"));
        for (int f = 0; f < 4; ++f)
            QCOMPARE(finde<QAbstractButton>(QStringLiteral("Zahl_%1").arg(f))->text(), QStringLiteral("0"));
        QVERIFY(zeigt(QStringLiteral("Meldung_Geleert")));
        QVERIFY(zeigt(QStringLiteral("Zurueck")));
        QCOMPARE(gesagt().toStdString(), Texte::geleert());

        // A dialog opened on the empty board belongs to it, and goes with it.
        klicke(QStringLiteral("Zahl_0"));
        QVERIFY(haupt_->steinrahmen()->verndr() != nullptr);
        QVERIFY(zeigt(QStringLiteral("Zurueck")));
        klicke(QStringLiteral("Zurueck"));
        QTRY_VERIFY(haupt_->steinrahmen()->verndr() == nullptr);
        QCOMPARE(rahmen().ZustandText(), vorher);
        QVERIFY(finde<QTimer>(QStringLiteral("Timer1"))->isActive());
        QVERIFY(!zeigt(QStringLiteral("Meldung_Geleert")));
        QVERIFY(!zeigt(QStringLiteral("Zurueck")));

        klicke(QStringLiteral("Neu"));
        QVERIFY(zeigt(QStringLiteral("Zurueck")));
        zelle(250);
        QVERIFY(!zeigt(QStringLiteral("Meldung_Geleert")));
        QVERIFY(!zeigt(QStringLiteral("Zurueck")));
        klicke(QStringLiteral("Zurueck"));
        QCOMPARE(rahmen().FeldAnzahl(2), 1);
    }

    // A link given at the start or a paste that holds no board is said beside the frame, and to a
    // screen reader, until the next input; the blink's ticks are no input.
    void keinBrettBisZurNaechstenEingabe_data()
    {
        QTest::addColumn<bool>("eingefuegt");
        QTest::newRow("Argument") << false;
        QTest::newRow("Einfügen") << true;
    }
    void keinBrettBisZurNaechstenEingabe()
    {
        QFETCH(bool, eingefuegt);
        buendelWartet();
        const std::string vorher = rahmen().ZustandText();
        const QString kaputt = QStringLiteral("https://schule.example/#1AAAB");
        if (eingefuegt) {
            QGuiApplication::clipboard()->setText(kaputt);
            QTest::keyClick(finde(QStringLiteral("Brett")), Qt::Key_V, Qt::ControlModifier);
        } else {
            QVERIFY(!haupt_->brettNehmen(kaputt));
        }
        const std::string soll = eingefuegt ? Texte::keinBrettEingefuegt() : Texte::keinBrettLink();
        QCOMPARE(rahmen().ZustandText(), vorher);
        QVERIFY(zeigt(QStringLiteral("Meldung_KeinBrett")));
        QCOMPARE(finde<QLabel>(QStringLiteral("Meldung_KeinBrett"))->text().toStdString(), soll);
        QCOMPARE(gesagt().toStdString(), soll);
        auto* knopf = finde<BlinkKnopf>(QStringLiteral("Bndln_0"));
        const QString beschriftung = knopf->beschriftung();
        QTRY_VERIFY_WITH_TIMEOUT(knopf->beschriftung() != beschriftung, 1500);
        QVERIFY(zeigt(QStringLiteral("Meldung_KeinBrett")));
        zelle(150);
        QVERIFY(!zeigt(QStringLiteral("Meldung_KeinBrett")));
    }

    // A paste is read as people pass links on: from a sentence, with a full stop after the link or
    // its '#' written as "%23"; where it holds two boards, neither is taken.
    void einfuegenWieLinksKommen_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<QString>("raute");
        QTest::addColumn<bool>("zweites");
        const QString raute = QStringLiteral("#");
        QTest::newRow("in einem Satz") << QStringLiteral("Die Aufgabe: „") << QStringLiteral("“. Bis morgen!") << raute
                                       << false;
        QTest::newRow("%23") << QString() << QString() << QStringLiteral("%23") << false;
        QTest::newRow("zwei Bretter") << QString() << QStringLiteral(" oder ") << raute << true;
    }
    void einfuegenWieLinksKommen()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        QFETCH(QString, raute);
        QFETCH(bool, zweites);
        const QString seite = QStringLiteral("https://schule.example/steinrahmen/");
        zelle(17);
        const std::string aufgabe = rahmen().ZustandText();
        const QString link = seite + raute + QString::fromStdString(rahmen().Code());
        zelle(18);
        const std::string anders = rahmen().ZustandText();
        const QString text =
            vorher + link + nachher + (zweites ? seite + raute + QString::fromStdString(rahmen().Code()) : QString());
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(finde(QStringLiteral("Brett")), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(rahmen().ZustandText(), zweites ? anders : aufgabe);
        QCOMPARE(zeigt(QStringLiteral("Meldung_KeinBrett")), zweites);
    }

    // The share panel shows the link to the board as it is now, a change while it is open included,
    // and copies it; without an address, the code and where the address is set. A link the program
    // was given names the page from then on.
    void teilenZeigtDasBrettVonJetzt_data()
    {
        QTest::addColumn<QString>("eingestellt");
        QTest::addColumn<QString>("gegeben");
        QTest::addColumn<QString>("seite");
        const QString schule = QStringLiteral("https://schule.example/steinrahmen/");
        QTest::newRow("eingestellt") << schule << QString() << schule;
        QTest::newRow("ohne Adresse") << QString() << QString() << QString();
        QTest::newRow("aus dem Link") << QString() << QStringLiteral("https://andere.example/rahmen/")
                                      << QStringLiteral("https://andere.example/rahmen/");
        QTest::newRow("Link vor Einstellung") << schule << QStringLiteral("https://andere.example/rahmen/")
                                              << QStringLiteral("https://andere.example/rahmen/");
        QTest::newRow("ein Code allein") << schule << QStringLiteral("code") << schule;
    }
    void teilenZeigtDasBrettVonJetzt()
    {
        QFETCH(QString, eingestellt);
        QFETCH(QString, gegeben);
        QFETCH(QString, seite);
        starten(eingestellt);
        zelle(17);
        if (!gegeben.isEmpty()) {
            const QString code = QString::fromStdString(rahmen().Code());
            QVERIFY(haupt_->brettNehmen(gegeben == QLatin1String("code") ? code : gegeben + QLatin1Char('#') + code));
        }
        klicke(QStringLiteral("Teilen"));
        auto* teilen = finde(QStringLiteral("TeilenFenster"));
        QVERIFY(teilen->isVisible());
        auto* linkText = finde<QLineEdit>(QStringLiteral("LinkText"));
        const auto soll = [&] {
            const QString code = QString::fromStdString(rahmen().Code());
            return seite.isEmpty() ? code : seite + QLatin1Char('#') + code;
        };
        for (const int i : {-1, 305}) {
            if (i >= 0)
                zelle(i);
            QCOMPARE(linkText->text(), soll());
            QVERIFY(linkText->isReadOnly());
        }
        auto* qr = finde(QStringLiteral("QrCode"));
        QCOMPARE(!qr->isHidden(), !seite.isEmpty());
        QVERIFY(!finde(QStringLiteral("OhneSeite"))->isHidden() == seite.isEmpty());
        if (seite.isEmpty()) {
            QCOMPARE(finde<QLabel>(QStringLiteral("OhneSeite"))->text().toStdString(),
                     Texte::ohneSeite(einstellungsDatei().toStdString(), "Seite", "Adresse"));
        } else {
            QCOMPARE(qr->accessibleName().toStdString(), Texte::qrCode());
            // At least half the window's shorter side, also once the window has grown.
            for (const QSize groesse : {haupt_->size(), QSize(1600, 1000)}) {
                haupt_->resize(groesse);
                QCOMPARE(haupt_->size(), groesse);
                QVERIFY(qr->width() >= std::min(groesse.width(), groesse.height()) / 2);
            }
        }
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(finde(QStringLiteral("LinkKopieren")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), soll());
        QCOMPARE(finde<QLabel>(QStringLiteral("LinkKopiert"))->text().toStdString(),
                 seite.isEmpty() ? Texte::codeKopiert() : Texte::linkKopiert());
    }

    // The QR code is dark on light under a dark scheme too, each module a whole number of pixels, in a
    // quiet zone four modules wide: the finder pattern's top row, seven modules of dark, starts four
    // modules in from the top and the left.
    void qrCodeFuerDieKamera()
    {
        const QPalette vorher = QApplication::palette();
        QPalette dunkel(Qt::white, QColor(0x35, 0x35, 0x35));
        QApplication::setPalette(dunkel);
        starten(QStringLiteral("https://schule.example/steinrahmen/"));
        klicke(QStringLiteral("Teilen"));
        const QImage bild = finde(QStringLiteral("QrCode"))->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QApplication::setPalette(vorher);
        QSet<QRgb> farben;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                farben.insert(bild.pixel(x, y) & 0xffffff);
        QCOMPARE(farben, (QSet<QRgb>{0x000000, 0xffffff}));
        int oben = 0;
        const auto dunkelAb = [&](int y) {
            int x = 0;
            while (x < bild.width() && (bild.pixel(x, y) & 0xffffff) != 0)
                ++x;
            return x;
        };
        while (oben < bild.height() && dunkelAb(oben) == bild.width())
            ++oben;
        const int links = dunkelAb(oben);
        int lauf = 0;
        while ((bild.pixel(links + lauf, oben) & 0xffffff) == 0)
            ++lauf;
        QCOMPARE(links, oben);
        QCOMPARE(lauf * 4, links * 7);
        QVERIFY(lauf / 7 >= 2);
    }

    // The panels close by Escape or their button, and the focus goes back to where it was; F1 opens
    // the help from the cells.
    void panelSchliessenGibtDenFokusZurueck_data()
    {
        QTest::addColumn<QString>("oeffnen");
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("schliessen");
        QTest::newRow("Teilen, Escape") << "Teilen"
                                        << "TeilenFenster"
                                        << "Escape";
        QTest::newRow("Teilen, Schließen") << "Teilen"
                                           << "TeilenFenster"
                                           << "TeilenSchliessen";
        QTest::newRow("Hilfe, Escape") << "Hilfe"
                                       << "HilfeFenster"
                                       << "Escape";
        QTest::newRow("F1, Schließen") << "F1"
                                       << "HilfeFenster"
                                       << "HilfeSchliessen";
        QTest::newRow("F1, Escape") << "F1"
                                    << "HilfeFenster"
                                    << "Escape";
    }
    void panelSchliessenGibtDenFokusZurueck()
    {
        QFETCH(QString, oeffnen);
        QFETCH(QString, fenster);
        QFETCH(QString, schliessen);
        QWidget* vorher = finde(oeffnen == QLatin1String("F1") ? QStringLiteral("Brett") : oeffnen);
        vorher->setFocus(Qt::TabFocusReason);
        if (oeffnen == QLatin1String("F1"))
            QTest::keyClick(vorher, Qt::Key_F1);
        else
            QTest::keyClick(vorher, Qt::Key_Space);
        auto* panel = finde(fenster);
        QVERIFY(panel->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), panel);
        QVERIFY(QApplication::focusWidget() != vorher);
        if (schliessen == QLatin1String("Escape"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::mouseClick(finde(schliessen), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), haupt_);
        QCOMPARE(QApplication::focusWidget(), vorher);
    }
};

QTEST_MAIN(LeisteTest)
#include "LeisteTest.moc"
