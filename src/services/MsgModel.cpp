#include "MsgModel.h"

#include <OSD_FileTransaction.hxx>

#include <QTextStream>

const char* MsgModel::THE_PROPERTY_NAME = "messageModel";

namespace
{
  enum MsgRole : int
  {
    MsgRole_Icon = Qt::UserRole + 1,
    MsgRole_Time,
    MsgRole_Gravity,
    MsgRole_Text
  };

  const char* iconName(int theGravity)
  {
    switch (theGravity)
    {
      case 0:
        return "message_trace";
      case 2:
      case 3:
        return "message_warning";
      case 4:
        return "message_error";
      default:
        return "message_info";
    }
  }
}

MsgModel::MsgModel(QObject* theParent)
: QAbstractItemModel(theParent), myPublished(0), myMutex(QMutex::Recursive)
{
  // Automatic: at once on the GUI thread, queued from any other thread.
  connect(this, &MsgModel::updateTimeout, this, &MsgModel::onUpdateTimeout);
}

int MsgModel::storedCount() const
{
  QMutexLocker aLock(&myMutex);
  return myLines.size();
}

void MsgModel::clear()
{
  QMutexLocker aLock(&myMutex);
  myPublished = 0;
  myLines.clear();
  emit updateTimeout();
}

void MsgModel::appendMessage(int theGravity, const QString& theText)
{
  const QStringList aLines = theText.trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (aLines.isEmpty())
  {
    return;
  }
  QMutexLocker aLock(&myMutex);
  const int aFirst = myLines.size();
  const QTime aNow = QTime::currentTime();
  for (const QString& aLine : aLines)
  {
    MessageInfo anInfo;
    anInfo.Text = aLine;
    myLines.append(anInfo);
  }
  myLines[aFirst].Time = aNow;
  myLines[aFirst].Gravity = theGravity;
  // Only the first waiting message signals: a burst is published at once.
  if (aFirst == myPublished)
  {
    emit updateTimeout();
  }
}

void MsgModel::onUpdateTimeout()
{
  QMutexLocker aLock(&myMutex);
  const int aPublished = myPublished;
  const int aStored = myLines.size();
  if (aPublished > 0 && aStored > 0)
  {
    if (aPublished >= aStored)
    {
      return;
    }
    beginInsertRows(QModelIndex(), aPublished, aStored - 1);
    myPublished = aStored;
    endInsertRows();
  }
  else
  {
    beginResetModel();
    myPublished = aStored;
    endResetModel();
  }

  for (const MessageInfo& aMsg : messagesInRange(aPublished, aStored - 1, 0))
  {
    if (aMsg.Gravity == -1)
    {
      emit infoMessagePushed(aMsg.Text);
    }
    else if (aMsg.Gravity == 4)
    {
      emit errorMessagePushed(aMsg.Text);
    }
  }
  emit countChanged();
}

QList<MsgModel::MessageInfo> MsgModel::messagesInRange(int theFirst, int theLast, int theIndent) const
{
  QMutexLocker aLock(&myMutex);
  const QString aPrefix(theIndent > 0 ? theIndent : 0, QLatin1Char(' '));
  QList<MessageInfo> aResult;
  const int aFirst = qMax(theFirst, 0);
  const int aLast = qMin(theLast, myLines.size() - 1);
  for (int aLineIter = aFirst; aLineIter <= aLast; ++aLineIter)
  {
    const MessageInfo& aLine = myLines.at(aLineIter);
    if (aLine.Time.isValid())
    {
      aResult.append(aLine);
    }
    else if (!aResult.isEmpty())
    {
      aResult.last().Text += QLatin1Char('\n') + aPrefix + aLine.Text;
    }
  }
  return aResult;
}

bool MsgModel::save(const QString& thePath)
{
  QByteArray aText;
  {
    QMutexLocker aLock(&myMutex);
    QTextStream aStream(&aText, QIODevice::WriteOnly);
    for (const MessageInfo& aMsg : messagesInRange(0, myLines.size() - 1, 6))
    {
      aStream << aMsg.Time.toString("HH:mm") << ' ' << aMsg.Text << '\n';
    }
  }
  // Put in place as every output is, so that a full disk never leaves the
  // earlier log cut short and a link or a pipe is written, not replaced.
  TCollection_AsciiString anError;
  const bool isSaved = OSD_FileTransaction::WriteFile(
    TCollection_AsciiString(thePath.toUtf8().constData()),
    [&aText](std::ostream& theStream) {
      theStream.write(aText.constData(), std::streamsize(aText.size()));
      return bool(theStream);
    },
    anError);
  myLastSaveError = QString::fromUtf8(anError.ToCString());
  return isSaved;
}

QModelIndex MsgModel::index(int theRow, int theColumn, const QModelIndex& theParent) const
{
  // a flat list: rows have no children, and no index lies outside the table
  return hasIndex(theRow, theColumn, theParent) ? createIndex(theRow, theColumn) : QModelIndex();
}

QModelIndex MsgModel::parent(const QModelIndex&) const
{
  return QModelIndex();
}

int MsgModel::rowCount(const QModelIndex& theParent) const
{
  return theParent.isValid() ? 0 : myPublished;
}

int MsgModel::columnCount(const QModelIndex& theParent) const
{
  return theParent.isValid() ? 0 : 3;
}

QVariant MsgModel::data(const QModelIndex& theIndex, int theRole) const
{
  QMutexLocker aLock(&myMutex);
  const int aRow = theIndex.row();
  if (aRow < 0 || aRow >= myPublished || aRow >= myLines.size())
  {
    return QVariant();
  }
  const MessageInfo& aLine = myLines.at(aRow);
  const bool isFirst = aLine.Time.isValid();
  switch (theRole)
  {
    case MsgRole_Icon:
      return isFirst ? QVariant(QString(iconName(aLine.Gravity))) : QVariant();
    case MsgRole_Time:
      return isFirst ? QVariant(aLine.Time.toString("HH:mm")) : QVariant();
    case MsgRole_Gravity:
      return aLine.Gravity;
    case MsgRole_Text:
      return aLine.Text;
    default:
      return QVariant();
  }
}

QHash<int, QByteArray> MsgModel::roleNames() const
{
  return {{MsgRole_Icon, "msgIcon"}, {MsgRole_Time, "msgTime"}, {MsgRole_Gravity, "msgGravity"}, {MsgRole_Text, "msgText"}};
}
