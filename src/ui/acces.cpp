// Decorations kept out of a screen reader's way, and the windows' status lines.
#include "acces.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

namespace {

constexpr const char* kProprieteDecor = "zapelo_decor";

// A decoration: there, but never shown to a screen reader.
class AccesDecor : public QAccessibleWidget {
public:
    explicit AccesDecor(QWidget* decor) : QAccessibleWidget(decor) {}
    QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.invisible = true;
        return etat;
    }
};

class AccesAnnonceur : public QAccessibleWidget {
public:
    explicit AccesAnnonceur(Annonceur* annonceur)
        : QAccessibleWidget(annonceur, QAccessible::StatusBar) {}
    QString text(QAccessible::Text genre) const override {
        if (genre == QAccessible::Name) {
            return static_cast<const Annonceur*>(widget())->texte();
        }
        return QAccessibleWidget::text(genre);
    }
};

QAccessibleInterface* Fn_InterfaceCommune(const QString&, QObject* objet) {
    if (auto* annonceur = qobject_cast<Annonceur*>(objet)) {
        return new AccesAnnonceur(annonceur);
    }
    auto* widget = qobject_cast<QWidget*>(objet);
    if (widget != nullptr && widget->property(kProprieteDecor).toBool()) {
        return new AccesDecor(widget);
    }
    return nullptr;
}

} // namespace

void MasqueAuLecteur(QWidget* decor) {
    decor->setProperty(kProprieteDecor, true);
}

Annonceur::Annonceur(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Annonce"));
    // Nothing to see nor to click: a point in a corner, under every control.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
}

void Annonceur::annonce(const QString& texte) {
    m_texte = texte;
    QAccessibleEvent changement(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changement);
}

void InstalleAccesCommun() {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(Fn_InterfaceCommune);
}
