#include "ZelApplicationQt.h"

#include "MsgPrinter.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Standard_ErrorHandler.hxx>

#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace
{
  ZelApplicationQt::CriticalBox THE_CRITICAL_BOX = nullptr;

  //! Readable form of a compiler's type name.
  QString typeName(const std::type_info& theType)
  {
    int aStatus = 0;
    char* aName = abi::__cxa_demangle(theType.name(), nullptr, nullptr, &aStatus);
    const QString aResult = QString::fromUtf8(aStatus == 0 && aName != nullptr ? aName : theType.name());
    std::free(aName);
    return aResult;
  }

  int showCriticalBox(const QString& theTitle, const QString& theText)
  {
    if (THE_CRITICAL_BOX != nullptr)
    {
      return THE_CRITICAL_BOX(theTitle, theText);
    }
    return QMessageBox::critical(nullptr, theTitle, theText, QMessageBox::Close, QMessageBox::Ignore);
  }
}

ZelApplicationQt::ZelApplicationQt(int& theArgc, char** theArgv)
: QApplication(theArgc, theArgv)
{
}

void ZelApplicationQt::SetCriticalBox(CriticalBox theBox)
{
  THE_CRITICAL_BOX = theBox;
}

bool ZelApplicationQt::event(QEvent* theEvent)
{
  if (theEvent->type() == QEvent::FileOpen && !myAppItem.isNull())
  {
    const QString aFile = static_cast<QFileOpenEvent*>(theEvent)->file();
    QMetaObject::invokeMethod(myAppItem.data(), "onFileListImport", Qt::DirectConnection,
                              Q_ARG(QStringList, QStringList(aFile)), Q_ARG(QString, QString()), Q_ARG(bool, false));
  }
  return QApplication::event(theEvent);
}

QString ZelApplicationQt::eventExceptionReport(const QString& theHead, const QEvent* theEvent,
                                               const QObject* theReceiver)
{
  QString aText = theHead;
  aText += " sending event ";
  aText += theEvent != nullptr ? typeName(typeid(*theEvent)) : QString("null");
  aText += " to object ";
  if (theReceiver != nullptr)
  {
    aText += QString::fromUtf8(theReceiver->objectName().toLocal8Bit());
    aText += " (";
    aText += typeName(typeid(*theReceiver));
    aText += ")";
  }
  else
  {
    aText += " (null)";
  }
  return aText;
}

bool ZelApplicationQt::notify(QObject* theReceiver, QEvent* theEvent)
{
  QString aHead;
  try
  {
    QRV_CATCH_SIGNALS
    return QApplication::notify(theReceiver, theEvent);
  }
  catch (const Standard_Failure& theFailure)
  {
    aHead = QString("Error ") + theFailure.DynamicType()->Name() + " [" + QString::fromUtf8(theFailure.GetMessageString())
          + "]";
  }
  catch (const std::exception& theError)
  {
    aHead = QString("Error ") + typeName(typeid(theError)) + " [" + QString::fromUtf8(theError.what()) + "]";
  }
  catch (...)
  {
    aHead = "Unknown exception ";
  }
  EmitCriticalError(eventExceptionReport(aHead, theEvent, theReceiver));
  return false;
}

QString ZelApplicationQt::CriticalLogPath()
{
  const QString aFolder = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                                   + QDir::separator()
                                                   + QFileInfo(QCoreApplication::applicationFilePath()).baseName());
  return QDir::toNativeSeparators(aFolder + QDir::separator() + "Zelvora.log");
}

void ZelApplicationQt::EmitCriticalError(const QString& theError)
{
  // A box may only be shown on the GUI thread: a report raised while another
  // thread delivers events travels there as a queued call.
  QCoreApplication* anApp = QCoreApplication::instance();
  if (anApp != nullptr && QThread::currentThread() != anApp->thread())
  {
    QMetaObject::invokeMethod(anApp, [theError]() { EmitCriticalError(theError); }, Qt::QueuedConnection);
    return;
  }

  Message::DefaultMessenger()->Send(
    TCollection_AsciiString(("Application will exit. Critical error occurred: " + theError).toUtf8().constData()),
    Message_Alarm, true);

  const QString aLogPath = CriticalLogPath();
  QDir().mkpath(QFileInfo(aLogPath).absolutePath());

  QString aText = QString("Zelvora detect the unrecoverable error and now will exit.\n"
                          "Try to start the application again.\n\n"
                          "See log file for details:\n")
                + aLogPath + "\n[" + theError + "]";
  if (!MsgPrinter::Instance()->Model()->save(aLogPath))
  {
    aText += " Log can not be saved to file '" + aLogPath + "'! " + MsgPrinter::Instance()->Model()->LastSaveError();
  }
  if (showCriticalBox("Critical error", aText) == QMessageBox::Close)
  {
    QCoreApplication::exit(1);
  }
}
