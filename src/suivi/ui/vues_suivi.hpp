// The two views of the teacher's window: the table of the class, where a click
// picks a pupil, and the picked pupil's path.
#pragma once

#include "dessin_classe.hpp"

#include <QWidget>

class VueClasse : public QWidget {
    Q_OBJECT
public:
    static constexpr double kHauteurLigne = 26;

    explicit VueClasse(QWidget* parent = nullptr);
    void montre(const ImageClasse* image);
    // What the table shows now; null before the first reading.
    const ImageClasse* image() const { return m_image; }

signals:
    // The record's file name (Windows-1252) of the pupil clicked.
    void eleveChoisi(const std::string& fichier);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    const ImageClasse* m_image = nullptr;
};

class VueParcours : public QWidget {
    Q_OBJECT
public:
    explicit VueParcours(QWidget* parent = nullptr);
    void montre(const ImageClasse* image, LigneClasse ligne, std::vector<EtapeParcours> parcours);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    const ImageClasse* m_image = nullptr;
    LigneClasse m_ligne;
    std::vector<EtapeParcours> m_parcours;
};
