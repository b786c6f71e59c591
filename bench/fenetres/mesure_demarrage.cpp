// mesure_demarrage: starts a program on the current X display and measures the
// time from the start of the process to the mapping of its first top-level window
// (the moment the X server shows it) and to the first drawing into that window
// (its first paint, seen through the DAMAGE extension), then its resident memory
// once it has settled. Prints one line:
//   ms=<start to mapped> peint_ms=<start to first paint, -1 without DAMAGE>
//   largeur=<w> hauteur=<h> rss_kib=<VmRSS> hwm_kib=<VmHWM>
// then ends the program.
//   mesure_demarrage [--attente MS] PROGRAMME [ARGUMENTS...]
// Exit codes: 0 measured, 2 usage, 3 no display, the program died or never showed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Horloge = std::chrono::steady_clock;

// The process id a window says it belongs to (_NET_WM_PID), 0 when it says nothing.
long Fn_PidDeFenetre(Display* affichage, Window fenetre) {
    const Atom pid = XInternAtom(affichage, "_NET_WM_PID", True);
    if (pid == None) {
        return 0;
    }
    Atom type = None;
    int format = 0;
    unsigned long nombre = 0;
    unsigned long reste = 0;
    unsigned char* donnees = nullptr;
    long valeur = 0;
    if (XGetWindowProperty(affichage, fenetre, pid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &nombre, &reste, &donnees) == Success &&
        donnees != nullptr && nombre == 1 && format == 32) {
        valeur = *reinterpret_cast<long*>(donnees);
    }
    if (donnees != nullptr) {
        XFree(donnees);
    }
    return valeur;
}

long Fn_ChampKiB(pid_t pid, const char* champ) {
    std::ifstream statut("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(statut, ligne)) {
        if (ligne.rfind(champ, 0) == 0) {
            return std::strtol(ligne.c_str() + std::strlen(champ), nullptr, 10);
        }
    }
    return -1;
}

void Termine(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    int premier = 1;
    int attenteMs = 1000;
    if (argc > 2 && std::strcmp(argv[1], "--attente") == 0) {
        attenteMs = std::atoi(argv[2]);
        premier = 3;
    }
    if (premier >= argc) {
        std::fprintf(stderr, "usage : mesure_demarrage [--attente MS] PROGRAMME [ARGUMENTS...]\n");
        return 2;
    }
    Display* affichage = XOpenDisplay(nullptr);
    if (affichage == nullptr) {
        std::fprintf(stderr, "mesure_demarrage : pas d'affichage X\n");
        return 3;
    }
    // Every window made and mapped on the root: without a window manager, the program's own.
    XSelectInput(affichage, DefaultRootWindow(affichage), SubstructureNotifyMask);
    // The first drawing into the window (its first paint) through the DAMAGE extension.
    int baseDamage = 0;
    int baseErreur = 0;
    const bool damage = XDamageQueryExtension(affichage, &baseDamage, &baseErreur) != 0;
    XSync(affichage, False);

    const auto debut = Horloge::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[premier], argv + premier);
        std::perror("execv");
        _exit(127);
    }

    const auto limite = debut + std::chrono::seconds(30);
    pollfd attente{ConnectionNumber(affichage), POLLIN, 0};
    Window fenetre = None;
    Horloge::time_point montre{};
    Horloge::time_point peint{};
    while (Horloge::now() < limite &&
           (fenetre == None || (damage && peint == Horloge::time_point{}))) {
        if (XPending(affichage) == 0) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                std::fprintf(stderr, "mesure_demarrage : le programme s'est arrêté\n");
                return 3;
            }
            poll(&attente, 1, 20);
            continue;
        }
        XEvent evenement;
        XNextEvent(affichage, &evenement);
        if (evenement.type == CreateNotify && damage) {
            // Watched from its creation, so that its first drawing is never missed.
            XDamageCreate(affichage, evenement.xcreatewindow.window, XDamageReportNonEmpty);
            continue;
        }
        if (damage && evenement.type == baseDamage + XDamageNotify) {
            const auto& dommage = reinterpret_cast<const XDamageNotifyEvent&>(evenement);
            if (fenetre != None && dommage.drawable == fenetre) {
                peint = Horloge::now();
            }
            continue;
        }
        if (evenement.type != MapNotify || fenetre != None) {
            continue;
        }
        const auto instant = Horloge::now();
        if (Fn_PidDeFenetre(affichage, evenement.xmap.window) != pid) {
            continue;
        }
        fenetre = evenement.xmap.window;
        montre = instant;
    }
    if (fenetre == None) {
        std::fprintf(stderr, "mesure_demarrage : aucune fenêtre en 30 s\n");
        Termine(pid);
        return 3;
    }
    XWindowAttributes attributs{};
    XGetWindowAttributes(affichage, fenetre, &attributs);
    std::this_thread::sleep_for(std::chrono::milliseconds(attenteMs));
    const auto ms = [&](Horloge::time_point t) {
        return t == Horloge::time_point{}
                   ? -1.0
                   : std::chrono::duration<double, std::milli>(t - debut).count();
    };
    std::printf("ms=%.1f peint_ms=%.1f largeur=%d hauteur=%d rss_kib=%ld hwm_kib=%ld\n", ms(montre),
                ms(peint), attributs.width, attributs.height, Fn_ChampKiB(pid, "VmRSS:"),
                Fn_ChampKiB(pid, "VmHWM:"));
    Termine(pid);
    return 0;
}
