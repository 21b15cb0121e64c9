// Tavu_uninst: removes the installation that Setup made.
#include "install/uninstaller_window.h"
#include "platform/application.h"

int main(int argc, char** argv) {
    const tavu::Application application(argc, argv);
    return tavu::RunUninstaller() ? EXIT_SUCCESS : EXIT_FAILURE;
}
