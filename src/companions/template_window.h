// The worker of Template, with the progress window that it shows for a long queue.
#pragma once

#include "companions/job_queue.h"
#include "services/installation.h"

namespace tavu {

// For the queue's worker. Returns once the queue has stayed empty for a second and the user has been told of
// the files that were not written; false when there were any.
bool WorkOffQueue(const Installation& installation, JobQueue& queue);

}  // namespace tavu
