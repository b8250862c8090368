#ifndef ProgressIndicator_HeaderFile
#define ProgressIndicator_HeaderFile

#include <ProgressQtConnector.h>

#include <Message_ProgressIndicator.hxx>
#include <OSD_MemInfo.hxx>

#include <QElapsedTimer>
#include <QMutex>

#include <atomic>

//! The application's progress indicator: the kernel position as a whole
//! percentage signalled to the GUI thread at most once per percent, the
//! user's abort request, and an abort of its own when the heap reaches the
//! safe memory limit less 50 MiB (checked at most once a second).
class ProgressIndicator : public Message_ProgressIndicator
{
  QRV_DEFINE_RTTI(ProgressIndicator, Message_ProgressIndicator)
public:
  //! theMemoryLimit: the application's safe memory limit in MiB; below 1
  //! switches the memory check off (limits 1 to 49 check against 0).
  explicit ProgressIndicator(int theMemoryLimit);

  //! The connector whose updated(int) carries the percentage.
  ProgressQtConnector* Connector() { return &myConnector; }

  //! Percentage = position x 100 truncated; emits it (true) unless it equals
  //! the last one emitted and theToForce is false (false). The first call emits.
  Standard_Boolean Show(const Standard_Boolean theToForce = Standard_True) override;

  //! The abort flag as it was before this call's memory check; the check
  //! may raise the flag, with the message "The system is running low on
  //! memory...\nThe operation has been aborted!\n[<heap> / <threshold>
  //! (<limit>)]\n<memory report>" (fail), once per indicator. Safe from
  //! several threads at once.
  Standard_Boolean UserBreak() override;

  //! Raises the abort flag.
  void AbortProcess() { myConnector.Abort(); }

  int MemoryLimit() const { return myMemoryLimit; }
  bool IsLowMemory() const { return myIsLowMemory; }

private:
  //! The memory check of UserBreak.
  void checkMemory();

private:
  ProgressQtConnector myConnector;
  std::atomic<int> myLastPercent;
  OSD_MemInfo myMemInfo;
  QElapsedTimer myTimer;
  std::atomic<qint64> myNextCheck;
  int myMemoryLimit;
  std::atomic<bool> myIsLowMemory;
  QMutex myMemMutex; //!< myMemInfo is read by one thread at a time
};

#endif
