#ifndef ActionBase_HeaderFile
#define ActionBase_HeaderFile

#include <ActionInfo.h>

#include <QPointer>
#include <QQuickItem>
#include <QString>

//! Base of the interactive tools: a Quick item, so that a panel's QML file
//! can use its tool as its root item, with the small interface every panel
//! drives. The panel binds the status to whether its tool is the
//! application item's active tool; on Activated it sets the application
//! item and calls initData(), on Closed resetData() (also before any item
//! is set, and twice when the close button cancels).
class ActionBase : public QQuickItem
{
  Q_OBJECT
  //! The application item the tool works on (the Quick item it is); not
  //! owned, null until set.
  Q_PROPERTY(QQuickItem* zelvora READ zelvora WRITE setZelvora)
  Q_PROPERTY(bool ready READ isReadyToCreate NOTIFY readyChanged)
  Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
  Q_PROPERTY(ActionInfo::Status status READ getStatus WRITE setStatus NOTIFY statusChanged)
  Q_PROPERTY(bool available READ isAvailable WRITE setAvailable NOTIFY availableChanged)
public:
  explicit ActionBase(QQuickItem* theParent = nullptr);
  ~ActionBase() override;

  QQuickItem* zelvora() const { return myZelvora; }
  const QString& lastError() const { return myLastError; }

  //! Stores theStatus and tells it, every time.
  void setStatus(ActionInfo::Status theStatus);
  //! Stores theAvailable and tells it, every time.
  void setAvailable(bool theAvailable);

  //! Nothing for the item already held; otherwise closeConnections() (the
  //! old item still held), store theItem, initConnections().
  Q_INVOKABLE void setZelvora(QQuickItem* theItem);

public slots:
  virtual ActionInfo::Status getStatus() { return myStatus; }
  virtual bool isReadyToCreate() const = 0;
  virtual bool isAvailable() { return myIsAvailable; }
  //! Prepares the tool when its panel opens; nothing here.
  virtual void initData() {}
  //! Returns the tool to rest when its panel closes: here the last error is
  //! emptied and told, every time. Safe to repeat, and without an item.
  virtual void resetData();
  //! The user closed the panel: here only resetData().
  virtual void cancel() { resetData(); }
  //! Connects the tool to the application item's signals; nothing here.
  virtual void initConnections() {}
  //! Undoes initConnections(); nothing here.
  virtual void closeConnections() {}

signals:
  void statusChanged(int theStatus);
  void readyChanged();
  void lastErrorChanged();
  void availableChanged(bool theAvailable);

protected:
  //! Sets the last error shown in place by the panel and tells it.
  void setLastError(const QString& theText);
  //! Ends the tool in the application item: no tool active.
  void endTool();
  //! Connects (or disconnects) the application item's selection signal to
  //! the tool's slot onSelectionChanged().
  void followSelection(bool theToFollow);

private:
  QPointer<QQuickItem> myZelvora; // null again when the item goes
  ActionInfo::Status myStatus = ActionInfo::None;
  QString myLastError;
  bool myIsAvailable = false;
};

#endif
