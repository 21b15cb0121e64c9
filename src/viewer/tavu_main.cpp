// Tavu: the viewer.
#include "platform/application.h"
#include "viewer/start_up.h"

int main(int argc, char** argv) {
    const tavu::Application application(argc, argv);
    return tavu::RunViewer(application.Arguments()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
