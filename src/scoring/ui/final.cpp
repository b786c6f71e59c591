// The results window.
#include "final.hpp"

#include "acces.hpp"
#include "balayage.hpp"
#include "chemins.hpp"
#include "controles.hpp"
#include "palmares.hpp"
#include "polices_qt.hpp"
#include "ressources_qt.hpp"
#include "style_texte_qt.hpp"
#include "texte_qt.hpp"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <chrono>

namespace {

// What a window shows at once of a reading that comes quickly, as from a local disk.
constexpr std::chrono::milliseconds kPremierCoupDOeil{200};

} // namespace

Final::Final(const Chemins& chemins, DossierClasse& dossier, QWidget* parent, StyleTexte style,
             std::chrono::milliseconds balayage)
    // Every record is read afresh while the window is built: with many pupils, or on
    // a network share, the reading is the longest part of the opening. The reading is
    // never waited for past a first look: a share that hangs holds its readers alone,
    // and the window shows, answers and closes meanwhile.
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_chemins(chemins),
      m_palmares(dossier, m_chemins.bilans) {
    setFont(Fn_PoliceLue(font(), style));
    setObjectName(QStringLiteral("Final"));
    setWindowTitle(QStringLiteral("Zapelo"));
    setFixedSize(Px(10245), Px(5460));
    setStyleSheet(QStringLiteral("QDialog#Final { background: white; }"));
    InstalleAccesCommun();

    m_fond = new QLabel(this);
    m_fond->setObjectName(QStringLiteral("Fond"));
    m_fond->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_fond->setGeometry(rect());
    MasqueAuLecteur(m_fond);
    // Through Qt's pixmap cache: the window opens again and again in a game.
    m_fond->setPixmap(Fn_ImageRessource(m_chemins.ressources, "final.bmp",
                                        Fn_Finesse(screen()->devicePixelRatio())));

    m_etiqChampion = new QLabel(this);
    m_etiqChampion->setObjectName(QStringLiteral("Etiq_Champion"));
    m_etiqChampion->setGeometry(Rect(2820, 2400, 6555, 555));
    m_etiqChampion->setFont(Fn_PoliceLue(Fn_PoliceArial(24, true, false), style));
    m_etiqChampion->setStyleSheet(
        QStringLiteral("color: rgb(0, 0, 255); background: transparent;"));

    m_saisieScores = new QPlainTextEdit(this);
    m_saisieScores->setObjectName(QStringLiteral("Saisie_Scores"));
    m_saisieScores->setGeometry(Rect(2880, 2940, 6495, 1695));
    m_saisieScores->setFrameShape(QFrame::NoFrame);
    m_saisieScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Larger or spaced, a long name goes on the next line rather than past the edge.
    m_saisieScores->setLineWrapMode(style == StyleTexte{} ? QPlainTextEdit::NoWrap
                                                          : QPlainTextEdit::WidgetWidth);
    m_saisieScores->setFont(Fn_PoliceLue(Fn_PoliceArial(14.25, true, false), style));
    m_saisieScores->setReadOnly(true);
    m_saisieScores->setAccessibleName(QStringLiteral("Les scores des autres joueurs"));
    // The keyboard's stop is framed in blue, as in the roster.
    m_saisieScores->setStyleSheet(
        QStringLiteral("QPlainTextEdit { border: 3px solid transparent; } "
                       "QPlainTextEdit:focus { border-color: #1565c0; }"));

    m_btnQuitter = Fn_BoutonImage(this, QStringLiteral("Btn_Quitter"), QStringLiteral("Quitter"),
                                  Fn_IconeRessource(m_chemins.ressources, "stop.gif"),
                                  Rect(8340, 360, 1095, 1035));
    connect(m_btnQuitter, &QPushButton::clicked, this, &QDialog::accept);
    // Painted seldom, unlike the board's buttons: a style sheet costs nothing here.
    m_btnQuitter->setStyleSheet(
        QStringLiteral("QPushButton { background: white; border: 1px solid #808080; } "
                       "QPushButton:focus { border: 3px solid #1565c0; }"));

    m_etiq = new QLabel(this);
    m_etiq->setObjectName(QStringLiteral("etiq"));
    m_etiq->setGeometry(Rect(660, 4860, 9015, 495));
    m_etiq->setAlignment(Qt::AlignCenter);
    m_etiq->setFont(Fn_PoliceLue(Fn_PoliceArial(8.25, false, true), style));
    m_etiq->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    m_etiq->setText(QStringLiteral("Zapelo : dessins, sons et niveaux faits par l'équipe Zapelo. "
                                   "Bravo à tous les joueurs !"));
    m_etiq->setWordWrap(true);
    AjusteALaPlace(m_etiq);

    if (balayage.count() > 0) {
        new Balayage(this, balayage);
    }
    m_palmares.attends(kPremierCoupDOeil);
    if (const auto palmares = m_palmares.palmares()) {
        ChargeScores(*palmares);
        return;
    }
    m_etiqChampion->setText(QStringLiteral("…"));
    m_attente.setInterval(50);
    connect(&m_attente, &QTimer::timeout, this, [this] {
        if (const auto palmares = m_palmares.palmares()) {
            m_attente.stop();
            ChargeScores(*palmares);
        }
    });
    m_attente.start();
}

void Final::ChargeScores(const Palmares& palmares) {
    m_etiqChampion->setText(Fn_VersQString(palmares.champion));
    AjusteALaPlace(m_etiqChampion);
    m_etiqChampion->setAccessibleName(
        QStringLiteral("Le champion : %1").arg(Fn_VersQString(palmares.champion)));
    m_saisieScores->setPlainText(Fn_PonctuationTenue(Fn_TexteAffiche(palmares.autres)));
}
