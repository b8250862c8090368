#ifndef ZelApplicationQt_HeaderFile
#define ZelApplicationQt_HeaderFile

#include <QApplication>
#include <QPointer>

//! The program's Qt application object: hands file-open requests of the
//! desktop to the application item, reports exceptions thrown while events
//! are delivered instead of ending the process, and owns the one
//! critical-error report.
class ZelApplicationQt : public QApplication
{
public:
  //! Shows the critical-error box; returns the button pressed
  //! (QMessageBox::Close or QMessageBox::Ignore).
  typedef int (*CriticalBox)(const QString& theTitle, const QString& theText);

  ZelApplicationQt(int& theArgc, char** theArgv);

  //! The item that opens files asked for by the desktop (it must offer an
  //! invokable onFileListImport(QStringList, QString, bool)); null while
  //! there is none.
  void SetAppItem(QObject* theItem) { myAppItem = theItem; }
  QObject* AppItem() const { return myAppItem; }

  //! Logs the error, saves the message log into the user's Documents folder
  //! and shows the critical-error box; Close ends the event loop with code 1.
  //! Called on another thread, the report is handed to the GUI thread.
  static void EmitCriticalError(const QString& theError);

  //! The log file that a critical error saves to.
  static QString CriticalLogPath();

  //! Replaces the box shown by EmitCriticalError (tests answer it themselves);
  //! null restores the message box.
  static void SetCriticalBox(CriticalBox theBox);

  //! The text of a report made while delivering theEvent to theReceiver,
  //! for the exception being handled (to be called inside a catch block).
  static QString eventExceptionReport(const QString& theHead, const QEvent* theEvent, const QObject* theReceiver);

protected:
  bool event(QEvent* theEvent) override;

public:
  bool notify(QObject* theReceiver, QEvent* theEvent) override;

private:
  QPointer<QObject> myAppItem;
};

#endif
