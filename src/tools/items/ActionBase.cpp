#include "ActionBase.h"

ActionBase::ActionBase(QQuickItem* theParent)
: QQuickItem(theParent)
{
}

ActionBase::~ActionBase() = default;

void ActionBase::setStatus(ActionInfo::Status theStatus)
{
  myStatus = theStatus;
  Q_EMIT statusChanged(int(theStatus));
}

void ActionBase::setAvailable(bool theAvailable)
{
  myIsAvailable = theAvailable;
  Q_EMIT availableChanged(theAvailable);
}

void ActionBase::setZelvora(QQuickItem* theItem)
{
  if (theItem == myZelvora)
    return;
  closeConnections();
  myZelvora = theItem;
  initConnections();
}

void ActionBase::resetData()
{
  setLastError(QString());
}

void ActionBase::setLastError(const QString& theText)
{
  myLastError = theText;
  Q_EMIT lastErrorChanged();
}
