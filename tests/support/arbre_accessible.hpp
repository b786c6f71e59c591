// A window's accessibility tree walked as a screen reader walks it: from the
// window down through every element it shows, skipping those it hides, and
// reading a text as one element.
#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

class QWidget;

// Every element reached under `fenetre`, one line each, indented by depth:
// "role « nom »". For a failure's message.
QString Fn_ArbreAccessible(QWidget* fenetre);

// The elements reached without a name, as "role at path". A container that holds
// other elements (a pane, a group) may go unnamed, as screen readers pass over it;
// anything else a child can reach, a leaf of the tree included, needs one.
QStringList Fn_ElementsSansNom(QWidget* fenetre);

// The element reached whose name is `nom`; null when none is.
QAccessibleInterface* Fn_ElementNomme(QWidget* fenetre, const QString& nom);
