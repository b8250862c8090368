#ifndef BackgroundTask_HeaderFile
#define BackgroundTask_HeaderFile

#include <ProgressIndicator.h>

#include <TCollection_AsciiString.hxx>

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>

//! Outcome of a task. Receivers test only for TaskStatus_Completed.
enum TaskStatus : int
{
  TaskStatus_Aborted = 2,   //!< user break, dropped from the queue, or no context to present into
  TaskStatus_Completed = 3, //!< the work is done
  TaskStatus_Failed = 4     //!< nothing to import, missing file, no reader or writer, reader or writer failure, any exception
};

class BackgroundTask;

//! Tasks travel only through shared pointers (deleted with the last one).
typedef QSharedPointer<BackgroundTask> BackgroundTaskPtr;

Q_DECLARE_METATYPE(BackgroundTaskPtr)
Q_DECLARE_METATYPE(TaskStatus)

//! A unit of work run by the task manager's worker thread: a name for
//! messages, a progress indicator (may be null: such a task can be neither
//! aborted nor seen to break) and Perform. "BackgroundTaskPtr" and
//! "TaskStatus" are registered as meta types when the program loads, so
//! that finished crosses threads through queued connections.
class BackgroundTask : public QObject
{
  Q_OBJECT
public:
  explicit BackgroundTask(const quorvane::handle<ProgressIndicator>& theProgress);

  //! The task's name as messages show it ("Import from ...", "Model export to ...").
  const TCollection_AsciiString& Name() const { return myName; }

  const quorvane::handle<ProgressIndicator>& Progress() const { return myProgress; }

  //! The work, on the worker thread: TaskStatus_Aborted, _Completed or _Failed.
  //! May throw; the manager turns any exception into TaskStatus_Failed.
  virtual TaskStatus Perform() = 0;

  //! Lets go, on the worker thread, of what Perform still holds once the
  //! report has been sent: closing a large document the task read takes a
  //! fraction of a second that the report need not wait for.
  virtual void ReleaseAfterReport() {}

signals:
  //! Emitted by the worker thread (queued to the receiver's thread), or by
  //! TaskManager::Reset on its caller's thread for a task dropped from the queue.
  void finished(BackgroundTaskPtr theTask, TaskStatus theStatus);

protected:
  TCollection_AsciiString myName;
  quorvane::handle<ProgressIndicator> myProgress;
};

#endif
