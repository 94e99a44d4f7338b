// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hauptfenster.h"

#include <algorithm>
#include <tuple>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

#include "HilfeFenster.h"
#include "Masse.h"
#include "Ort.h"
#include "Schrift.h"
#include "Sprachen.h"
#include "Sprachwechsel.h"
#include "Steinrahmen.h"
#include "TeilenFenster.h"
#include "Texte.h"

namespace {

// A control's name for a screen reader, and what it does, said when the pointer rests on it too.
void beschriften(QWidget* k, const std::string& text, const std::string& hinweis)
{
    k->setAccessibleName(QString::fromStdString(text));
    k->setAccessibleDescription(QString::fromStdString(hinweis));
    k->setToolTip(QString::fromStdString(hinweis));
}

// A control of the bar, named `name`.
template <typename T>
T* bedienung(QWidget* parent, const QString& name)
{
    auto* k = new T(parent);
    k->setObjectName(name);
    // Tab reaches it; a click leaves the focus where it was, so that the keys of the frame (Ctrl+C,
    // Ctrl+V, Backspace) go on working after a click on the bar.
    k->setFocusPolicy(Qt::TabFocus);
    // A finger on a whiteboard works it.
    k->setMinimumSize(Ort::kFingerPixel, Ort::kFingerPixel);
    return k;
}

}  // namespace

Hauptfenster::Hauptfenster(QWidget* parent)
    : QMainWindow(parent),
      rahmen_(new Steinrahmen(this)),
      keinBrett_(new QLabel),
      geleert_(new QLabel),
      zurueck_(bedienung<QPushButton>(nullptr, QStringLiteral("Zurueck"))),
      teilen_(new TeilenFenster(seite_.ohneSeite(), this)),
      hilfe_(new HilfeFenster(this))
{
    setObjectName(QStringLiteral("Hauptfenster"));
    setWindowTitle(QString::fromStdString(Texte::fensterTitel()));
    setWindowIcon(QIcon(QStringLiteral(":/steinrahmen/fenster-32.png")));
    // A right click marks a stone; the main window's menu of its bars would open over it.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setCentralWidget(rahmen_);

    auto* leiste = leiste_ = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("Leiste"));
    leiste->setMovable(false);
    leiste->setFloatable(false);
    const QFont schrift = leistenSchrift(leiste->font());
    leiste->setFont(schrift);
    auto* teilenKnopf = teilenKnopf_ = bedienung<QPushButton>(leiste, QStringLiteral("Teilen"));
    auto* neuKnopf = neuKnopf_ = bedienung<QPushButton>(leiste, QStringLiteral("Neu"));
    auto* hilfeKnopf = hilfeKnopf_ = bedienung<QPushButton>(leiste, QStringLiteral("Hilfe"));
    leiste->addWidget(teilenKnopf);
    leiste->addWidget(neuKnopf);
    leiste->addWidget(hilfeKnopf);

    // The language as the bar's button shows it, and its menu with each language by its own name,
    // so that a child finds its own; a finger takes each of them.
    sprache_ = bedienung<QPushButton>(leiste, QStringLiteral("Sprache"));
    auto* menue = new QMenu(sprache_);
    menue->setObjectName(QStringLiteral("SpracheMenue"));
    menue->setFont(schrift);
    menue->setStyleSheet(QStringLiteral("QMenu::item { min-height: %1px; padding: 0px 24px; }").arg(Ort::kFingerPixel));
    for (const Sprachen::Sprache& s : Sprachen::alle()) {
        QAction* eintrag = menue->addAction(QString::fromUtf8(s.name.data(), qsizetype(s.name.size())));
        eintrag->setCheckable(true);
        const int index = int(menue->actions().size()) - 1;
        connect(eintrag, &QAction::triggered, this, [this, index] { spracheNehmen(index); });
    }
    sprache_->setMenu(menue);
    // As wide as the longest name, so that the bar stays as it is when the language changes.
    int breit = sprache_->minimumWidth();
    for (const QAction* eintrag : menue->actions()) {
        sprache_->setText(eintrag->text());
        breit = std::max(breit, sprache_->sizeHint().width());
    }
    sprache_->setMinimumWidth(breit);
    leiste->addWidget(sprache_);
    leiste->addSeparator();

    // The notices take the rest of the bar: the emptied board's with its button above, the refused
    // link's in up to three lines below it, room for its sentence in every language. The bar is as
    // high as both together whether they show or not, so that the frame below never moves.
    auto* meldungen = new QWidget(leiste);
    meldungen->setObjectName(QStringLiteral("Meldungen"));
    auto* spalte = new QVBoxLayout(meldungen);
    spalte->setContentsMargins(4, 0, 4, 0);
    spalte->setSpacing(2);
    auto* geleertReihe = new QHBoxLayout;
    QFont meldungsSchrift = schrift;
    meldungsSchrift.setBold(true);
    keinBrett_->setObjectName(QStringLiteral("Meldung_KeinBrett"));
    keinBrett_->setWordWrap(true);
    keinBrett_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    geleert_->setObjectName(QStringLiteral("Meldung_Geleert"));
    for (QLabel* l : {keinBrett_, geleert_}) {
        l->setFont(meldungsSchrift);
        l->hide();
    }
    zurueck_->hide();
    geleertReihe->addWidget(geleert_);
    geleertReihe->addWidget(zurueck_);
    geleertReihe->addStretch(1);
    spalte->addStretch(1);
    spalte->addLayout(geleertReihe);
    spalte->addWidget(keinBrett_);
    spalte->addStretch(1);
    meldungen->setFixedHeight(std::max(zurueck_->sizeHint().height(), zurueck_->minimumHeight()) + spalte->spacing()
                              + 3 * QFontMetrics(meldungsSchrift).lineSpacing());
    meldungen->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    leiste->addWidget(meldungen);
    addToolBar(Qt::TopToolBarArea, leiste);

    // The bar comes after the frame's own controls.
    setTabOrder(rahmen_->tabEnde(), teilenKnopf);
    setTabOrder(teilenKnopf, neuKnopf);
    setTabOrder(neuKnopf, hilfeKnopf);
    setTabOrder(hilfeKnopf, sprache_);
    setTabOrder(sprache_, zurueck_);

    connect(teilenKnopf, &QPushButton::clicked, this, [this] {
        teilenZeigen();
        teilen_->oeffnen();
    });
    connect(neuKnopf, &QPushButton::clicked, rahmen_, &Steinrahmen::neu);
    connect(zurueck_, &QPushButton::clicked, rahmen_, &Steinrahmen::zurueck);
    connect(hilfeKnopf, &QPushButton::clicked, hilfe_, &Nebenfenster::oeffnen);
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, hilfe_, &Nebenfenster::oeffnen);
    connect(rahmen_, &Steinrahmen::gezeigt, this, &Hauptfenster::nachEreignis);
    connect(rahmen_, &Steinrahmen::seiteGenannt, this,
            [this](const QString& adresse) { seite_.uebernehmen(adresse.toStdString()); });
    connect(rahmen_, &Steinrahmen::spracheGenannt, this,
            [this](const QString& code) { spracheNehmen(Sprachen::finde(code.toStdString())); });
    connect(rahmen_, &Steinrahmen::einfuegenAbgelehnt, this, [this] { keinBrett(Texte::keinBrettEingefuegt); });
    worteZeigen();

    // The frame where it always stood, with the bar above it.
    move(px(Ort::fenster).topLeft());
    resize(minimumSizeHint());
}

bool Hauptfenster::brettNehmen(const QString& eingabe)
{
    if (rahmen_->brettNehmen(eingabe))
        return true;
    keinBrett(Texte::keinBrettLink);
    return false;
}

void Hauptfenster::spracheNehmen(int index)
{
    if (!sprachwechsel(index))
        return;
    gewaehlt_ = std::string(Sprachen::alle()[std::size_t(index)].code);
    worteZeigen();
    // The panels and the frame took their words when they were made; only a change brings new ones.
    teilen_->worteZeigen(seite_.ohneSeite());
    hilfe_->worteZeigen();
    rahmen_->worteZeigen();
    if (teilen_->isVisible())
        teilenZeigen();
}

void Hauptfenster::worteZeigen()
{
    leiste_->setWindowTitle(QString::fromStdString(Texte::leiste()));
    for (const auto& [knopf, text, hinweis] : {std::tuple{teilenKnopf_, Texte::teilen(), Texte::teilenHinweis()},
                                               {neuKnopf_, Texte::neu(), Texte::neuHinweis()},
                                               {hilfeKnopf_, Texte::hilfe(), Texte::hilfeHinweis()},
                                               {zurueck_, Texte::zurueck(), Texte::zurueckHinweis()}}) {
        knopf->setText(QString::fromStdString(text));
        beschriften(knopf, text, hinweis);
    }
    // The button shows the language spoken, in its own name; a screen reader hears what it is for.
    // The menu ticks the language spoken, and that one only.
    const QList<QAction*> sprachen = sprache_->menu()->actions();
    for (qsizetype i = 0; i < sprachen.size(); ++i)
        sprachen.at(i)->setChecked(i == Sprachen::aktuelle());
    sprache_->setText(sprachen.at(Sprachen::aktuelle())->text());
    beschriften(sprache_, Texte::sprache(), Texte::spracheHinweis());
    geleert_->setText(QString::fromStdString(Texte::geleert()));
    if (keinBrettText_ != nullptr)
        keinBrett_->setText(QString::fromStdString(keinBrettText_()));
}

void Hauptfenster::nachEreignis(bool eingabe)
{
    // A notice that a link held no board goes at the next input.
    if (eingabe)
        keinBrett_->hide();
    const bool geleert = rahmen_->rahmen().Geleert();
    if (geleert != !geleert_->isHidden()) {
        geleert_->setVisible(geleert);
        zurueck_->setVisible(geleert);
        if (geleert)
            rahmen_->ansagen(QString::fromStdString(Texte::geleert()));
    }
    // The panel shows the board as it is now.
    if (teilen_->isVisible())
        teilenZeigen();
}

// The frame's keys (Ctrl+C, Ctrl+V, Backspace) work wherever the focus is in the window, as they
// do among the frame's own controls: a key that a bar's button leaves comes here and goes on to the
// frame. One that the frame itself left goes no further.
void Hauptfenster::keyPressEvent(QKeyEvent* event)
{
    QWidget* fokus = focusWidget();
    if (!weiterGegeben_ && fokus != nullptr && fokus != rahmen_ && !rahmen_->isAncestorOf(fokus)) {
        // What the frame leaves in its turn comes back here from Qt, once.
        weiterGegeben_ = true;
        QCoreApplication::sendEvent(rahmen_, event);
        weiterGegeben_ = false;
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// A window grown for a projector grows the QR code with it, for a camera further away.
void Hauptfenster::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (teilen_->isVisible())
        teilenZeigen();
}

void Hauptfenster::keinBrett(std::string (*text)())
{
    keinBrettText_ = text;
    keinBrett_->setText(QString::fromStdString(text()));
    keinBrett_->show();
    rahmen_->ansagen(keinBrett_->text());
}

void Hauptfenster::teilenZeigen()
{
    const std::string code = rahmen_->rahmen().Code();
    // Half the window's shorter side, for a camera across the room.
    const int qrSeite = std::min(width(), height()) / 2;
    teilen_->zeigen(seite_.link(code, gewaehlt_), code, qrSeite);
}
