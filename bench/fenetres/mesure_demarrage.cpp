// mesure_demarrage: starts a program on the current X display and measures the
// time from the start of the process to the mapping of its first top-level window
// (the moment the X server shows it), then its resident memory once it has
// settled. Prints one line:
//   ms=<start to mapped> largeur=<w> hauteur=<h> rss_kib=<VmRSS> hwm_kib=<VmHWM>
// then ends the program.
//   mesure_demarrage [--attente MS] PROGRAMME [ARGUMENTS...]
// Exit codes: 0 measured, 2 usage, 3 no display, the program died or never showed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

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
    // Every window mapped on the root: without a window manager, the program's own.
    XSelectInput(affichage, DefaultRootWindow(affichage), SubstructureNotifyMask);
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
    while (Horloge::now() < limite) {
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
        if (evenement.type != MapNotify) {
            continue;
        }
        const auto montre = Horloge::now();
        const Window fenetre = evenement.xmap.window;
        if (Fn_PidDeFenetre(affichage, fenetre) != pid) {
            continue;
        }
        XWindowAttributes attributs{};
        XGetWindowAttributes(affichage, fenetre, &attributs);
        std::this_thread::sleep_for(std::chrono::milliseconds(attenteMs));
        const double ms = std::chrono::duration<double, std::milli>(montre - debut).count();
        std::printf("ms=%.1f largeur=%d hauteur=%d rss_kib=%ld hwm_kib=%ld\n", ms, attributs.width,
                    attributs.height, Fn_ChampKiB(pid, "VmRSS:"), Fn_ChampKiB(pid, "VmHWM:"));
        Termine(pid);
        return 0;
    }
    std::fprintf(stderr, "mesure_demarrage : aucune fenêtre en 30 s\n");
    Termine(pid);
    return 3;
}
