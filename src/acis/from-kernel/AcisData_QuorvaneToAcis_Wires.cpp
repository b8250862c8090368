// The wires of a kernel face as ACIS loops want them: without seams and the
// degenerated edges ACIS does not keep, split at a cone's apex, and chained
// again by their shared vertices.
#include "AcisData_QuorvaneToAcis.h"

#include <AcisGeom_Records.h>
#include <AcisTop_Body.h>
#include <AcisTop_CoEdge.h>
#include <AcisTop_Edge.h>
#include <AcisTop_Face.h>
#include <AcisTop_Loop.h>
#include <AcisTop_Lump.h>
#include <AcisTop_Shell.h>
#include <AcisTop_Vertex.h>
#include <AcisTop_Wire.h>

#include <BRepBuilderAPI.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopAbs.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <gp_Cone.hxx>
#include <gp_Pnt2d.hxx>

#include <cmath>

namespace
{
  //! The wire without its degenerated edges, when it has other edges.
  TopoDS_Shape withoutDegenerated(const TopoDS_Wire& theWire)
  {
    const quorvane::handle<ShapeExtend_WireData> aData = new ShapeExtend_WireData(theWire, true, true);
    if (aData->NbEdges() < 2)
      return theWire;
    bool isRemoved = false;
    for (int anIndex = 1; anIndex <= aData->NbEdges();)
      if (BRep_Tool::Degenerated(aData->Edge(anIndex)))
      {
        aData->Remove(anIndex);
        isRemoved = true;
      }
      else
        ++anIndex;
    return isRemoved && aData->NbEdges() > 0 ? TopoDS_Shape(aData->Wire()) : TopoDS_Shape(theWire);
  }

  //! The vertex that stands for theVertex; a cycle of replacements ends at
  //! the first vertex met again.
  TopoDS_Vertex resolved(const TopoDS_Vertex& theVertex, const AcisData_QuorvaneToAcis::VertexMap& theReplacements)
  {
    TopoDS_Vertex aVertex = theVertex;
    for (int aStep = 0; aStep <= theReplacements.Extent(); ++aStep)
    {
      const TopoDS_Shape* anImage = theReplacements.Seek(aVertex);
      if (anImage == nullptr || anImage->IsSame(aVertex) || anImage->IsSame(theVertex))
        break;
      aVertex = TopoDS::Vertex(anImage->Oriented(theVertex.Orientation()));
    }
    return aVertex;
  }

  //! The ends of an edge in its direction of travel.
  void travelEnds(const TopoDS_Edge& theEdge, TopoDS_Vertex& theStart, TopoDS_Vertex& theEnd)
  {
    TopoDS_Vertex aFirst, aLast;
    TopExp::Vertices(theEdge, aFirst, aLast);
    if (theEdge.Orientation() == TopAbs_REVERSED)
    {
      theStart = aLast;
      theEnd = aFirst;
    }
    else
    {
      theStart = aFirst;
      theEnd = aLast;
    }
  }

  //! What a torus or cone face holds of singular points in a wire's range:
  //! the poles of a degenerate torus, the apex of a cone and where it lies.
  struct SingularPoints
  {
    bool isSingular = false, isApexInside = false, isApexAbove = false, isPoleInRange = false, isHorn = false;
    gp_Pnt anApex;
    double anApexV = 0.0, aMajor = 0.0;
    gp_Ax3 aTorusPosition;
  };

  SingularPoints singularPoints(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const int theType,
                                const double thePrecision)
  {
    TopLoc_Location aLocation;
    quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace, aLocation);
    if (const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aSurface))
      aSurface = aTrimmed->BasisSurface();
    SingularPoints aResult;
    if (const auto aTorus = quorvane::handle<Geom_ToroidalSurface>::DownCast(aSurface))
    {
      const double aR = aTorus->MajorRadius(), anR = aTorus->MinorRadius();
      if (theType == AcisAbs_Torus && aR - anR < 1e-7)
      {
        const double anAlpha = aR / anR > 1.0 ? 0.0 : std::acos(aR / anR);
        double aUMin = 0.0, aUMax = 0.0, aVMin = 0.0, aVMax = 0.0;
        BRepTools::UVBounds(theFace, theWire, aUMin, aUMax, aVMin, aVMax);
        const double aShift = ShapeAnalysis::AdjustByPeriod(aVMin, M_PI, 2.0 * M_PI);
        aVMin += aShift;
        aVMax += aShift;
        aResult.isSingular = true;
        const auto isBetween = [&](const double theV) {
          return theV > aVMin - thePrecision && theV < aVMax + thePrecision;
        };
        aResult.isPoleInRange = isBetween(M_PI - anAlpha) || isBetween(M_PI + anAlpha);
        aResult.isHorn = std::abs(aR - anR) < 1e-7;
        aResult.aMajor = aR;
        aResult.aTorusPosition = aTorus->Position();
      }
    }
    else if (const auto aCone = quorvane::handle<Geom_ConicalSurface>::DownCast(aSurface))
    {
      if (theType == AcisAbs_Cone)
      {
        aResult.anApex = aCone->Apex();
        const gp_Ax3 aPosition = aCone->Position();
        aResult.anApexV = gp_Vec(aPosition.Location(), aResult.anApex).Dot(gp_Vec(aPosition.Direction()))
                          / std::cos(aCone->SemiAngle());
        double aUMin = 0.0, aUMax = 0.0, aVMin = 0.0, aVMax = 0.0;
        BRepTools::UVBounds(theFace, theWire, aUMin, aUMax, aVMin, aVMax);
        aResult.isSingular = true;
        aResult.isApexInside = aVMin + thePrecision < aResult.anApexV && aResult.anApexV < aVMax - thePrecision;
        const double aV = aResult.anApexV;
        aResult.isApexAbove = !aResult.isApexInside
                              && ((aV > aVMin + thePrecision && aV >= aVMax - thePrecision)
                                  || (aV <= aVMin + thePrecision && aV > aVMax + thePrecision));
      }
    }
    return aResult;
  }

}

void AcisData_QuorvaneToAcis::SewEdges(ShapeList& theEdges, ShapeList& theWires, const VertexMap& theReplacements)
{
  // One wire per pass; every pass takes at least its first edge.
  while (!theEdges.IsEmpty())
  {
    const TopoDS_Edge aFirst = TopoDS::Edge(theEdges.First());
    theEdges.Remove(1);
    TopoDS_Builder aBuilder;
    TopoDS_Wire aWire;
    aBuilder.MakeWire(aWire);
    aBuilder.Add(aWire, aFirst);
    TopoDS_Vertex aStart, aCurrent;
    travelEnds(aFirst, aStart, aCurrent);
    aCurrent = resolved(aCurrent, theReplacements);
    aStart = resolved(aStart, theReplacements);
    while (!theEdges.IsEmpty())
    {
      int aTaken = 0;
      TopoDS_Vertex anEnd;
      for (int anIndex = 1; anIndex <= theEdges.Length() && aTaken == 0; ++anIndex)
      {
        TopoDS_Vertex aFrom, aTo;
        travelEnds(TopoDS::Edge(theEdges.Value(anIndex)), aFrom, aTo);
        aFrom = resolved(aFrom, theReplacements);
        aTo = resolved(aTo, theReplacements);
        if (!aFrom.IsNull() && aFrom.IsSame(aCurrent))
        {
          aTaken = anIndex;
          anEnd = aTo;
        }
      }
      if (aTaken == 0)
        break;
      aBuilder.Add(aWire, theEdges.Value(aTaken));
      theEdges.Remove(aTaken);
      if (!anEnd.IsNull() && anEnd.IsSame(aStart))
        break;
      aCurrent = anEnd;
    }
    theWires.Append(aWire);
  }
}

void AcisData_QuorvaneToAcis::AnalyzeWire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                                          const quorvane::handle<AcisGeom_Surface>& theSurface, ShapeList& theFirstWires,
                                          ShapeList& theSecondWires, bool& theFirstPole, bool& theSecondPole)
{
  theFirstWires.Clear();
  theSecondWires.Clear();
  theFirstPole = theSecondPole = false;
  const int aType = theSurface.IsNull() ? 0 : theSurface->ObjectType();
  if (aType == AcisAbs_Plane || aType == AcisAbs_Spline)
  {
    theFirstWires.Append(withoutDegenerated(theWire));
    return;
  }
  const double aPrecision = myPrecision;
  const SingularPoints aSingular = singularPoints(theWire, theFace, aType, aPrecision);
  const bool isSingular = aSingular.isSingular, isApexInside = aSingular.isApexInside,
             isApexAbove = aSingular.isApexAbove, isPoleInRange = aSingular.isPoleInRange, isHorn = aSingular.isHorn;
  const gp_Pnt anApex = aSingular.anApex;
  const double anApexV = aSingular.anApexV, aMajor = aSingular.aMajor;
  const gp_Ax3 aTorusPosition = aSingular.aTorusPosition;

  TopTools_IndexedMapOfShape anEdges;
  TopExp::MapShapes(theWire, TopAbs_EDGE, anEdges);
  VertexMap aReplacements(std::max(1, anEdges.Extent()));
  ShapeList aFirstEdges, aSecondEdges, aCrossing;
  int aSkipped = 0;
  ShapeFix_Wire aFixer(theWire, theFace, 1e-7);
  aFixer.FixReorder();
  const quorvane::handle<ShapeExtend_WireData> aData = aFixer.WireData();
  for (int anIndex = 1; anIndex <= aData->NbEdges(); ++anIndex)
  {
    TopoDS_Edge anEdge = aData->Edge(anIndex);
    if (BRepTools::IsReallyClosed(anEdge, theFace))
    {
      ++aSkipped;
      continue;
    }
    TopLoc_Location anEdgeLocation;
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdge, anEdgeLocation, aFirst, aLast);
    const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(aCurve);
    const bool hasCurve = !aCurve.IsNull() && (aCircle.IsNull() || aCircle->Radius() >= 1e-7);
    if (hasCurve)
    {
      if (!isApexInside)
      {
        aFirstEdges.Append(anEdge);
        continue;
      }
      double aUMin = 0.0, aUMax = 0.0, aVMin = 0.0, aVMax = 0.0;
      BRepTools::UVBounds(theFace, anEdge, aUMin, aUMax, aVMin, aVMax);
      TopoDS_Vertex aV1, aV2;
      TopExp::Vertices(anEdge, aV1, aV2);
      const double aTolerance = BRep_Tool::Tolerance(anEdge);
      const bool isClear = !aV1.IsNull() && !aV2.IsNull() && BRep_Tool::Pnt(aV1).Distance(anApex) > aTolerance
                           && BRep_Tool::Pnt(aV2).Distance(anApex) > aTolerance;
      if (aVMin + aPrecision <= anApexV && anApexV <= aVMax - aPrecision)
        (isClear ? aCrossing : aFirstEdges).Append(anEdge);
      else if (anApexV > aVMin)
        (isClear ? aSecondEdges : aFirstEdges).Append(anEdge);
      else
        aFirstEdges.Append(anEdge);
      continue;
    }
    // A degenerated edge: both its ends are one ACIS vertex.
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(anEdge, aV1, aV2);
    if (!aV1.IsNull() && !aV2.IsNull() && !aV1.IsSame(aV2))
    {
      quorvane::handle<AcisEnt_AcisObject> aVertex;
      if (const quorvane::handle<Standard_Transient>* aFound = myShapeMap.Seek(aV1))
        aVertex = quorvane::handle<AcisEnt_AcisObject>::DownCast(*aFound);
      else
        aVertex = Vertex(aV1);
      AddItemOfMapShape(aV2, aVertex);
      if (!aReplacements.Contains(aV2))
        aReplacements.Add(aV2, aV1);
    }
    // A cone's apex needs no edge: the base loop alone bounds the face, as
    // ACIS has it, where an edge without curve at the apex reads back as a
    // wire that does not close.
    if (!isSingular || aType == AcisAbs_Cone)
    {
      ++aSkipped;
      continue;
    }
    double aUMin = 0.0, aUMax = 0.0, aVMin = 0.0, aVMax = 0.0;
    BRepTools::UVBounds(theFace, anEdge, aUMin, aUMax, aVMin, aVMax);
    const double aUShift = ShapeAnalysis::AdjustByPeriod(aUMin, M_PI, 2.0 * M_PI);
    const double aVShift = ShapeAnalysis::AdjustByPeriod(aVMin, M_PI, 2.0 * M_PI);
    aUMin += aUShift;
    aUMax += aUShift;
    aVMin += aVShift;
    aVMax += aVShift;
    const double aTolerance = BRep_Tool::Tolerance(anEdge);
    const bool isPartial = std::abs(std::abs(aUMax - aUMin) - 2.0 * M_PI) > aTolerance;
    if (isPoleInRange)
    {
      if (isHorn)
      {
        const TopAbs_Orientation anOrientation = TopAbs::Compose(anEdge.Orientation(), theFace.Orientation());
        gp_Pnt2d aP1, aP2;
        BRep_Tool::UVPoints(anEdge, theFace, aP1, aP2);
        const double aGrowth = anOrientation != TopAbs_FORWARD ? aP1.X() - aP2.X() : aP2.X() - aP1.X();
        (aGrowth > 0.0 ? theSecondPole : theFirstPole) = true;
        if (!isPartial)
        {
          // The kept pole vertex moves off the centre, along the axis.
          const TopoDS_Vertex aPoleVertex = TopExp::FirstVertex(anEdge);
          quorvane::handle<AcisTop_Vertex> aVertex;
          if (const quorvane::handle<Standard_Transient>* aFound = myShapeMap.Seek(aPoleVertex))
            aVertex = quorvane::handle<AcisTop_Vertex>::DownCast(*aFound);
          else
            aVertex = quorvane::handle<AcisTop_Vertex>::DownCast(Vertex(aPoleVertex));
          if (!aVertex.IsNull() && !aVertex->Point().IsNull())
          {
            const double aSign = theSecondPole ? -1.0 : 1.0;
            aVertex->Point()->SetPosition(aTorusPosition.Location().XYZ()
                                          + aTorusPosition.Direction().XYZ() * (aSign * aMajor * 1e-7));
          }
        }
      }
      else
        (aVMax > M_PI ? theSecondPole : theFirstPole) = true;
      anEdge.Orientation(TopAbs::Compose(TopAbs_REVERSED, theFace.Orientation()));
    }
    if (isPartial)
    {
      ++aSkipped;
      continue;
    }
    aFirstEdges.Append(anEdge);
  }

  if (isApexInside)
  {
    // Each nappe is bounded by its own loops alone: an edge without curve
    // at the apex would read back as a wire that does not close.
    BRep_Builder aBuilder;
    TopoDS_Vertex anApexVertex;
    aBuilder.MakeVertex(anApexVertex, anApex, 1e-7);
    for (ShapeList::Iterator anIter(aCrossing); anIter.More(); anIter.Next())
    {
      const TopoDS_Edge anEdge = TopoDS::Edge(anIter.Value());
      gp_Pnt2d aP1, aP2;
      BRep_Tool::UVPoints(anEdge, theFace, aP1, aP2);
      TopoDS_Vertex aV1, aV2;
      TopExp::Vertices(anEdge, aV1, aV2);
      TopLoc_Location anEdgeLocation;
      double aFirst = 0.0, aLast = 0.0;
      quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdge, anEdgeLocation, aFirst, aLast);
      if (!anEdgeLocation.IsIdentity())
        aCurve = quorvane::handle<Geom_Curve>::DownCast(aCurve->Transformed(anEdgeLocation.Transformation()));
      BRepBuilderAPI::Precision(BRep_Tool::Tolerance(anEdge));
      TopoDS_Edge aPieces[2] = { BRepBuilderAPI_MakeEdge(aCurve, aV1, anApexVertex),
                                 BRepBuilderAPI_MakeEdge(aCurve, anApexVertex, aV2) };
      const bool isFirstLower = aP1.Y() < anApexV - aPrecision;
      TopoDS_Edge aLower = isFirstLower ? aPieces[0] : aPieces[1];
      TopoDS_Edge anUpper = isFirstLower ? aPieces[1] : aPieces[0];
      if (anEdge.Orientation() == TopAbs_REVERSED)
      {
        aLower.Reverse();
        anUpper.Reverse();
      }
      aFirstEdges.Append(anUpper);
      aSecondEdges.Append(aLower);
    }
  }

  if (aSkipped == 0 && !isApexInside)
    theFirstWires.Append(theWire);
  else
  {
    SewEdges(aFirstEdges, theFirstWires, aReplacements);
    SewEdges(aSecondEdges, theSecondWires, aReplacements);
  }
  for (ShapeList::Iterator anIter(theFirstWires); anIter.More(); anIter.Next())
    anIter.ChangeValue() = withoutDegenerated(TopoDS::Wire(anIter.Value()));
  if (isApexAbove)
  {
    theSecondWires = theFirstWires;
    theFirstWires.Clear();
  }
}
