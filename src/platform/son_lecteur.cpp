// What every sound player tells of its output device.
#include "son_lecteur.hpp"

void LecteurSon::signaleSortie(bool sansSortie) {
    if (m_sansSortie.exchange(sansSortie) != sansSortie) {
        emit sortieChangee(sansSortie);
    }
}
