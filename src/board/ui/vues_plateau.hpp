// The picture widgets of the board: a scene, a character box and the coded sheet.
// Each shows an image the board draws into and forwards the pointer to the board.
// The image has `finesse` pixels for each of the widget's own (2 on a screen that
// doubles everything), so that the pictures stay sharp.
#pragma once

#include <QImage>
#include <QWidget>

// Scene s: its picture (with whatever was drawn on it), its yellow drop marker and
// the marks of a hint: a grey cross, or the character standing there blinking.
class VueScene : public QWidget {
    Q_OBJECT
public:
    VueScene(int index, int finesse, QWidget* parent);

    QImage& image() { return m_image; }
    void setImage(const QImage& image);
    // A blank picture at that finesse: the board then draws the scene again.
    void setFinesse(int finesse);
    void setPointeurVisible(bool visible);
    bool pointeurVisible() const { return m_pointeurVisible; }
    // A light veil over a scene that the level leaves out, so that the board a
    // child sees has the shape of the level.
    void setVoile(bool voile);
    bool voile() const { return m_voile; }
    // A grey cross over a place a hint rules out.
    void setBarree(bool barree);
    bool barree() const { return m_barree; }
    // While a hint blinks the character standing here: the scene's own picture,
    // shown instead of the drawn one in the hidden half of the blink; a null image
    // ends the blink.
    void setFondSeul(const QImage& fond);
    bool clignote() const { return !m_fondSeul.isNull(); }
    void setPersonnageCache(bool cache);

signals:
    void survolee(int index);
    void pressee(int index);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    // The picture in the scene's pixels at its finesse.
    QImage enPixels(const QImage& image) const;
    void change(bool& etat, bool valeur);

    int m_index;
    int m_finesse;
    QImage m_image;
    bool m_pointeurVisible = false;
    bool m_voile = false;
    bool m_barree = false;
    QImage m_fondSeul;
    bool m_personnageCache = false;
};

// A character still to be placed, 72 x 72, clicked to pick it.
class VuePersonnage : public QWidget {
    Q_OBJECT
public:
    VuePersonnage(int index, int finesse, QWidget* parent);

    QImage& image() { return m_image; }
    // A blank picture at that finesse: the board then paints the character again.
    void setFinesse(int finesse);

signals:
    void clique(int index);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    int m_index;
    QImage m_image;
};

// The coded sheet: pressed to hear a line, pointed at to name it.
class VueCarte : public QWidget {
    Q_OBJECT
public:
    VueCarte(int finesse, QWidget* parent);

    QImage& image() { return m_image; }
    void efface();
    // A blank sheet at that finesse: the board then draws its lines again.
    void setFinesse(int finesse);

signals:
    void pressee(int y);
    void survolee(int y);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    QImage m_image;
};

// A frame drawn around something without hiding it or taking its clicks; a dashed
// one tells itself apart from a plain one by its line, not by its colour alone.
class Cadre : public QWidget {
    Q_OBJECT
public:
    Cadre(QColor couleur, int epaisseur, int arrondi, QWidget* parent,
          Qt::PenStyle trait = Qt::SolidLine);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QColor m_couleur;
    int m_epaisseur;
    int m_arrondi;
    Qt::PenStyle m_trait;
};
