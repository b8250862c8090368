#include "ActionMeshDecimation.h"

#include <CmdAppItem.h>
#include <CmdMergeMeshNodes.h>
#include <CmdMeshDecimation.h>
#include <CmdMeshModification.h>

#include <QMutexLocker>

namespace
{
  const int THE_NB_SMOOTH_ANGLES = 5;
  const int THE_NB_DECIMATORS = 4;
} // namespace

ActionMeshDecimation::ActionMeshDecimation(QQuickItem* theParent)
: ActionBase(theParent)
{
}

CmdAppItem* ActionMeshDecimation::appItem() const
{
  return dynamic_cast<CmdAppItem*>(zelvora());
}

void ActionMeshDecimation::setCount(int& theField, int theValue)
{
  if (theField == theValue)
    return;
  theField = theValue;
  Q_EMIT statsChanged();
}

QStringList ActionMeshDecimation::getSmoothAngles() const
{
  return QStringList{tr("No merging"), QStringLiteral("20°"), QStringLiteral("45°"), QStringLiteral("60°"),
                     tr("Any angle")};
}

QStringList ActionMeshDecimation::getDecimators() const
{
  return QStringList{tr("No decimation"), tr("Simple"), tr("Quadric"), tr("Clustering")};
}

void ActionMeshDecimation::setSmoothAngle(int theIndex)
{
  // the merge knows these angles only
  if (theIndex < 0 || theIndex >= THE_NB_SMOOTH_ANGLES || theIndex == mySmoothAngle)
    return;
  mySmoothAngle = theIndex;
  Q_EMIT readyChanged();
}

void ActionMeshDecimation::setDecimator(int theIndex)
{
  // another index is refused, and told all the same: the choice snaps back
  if (theIndex >= 0 && theIndex < THE_NB_DECIMATORS)
    myDecimateAlgo = theIndex - 1;
  Q_EMIT decimatorChanged();
  Q_EMIT readyChanged();
}

void ActionMeshDecimation::setDecimationFactor(int theFactor)
{
  // the decimation needs a ratio below 1
  if (theFactor >= 2)
    myDecimationFactor = theFactor;
}

bool ActionMeshDecimation::isReadyToCreate() const
{
  return mySmoothAngle != 0 || myDecimateAlgo != -1;
}

void ActionMeshDecimation::initData()
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  QMutexLocker aLock(&anApp->ItemMutex());
  onSelectionChanged();
}

void ActionMeshDecimation::cancel()
{
  ActionBase::resetData();
  endTool();
}

void ActionMeshDecimation::initConnections()
{
  followSelection(true);
}

void ActionMeshDecimation::closeConnections()
{
  followSelection(false);
}

void ActionMeshDecimation::fetchStats(bool theToSetOld)
{
  CmdMeshModification::MeshStats aStats;
  if (CmdAppItem* anApp = appItem())
    CmdMeshModification::FetchStats(aStats, anApp);
  const int aCounts[4] = {aStats.NbParts, aStats.NbFaces, aStats.NbNodes, aStats.NbElements};
  for (int anIndex = 0; anIndex < 4; ++anIndex)
  {
    myStats[anIndex] = aCounts[anIndex];
    if (theToSetOld)
      myStatsOld[anIndex] = aCounts[anIndex];
  }
  Q_EMIT statsChanged();
}

void ActionMeshDecimation::onSelectionChanged()
{
  if (getStatus() != ActionInfo::Activated)
    return;
  fetchStats(true);
}

void ActionMeshDecimation::perform()
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  QMutexLocker aLock(&anApp->ItemMutex());
  // the commands report their own failures; a failed merge does not stop the decimation
  if (mySmoothAngle != 0)
  {
    const quorvane::handle<CmdMergeMeshNodes> aMerge = new CmdMergeMeshNodes(anApp, MeshData_MergeSmoothAngle(mySmoothAngle));
    aMerge->Perform();
  }
  if (myDecimateAlgo != -1)
  {
    const quorvane::handle<CmdMeshDecimation> aDecimation = new CmdMeshDecimation(
      anApp, MeshData_MeshDecimation::DecimateAlgo(myDecimateAlgo), 1.0 / double(myDecimationFactor), myNbClusterDivisions);
    aDecimation->Perform();
  }
  fetchStats(false);
}
