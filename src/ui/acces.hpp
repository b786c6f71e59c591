// What every window gives a screen reader beyond Qt's own: pictures that only
// decorate kept out of its way, and a live line that says what just changed.
// Qt 6.4 has no announcement event: the line's name changes, and screen readers
// read a status line whose name changes (Orca on Linux, Narrator through UI
// Automation on Windows).
#pragma once

#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

// An item of a list a window draws itself (a line of the sheet, a pupil's row), read
// as one element without children: what Qt asks of such a leaf, answered once. The
// item says its text, place and state.
class ElementDeListe : public QAccessibleInterface {
public:
    // `liste`: the list's interface, which holds the item and outlives it.
    explicit ElementDeListe(QAccessibleInterface& liste) : m_liste(liste) {}

    bool isValid() const override { return m_liste.isValid(); }
    QWindow* window() const override { return m_liste.window(); }
    QAccessibleInterface* parent() const override { return &m_liste; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

private:
    QAccessibleInterface& m_liste;
};

// The widget draws only what another control already says (a frame, a picture
// behind the controls): a screen reader skips it.
void MasqueAuLecteur(QWidget* decor);

// The status line of a window: nothing on screen, the last change in words for a
// screen reader.
class Annonceur : public QWidget {
    Q_OBJECT
public:
    explicit Annonceur(QWidget* parent);

    // Says `texte`, even when it is the same as the last one.
    void annonce(const QString& texte);
    const QString& texte() const { return m_texte; }

private:
    QString m_texte;
};

// Makes Qt ask this file for the interfaces of the decorations and of the status
// lines; each window that has some calls it, once or more.
void InstalleAccesCommun();
