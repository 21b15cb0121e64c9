// Setup: installs the delivery that lies beside it.
#include "install/setup_wizard.h"
#include "platform/application.h"
#include "platform/process.h"

int main(int argc, char** argv) {
    const tavu::Application application(argc, argv);
    return tavu::RunSetup(tavu::ProgramFolder()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
