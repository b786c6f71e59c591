// The choice of the sound player.
#include "son_fabrique.hpp"

#include "son_alsa.hpp"
#include "son_muet.hpp"

#include <QByteArray>
#include <QtGlobal>

std::unique_ptr<LecteurSon> Fn_CreeLecteurSon() {
    const QByteArray muet = qgetenv("ZAPELO_SILENT_SOUND");
    // Any non-empty value other than "0" picks silence: "1" or "yes" do, while "0" or an unset or
    // empty variable give the ALSA player.
    if (!muet.isEmpty() && muet != "0") {
        return std::make_unique<LecteurSonMuet>();
    }
    return std::make_unique<LecteurSonAlsa>();
}
