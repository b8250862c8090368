#include "VelkCellManager.h"

#include <gp_Trsf.hxx>

#include <limits>

VelkCell3d::VelkCell3d(VelkCellManager* theMgr, const NCollection_Vec3<int>& theIndex, const gp_Pnt& theOrigin)
: myMgr(theMgr),
  myOrigin(theOrigin),
  myIndex(theIndex)
{
  if (IsGlobalOrigin(theOrigin.XYZ()))
    return;
  gp_Trsf aTrsf;
  aTrsf.SetTranslation(gp_Vec(theOrigin.XYZ()));
  myTrsf = new TopLoc_Datum3D(aTrsf);
  gp_Trsf anInv;
  anInv.SetTranslation(gp_Vec(-theOrigin.XYZ()));
  myLocalLoc = TopLoc_Location(anInv);
}

bool VelkCell3d::IsGlobalOrigin(const gp_XYZ& theOrigin)
{
  return theOrigin.Modulus() <= std::numeric_limits<double>::min();
}

int VelkCell3d::HashCode(const quorvane::handle<VelkCell3d>& theCell, const int theUpperBound)
{
  auto aHash = [theUpperBound](int theValue) { return int(unsigned(theValue) & 0x7FFFFFFFu) % theUpperBound + 1; };
  const NCollection_Vec3<int>& anIndex = theCell->myIndex;
  return (aHash(anIndex.x()) ^ aHash(anIndex.y()) ^ aHash(anIndex.z())) % theUpperBound + 1;
}

int VelkCell3d::ZLayer(const quorvane::handle<V3d_Viewer>& theViewer, int theBaseLayer)
{
  if (theBaseLayer != Graphic3d_ZLayerId_Default)
    return -1;
  if (myZLayer != -1)
    return myZLayer;
  if (theViewer.IsNull())
    return -1;
  Graphic3d_ZLayerSettings aSettings = theViewer->ZLayerSettings(Graphic3d_ZLayerId_Default);
  aSettings.SetOrigin(myOrigin.XYZ());
  Graphic3d_ZLayerId aLayer = Graphic3d_ZLayerId_UNKNOWN;
  if (!theViewer->InsertLayerBefore(aLayer, aSettings, Graphic3d_ZLayerId_Default))
    return -1;
  myZLayer = aLayer;
  return myZLayer;
}

int VelkCell3d::ZLayer(const quorvane::handle<V3d_Viewer>& theViewer, int theLayer, const quorvane::handle<VelkCell3d>& theCell)
{
  if (theLayer == Graphic3d_ZLayerId_Top || theLayer == Graphic3d_ZLayerId_Topmost)
  {
    if (theViewer.IsNull())
      return theLayer;
    const gp_XYZ anOrigin = theCell.IsNull() ? gp_XYZ(0.0, 0.0, 0.0) : theCell->Origin().XYZ();
    Graphic3d_ZLayerSettings aSettings = theViewer->ZLayerSettings(theLayer);
    if (!IsGlobalOrigin(aSettings.Origin() - anOrigin))
    {
      aSettings.SetOrigin(anOrigin);
      theViewer->SetZLayerSettings(theLayer, aSettings);
    }
    return theLayer;
  }
  return theCell.IsNull() ? theLayer : theCell->ZLayer(theViewer, theLayer);
}

void VelkCell3d::ReleaseCell(quorvane::handle<VelkCell3d>& theCell)
{
  if (theCell.IsNull())
    return;
  if (theCell->myMgr != nullptr)
  {
    theCell->myMgr->ReleaseCell(theCell);
    return;
  }
  theCell.Nullify();
}

void VelkCell3d::releaseZLayers(V3d_Viewer* theViewer)
{
  if (myZLayer != -1)
  {
    const int aLayer = myZLayer;
    myZLayer = -1;
    if (theViewer != nullptr)
      theViewer->RemoveZLayer(aLayer);
  }
  myMgr = nullptr;
}
