#include <Tavrix_PositionTool.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <IntTools_FClass2d.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

namespace
{
  //! Squared distance at or below which two points are one.
  const double THE_POINT_TOL2 = 1e-7;
  //! Angle within which a direction lies in a plane or two are parallel.
  const double THE_ANGLE_TOL = 1e-12;
  //! Precision of the face classification and surface inversion of Place.
  const double THE_FACE_TOL = 1e-5;
  //! Grid steps per parameter direction of Place on a face.
  const int THE_NB_STEPS = 6;

  gp_Vec placeOnFace(const TopoDS_Face& theFace, gp_Pnt& thePoint, bool theToGetNormal)
  {
    // A face of a mesh document has no surface to place on.
    if (BRep_Tool::Surface(theFace).IsNull())
      return gp_Vec();
    const BRepAdaptor_Surface aSurface(theFace, true);
    if (aSurface.GetType() == GeomAbs_OtherSurface)
      return gp_Vec();
    const double aU1 = aSurface.FirstUParameter(), aU2 = aSurface.LastUParameter();
    const double aV1 = aSurface.FirstVParameter(), aV2 = aSurface.LastVParameter();
    thePoint = aSurface.Value(aU1, aV1);
    if (!std::isfinite(aU1) || !std::isfinite(aU2) || !std::isfinite(aV1) || !std::isfinite(aV2))
      return gp_Vec();

    ShapeAnalysis_Surface anInverse(BRep_Tool::Surface(theFace));
    const IntTools_FClass2d aClassifier(theFace, THE_FACE_TOL);
    const double aStepU = (aU2 - aU1) / THE_NB_STEPS, aStepV = (aV2 - aV1) / THE_NB_STEPS;
    // Counted steps rather than a running parameter: a zero step still ends.
    for (int i = 0; i <= THE_NB_STEPS; ++i)
    {
      const double aU = i == THE_NB_STEPS ? aU2 : aU1 + i * aStepU;
      for (int j = 0; j <= THE_NB_STEPS; ++j)
      {
        const double aV = j == THE_NB_STEPS ? aV2 : aV1 + j * aStepV;
        gp_Pnt aSample;
        gp_Vec aD1U, aD1V;
        aSurface.D1(aU, aV, aSample, aD1U, aD1V);
        const gp_Pnt2d aUV = anInverse.ValueOfUV(aSample, THE_FACE_TOL);
        if (aClassifier.Perform(aUV, true) != TopAbs_IN)
          continue;
        thePoint = aSample;
        return theToGetNormal ? aD1U.Crossed(aD1V) : gp_Vec();
      }
    }
    return gp_Vec();
  }
}

gp_Pnt Tavrix_PositionTool::Place(const gp_Pnt& theP, double theDistance, const gp_Ax2& thePlane)
{
  return theP.Translated(gp_Vec(thePlane.YDirection()) * theDistance);
}

gp_Vec Tavrix_PositionTool::Place(const TopoDS_Shape& theShape, gp_Pnt& thePoint, bool theToGetNormal)
{
  if (theShape.IsNull())
    return gp_Vec();
  switch (theShape.ShapeType())
  {
    case TopAbs_VERTEX:
      thePoint = BRep_Tool::Pnt(TopoDS::Vertex(theShape));
      return gp_Vec();
    case TopAbs_EDGE:
    {
      double aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(TopoDS::Edge(theShape), aFirst, aLast);
      // An edge of a mesh document has no curve: nothing to place on.
      if (!aCurve.IsNull())
        thePoint = BRepAdaptor_Curve(TopoDS::Edge(theShape)).Value((aFirst + aLast) / 2.0);
      return gp_Vec();
    }
    case TopAbs_WIRE:
    {
      TopExp_Explorer aVertex(theShape, TopAbs_VERTEX);
      if (aVertex.More())
        return Place(aVertex.Current(), thePoint, false);
      TopExp_Explorer anEdge(theShape, TopAbs_EDGE);
      if (anEdge.More())
        return Place(anEdge.Current(), thePoint, false);
      return gp_Vec();
    }
    case TopAbs_FACE:
      return placeOnFace(TopoDS::Face(theShape), thePoint, theToGetNormal);
    case TopAbs_SHELL:
    case TopAbs_SOLID:
    case TopAbs_COMPOUND:
    {
      const bool isCompound = theShape.ShapeType() == TopAbs_COMPOUND;
      for (TopoDS_Iterator anIter(theShape); anIter.More(); anIter.Next())
      {
        const TopAbs_ShapeEnum aType = anIter.Value().ShapeType();
        const bool isPlaced = aType == TopAbs_FACE || aType == TopAbs_WIRE || aType == TopAbs_EDGE
                           || aType == TopAbs_VERTEX || (isCompound ? aType == TopAbs_COMPOUND : aType == TopAbs_SHELL);
        if (isPlaced)
          return Place(anIter.Value(), thePoint, false);
      }
      return gp_Vec();
    }
    default:
      return gp_Vec();
  }
}

gp_Ax2 Tavrix_PositionTool::ComputePlane(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  if (!IsValidPoints(theP1, theP2))
    return gp_Ax2();
  const gp_Dir aDir(gp_Vec(theP1, theP2));
  for (const gp_Ax2* aPlane : {&gp::XOY(), &gp::YOZ(), &gp::ZOX()})
  {
    if (std::abs(aPlane->Direction().Angle(aDir) - M_PI / 2.0) <= THE_ANGLE_TOL)
      return *aPlane;
  }
  const gp_Dir aNormal = aDir.Crossed(gp::DZ().Crossed(aDir));
  return gp_Ax2(gp::Origin(), aNormal, aDir);
}

bool Tavrix_PositionTool::IsValidPoints(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  return theP1.SquareDistance(theP2) > THE_POINT_TOL2;
}

void Tavrix_PositionTool::AdjustPlane(const gp_Pnt& theP1, const gp_Pnt& theP2, gp_Ax2& thePlane)
{
  const gp_Dir aDir(gp_Vec(theP2, theP1));
  for (const gp_Dir& aCandidate : {thePlane.Direction(), thePlane.XDirection(), thePlane.YDirection()})
  {
    const double anAngle = aCandidate.Angle(aDir);
    if (anAngle > THE_ANGLE_TOL && anAngle < M_PI - THE_ANGLE_TOL)
    {
      thePlane.SetDirection(aDir.Crossed(aCandidate.Crossed(aDir)));
      return;
    }
  }
}

void Tavrix_PositionTool::SetPlane(gp_Ax2 theFrom, const gp_Pnt& theOrigin, gp_Pnt& thePoint, gp_Ax2& theTo)
{
  theTo.SetLocation(theOrigin);
  gp_Trsf aTrsf;
  aTrsf.SetTransformation(gp_Ax3(theFrom), gp_Ax3(theTo));
  thePoint.Transform(aTrsf);
}

gp_Pnt Tavrix_PositionTool::ProjectPointOnPlane(const gp_Ax2& thePlane, const gp_Pnt& theP)
{
  const gp_XYZ aNormal = thePlane.Direction().XYZ();
  const double aDist = (theP.XYZ() - thePlane.Location().XYZ()).Dot(aNormal);
  return gp_Pnt(theP.XYZ() - aNormal * aDist);
}

void Tavrix_PositionTool::ProjectPointOnPlane(const gp_Ax2& thePlane, const gp_Pnt& theReference, gp_Pnt& theP)
{
  if (theP.Distance(theReference) < 1e-7)
  {
    theP = theReference;
    return;
  }
  const gp_Vec aToP(theReference, theP);
  const double aShift = -aToP.Magnitude() * std::cos(gp_Vec(thePlane.Direction()).Angle(aToP));
  theP.Translate(gp_Vec(thePlane.Direction()) * aShift);
}

void Tavrix_PositionTool::ProjectPointOnLine(const gp_Ax1& theAxis, gp_Pnt& theP)
{
  theP = ProjectPointOnLine(theP, gp_Lin(theAxis));
}

gp_Pnt Tavrix_PositionTool::ProjectPointOnLine(const gp_Pnt& theP, const gp_Lin& theLine)
{
  const gp_XYZ aDir = theLine.Direction().XYZ();
  const gp_XYZ anOrigin = theLine.Location().XYZ();
  return gp_Pnt(anOrigin + aDir * (theP.XYZ() - anOrigin).Dot(aDir));
}

gp_Pnt Tavrix_PositionTool::NearestPoint(const gp_Pnt& theP, const gp_Pnt& theA, const gp_Pnt& theB)
{
  if (theA.SquareDistance(theB) < 1e-5)
    return theA;
  const gp_Dir aSegment(gp_Vec(theA, theB));
  const gp_Dir aBeyond(gp_Vec(theB, theP));
  return aSegment.Dot(aBeyond) > 1e-5 ? theB : theA;
}

gp_Pnt Tavrix_PositionTool::NearestPoint(const gp_Pnt& theP, const quorvane::handle<TColgp_HArray1OfPnt>& thePoints)
{
  gp_Pnt aNearest = thePoints->Value(thePoints->Lower());
  double aBest = theP.SquareDistance(aNearest);
  for (int i = thePoints->Lower() + 1; i <= thePoints->Upper(); ++i)
  {
    const double aDist = theP.SquareDistance(thePoints->Value(i));
    if (aDist < aBest)
    {
      aBest = aDist;
      aNearest = thePoints->Value(i);
    }
  }
  return aNearest;
}

bool Tavrix_PositionTool::IsValidPoints(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3)
{
  if (!IsValidPoints(theP1, theP2) || !IsValidPoints(theP3, theP2))
    return false;
  return gp_Vec(theP2, theP1).Angle(gp_Vec(theP2, theP3)) > THE_ANGLE_TOL;
}

bool Tavrix_PositionTool::IsValid(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Ax2& thePlane)
{
  if (!IsValidPoints(theP1, theP2))
    return false;
  return std::abs(thePlane.Direction().Angle(gp_Dir(gp_Vec(theP1, theP2))) - M_PI / 2.0) <= 1e-6;
}

bool Tavrix_PositionTool::IsResolved(const gp_Pnt& theP)
{
  // The spacing of doubles in [2^26, 2^27) is 2^-26, about 1.5e-8.
  static const double THE_RESOLVED_LIMIT = std::ldexp(1.0, 26);
  return std::abs(theP.X()) < THE_RESOLVED_LIMIT && std::abs(theP.Y()) < THE_RESOLVED_LIMIT
      && std::abs(theP.Z()) < THE_RESOLVED_LIMIT;
}

bool Tavrix_PositionTool::IsFinite(const gp_Pnt& theP)
{
  return std::isfinite(theP.X()) && std::isfinite(theP.Y()) && std::isfinite(theP.Z());
}

bool Tavrix_PositionTool::TurnToViewer(const gp_Dir& theToViewer, const gp_Dir& theUp, bool theIsQuarterTurn,
                                       gp_Ax2& thePlane)
{
  const double aFacingAngle = 1.1;
  const gp_XYZ aRight = theUp.XYZ().Crossed(theToViewer.XYZ());
  if (aRight.SquareModulus() < THE_POINT_TOL2)
    return false;
  const gp_Dir aScreenX(aRight);
  gp_Dir aNormal = thePlane.Direction(), anX = thePlane.XDirection(), anY = thePlane.YDirection();
  bool isChanged = false;
  if (aNormal.Angle(theToViewer) > aFacingAngle)
  {
    const gp_Dir anAxes[] = {gp::DX(), gp::DY(), gp::DZ(), -gp::DX(), -gp::DY(), -gp::DZ()};
    gp_Dir aNearest = anAxes[0];
    for (const gp_Dir& anAxis : anAxes)
      if (anAxis.Angle(theToViewer) < aNearest.Angle(theToViewer))
        aNearest = anAxis;
    const double aDot = aNearest.Dot(anX);
    if (std::abs(std::abs(aDot) - 1.0) <= THE_ANGLE_TOL)
    {
      // The new normal along the old X: the old Y, or the old normal, becomes X.
      anX = aDot > 0.0 ? anY : aNormal;
    }
    else
    {
      anX = gp_Dir(aNearest.XYZ().Crossed(anX.XYZ().Crossed(aNearest.XYZ())));
    }
    aNormal = aNearest;
    anY = aNormal.Crossed(anX);
    isChanged = true;
  }
  const double anAngle = anX.Angle(aScreenX);
  if (anAngle > aFacingAngle && anAngle < M_PI - aFacingAngle)
  {
    const gp_XYZ& aTowards = theIsQuarterTurn ? anY.XYZ() : aScreenX.XYZ();
    anX = gp_Dir(aNormal.XYZ().Crossed(aTowards.Crossed(aNormal.XYZ())));
    isChanged = true;
  }
  if (isChanged)
    thePlane = gp_Ax2(thePlane.Location(), aNormal, anX);
  return isChanged;
}
