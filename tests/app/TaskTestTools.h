#ifndef TaskTestTools_HeaderFile
#define TaskTestTools_HeaderFile

#include "AppTestTools.h"

#include "../ImportExport/ImportExportTestTools.h"

#include <BackgroundTask.h>
#include <MsgModel.h>
#include <MsgPrinter.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TCollection_AsciiString.hxx>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace TaskTestTools
{
  //! A task running a function.
  class FuncTask : public BackgroundTask
  {
  public:
    FuncTask(const char* theName, std::function<TaskStatus(FuncTask&)> theBody,
             const quorvane::handle<ProgressIndicator>& theProgress = new ProgressIndicator(-1))
    : BackgroundTask(theProgress), myBody(std::move(theBody))
    {
      myName = theName;
    }

    TaskStatus Perform() override
    {
      myWorker = QThread::currentThread();
      ++myNbRuns;
      return myBody(*this);
    }

    void ReleaseAfterReport() override
    {
      if (myRelease)
        myRelease();
    }

    std::function<void()> myRelease; //!< set before the task is queued
    std::atomic<int> myNbRuns{0};
    std::atomic<QThread*> myWorker{nullptr};

  private:
    std::function<TaskStatus(FuncTask&)> myBody;
  };

  //! A flag that a task waits on, released by the test.
  struct Latch
  {
    std::atomic<bool> IsOpen{false};
    void Open() { IsOpen = true; }
    //! Waits up to 10 s.
    bool Wait() const
    {
      QElapsedTimer aTimer;
      aTimer.start();
      while (!IsOpen && aTimer.elapsed() < 10000)
        QThread::msleep(2);
      return IsOpen;
    }
  };

  //! Spins the event loop until thePredicate holds, up to 20 s.
  inline bool waitFor(const std::function<bool()>& thePredicate)
  {
    QElapsedTimer aTimer;
    aTimer.start();
    while (!thePredicate() && aTimer.elapsed() < 20000)
    {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      QThread::msleep(1);
    }
    return thePredicate();
  }

  //! Every message sent to the default messenger, and every toast, while it lives.
  class MessageLog
  {
  public:
    MessageLog()
    {
      myToastConnection = QObject::connect(
        MsgPrinter::Instance()->Model(), &MsgModel::toastMessagePushed, MsgPrinter::Instance()->Model(),
        [this](const QString& theText) {
          QMutexLocker aLock(&myToastMutex);
          myToasts.push_back(theText.toStdString());
        },
        Qt::DirectConnection);
    }

    ~MessageLog() { QObject::disconnect(myToastConnection); }

    //! The messages of theGravity, in order.
    std::vector<std::string> Texts(Message_Gravity theGravity) const
    {
      std::vector<std::string> aTexts;
      for (size_t anIndex = 0; anIndex < myMessages.Texts().size(); ++anIndex)
      {
        if (myMessages.Gravities()[anIndex] == theGravity)
          aTexts.push_back(myMessages.Texts()[anIndex]);
      }
      return aTexts;
    }

    //! Messages of theGravity containing theText.
    int Count(const std::string& theText, Message_Gravity theGravity) const
    {
      return myMessages.Count(theText, theGravity);
    }

    std::vector<std::string> Toasts() const
    {
      QMutexLocker aLock(&myToastMutex);
      return myToasts;
    }

  private:
    IETest::MessageRecorder myMessages;
    mutable QMutex myToastMutex;
    std::vector<std::string> myToasts;
    QMetaObject::Connection myToastConnection;
  };
} // namespace TaskTestTools

#endif
