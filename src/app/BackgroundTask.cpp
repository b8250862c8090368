#include "BackgroundTask.h"

namespace
{
  //! The meta types exist before any connection is made. Registering the
  //! shared pointer of a QObject class also registers its conversion to
  //! QObject* (a second registration would only be refused with a warning).
  const int THE_TASK_PTR_TYPE = qRegisterMetaType<BackgroundTaskPtr>("BackgroundTaskPtr");
  const int THE_TASK_STATUS_TYPE = qRegisterMetaType<TaskStatus>("TaskStatus");
}

// Out of line so that every program making a task links this file, and with
// it the registrations above.
BackgroundTask::BackgroundTask(const quorvane::handle<ProgressIndicator>& theProgress) : myProgress(theProgress)
{
}
