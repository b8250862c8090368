#ifndef MsgModel_HeaderFile
#define MsgModel_HeaderFile

#include <QAbstractItemModel>
#include <QList>
#include <QMutex>
#include <QTime>

class QQuickItem;

//! The message panel's model: every stored line of every message, published
//! to views on the GUI thread, with the signals that open the error and
//! information boxes and the toast banner.
class MsgModel : public QAbstractItemModel
{
  Q_OBJECT
  Q_PROPERTY(int count READ rowCountProperty NOTIFY countChanged)
public:
  //! One stored line; time and gravity belong to the first line of a
  //! message only (continuation lines have an invalid time and gravity -1).
  struct MessageInfo
  {
    QTime Time;
    QString Text;
    int Gravity = -1;
  };

  static const char* THE_PROPERTY_NAME;

  //! The object published in the item's QML root context, or null.
  static MsgModel* getInstance(QQuickItem* theItem);

  explicit MsgModel(QObject* theParent = nullptr);

  //! Drops every stored line; the next message resets the view.
  Q_INVOKABLE void clear();

  //! Stores a message: trimmed, split at line feeds, empty lines dropped.
  Q_INVOKABLE void appendMessage(int theGravity, const QString& theText);

  //! Writes every stored line as "HH:mm text", continuation lines behind six
  //! blanks; false when the file could not be put in place, the earlier file
  //! kept (LastSaveError() then says why).
  Q_INVOKABLE bool save(const QString& thePath);

  //! Why the last save() failed ("File '...' cannot be written: reason"); empty after a success.
  QString LastSaveError() const { return myLastSaveError; }

  //! Whole messages of the stored lines theFirst..theLast, continuation lines
  //! joined by a line feed and theIndent blanks.
  QList<MessageInfo> messagesInRange(int theFirst, int theLast, int theIndent) const;

  //! Number of stored lines, published or not.
  int storedCount() const;

public:
  QModelIndex index(int theRow, int theColumn, const QModelIndex& theParent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& theIndex) const override;
  int rowCount(const QModelIndex& theParent = QModelIndex()) const override;
  int columnCount(const QModelIndex& theParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& theIndex, int theRole = Qt::DisplayRole) const override;
  QHash<int, QByteArray> roleNames() const override;

signals:
  void countChanged();
  void updateTimeout();
  void errorMessagePushed(QString theMsg);
  void infoMessagePushed(QString theMsg);
  void toastMessagePushed(QString theMsg);

private slots:
  void onUpdateTimeout();

private:
  int rowCountProperty() const { return myPublished; }

private:
  int myPublished;
  mutable QMutex myMutex;
  QString myLastSaveError;
  QList<MessageInfo> myLines;
};

#endif
