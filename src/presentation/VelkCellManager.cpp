#include "VelkCellManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  const double THE_MAX_INDEX = 2147483646.0;

  int clampIndex(double theValue)
  {
    return static_cast<int>(std::max(-THE_MAX_INDEX, std::min(THE_MAX_INDEX, theValue)));
  }
} // namespace

VelkCellManager::VelkCellManager(const quorvane::handle<V3d_Viewer>& theViewer)
: myViewer(theViewer.get())
{
}

void VelkCellManager::SetCellSize(double theSize)
{
  if (!(theSize > 0.0) || !std::isfinite(theSize))
    return;
  myCellSize = theSize;
  myHalfCellSize = theSize * 0.5;
  myInvCellSize = 1.0 / theSize;
  mySizeThreshold = theSize * 0.1;
}

int VelkCellManager::findCellComponent(double theCoord, double theSize) const
{
  double aValue = 0.0;
  if (theSize <= mySizeThreshold)
  {
    aValue = (theCoord > 0.0 ? theCoord + myHalfCellSize : theCoord - myHalfCellSize) * myInvCellSize;
  }
  else
  {
    const double aScale = std::pow(10.0, std::floor(std::log10(theSize / mySizeThreshold)) + 1.0);
    const double aK = (theCoord > 0.0 ? theCoord + myHalfCellSize * aScale : theCoord - myHalfCellSize * aScale)
                    * (1.0 / (myCellSize * aScale));
    aValue = aScale * static_cast<double>(clampIndex(aK));
  }
  return clampIndex(aValue);
}

quorvane::handle<VelkCell3d> VelkCellManager::FindCell(const quorvane::handle<V3d_Viewer>& theViewer,
                                                       const gp_XYZ& theCentre,
                                                       double theSize)
{
  const NCollection_Vec3<int> anIndex(findCellComponent(theCentre.X(), theSize),
                                      findCellComponent(theCentre.Y(), theSize),
                                      findCellComponent(theCentre.Z(), theSize));
  const gp_Pnt anOrigin(anIndex.x() * myCellSize, anIndex.y() * myCellSize, anIndex.z() * myCellSize);
  const quorvane::handle<VelkCell3d> aProbe = new VelkCell3d(this, anIndex, anOrigin);
  const quorvane::handle<VelkCell3d> aCell = Added(aProbe);
  if (aCell == aProbe)
    aCell->ZLayer(theViewer, Graphic3d_ZLayerId_Default);
  return aCell;
}

void VelkCellManager::ReleaseCell(quorvane::handle<VelkCell3d>& theCell)
{
  if (theCell.IsNull())
    return;
  // only the caller's handle and the set's: nobody else draws in the cell
  if (theCell->myMgr == this && theCell->GetRefCount() < 3)
  {
    quorvane::handle<VelkCell3d> aCell = theCell;
    theCell.Nullify();
    aCell->releaseZLayers(myViewer);
    Remove(aCell);
    return;
  }
  theCell.Nullify();
}

void VelkCellManager::ClearCells()
{
  for (NCollection_Map<quorvane::handle<VelkCell3d>, VelkCell3d>::Iterator anIter(*this); anIter.More(); anIter.Next())
    anIter.Key()->releaseZLayers(myViewer);
  Clear();
}

void VelkCellManager::ReleaseCellsExcept(const std::unordered_set<const VelkCell3d*>& theKept)
{
  std::vector<quorvane::handle<VelkCell3d>> aGone;
  for (NCollection_Map<quorvane::handle<VelkCell3d>, VelkCell3d>::Iterator anIter(*this); anIter.More(); anIter.Next())
  {
    if (theKept.count(anIter.Key().get()) == 0)
      aGone.push_back(anIter.Key());
  }
  for (const quorvane::handle<VelkCell3d>& aCell : aGone)
  {
    aCell->releaseZLayers(myViewer);
    Remove(aCell);
  }
}
