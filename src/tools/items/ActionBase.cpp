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

void ActionBase::endTool()
{
  if (myZelvora != nullptr)
    myZelvora->setProperty("activeAction", -1); // no tool active
}

void ActionBase::followSelection(bool theToFollow)
{
  if (myZelvora == nullptr)
    return;
  if (theToFollow)
    connect(myZelvora, SIGNAL(objectsSelected(QModelIndexList)), this, SLOT(onSelectionChanged()));
  else
    disconnect(myZelvora, SIGNAL(objectsSelected(QModelIndexList)), this, SLOT(onSelectionChanged()));
}
