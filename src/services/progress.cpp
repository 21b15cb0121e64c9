#include "services/progress.h"

#include "platform/dialogs.h"
#include "services/language.h"

namespace tavu {

bool Progress::ShouldStop(Text question) {
    if (CancelRequest == Cancel::Pressed) {
        CancelRequest = AskYesNo(Tr(question), Tr(Text::StopTitle)) ? Cancel::Closing : Cancel::None;
    }
    return CancelRequest == Cancel::Closing;
}

}  // namespace tavu
