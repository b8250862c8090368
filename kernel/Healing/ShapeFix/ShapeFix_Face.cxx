#include <ShapeFix_Face.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI.hxx>
#include <Geom_Plane.hxx>
#include <ShapeExtend.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NotImplemented.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  //! Points per edge for the signed area: enough for a circle's area to
  //! keep its sign and order of magnitude, which is all that is decided.
  constexpr int THE_SAMPLES_PER_EDGE = 32;

  //! The pcurve of theEdge (as used in the FORWARD face) with its range;
  //! on a plane an edge without one uses its 3D curve's image.
  quorvane::handle<Geom2d_Curve> pcurveOf(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                         Standard_Real& theFirst, Standard_Real& theLast)
  {
    quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, theFirst, theLast);
    if (!aPCurve.IsNull())
      return aPCurve;
    const quorvane::handle<Geom_Plane> aPlane = quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(theFace));
    const quorvane::handle<Geom_Curve> aCurve = aPlane.IsNull() ? nullptr : BRep_Tool::Curve(theEdge, theFirst, theLast);
    return aCurve.IsNull() ? nullptr : GeomAPI::To2d(aCurve, aPlane->Pln());
  }

  //! Twice the signed area the wire encloses in (u, v) (counter-clockwise
  //! positive); false when an edge has no curve to follow, a value is not
  //! finite, or the wire does not close in (u, v) (it goes round a period).
  bool signedArea(const TopoDS_Shape& theWire, const TopoDS_Face& theFace, Standard_Real& theArea)
  {
    // Edge by edge (the integral of u dv - v du along each), so the order
    // the edges are stored in does not matter, only their directions.
    theArea = 0.0;
    gp_XY aDisplacement(0.0, 0.0);
    Standard_Real aSize = 0.0;
    bool hasEdge = false;
    gp_Pnt2d anOrigin;
    for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
    {
      if (anIt.Value().ShapeType() != TopAbs_EDGE)
        continue;
      const TopoDS_Edge& anEdge = TopoDS::Edge(anIt.Value());
      Standard_Real aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom2d_Curve> aPCurve = pcurveOf(anEdge, theFace, aFirst, aLast);
      if (aPCurve.IsNull())
        return false;
      const bool isReversed = anEdge.Orientation() == TopAbs_REVERSED;
      gp_Pnt2d aPrev = aPCurve->Value(isReversed ? aLast : aFirst);
      if (!hasEdge)
        anOrigin = aPrev;
      hasEdge = true;
      const gp_Pnt2d aStart = aPrev;
      for (int k = 1; k <= THE_SAMPLES_PER_EDGE; ++k)
      {
        const Standard_Real aS = Standard_Real(k) / THE_SAMPLES_PER_EDGE;
        const gp_Pnt2d aNext =
          aPCurve->Value(isReversed ? aLast - (aLast - aFirst) * aS : aFirst + (aLast - aFirst) * aS);
        theArea += aPrev.X() * aNext.Y() - aNext.X() * aPrev.Y();
        aSize = std::max(aSize, aNext.Distance(anOrigin));
        aPrev = aNext;
      }
      aDisplacement += aPrev.XY() - aStart.XY();
    }
    // A wire round a period adds up to a whole period, not to nothing.
    return hasEdge && std::isfinite(theArea) && aDisplacement.Modulus() <= 1.0e-3 * aSize;
  }
}

void ShapeFix_Face::Init(const TopoDS_Face& theFace)
{
  myFace = theFace;
  myStatus = 0;
}

void ShapeFix_Face::SetPrecision(const Standard_Real thePrec)
{
  myPrecision = thePrec > 0.0 ? thePrec : 1.0e-7;
}

Standard_Boolean ShapeFix_Face::FixOrientation()
{
  myStatus = 0;
  if (myFace.IsNull() || BRep_Tool::Surface(myFace).IsNull())
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  try
  {
    // The wires as stored in the face: orientation is about the surface's
    // own (u, v), the face's orientation composes on top.
    const TopoDS_Face aForward = TopoDS::Face(myFace.Oriented(TopAbs_FORWARD));
    struct WireArea
    {
      TopoDS_Shape Wire;
      Standard_Real Area;
      bool IsKnown;
    };
    std::vector<WireArea> aWires;
    std::vector<TopoDS_Shape> anOthers;
    for (TopoDS_Iterator anIt(aForward, Standard_False, Standard_False); anIt.More(); anIt.Next())
    {
      if (anIt.Value().ShapeType() != TopAbs_WIRE)
      {
        anOthers.push_back(anIt.Value());
        continue;
      }
      WireArea anEntry{anIt.Value(), 0.0, false};
      // Placed as the face is, so that its edges find their pcurves.
      anEntry.IsKnown = signedArea(anIt.Value().Moved(aForward.Location()), aForward, anEntry.Area);
      aWires.push_back(anEntry);
    }
    // The outer wire encloses the largest region; the others are holes.
    int anOuter = -1;
    for (size_t i = 0; i < aWires.size(); ++i)
      if (aWires[i].IsKnown && (anOuter < 0 || std::fabs(aWires[i].Area) > std::fabs(aWires[anOuter].Area)))
        anOuter = static_cast<int>(i);
    bool isChanged = false;
    for (size_t i = 0; i < aWires.size(); ++i)
    {
      if (!aWires[i].IsKnown || aWires[i].Area == 0.0)
        continue;
      const bool isOuter = static_cast<int>(i) == anOuter;
      if ((aWires[i].Area > 0.0) != isOuter)
      {
        aWires[i].Wire.Reverse();
        isChanged = true;
      }
    }
    if (!isChanged)
      return Standard_False;
    // Children are added as they sit in the face: to an unplaced copy.
    TopoDS_Face aNew = TopoDS::Face(aForward.Located(TopLoc_Location()).EmptyCopied());
    aNew.Free(Standard_True);
    BRep_Builder aBuilder;
    for (const WireArea& aWire : aWires)
      aBuilder.Add(aNew, aWire.Wire);
    for (const TopoDS_Shape& anOther : anOthers)
      aBuilder.Add(aNew, anOther);
    aNew.Location(myFace.Location());
    aNew.Orientation(myFace.Orientation());
    if (!myContext.IsNull())
      myContext->Replace(myFace, aNew);
    myFace = aNew;
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
    return Standard_True;
  }
  catch (const Standard_Failure&)
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
}

Standard_Boolean ShapeFix_Face::FixMissingSeam()
{
  throw Standard_NotImplemented("ShapeFix_Face::FixMissingSeam");
}

Standard_Boolean ShapeFix_Face::Perform()
{
  throw Standard_NotImplemented("ShapeFix_Face::Perform");
}

Standard_Boolean ShapeFix_Face::Status(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatus, theStatus);
}
