// Setup: installs the delivery that lies beside it.
#include "install/setup_wizard.h"
#include "platform/application.h"
#include "platform/process.h"
#include "recordfile/store_error.h"

int main(int argc, char** argv) {
    const tavu::Application application(argc, argv);
    // Files have been moved by the time the store could fail: Setup goes on, and names what is not in place.
    tavu::LeaveFileErrorsToCallers();
    return tavu::RunSetup(tavu::ProgramFolder()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
