#include <SelectMgr_TriangularFrustumSet.hxx>

#include <SelectMgr_RectangularFrustum.hxx>

namespace
{
  double cross2d(const gp_Pnt2d& theO, const gp_Pnt2d& theA, const gp_Pnt2d& theB)
  {
    return (theA.X() - theO.X()) * (theB.Y() - theO.Y()) - (theA.Y() - theO.Y()) * (theB.X() - theO.X());
  }
}

SelectMgr_TriangularFrustumSet::SelectMgr_TriangularFrustumSet()
: myRay(new SelectMgr_RectangularFrustum())
{
  myType = SelectMgr_SelectionType_Polyline;
}

void SelectMgr_TriangularFrustumSet::Init(const TColgp_Array1OfPnt2d& thePoints)
{
  myPoints.clear();
  myPoints.reserve(size_t(thePoints.Length()));
  for (int i = thePoints.Lower(); i <= thePoints.Upper(); ++i)
  {
    const gp_Pnt2d& aPnt = thePoints.Value(i);
    if (!std::isfinite(aPnt.X()) || !std::isfinite(aPnt.Y()))
      continue;
    if (!myPoints.empty() && myPoints.back().SquareDistance(aPnt) == 0.0)
      continue;
    myPoints.push_back(aPnt);
  }
  while (myPoints.size() > 1 && myPoints.front().SquareDistance(myPoints.back()) == 0.0)
    myPoints.pop_back();
}

std::vector<NCollection_Vec3<int>> SelectMgr_TriangularFrustumSet::Triangulate(const std::vector<gp_Pnt2d>& thePoints)
{
  std::vector<NCollection_Vec3<int>> aTris;
  const int aNb = int(thePoints.size());
  if (aNb < 3)
    return aTris;
  aTris.reserve(size_t(aNb - 2));

  double anArea = 0.0;
  for (int i = 0, j = aNb - 1; i < aNb; j = i++)
    anArea += thePoints[size_t(j)].X() * thePoints[size_t(i)].Y() - thePoints[size_t(i)].X() * thePoints[size_t(j)].Y();
  const double anOrient = anArea >= 0.0 ? 1.0 : -1.0;

  std::vector<int> aLeft(static_cast<size_t>(aNb));
  for (int i = 0; i < aNb; ++i)
    aLeft[size_t(i)] = i;
  // each pass removes one ear; a polygon without ears (self-crossing) ends
  // as a fan of what remains
  while (aLeft.size() > 3)
  {
    const int aSize = int(aLeft.size());
    bool isClipped = false;
    for (int k = 0; k < aSize && !isClipped; ++k)
    {
      const int aPrev = aLeft[size_t((k + aSize - 1) % aSize)], aCur = aLeft[size_t(k)],
                aNext = aLeft[size_t((k + 1) % aSize)];
      const gp_Pnt2d& aA = thePoints[size_t(aPrev)];
      const gp_Pnt2d& aB = thePoints[size_t(aCur)];
      const gp_Pnt2d& aC = thePoints[size_t(aNext)];
      if (cross2d(aA, aB, aC) * anOrient <= 0.0)
        continue;
      bool isEar = true;
      for (int m = 0; m < aSize && isEar; ++m)
      {
        const int anOther = aLeft[size_t(m)];
        if (anOther == aPrev || anOther == aCur || anOther == aNext)
          continue;
        const gp_Pnt2d& aP = thePoints[size_t(anOther)];
        isEar = !(cross2d(aA, aB, aP) * anOrient >= 0.0 && cross2d(aB, aC, aP) * anOrient >= 0.0
                  && cross2d(aC, aA, aP) * anOrient >= 0.0);
      }
      if (!isEar)
        continue;
      aTris.push_back(NCollection_Vec3<int>(aPrev, aCur, aNext));
      aLeft.erase(aLeft.begin() + k);
      isClipped = true;
    }
    if (!isClipped)
    {
      for (size_t k = 1; k + 1 < aLeft.size(); ++k)
        aTris.push_back(NCollection_Vec3<int>(aLeft[0], aLeft[k], aLeft[k + 1]));
      return aTris;
    }
  }
  aTris.push_back(NCollection_Vec3<int>(aLeft[0], aLeft[1], aLeft[2]));
  return aTris;
}

Standard_Boolean SelectMgr_TriangularFrustumSet::Build()
{
  myFrustums.clear();
  if (myCamera.IsNull() || myWidth <= 0 || myHeight <= 0 || myPoints.size() < 3)
    return Standard_False;

  for (const NCollection_Vec3<int>& aTri : Triangulate(myPoints))
  {
    const gp_Pnt2d& aP1 = myPoints[size_t(aTri.x())];
    const gp_Pnt2d& aP2 = myPoints[size_t(aTri.y())];
    const gp_Pnt2d& aP3 = myPoints[size_t(aTri.z())];
    // a flat triangle covers no pixel
    if (std::fabs(cross2d(aP1, aP2, aP3)) <= 1.0e-9)
      continue;
    quorvane::handle<SelectMgr_TriangularFrustum> aFrustum = new SelectMgr_TriangularFrustum();
    aFrustum->SetCamera(myCamera);
    aFrustum->SetWindowSize(myWidth, myHeight);
    aFrustum->Init(aP1, aP2, aP3);
    if (aFrustum->Build())
      myFrustums.push_back(aFrustum);
  }

  gp_Pnt2d aMin = myPoints.front(), aMax = myPoints.front();
  for (const gp_Pnt2d& aPnt : myPoints)
  {
    aMin.SetCoord(Min(aMin.X(), aPnt.X()), Min(aMin.Y(), aPnt.Y()));
    aMax.SetCoord(Max(aMax.X(), aPnt.X()), Max(aMax.Y(), aPnt.Y()));
  }
  quorvane::handle<SelectMgr_RectangularFrustum> aRay = new SelectMgr_RectangularFrustum();
  aRay->SetCamera(myCamera);
  aRay->SetWindowSize(myWidth, myHeight);
  aRay->Init(aMin, aMax);
  aRay->Build();
  myRay = aRay;
  return !myFrustums.empty();
}

quorvane::handle<SelectMgr_BaseFrustum> SelectMgr_TriangularFrustumSet::ScaleAndTransform(
  const Standard_Integer theScaleFactor, const gp_GTrsf& theTrsf) const
{
  quorvane::handle<SelectMgr_TriangularFrustumSet> aCopy = new SelectMgr_TriangularFrustumSet();
  aCopy->myCamera = myCamera;
  aCopy->myWidth = myWidth;
  aCopy->myHeight = myHeight;
  aCopy->myPixelTolerance = myPixelTolerance;
  aCopy->myPoints = myPoints;
  aCopy->myFrustums.reserve(myFrustums.size());
  for (const quorvane::handle<SelectMgr_BaseFrustum>& aFrustum : myFrustums)
    aCopy->myFrustums.push_back(aFrustum->ScaleAndTransform(theScaleFactor, theTrsf));
  aCopy->myRay = myRay->ScaleAndTransform(-1, theTrsf);
  return aCopy;
}

template <class Test>
Standard_Boolean SelectMgr_TriangularFrustumSet::nearestHit(SelectBasics_PickResult& thePickResult,
                                                            const Test& theTest) const
{
  bool isHit = false;
  SelectBasics_PickResult aBest;
  for (const quorvane::handle<SelectMgr_BaseFrustum>& aFrustum : myFrustums)
  {
    SelectBasics_PickResult aResult;
    if (theTest(*aFrustum, aResult) && aResult.Depth() < aBest.Depth())
    {
      aBest = aResult;
      isHit = true;
    }
  }
  if (!isHit)
    return Standard_False;
  thePickResult.SetDepth(aBest.Depth());
  thePickResult.SetPickedPoint(DetectedPoint(aBest.Depth()));
  thePickResult.SetSurfaceNormal(aBest.SurfaceNormal());
  return Standard_True;
}

Standard_Boolean SelectMgr_TriangularFrustumSet::OverlapsBox(const SelectMgr_Vec3& theBoxMin,
                                                             const SelectMgr_Vec3& theBoxMax,
                                                             SelectBasics_PickResult& thePickResult) const
{
  return nearestHit(thePickResult, [&](const SelectMgr_BaseFrustum& theFrustum, SelectBasics_PickResult& theRes) {
    return theFrustum.OverlapsBox(theBoxMin, theBoxMax, theRes);
  });
}

Standard_Boolean SelectMgr_TriangularFrustumSet::OverlapsBox(const SelectMgr_Vec3& theBoxMin,
                                                             const SelectMgr_Vec3& theBoxMax,
                                                             Standard_Boolean* theInside) const
{
  bool isOverlap = false;
  for (const quorvane::handle<SelectMgr_BaseFrustum>& aFrustum : myFrustums)
  {
    if (aFrustum->OverlapsBox(theBoxMin, theBoxMax, static_cast<Standard_Boolean*>(nullptr)))
    {
      isOverlap = true;
      break;
    }
  }
  if (!isOverlap)
    return Standard_False;
  if (theInside != nullptr)
  {
    *theInside = Standard_True;
    for (int aCorner = 0; aCorner < 8 && *theInside; ++aCorner)
      *theInside = OverlapsPoint(gp_Pnt((aCorner & 1) ? theBoxMax.x() : theBoxMin.x(),
                                        (aCorner & 2) ? theBoxMax.y() : theBoxMin.y(),
                                        (aCorner & 4) ? theBoxMax.z() : theBoxMin.z()));
  }
  return Standard_True;
}

Standard_Boolean SelectMgr_TriangularFrustumSet::OverlapsPoint(const gp_Pnt& thePnt,
                                                               SelectBasics_PickResult& thePickResult) const
{
  return nearestHit(thePickResult, [&](const SelectMgr_BaseFrustum& theFrustum, SelectBasics_PickResult& theRes) {
    return theFrustum.OverlapsPoint(thePnt, theRes);
  });
}

Standard_Boolean SelectMgr_TriangularFrustumSet::OverlapsPoint(const gp_Pnt& thePnt) const
{
  for (const quorvane::handle<SelectMgr_BaseFrustum>& aFrustum : myFrustums)
    if (aFrustum->OverlapsPoint(thePnt))
      return Standard_True;
  return Standard_False;
}

Standard_Boolean SelectMgr_TriangularFrustumSet::OverlapsPolygon(const TColgp_Array1OfPnt& thePnts,
                                                                 const Select3D_TypeOfSensitivity theType,
                                                                 SelectBasics_PickResult& thePickResult) const
{
  return nearestHit(thePickResult, [&](const SelectMgr_BaseFrustum& theFrustum, SelectBasics_PickResult& theRes) {
    return theFrustum.OverlapsPolygon(thePnts, theType, theRes);
  });
}

Standard_Boolean SelectMgr_TriangularFrustumSet::OverlapsTriangle(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2,
                                                                  const gp_Pnt& thePnt3,
                                                                  const Select3D_TypeOfSensitivity theType,
                                                                  SelectBasics_PickResult& thePickResult) const
{
  return nearestHit(thePickResult, [&](const SelectMgr_BaseFrustum& theFrustum, SelectBasics_PickResult& theRes) {
    return theFrustum.OverlapsTriangle(thePnt1, thePnt2, thePnt3, theType, theRes);
  });
}

Standard_Boolean SelectMgr_TriangularFrustumSet::OverlapsSegment(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2,
                                                                 SelectBasics_PickResult& thePickResult) const
{
  return nearestHit(thePickResult, [&](const SelectMgr_BaseFrustum& theFrustum, SelectBasics_PickResult& theRes) {
    return theFrustum.OverlapsSegment(thePnt1, thePnt2, theRes);
  });
}

Standard_Real SelectMgr_TriangularFrustumSet::DistToGeometryCenter(const gp_Pnt& theCOG) const
{
  return myRay->DistToGeometryCenter(theCOG);
}

gp_Pnt SelectMgr_TriangularFrustumSet::DetectedPoint(const Standard_Real theDepth) const
{
  return myRay->DetectedPoint(theDepth);
}
