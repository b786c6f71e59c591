// A window's accessibility tree walked as a screen reader walks it.
#include "arbre_accessible.hpp"

#include <QMetaEnum>
#include <QWidget>

#include <functional>

namespace {

// Gives the role's enum key as text, for paths and messages.
QString Fn_Role(const QAccessibleInterface* element) {
    return QString::fromLatin1(
        QMetaEnum::fromType<QAccessible::Role>().valueToKey(element->role()));
}

// Only a Client, Pane or Grouping with at least one child may go unnamed. An empty one is treated
// as a leaf and needs a name like any other element.
bool Fn_Conteneur(const QAccessibleInterface* element) {
    switch (element->role()) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
        return element->childCount() > 0;
    default:
        return false;
    }
}

// Calls `visite` on every element shown under `element`, with its depth and path.
void Parcourt(QAccessibleInterface* element, int profondeur, const QString& chemin,
              const std::function<void(QAccessibleInterface*, int, const QString&)>& visite) {
    // A null interface or an invisible element is cut off together with its whole subtree, as a
    // screen reader never reaches it.
    if (element == nullptr || element->state().invisible) {
        return;
    }
    // Each step of the path is the object's name when it has a non-empty one, otherwise the role's
    // key.
    const QString ici = chemin + QStringLiteral("/") +
                        (element->object() != nullptr && !element->object()->objectName().isEmpty()
                             ? element->object()->objectName()
                             : Fn_Role(element));
    // The element is visited before its children, so callers see elements in pre-order.
    visite(element, profondeur, ici);
    // A text is read as one: its viewport and scroll bars are Qt's own parts of it.
    if (element->role() == QAccessible::EditableText) {
        return;
    }
    for (int i = 0; i < element->childCount(); ++i) {
        // A child that comes back null is dropped by the check at the top of the next call.
        Parcourt(element->child(i), profondeur + 1, ici, visite);
    }
}

void ParcourtFenetre(
    QWidget* fenetre,
    const std::function<void(QAccessibleInterface*, int, const QString&)>& visite) {
    // The root starts at depth 0 with an empty path, so every path begins with "/".
    Parcourt(QAccessible::queryAccessibleInterface(fenetre), 0, QString(), visite);
}

} // namespace

QString Fn_ArbreAccessible(QWidget* fenetre) {
    QString arbre;
    ParcourtFenetre(fenetre, [&](QAccessibleInterface* element, int profondeur, const QString&) {
        // Two spaces of indent per level of depth.
        arbre += QString(2 * profondeur, u' ') + Fn_Role(element) + QStringLiteral(" « ") +
                 element->text(QAccessible::Name) + QStringLiteral(" »\n");
    });
    return arbre;
}

QStringList Fn_ElementsSansNom(QWidget* fenetre) {
    QStringList sansNom;
    ParcourtFenetre(fenetre, [&](QAccessibleInterface* element, int, const QString& chemin) {
        // The name is trimmed, so a name made only of spaces counts as no name.
        if (element->text(QAccessible::Name).trimmed().isEmpty() && !Fn_Conteneur(element)) {
            sansNom << Fn_Role(element) + QStringLiteral(" at ") + chemin;
        }
    });
    return sansNom;
}

QAccessibleInterface* Fn_ElementNomme(QWidget* fenetre, const QString& nom) {
    QAccessibleInterface* trouve = nullptr;
    ParcourtFenetre(fenetre, [&](QAccessibleInterface* element, int, const QString&) {
        // Only the first match in pre-order is kept; the walk still runs to the end.
        if (trouve == nullptr && element->text(QAccessible::Name) == nom) {
            trouve = element;
        }
    });
    return trouve;
}
