#include "BackgroundTask.h"

namespace
{
  //! The meta types exist before any connection is made.
  const int THE_TASK_PTR_TYPE = qRegisterMetaType<BackgroundTaskPtr>("BackgroundTaskPtr");
  const int THE_TASK_STATUS_TYPE = qRegisterMetaType<TaskStatus>("TaskStatus");
  const bool THE_TASK_PTR_CONVERTER =
    QMetaType::registerConverter<BackgroundTaskPtr, QObject*>([](const BackgroundTaskPtr& theTask) -> QObject* {
      return theTask.data();
    });
}
