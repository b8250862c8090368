#include <SelectMgr_Frustum.hxx>

#include <vector>

namespace
{
  SelectMgr_Vec3 toVec(const gp_Pnt& thePnt) { return SelectMgr_Vec3(thePnt.X(), thePnt.Y(), thePnt.Z()); }

  //! Slab clipping of the segment theA + t * theDir, t in [0, 1], by a box;
  //! theT0 is where it enters.
  bool clipByBox(const SelectMgr_Vec3& theA, const SelectMgr_Vec3& theDir, const SelectMgr_Vec3& theBoxMin,
                 const SelectMgr_Vec3& theBoxMax, Standard_Real& theT0)
  {
    Standard_Real aT0 = 0.0, aT1 = 1.0;
    for (int i = 0; i < 3; ++i)
    {
      if (theDir[i] == 0.0)
      {
        if (theA[i] < theBoxMin[i] || theA[i] > theBoxMax[i])
          return false;
        continue;
      }
      Standard_Real aTa = (theBoxMin[i] - theA[i]) / theDir[i], aTb = (theBoxMax[i] - theA[i]) / theDir[i];
      if (aTa > aTb)
        std::swap(aTa, aTb);
      aT0 = Max(aT0, aTa);
      aT1 = Min(aT1, aTb);
      if (aT0 > aT1)
        return false;
    }
    theT0 = aT0;
    return true;
  }

  //! Even-odd test of thePnt against the polygon projected on the plane
  //! across theDropAxis (the largest component of the polygon's normal).
  bool isInsidePolygon(const SelectMgr_Vec3& thePnt, const SelectMgr_Vec3* thePnts, const int theNbPnts,
                       const int theDropAxis)
  {
    const int anU = theDropAxis == 0 ? 1 : 0;
    const int aV = theDropAxis == 2 ? 1 : 2;
    const double aPu = thePnt[anU], aPv = thePnt[aV];
    bool isInside = false;
    for (int i = 0, j = theNbPnts - 1; i < theNbPnts; j = i++)
    {
      const double aIu = thePnts[i][anU], aIv = thePnts[i][aV];
      const double aJu = thePnts[j][anU], aJv = thePnts[j][aV];
      if ((aIv > aPv) != (aJv > aPv))
      {
        const double aCrossU = aJu + (aPv - aJv) * (aIu - aJu) / (aIv - aJv);
        if (aPu < aCrossU)
          isInside = !isInside;
      }
    }
    return isInside;
  }
}

SelectMgr_Frustum::SelectMgr_Frustum()
: myNbVerts(0),
  myNbPlanes(0),
  myNbEdges(0),
  myInvRayLen2(0.0),
  myWorldRayLength(0.0),
  myDepthScale(0.0)
{
}

void SelectMgr_Frustum::copyFrom(const SelectMgr_Frustum& theOther)
{
  myCamera = theOther.myCamera;
  myWidth = theOther.myWidth;
  myHeight = theOther.myHeight;
  myPixelTolerance = theOther.myPixelTolerance;
  myType = theOther.myType;
  for (int i = 0; i < 8; ++i)
    myVerts[i] = theOther.myVerts[i];
  myNbVerts = theOther.myNbVerts;
  for (int i = 0; i < 6; ++i)
  {
    myPlanes[i] = theOther.myPlanes[i];
    for (int k = 0; k < 3; ++k)
      myFaces[i][k] = theOther.myFaces[i][k];
  }
  myNbPlanes = theOther.myNbPlanes;
  for (int i = 0; i < 12; ++i)
  {
    myEdges[i][0] = theOther.myEdges[i][0];
    myEdges[i][1] = theOther.myEdges[i][1];
  }
  myNbEdges = theOther.myNbEdges;
  myAabbMin = theOther.myAabbMin;
  myAabbMax = theOther.myAabbMax;
  myNear = theOther.myNear;
  myFar = theOther.myFar;
  myRayDir = theOther.myRayDir;
  myInvRayLen2 = theOther.myInvRayLen2;
  myWorldRayLength = theOther.myWorldRayLength;
  myDepthScale = theOther.myDepthScale;
}

void SelectMgr_Frustum::setGeometry(const SelectMgr_Vec3* theVerts, const Standard_Integer theNbVerts,
                                    const Standard_Integer (*theFaces)[3], const Standard_Integer theNbFaces,
                                    const Standard_Integer (*theEdges)[2], const Standard_Integer theNbEdges,
                                    const SelectMgr_Vec3& theNear, const SelectMgr_Vec3& theFar,
                                    const Standard_Real theWorldRayLength)
{
  myNbVerts = theNbVerts;
  for (int i = 0; i < theNbVerts; ++i)
    myVerts[i] = theVerts[i];
  myNbPlanes = theNbFaces;
  for (int i = 0; i < theNbFaces; ++i)
    for (int k = 0; k < 3; ++k)
      myFaces[i][k] = theFaces[i][k];
  myNbEdges = theNbEdges;
  for (int i = 0; i < theNbEdges; ++i)
  {
    myEdges[i][0] = theEdges[i][0];
    myEdges[i][1] = theEdges[i][1];
  }
  myNear = theNear;
  myFar = theFar;
  myWorldRayLength = theWorldRayLength;
  // rebuild planes, box and ray from the corners
  transform(gp_GTrsf());
}

void SelectMgr_Frustum::transform(const gp_GTrsf& theTrsf)
{
  const bool toMove = theTrsf.Form() != gp_Identity;
  auto aMove = [&theTrsf](SelectMgr_Vec3& thePnt) {
    gp_XYZ aCoord(thePnt.x(), thePnt.y(), thePnt.z());
    theTrsf.Transforms(aCoord);
    thePnt.SetValues(aCoord.X(), aCoord.Y(), aCoord.Z());
  };
  if (toMove)
  {
    for (int i = 0; i < myNbVerts; ++i)
      aMove(myVerts[i]);
    aMove(myNear);
    aMove(myFar);
  }

  SelectMgr_Vec3 aCentroid;
  myAabbMin = myAabbMax = myVerts[0];
  for (int i = 0; i < myNbVerts; ++i)
  {
    aCentroid += myVerts[i];
    myAabbMin = myAabbMin.cwiseMin(myVerts[i]);
    myAabbMax = myAabbMax.cwiseMax(myVerts[i]);
  }
  aCentroid /= Standard_Real(myNbVerts);

  for (int i = 0; i < myNbPlanes; ++i)
  {
    const SelectMgr_Vec3& aA = myVerts[myFaces[i][0]];
    const SelectMgr_Vec3& aB = myVerts[myFaces[i][1]];
    const SelectMgr_Vec3& aC = myVerts[myFaces[i][2]];
    SelectMgr_Vec3 aNormal = SelectMgr_Vec3::Cross(aB - aA, aC - aA);
    const Standard_Real aLen = aNormal.Modulus();
    if (aLen <= 0.0 || !std::isfinite(aLen))
    {
      // a degenerate face rejects nothing
      myPlanes[i].Normal = SelectMgr_Vec3();
      myPlanes[i].Offset = 0.0;
      continue;
    }
    aNormal /= aLen;
    if (aNormal.Dot(aCentroid - aA) > 0.0)
      aNormal = -aNormal;
    myPlanes[i].Normal = aNormal;
    myPlanes[i].Offset = aNormal.Dot(aA);
  }

  myRayDir = myFar - myNear;
  const Standard_Real aLen2 = myRayDir.SquareModulus();
  myInvRayLen2 = aLen2 > 0.0 ? 1.0 / aLen2 : 0.0;
  myDepthScale = myWorldRayLength * myInvRayLen2;
}

Standard_Boolean SelectMgr_Frustum::isInside(const SelectMgr_Vec3& thePnt) const
{
  for (int i = 0; i < myNbPlanes; ++i)
    if (myPlanes[i].Normal.Dot(thePnt) > myPlanes[i].Offset)
      return Standard_False;
  return Standard_True;
}

Standard_Boolean SelectMgr_Frustum::isSeparatedByPlane(const SelectMgr_Vec3* thePnts,
                                                       const Standard_Integer theNbPnts) const
{
  for (int i = 0; i < myNbPlanes; ++i)
  {
    bool isAllOut = true;
    for (int k = 0; k < theNbPnts && isAllOut; ++k)
      isAllOut = myPlanes[i].Normal.Dot(thePnts[k]) > myPlanes[i].Offset;
    if (isAllOut)
      return Standard_True;
  }
  return Standard_False;
}

Standard_Boolean SelectMgr_Frustum::clipSegment(const SelectMgr_Vec3& theA, const SelectMgr_Vec3& theB,
                                                Standard_Real& theT0, Standard_Real& theT1) const
{
  theT0 = 0.0;
  theT1 = 1.0;
  const SelectMgr_Vec3 aDir = theB - theA;
  for (int i = 0; i < myNbPlanes; ++i)
  {
    const Standard_Real aNum = myPlanes[i].Offset - myPlanes[i].Normal.Dot(theA);
    const Standard_Real aDen = myPlanes[i].Normal.Dot(aDir);
    if (aDen == 0.0)
    {
      if (aNum < 0.0)
        return Standard_False;
      continue;
    }
    const Standard_Real aT = aNum / aDen;
    if (aDen > 0.0)
      theT1 = Min(theT1, aT);
    else
      theT0 = Max(theT0, aT);
    if (theT0 > theT1)
      return Standard_False;
  }
  return Standard_True;
}

Standard_Boolean SelectMgr_Frustum::segmentDepth(const SelectMgr_Vec3& theA, const SelectMgr_Vec3& theB,
                                                 Standard_Real& theDepth) const
{
  Standard_Real aT0 = 0.0, aT1 = 1.0;
  if (!clipSegment(theA, theB, aT0, aT1))
    return Standard_False;

  const SelectMgr_Vec3 anU = theB - theA;
  if (myType != SelectMgr_SelectionType_Point)
  {
    theDepth = Min(DepthOf(theA + anU * aT0), DepthOf(theA + anU * aT1));
    return Standard_True;
  }

  // the point of the clipped part nearest to the picking ray
  const SelectMgr_Vec3 aW0 = theA - myNear;
  const Standard_Real anA = anU.Dot(anU), aB = anU.Dot(myRayDir), aC = myRayDir.Dot(myRayDir);
  const Standard_Real aD = anU.Dot(aW0), anE = myRayDir.Dot(aW0);
  const Standard_Real aDenom = anA * aC - aB * aB;
  Standard_Real aT = aT0;
  if (anA > 0.0 && aDenom > 1.0e-12 * anA * aC)
    aT = (aB * anE - aC * aD) / aDenom;
  aT = Max(aT0, Min(aT1, aT));
  theDepth = DepthOf(theA + anU * aT);
  return Standard_True;
}

Standard_Boolean SelectMgr_Frustum::polygonOverlap(const SelectMgr_Vec3* thePnts, const Standard_Integer theNbPnts,
                                                   Standard_Real& theDepth, SelectMgr_Vec3& theNormal) const
{
  if (isSeparatedByPlane(thePnts, theNbPnts))
    return Standard_False;

  // Newell's normal copes with non-convex and slightly non-planar polygons
  SelectMgr_Vec3 aNormal;
  for (int i = 0, j = theNbPnts - 1; i < theNbPnts; j = i++)
  {
    const SelectMgr_Vec3& aP = thePnts[j];
    const SelectMgr_Vec3& aQ = thePnts[i];
    aNormal.x() += (aP.y() - aQ.y()) * (aP.z() + aQ.z());
    aNormal.y() += (aP.z() - aQ.z()) * (aP.x() + aQ.x());
    aNormal.z() += (aP.x() - aQ.x()) * (aP.y() + aQ.y());
  }
  const Standard_Real aNormLen = aNormal.Modulus();

  Standard_Real anEdgeDepth = RealLast();
  bool hasEdgeHit = false;
  for (int i = 0, j = theNbPnts - 1; i < theNbPnts; j = i++)
  {
    Standard_Real aDepth = 0.0;
    if (segmentDepth(thePnts[j], thePnts[i], aDepth))
    {
      hasEdgeHit = true;
      anEdgeDepth = Min(anEdgeDepth, aDepth);
    }
  }
  if (!(aNormLen > 0.0) || !std::isfinite(aNormLen))
  {
    // a polygon without area is its outline
    theNormal = SelectMgr_Vec3();
    theDepth = anEdgeDepth;
    return hasEdgeHit;
  }
  aNormal /= aNormLen;
  theNormal = aNormal;
  const int aDropAxis = std::fabs(aNormal.x()) > std::fabs(aNormal.y())
                          ? (std::fabs(aNormal.x()) > std::fabs(aNormal.z()) ? 0 : 2)
                          : (std::fabs(aNormal.y()) > std::fabs(aNormal.z()) ? 1 : 2);

  // A point of the volume in the polygon's plane: where the picking ray
  // crosses it, else where any edge of the volume does. The volume meets the
  // plane in one convex region; when no polygon edge reaches the volume that
  // region is either wholly inside the polygon or wholly outside.
  const Standard_Real aPlaneD = aNormal.Dot(thePnts[0]);
  bool hasPlanePnt = false;
  SelectMgr_Vec3 aPlanePnt;
  const Standard_Real aRayDen = aNormal.Dot(myRayDir);
  if (aRayDen != 0.0)
  {
    const Standard_Real aS = (aPlaneD - aNormal.Dot(myNear)) / aRayDen;
    if (aS >= 0.0 && aS <= 1.0)
    {
      hasPlanePnt = true;
      aPlanePnt = myNear + myRayDir * aS;
    }
  }
  if (!hasPlanePnt && !hasEdgeHit)
  {
    for (int e = 0; e < myNbEdges && !hasPlanePnt; ++e)
    {
      const SelectMgr_Vec3& aA = myVerts[myEdges[e][0]];
      const SelectMgr_Vec3& aB = myVerts[myEdges[e][1]];
      const Standard_Real aSa = aNormal.Dot(aA) - aPlaneD, aSb = aNormal.Dot(aB) - aPlaneD;
      if ((aSa <= 0.0) != (aSb <= 0.0))
      {
        hasPlanePnt = true;
        aPlanePnt = aA + (aB - aA) * (aSa / (aSa - aSb));
      }
    }
  }

  if (hasPlanePnt && isInsidePolygon(aPlanePnt, thePnts, theNbPnts, aDropAxis))
  {
    const Standard_Real aDepth = DepthOf(aPlanePnt);
    theDepth = myType == SelectMgr_SelectionType_Point ? aDepth : Min(aDepth, anEdgeDepth);
    return Standard_True;
  }
  theDepth = anEdgeDepth;
  return hasEdgeHit;
}

void SelectMgr_Frustum::fillPickResult(const Standard_Real theDepth, SelectBasics_PickResult& thePickResult) const
{
  thePickResult.SetDepth(theDepth);
  thePickResult.SetPickedPoint(DetectedPoint(theDepth));
}

Standard_Boolean SelectMgr_Frustum::OverlapsBox(const SelectMgr_Vec3& theBoxMin, const SelectMgr_Vec3& theBoxMax,
                                                Standard_Boolean* theInside) const
{
  for (int i = 0; i < 3; ++i)
    if (theBoxMin[i] > myAabbMax[i] || theBoxMax[i] < myAabbMin[i])
      return Standard_False;
  for (int i = 0; i < myNbPlanes; ++i)
  {
    // the corner of the box deepest inside this plane
    const SelectMgr_Vec3& aN = myPlanes[i].Normal;
    const SelectMgr_Vec3 aCorner(aN.x() > 0.0 ? theBoxMin.x() : theBoxMax.x(),
                                 aN.y() > 0.0 ? theBoxMin.y() : theBoxMax.y(),
                                 aN.z() > 0.0 ? theBoxMin.z() : theBoxMax.z());
    if (aN.Dot(aCorner) > myPlanes[i].Offset)
      return Standard_False;
  }
  if (theInside != nullptr)
  {
    *theInside = Standard_True;
    for (int aCorner = 0; aCorner < 8 && *theInside; ++aCorner)
    {
      const SelectMgr_Vec3 aPnt((aCorner & 1) ? theBoxMax.x() : theBoxMin.x(),
                                (aCorner & 2) ? theBoxMax.y() : theBoxMin.y(),
                                (aCorner & 4) ? theBoxMax.z() : theBoxMin.z());
      *theInside = isInside(aPnt);
    }
  }
  return Standard_True;
}

Standard_Boolean SelectMgr_Frustum::OverlapsBox(const SelectMgr_Vec3& theBoxMin, const SelectMgr_Vec3& theBoxMax,
                                                SelectBasics_PickResult& thePickResult) const
{
  if (!OverlapsBox(theBoxMin, theBoxMax, static_cast<Standard_Boolean*>(nullptr)))
    return Standard_False;

  // Two convex bodies meet when a corner of one lies in the other or an
  // edge of one crosses the other.
  SelectMgr_Vec3 aCorners[8];
  for (int aCorner = 0; aCorner < 8; ++aCorner)
    aCorners[aCorner] = SelectMgr_Vec3((aCorner & 1) ? theBoxMax.x() : theBoxMin.x(),
                                       (aCorner & 2) ? theBoxMax.y() : theBoxMin.y(),
                                       (aCorner & 4) ? theBoxMax.z() : theBoxMin.z());
  auto isInBox = [&](const SelectMgr_Vec3& thePnt) {
    for (int i = 0; i < 3; ++i)
      if (thePnt[i] < theBoxMin[i] || thePnt[i] > theBoxMax[i])
        return false;
    return true;
  };
  bool isOverlap = false;
  for (int i = 0; i < myNbVerts && !isOverlap; ++i)
    isOverlap = isInBox(myVerts[i]);
  for (int i = 0; i < 8 && !isOverlap; ++i)
    isOverlap = isInside(aCorners[i]) != Standard_False;
  static const int THE_BOX_EDGES[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                           {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (int e = 0; e < 12 && !isOverlap; ++e)
  {
    Standard_Real aT0, aT1;
    isOverlap = clipSegment(aCorners[THE_BOX_EDGES[e][0]], aCorners[THE_BOX_EDGES[e][1]], aT0, aT1) != Standard_False;
  }
  for (int e = 0; e < myNbEdges && !isOverlap; ++e)
  {
    const SelectMgr_Vec3& aA = myVerts[myEdges[e][0]];
    Standard_Real aT0 = 0.0;
    isOverlap = clipByBox(aA, myVerts[myEdges[e][1]] - aA, theBoxMin, theBoxMax, aT0);
  }
  if (!isOverlap)
    return Standard_False;

  Standard_Real aDepth = RealLast();
  if (myType == SelectMgr_SelectionType_Point)
  {
    // where the picking ray enters the box
    Standard_Real aT0 = 0.0;
    if (clipByBox(myNear, myRayDir, theBoxMin, theBoxMax, aT0))
      aDepth = aT0 * myWorldRayLength;
  }
  if (aDepth == RealLast())
  {
    for (int i = 0; i < 8; ++i)
      aDepth = Min(aDepth, DepthOf(aCorners[i]));
    aDepth = Max(aDepth, 0.0);
  }
  fillPickResult(aDepth, thePickResult);
  return Standard_True;
}

Standard_Boolean SelectMgr_Frustum::OverlapsPoint(const gp_Pnt& thePnt, SelectBasics_PickResult& thePickResult) const
{
  const SelectMgr_Vec3 aPnt = toVec(thePnt);
  if (!isInside(aPnt))
    return Standard_False;
  thePickResult.SetDepth(DepthOf(aPnt));
  thePickResult.SetPickedPoint(thePnt);
  return Standard_True;
}

Standard_Boolean SelectMgr_Frustum::OverlapsPoint(const gp_Pnt& thePnt) const
{
  return isInside(toVec(thePnt));
}

Standard_Boolean SelectMgr_Frustum::OverlapsSegment(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2,
                                                    SelectBasics_PickResult& thePickResult) const
{
  Standard_Real aDepth = 0.0;
  if (!segmentDepth(toVec(thePnt1), toVec(thePnt2), aDepth))
    return Standard_False;
  fillPickResult(aDepth, thePickResult);
  return Standard_True;
}

Standard_Boolean SelectMgr_Frustum::OverlapsTriangle(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2,
                                                     const gp_Pnt& thePnt3, const Select3D_TypeOfSensitivity theType,
                                                     SelectBasics_PickResult& thePickResult) const
{
  const SelectMgr_Vec3 aPnts[3] = {toVec(thePnt1), toVec(thePnt2), toVec(thePnt3)};
  Standard_Real aDepth = RealLast();
  if (theType == Select3D_TOS_BOUNDARY)
  {
    bool isHit = false;
    for (int i = 0; i < 3; ++i)
    {
      Standard_Real aSegDepth = 0.0;
      if (segmentDepth(aPnts[i], aPnts[(i + 1) % 3], aSegDepth))
      {
        isHit = true;
        aDepth = Min(aDepth, aSegDepth);
      }
    }
    if (!isHit)
      return Standard_False;
    fillPickResult(aDepth, thePickResult);
    return Standard_True;
  }

  SelectMgr_Vec3 aNormal;
  if (!polygonOverlap(aPnts, 3, aDepth, aNormal))
    return Standard_False;
  fillPickResult(aDepth, thePickResult);
  thePickResult.SetSurfaceNormal(NCollection_Vec3<float>(float(aNormal.x()), float(aNormal.y()), float(aNormal.z())));
  return Standard_True;
}

Standard_Boolean SelectMgr_Frustum::OverlapsPolygon(const TColgp_Array1OfPnt& thePnts,
                                                    const Select3D_TypeOfSensitivity theType,
                                                    SelectBasics_PickResult& thePickResult) const
{
  const int aNbPnts = thePnts.Length();
  if (aNbPnts == 0)
    return Standard_False;
  if (aNbPnts == 1)
    return OverlapsPoint(thePnts.First(), thePickResult);

  std::vector<SelectMgr_Vec3> aPnts(static_cast<size_t>(aNbPnts));
  for (int i = 0; i < aNbPnts; ++i)
    aPnts[size_t(i)] = toVec(thePnts.Value(thePnts.Lower() + i));

  Standard_Real aDepth = RealLast();
  if (theType == Select3D_TOS_BOUNDARY || aNbPnts == 2)
  {
    if (isSeparatedByPlane(aPnts.data(), aNbPnts))
      return Standard_False;
    bool isHit = false;
    for (int i = 0; i + 1 < aNbPnts; ++i)
    {
      Standard_Real aSegDepth = 0.0;
      if (segmentDepth(aPnts[size_t(i)], aPnts[size_t(i + 1)], aSegDepth))
      {
        isHit = true;
        aDepth = Min(aDepth, aSegDepth);
      }
    }
    if (!isHit)
      return Standard_False;
    fillPickResult(aDepth, thePickResult);
    return Standard_True;
  }

  // a closing point repeating the first adds nothing to the area
  int aNbArea = aNbPnts;
  if (aNbArea > 3 && aPnts.front() == aPnts.back())
    --aNbArea;
  SelectMgr_Vec3 aNormal;
  if (!polygonOverlap(aPnts.data(), aNbArea, aDepth, aNormal))
    return Standard_False;
  fillPickResult(aDepth, thePickResult);
  thePickResult.SetSurfaceNormal(NCollection_Vec3<float>(float(aNormal.x()), float(aNormal.y()), float(aNormal.z())));
  return Standard_True;
}

Standard_Real SelectMgr_Frustum::DistToGeometryCenter(const gp_Pnt& theCOG) const
{
  const SelectMgr_Vec3 aW = toVec(theCOG) - myNear;
  const SelectMgr_Vec3 anOff = aW - myRayDir * (aW.Dot(myRayDir) * myInvRayLen2);
  return anOff.Modulus() * std::sqrt(myInvRayLen2) * myWorldRayLength;
}

gp_Pnt SelectMgr_Frustum::DetectedPoint(const Standard_Real theDepth) const
{
  const Standard_Real aS = myWorldRayLength > 0.0 ? theDepth / myWorldRayLength : 0.0;
  const SelectMgr_Vec3 aPnt = myNear + myRayDir * aS;
  return gp_Pnt(aPnt.x(), aPnt.y(), aPnt.z());
}

gp_Dir SelectMgr_Frustum::GetViewRayDirection() const
{
  if (myRayDir.SquareModulus() <= 0.0)
    return gp_Dir(0.0, 0.0, -1.0);
  return gp_Dir(myRayDir.x(), myRayDir.y(), myRayDir.z());
}

Standard_Boolean SelectMgr_Frustum::inverseViewProjection(SelectMgr_Mat4& theInv) const
{
  if (myCamera.IsNull() || myWidth <= 0 || myHeight <= 0)
    return Standard_False;
  return (myCamera->ProjectionMatrix() * myCamera->OrientationMatrix()).Inverted(theInv);
}

void SelectMgr_Frustum::unprojectPixel(const SelectMgr_Mat4& theInvViewProj, const gp_Pnt2d& thePixel,
                                       SelectMgr_Vec3& theNear, SelectMgr_Vec3& theFar) const
{
  const Standard_Real aX = 2.0 * thePixel.X() / Standard_Real(myWidth) - 1.0;
  const Standard_Real aY = 2.0 * (Standard_Real(myHeight) - 1.0 - thePixel.Y()) / Standard_Real(myHeight) - 1.0;
  const Standard_Real aNearZ = myCamera->IsZeroToOneDepth() ? 0.0 : -1.0;
  auto anUnproject = [&theInvViewProj](const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ) {
    SelectMgr_Vec4 aPnt = theInvViewProj * SelectMgr_Vec4(theX, theY, theZ, 1.0);
    if (aPnt.w() != 0.0)
      aPnt /= aPnt.w();
    return SelectMgr_Vec3(aPnt.x(), aPnt.y(), aPnt.z());
  };
  theNear = anUnproject(aX, aY, aNearZ);
  theFar = anUnproject(aX, aY, 1.0);
}
