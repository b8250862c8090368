#ifndef TagItem_HeaderFile
#define TagItem_HeaderFile

#include <QObject>
#include <QString>

//! One row of the tags panel: a tag (a balloon note of the document) by the
//! entry of its note label, and its text.
class TagItem : public QObject
{
  Q_OBJECT
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
  Q_PROPERTY(QString id READ id CONSTANT)
public:
  TagItem(const QString& theId = QString(), const QString& theName = QString())
  : myId(theId), myName(theName)
  {
  }

  const QString& id() const { return myId; }
  const QString& name() const { return myName; }
  //! Stores theName and tells it, every time.
  void setName(const QString& theName)
  {
    myName = theName;
    Q_EMIT nameChanged();
  }

signals:
  void nameChanged();

private:
  QString myId;
  QString myName;
};

#endif
