// Lumps, shells, faces, loops, coedges, edges, vertices and wire bodies of
// the kernel-to-ACIS translation, and the passes that finish them.
#include "AcisData_QuorvaneToAcis.h"

#include <AcisData_AcisToQuorvane.h>
#include <AcisGeom_Analytic.h>
#include <AcisGeom_IntCurve.h>
#include <AcisGeom_Records.h>
#include <AcisGeom_Spline.h>
#include <AcisOther_BsData.h>
#include <AcisTop_Body.h>
#include <AcisTop_CoEdge.h>
#include <AcisTop_Edge.h>
#include <AcisTop_Face.h>
#include <AcisTop_Loop.h>
#include <AcisTop_Lump.h>
#include <AcisTop_Shell.h>
#include <AcisTop_Vertex.h>
#include <AcisTop_Wire.h>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_Surface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Interface_Static.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeAnalysis_ShapeTolerance.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <ShapeAnalysis_WireOrder.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopAbs.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Ax1.hxx>
#include <gp_Cone.hxx>
#include <gp_Torus.hxx>

#include <cmath>

namespace
{
  //! The faces a kernel face gave: the first and, chained to it, a second.
  template <class Action>
  void forFaces(const quorvane::handle<AcisTop_Face>& theFace, const Action& theAction)
  {
    if (theFace.IsNull())
      return;
    theAction(theFace);
    if (!theFace->NextFace().IsNull() && theFace->NextFace() != theFace)
      theAction(theFace->NextFace());
  }

  //! theBlock run the other way: knots negated in reverse order, poles and
  //! weights reversed.
  quorvane::handle<AcisOther_Bs2CurveDef> reversedBlock(const quorvane::handle<AcisOther_Bs2CurveDef>& theBlock)
  {
    if (theBlock->Knots.IsNull() || theBlock->Multiplicities.IsNull() || theBlock->Poles.IsNull())
      return theBlock;
    const quorvane::handle<AcisOther_Bs2CurveDef> aResult = new AcisOther_Bs2CurveDef();
    aResult->IsRead = theBlock->IsRead;
    aResult->Kind = theBlock->Kind;
    aResult->Degree = theBlock->Degree;
    aResult->Closure = theBlock->Closure;
    const int aKnots = theBlock->Knots->Length(), aPoles = theBlock->Poles->Length();
    aResult->Knots = new TColStd_HArray1OfReal(1, aKnots);
    aResult->Multiplicities = new TColStd_HArray1OfInteger(1, aKnots);
    for (int anIndex = 1; anIndex <= aKnots; ++anIndex)
    {
      aResult->Knots->SetValue(anIndex, -theBlock->Knots->Value(aKnots + 1 - anIndex));
      aResult->Multiplicities->SetValue(anIndex, theBlock->Multiplicities->Value(aKnots + 1 - anIndex));
    }
    aResult->Poles = new TColgp_HArray1OfPnt2d(1, aPoles);
    for (int anIndex = 1; anIndex <= aPoles; ++anIndex)
      aResult->Poles->SetValue(anIndex, theBlock->Poles->Value(aPoles + 1 - anIndex));
    if (!theBlock->Weights.IsNull())
    {
      aResult->Weights = new TColStd_HArray1OfReal(1, aPoles);
      for (int anIndex = 1; anIndex <= aPoles; ++anIndex)
        aResult->Weights->SetValue(anIndex, theBlock->Weights->Value(aPoles + 1 - anIndex));
    }
    return aResult;
  }

  //! The last face of a kernel face's pair.
  quorvane::handle<AcisTop_Face> lastOf(const quorvane::handle<AcisTop_Face>& theFace)
  {
    return theFace->NextFace().IsNull() ? theFace : theFace->NextFace();
  }

  //! The pole wires of a degenerate torus face: a degenerated edge at each
  //! pole the face reaches. A lemon face, inside the axis, has its radii
  //! negated as ACIS writes it.
  void torusPoleWires(const TopoDS_Face& theFace, const quorvane::handle<AcisGeom_Torus>& theTorus,
                      TopoDS_Wire (&thePoleWires)[2])
  {
    if (theTorus.IsNull() || std::abs(theTorus->MajorRadius) - std::abs(theTorus->MinorRadius) >= 1e-7
        || std::abs(theTorus->MinorRadius) <= 0.0)
      return;
    const double aMajor = std::abs(theTorus->MajorRadius), aMinor = std::abs(theTorus->MinorRadius);
    const double anAlpha = aMajor / aMinor > 1.0 ? 0.0 : std::acos(aMajor / aMinor);
    double aULow = 0.0, aUHigh = 0.0, aVLow = 0.0, aVHigh = 0.0;
    BRepTools::UVBounds(theFace, aULow, aUHigh, aVLow, aVHigh);
    const double aShift = ShapeAnalysis::AdjustByPeriod(aVLow, M_PI, 2.0 * M_PI);
    aVLow += aShift;
    aVHigh += aShift;
    if (std::abs(aMajor - aMinor) > 1e-7 && aVHigh <= M_PI + anAlpha + 1e-7 && aVLow >= M_PI - anAlpha - 1e-7)
    {
      // A lemon face: the part of the torus inside its axis.
      if (theTorus->MajorRadius > 0.0)
        theTorus->MajorRadius = -theTorus->MajorRadius;
      theTorus->MinorRadius = -theTorus->MinorRadius;
    }
    bool isWanted[2];
    if (theTorus->MajorRadius > 0.0)
    {
      isWanted[0] = M_PI - anAlpha > aVLow + 1e-7 && aVHigh + 1e-7 >= M_PI - anAlpha;
      isWanted[1] = M_PI + anAlpha >= aVLow - 1e-7 && aVHigh - 1e-7 > M_PI + anAlpha;
    }
    else
    {
      isWanted[0] = std::abs(aVLow - (M_PI - anAlpha)) <= 1e-7;
      isWanted[1] = std::abs(aVHigh - (M_PI + anAlpha)) <= 1e-7;
    }
    const double aHeight = std::abs(anAlpha) < 1e-7 ? aMinor * 1e-7 : aMinor * std::sin(anAlpha);
    const gp_XYZ aNormal = theTorus->Normal.Modulus() > 0.0 ? theTorus->Normal.Normalized() : gp_XYZ(0.0, 0.0, 1.0);
    BRep_Builder aBuilder;
    for (int aPole = 0; aPole < 2; ++aPole)
    {
      if (!isWanted[aPole])
        continue;
      TopoDS_Vertex aVertex;
      aBuilder.MakeVertex(aVertex, gp_Pnt(theTorus->Centre + aNormal * (aPole == 0 ? aHeight : -aHeight)), 1e-7);
      TopoDS_Edge anEdge;
      aBuilder.MakeEdge(anEdge);
      aBuilder.Add(anEdge, aVertex.Oriented(TopAbs_FORWARD));
      aBuilder.Add(anEdge, aVertex.Oriented(TopAbs_REVERSED));
      aBuilder.Degenerated(anEdge, true);
      aBuilder.MakeWire(thePoleWires[aPole]);
      aBuilder.Add(thePoleWires[aPole], anEdge.Oriented(TopAbs_REVERSED));
    }
  }

}

quorvane::handle<AcisEnt_AcisObject> AcisData_QuorvaneToAcis::Solid(const TopoDS_Solid& theSolid)
{
  if (theSolid.IsNull())
  {
    myStatus = false;
    return nullptr;
  }
  const quorvane::handle<AcisTop_Lump> aLump = new AcisTop_Lump();
  quorvane::handle<AcisTop_Shell> aLast;
  for (TopoDS_Iterator anIter(theSolid); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AcisTop_Shell> aShell = quorvane::handle<AcisTop_Shell>::DownCast(Shell(TopoDS::Shell(anIter.Value())));
    if (aShell.IsNull())
    {
      myStatus = false;
      return nullptr;
    }
    if (aLast.IsNull())
      aLump->SetShell(aShell);
    else
      aLast->SetNextShell(aShell);
    aShell->SetParentObj(aLump);
    aLast = aShell;
  }
  // A solid without shells bounds nothing: no lump.
  if (aLast.IsNull())
  {
    myStatus = false;
    return nullptr;
  }
  AppendInList(myLumps, aLump);
  return aLump;
}

quorvane::handle<AcisEnt_AcisObject> AcisData_QuorvaneToAcis::Shell(const TopoDS_Shell& theShell)
{
  if (theShell.IsNull())
  {
    myStatus = false;
    return nullptr;
  }
  const bool isClosed = BRep_Tool::IsClosed(theShell);
  const quorvane::handle<AcisTop_Shell> aShell = new AcisTop_Shell();
  quorvane::handle<AcisTop_Face> aLast;
  for (TopoDS_Iterator anIter(theShell); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AcisTop_Face> aFace = quorvane::handle<AcisTop_Face>::DownCast(Face(TopoDS::Face(anIter.Value())));
    if (aFace.IsNull())
    {
      myStatus = false;
      return nullptr;
    }
    if (aLast.IsNull())
      aShell->SetFace(aFace);
    else
      aLast->SetNextFace(aFace);
    forFaces(aFace, [&](const quorvane::handle<AcisTop_Face>& theFace) {
      theFace->SetShell(aShell);
      if (!isClosed)
      {
        theFace->SetSidedness(1);
        theFace->SetContainment(0);
      }
    });
    aLast = lastOf(aFace);
  }
  if (aLast.IsNull())
  {
    myStatus = false;
    return nullptr;
  }
  AppendInList(myShells, aShell);
  return aShell;
}

quorvane::handle<AcisEnt_AcisObject> AcisData_QuorvaneToAcis::ShellToLump(const quorvane::handle<AcisTop_Shell>& theShell)
{
  const quorvane::handle<AcisTop_Lump> aLump = new AcisTop_Lump();
  aLump->SetShell(theShell);
  theShell->SetParentObj(aLump);
  AppendInList(myLumps, aLump);
  return aLump;
}

quorvane::handle<AcisEnt_AcisObject> AcisData_QuorvaneToAcis::FaceToLump(const quorvane::handle<AcisTop_Face>& theFace)
{
  const quorvane::handle<AcisTop_Shell> aShell = new AcisTop_Shell();
  aShell->SetFace(theFace);
  forFaces(theFace, [&](const quorvane::handle<AcisTop_Face>& aFace) { aFace->SetShell(aShell); });
  AppendInList(myShells, aShell);
  return ShellToLump(aShell);
}

quorvane::handle<AcisEnt_AcisObject> AcisData_QuorvaneToAcis::Vertex(const TopoDS_Vertex& theVertex)
{
  quorvane::handle<AcisTop_Vertex> aVertex;
  if (!theVertex.IsNull())
  {
    const gp_Pnt aPoint = BRep_Tool::Pnt(theVertex);
    if (aPoint.XYZ().Modulus() < 1e100 && std::isfinite(aPoint.X()) && std::isfinite(aPoint.Y()) && std::isfinite(aPoint.Z()))
    {
      aVertex = new AcisTop_Vertex();
      aVertex->SetPoint(Pnt(aPoint));
      AppendInList(myVertices, aVertex);
    }
  }
  AddItemOfMapShape(theVertex, aVertex);
  if (aVertex.IsNull())
    myStatus = false;
  return aVertex;
}

quorvane::handle<AcisEnt_AcisObject> AcisData_QuorvaneToAcis::VertexToWire(const quorvane::handle<AcisTop_Vertex>&)
{
  return nullptr;
}

quorvane::handle<AcisEnt_AcisObject> AcisData_QuorvaneToAcis::EdgeToWire(const TopoDS_Edge& theEdge)
{
  if (theEdge.IsNull())
    return nullptr;
  const quorvane::handle<AcisTop_CoEdge> aCoEdge = quorvane::handle<AcisTop_CoEdge>::DownCast(CoEdge(theEdge, TopoDS_Face(), nullptr));
  if (aCoEdge.IsNull())
  {
    myStatus = false;
    return nullptr;
  }
  const quorvane::handle<AcisTop_Wire> aWire = new AcisTop_Wire();
  double aFirst = 0.0, aLast = 0.0;
  if (!aCoEdge->Edge().IsNull() && !aCoEdge->Edge()->Curve().IsNull())
  {
    BRep_Tool::Range(theEdge, aFirst, aLast);
    aCoEdge->Edge()->Curve()->SetRange(aFirst, aLast);
  }
  aCoEdge->SetNextCoEdge(aCoEdge);
  aCoEdge->SetPreviousCoEdge(aCoEdge);
  aCoEdge->SetParentObj(aWire);
  aWire->SetCoEdge(aCoEdge);
  AppendInList(myWires, aWire);
  SetTransferResult(theEdge, aWire);
  myStatus = true;
  return aWire;
}

quorvane::handle<AcisEnt_AcisObject> AcisData_QuorvaneToAcis::UnpurifiedWire(const TopoDS_Wire& theWire)
{
  if (theWire.IsNull())
    return nullptr;
  const quorvane::handle<AcisTop_Wire> aWire = new AcisTop_Wire();
  quorvane::handle<AcisTop_CoEdge> aFirst, aLast;
  for (TopExp_Explorer anExp(theWire, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const quorvane::handle<AcisTop_CoEdge> aCoEdge =
      quorvane::handle<AcisTop_CoEdge>::DownCast(CoEdge(TopoDS::Edge(anExp.Current()), TopoDS_Face(), nullptr));
    if (aCoEdge.IsNull())
      return nullptr;
    aCoEdge->SetParentObj(aWire);
    if (aFirst.IsNull())
    {
      aFirst = aCoEdge;
      aWire->SetCoEdge(aCoEdge);
    }
    else
    {
      aLast->SetNextCoEdge(aCoEdge);
      aCoEdge->SetPreviousCoEdge(aLast);
    }
    aLast = aCoEdge;
  }
  if (aFirst.IsNull())
    return nullptr;
  aFirst->SetPreviousCoEdge(aLast);
  aLast->SetNextCoEdge(aFirst);
  AppendInList(myWires, aWire);
  SetTransferResult(theWire, aWire);
  return aWire;
}

quorvane::handle<AcisEnt_AcisObject> AcisData_QuorvaneToAcis::Face(const TopoDS_Face& theFace)
{
  quorvane::handle<AcisTop_Face> aResult;
  quorvane::handle<AcisGeom_Surface> anAcisSurface;
  const auto failed = [&]() -> quorvane::handle<AcisEnt_AcisObject> {
    myStatus = false;
    SetTransferResult(theFace, nullptr);
    return nullptr;
  };
  if (theFace.IsNull())
    return failed();

  // The parameter box of the face, clamped to a bounded surface.
  double aUMin = 0.0, aUMax = 0.0, aVMin = 0.0, aVMax = 0.0;
  BRepTools::UVBounds(theFace, aUMin, aUMax, aVMin, aVMax);
  TopLoc_Location aLocation;
  quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace, aLocation);
  if (aSurface.IsNull())
    return failed();
  double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  aSurface->Bounds(aU1, aU2, aV1, aV2);
  if (std::abs(aU2 - aU1) - 1e-7 >= std::abs(aUMax - aUMin) || std::abs(aV2 - aV1) - 1e-7 >= std::abs(aVMax - aVMin))
  {
    if (!aSurface->IsUPeriodic())
    {
      aUMin = std::max(aUMin, aU1);
      aUMax = std::min(aUMax, aU2);
    }
    if (!aSurface->IsVPeriodic())
    {
      aVMin = std::max(aVMin, aV1);
      aVMax = std::min(aVMax, aV2);
    }
  }
  if (!aLocation.IsIdentity())
    aSurface = quorvane::handle<Geom_Surface>::DownCast(aSurface->Transformed(aLocation.Transformation()));
  anAcisSurface = Surface(aSurface, aUMin, aUMax, aVMin, aVMax, false);
  if (anAcisSurface.IsNull())
    return failed();
  const double aTolerance = BRep_Tool::Tolerance(theFace);
  AcisData_AcisToQuorvane::SetTolerance(anAcisSurface, aTolerance > 1e-7 ? aTolerance : 0.0);

  AcisData_GeomTypeNum aKind = TypeOfGeometricObject(aSurface, false);
  if (const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aSurface))
  {
    aSurface = aTrimmed->BasisSurface();
    aKind = TypeOfGeometricObject(aSurface, false);
  }
  // Surfaces of revolution are written as their B-spline form, whose
  // parameters run as the kernel's: the face keeps its orientation.
  const TopAbs_Orientation anOrientation = theFace.Orientation();
  const TopoDS_Face& anOriented = theFace;

  // The pole wires of a degenerate torus.
  TopoDS_Wire aPoleWires[2];
  if (aKind == AcisData_ToroidalSurface)
    torusPoleWires(theFace, quorvane::handle<AcisGeom_Torus>::DownCast(anAcisSurface), aPoleWires);

  const quorvane::handle<AcisTop_Face> aFaces[2] = { new AcisTop_Face(), new AcisTop_Face() };
  quorvane::handle<AcisTop_Loop> aLastLoops[2];
  const auto addLoop = [&](const int theSide, const TopoDS_Shape& theWire) -> bool {
    const quorvane::handle<AcisTop_Loop> aLoop =
      quorvane::handle<AcisTop_Loop>::DownCast(Wire(TopoDS::Wire(theWire), theFace, anAcisSurface));
    if (aLoop.IsNull())
      return false;
    aLoop->SetFace(aFaces[theSide]);
    if (aLastLoops[theSide].IsNull())
      aFaces[theSide]->SetLoop(aLoop);
    else
      aLastLoops[theSide]->SetNextLoop(aLoop);
    aLastLoops[theSide] = aLoop;
    return true;
  };
  bool isFailed = false;
  for (TopoDS_Iterator anIter(anOriented); anIter.More() && !isFailed; anIter.Next())
  {
    const TopoDS_Wire aWire = TopoDS::Wire(anIter.Value());
    ShapeList aFirstWires, aSecondWires;
    bool hasFirstPole = false, hasSecondPole = false;
    AnalyzeWire(aWire, anOriented, anAcisSurface, aFirstWires, aSecondWires, hasFirstPole, hasSecondPole);
    if (hasFirstPole)
      aPoleWires[0].Nullify();
    if (hasSecondPole)
      aPoleWires[1].Nullify();
    for (ShapeList::Iterator aWires(aFirstWires); aWires.More() && !isFailed; aWires.Next())
      isFailed = !addLoop(0, aWires.Value());
    for (ShapeList::Iterator aWires(aSecondWires); aWires.More() && !isFailed; aWires.Next())
      isFailed = !addLoop(1, aWires.Value());
  }
  for (const TopoDS_Wire& aPoleWire : aPoleWires)
    if (!isFailed && !aPoleWire.IsNull())
      isFailed = !addLoop(0, aPoleWire);
  if (isFailed)
    return failed();

  const bool hasFirst = !aFaces[0]->Loop().IsNull() || aKind != AcisData_ConicalSurface;
  const bool hasSecond = !aFaces[1]->Loop().IsNull();
  if (!hasFirst && !hasSecond)
  {
    // A cone face without any wire bounds nothing that can be written.
    return failed();
  }
  if (hasFirst)
  {
    aFaces[0]->SetSurface(anAcisSurface);
    aFaces[0]->SetSense(anOrientation == TopAbs_REVERSED ? 1 : 0);
    if (AddItemOfMapGeom(aSurface, anAcisSurface))
      AppendInList(myEntities, anAcisSurface);
    AppendInList(myFaces, aFaces[0]);
    aResult = aFaces[0];
  }
  if (hasSecond)
  {
    // The nappe of the double cone beyond the apex, as a cone of its own.
    const quorvane::handle<Geom_ConicalSurface> aCone = quorvane::handle<Geom_ConicalSurface>::DownCast(aSurface);
    quorvane::handle<AcisGeom_Cone> aSecondCone;
    if (!aCone.IsNull())
    {
      const quorvane::handle<Geom_ConicalSurface> aMirror = new Geom_ConicalSurface(aCone->Cone());
      const gp_Ax1 anAxis = aMirror->Axis();
      aMirror->Rotate(anAxis, M_PI);
      const gp_Pnt anApex = aMirror->Apex();
      // The base circle goes through the apex to the other nappe: the one
      // at the location, or at v = 1 on a cone whose location is its apex
      // (there the location would not move and the nappe would not change).
      const gp_Pnt aCentre = aMirror->RefRadius() < 1e-7
                               ? gp_Pnt(aMirror->Location().XYZ() + aMirror->Axis().Direction().XYZ() * std::cos(aMirror->SemiAngle()))
                               : aMirror->Location();
      const double aDistance = aCentre.Distance(anApex);
      aMirror->Translate(gp_Vec(aMirror->Axis().Direction()) * (-2.0 * aDistance));
      aSecondCone = quorvane::handle<AcisGeom_Cone>::DownCast(Surface(aMirror, aUMin, aUMax, aVMin, aVMax, false));
      if (!aSecondCone.IsNull())
      {
        AddItemOfMapGeom(aMirror, aSecondCone);
        AppendInList(myEntities, aSecondCone);
        aSecondCone->Sine = -aSecondCone->Sine;
      }
    }
    if (aSecondCone.IsNull())
    {
      if (aResult.IsNull())
        return failed();
    }
    else
    {
      aFaces[1]->SetSurface(aSecondCone);
      aFaces[1]->SetSense(anOrientation == TopAbs_REVERSED ? 1 : 0);
      AppendInList(myFaces, aFaces[1]);
      if (aResult.IsNull())
        aResult = aFaces[1];
      else
        aResult->SetNextFace(aFaces[1]);
    }
  }
  SetTransferResult(theFace, aResult);
  return aResult;
}

quorvane::handle<AcisEnt_AcisObject> AcisData_QuorvaneToAcis::Wire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                                                                   const quorvane::handle<AcisGeom_Surface>& theSurface)
{
  quorvane::handle<AcisTop_Loop> aResult;
  if (theWire.IsNull())
  {
    myStatus = false;
    SetTransferResult(theWire, aResult);
    return aResult;
  }
  aResult = new AcisTop_Loop();
  ShapeFix_Wire aFixer;
  aFixer.Analyzer()->SetFace(theFace);
  aFixer.Load(theWire);
  const quorvane::handle<ShapeExtend_WireData> aData = aFixer.WireData();
  if (aData.IsNull() || aData->NbEdges() == 0)
  {
    myStatus = false;
    SetTransferResult(theWire, aResult);
    return aResult;
  }
  if (!theFace.IsNull())
  {
    TopLoc_Location aLocation;
    const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace, aLocation);
    if (!aSurface.IsNull() && (aSurface->IsUPeriodic() || aSurface->IsVPeriodic()))
    {
      const bool isReversed = theFace.Orientation() == TopAbs_REVERSED;
      if (isReversed)
        aData->Reverse();
      ShapeAnalysis_WireOrder anOrder;
      aFixer.Analyzer()->CheckOrder(anOrder, true, false);
      if (anOrder.Status() != 0)
        aFixer.FixReorder(anOrder);
      if (isReversed)
        aData->Reverse();
    }
  }
  aFixer.FixReorder();
  if (BRep_Tool::Degenerated(aData->Edge(1)))
    aData->SetLast(1);
  quorvane::handle<AcisTop_CoEdge> aFirst, aLast;
  for (int anIndex = 1; anIndex <= aData->NbEdges(); ++anIndex)
  {
    const quorvane::handle<AcisTop_CoEdge> aCoEdge =
      quorvane::handle<AcisTop_CoEdge>::DownCast(CoEdge(aData->Edge(anIndex), theFace, theSurface));
    if (aCoEdge.IsNull())
    {
      myStatus = false;
      aResult.Nullify();
      SetTransferResult(theWire, aResult);
      return aResult;
    }
    aCoEdge->SetParentObj(aResult);
    if (aFirst.IsNull())
    {
      aFirst = aCoEdge;
      aResult->SetCoEdge(aCoEdge);
    }
    else
    {
      aLast->SetNextCoEdge(aCoEdge);
      aCoEdge->SetPreviousCoEdge(aLast);
    }
    aLast = aCoEdge;
  }
  aFirst->SetPreviousCoEdge(aLast);
  aLast->SetNextCoEdge(aFirst);
  AppendInList(myLoops, aResult);
  SetTransferResult(theWire, aResult);
  return aResult;
}

bool AcisData_QuorvaneToAcis::IsWireClosed(const TopoDS_Wire& theWire)
{
  TopoDS_Vertex aFirst, aLast;
  TopExp::Vertices(theWire, aFirst, aLast);
  return aFirst.IsSame(aLast);
}

quorvane::handle<AcisEnt_AcisObject> AcisData_QuorvaneToAcis::Edge(const TopoDS_Edge& theEdge)
{
  quorvane::handle<AcisTop_Edge> aResult;
  if (!theEdge.IsNull())
  {
    const TopoDS_Edge aCopy = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
    TopLoc_Location aLocation;
    double aFirst = 0.0, aLast = 1.0;
    quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(aCopy, aLocation, aFirst, aLast);
    quorvane::handle<AcisGeom_Curve> anAcisCurve;
    if (!aCurve.IsNull())
    {
      if (!aLocation.IsIdentity())
        aCurve = quorvane::handle<Geom_Curve>::DownCast(aCurve->Transformed(aLocation.Transformation()));
      ShapeAnalysis_ShapeTolerance aTolerances;
      aTolerances.InitTolerance();
      aTolerances.AddTolerance(aCopy, TopAbs_SHAPE);
      double aTolerance = aTolerances.GlobalTolerance(1);
      anAcisCurve = Curve(aCurve, aFirst, aLast, aTolerance, true);
    }
    else
      BRep_Tool::Range(aCopy, aFirst, aLast);
    TopoDS_Vertex aVertices[2];
    TopExp::Vertices(aCopy, aVertices[0], aVertices[1]);
    quorvane::handle<AcisTop_Vertex> anAcisVertices[2];
    for (int anEnd = 0; anEnd < 2; ++anEnd)
    {
      if (aVertices[anEnd].IsNull())
        continue;
      if (const quorvane::handle<Standard_Transient>* aFound = myShapeMap.Seek(aVertices[anEnd]))
        anAcisVertices[anEnd] = quorvane::handle<AcisTop_Vertex>::DownCast(*aFound);
      else
        anAcisVertices[anEnd] = quorvane::handle<AcisTop_Vertex>::DownCast(Vertex(aVertices[anEnd]));
    }
    aResult = new AcisTop_Edge();
    aResult->SetStartVertex(anAcisVertices[0]);
    aResult->SetEndVertex(anAcisVertices[1]);
    for (const quorvane::handle<AcisTop_Vertex>& aVertex : anAcisVertices)
      if (!aVertex.IsNull() && aVertex->Edge().IsNull())
        aVertex->SetEdge(aResult);
    aResult->SetCurve(anAcisCurve);
    aResult->SetStartParameter(aFirst);
    aResult->SetEndParameter(aLast);
    AppendInList(myEdges, aResult);
    if (!anAcisCurve.IsNull() && anAcisCurve->ObjectType() == AcisAbs_IntCurve)
    {
      if (myIntCurveEdges.Extent() == myIntCurveEdges.NbBuckets())
        myIntCurveEdges.ReSize(myIntCurveEdges.NbBuckets() + 20);
      myIntCurveEdges.Add(anAcisCurve, aResult);
    }
  }
  AddItemOfMapShape(theEdge, aResult);
  if (aResult.IsNull())
    myStatus = false;
  SetTransferResult(theEdge, aResult);
  return aResult;
}

quorvane::handle<AcisEnt_AcisObject> AcisData_QuorvaneToAcis::CoEdge(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                                     const quorvane::handle<AcisGeom_Surface>& theSurface)
{
  quorvane::handle<AcisTop_Edge> anEdge;
  if (const quorvane::handle<Standard_Transient>* aFound = myShapeMap.Seek(theEdge))
    anEdge = quorvane::handle<AcisTop_Edge>::DownCast(*aFound);
  else
    anEdge = quorvane::handle<AcisTop_Edge>::DownCast(Edge(theEdge));
  if (anEdge.IsNull())
  {
    myStatus = false;
    SetTransferResult(theEdge, nullptr);
    return nullptr;
  }
  const quorvane::handle<AcisTop_CoEdge> aCoEdge = new AcisTop_CoEdge();
  aCoEdge->SetEdge(anEdge);
  const bool isReversed = theEdge.Orientation() == TopAbs_REVERSED;
  aCoEdge->SetSense(isReversed ? 1 : 0);
  if (anEdge->CoEdge().IsNull())
    anEdge->SetCoEdge(aCoEdge);
  else
  {
    // The chain stays open until UpdateCoEdges; a chain that loops is cut
    // where it repeats, so the walk ends.
    quorvane::handle<AcisTop_CoEdge> aLast = anEdge->CoEdge();
    for (int aStep = 0; !aLast->Partner().IsNull() && aLast->Partner() != anEdge->CoEdge() && aStep < myCoEdges->Length(); ++aStep)
      aLast = aLast->Partner();
    aLast->SetPartner(aCoEdge);
  }
  AppendInList(myCoEdges, aCoEdge);

  const quorvane::handle<AcisGeom_Spline> aSpline = quorvane::handle<AcisGeom_Spline>::DownCast(theSurface);
  if (!theFace.IsNull() && !aSpline.IsNull() && aSpline->HasKernelParameters
      && Interface_Static::IVal("write.surfacecurve.mode") != 0)
  {
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom2d_Curve> aCurve2d = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
    if (!aCurve2d.IsNull() && aLast > aFirst)
    {
      int aClosure = 0;
      double aCurveFirst = 0.0, aCurveLast = 0.0;
      const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aCurveFirst, aCurveLast);
      if (!aCurve.IsNull() && aCurve->IsPeriodic() && std::abs(aLast - aFirst - aCurve->Period()) <= myPrecision)
        aClosure = 2;
      const quorvane::handle<AcisGeom_Curve> anAcisCurve = anEdge->Curve();
      const bool isRecorded = anAcisCurve.IsNull() || anAcisCurve->ObjectType() != AcisAbs_IntCurve;
      double aLower = aFirst, anUpper = aLast;
      bool isUsable = true;
      if (!aCurve2d->IsClosed() && !aCurve2d->IsPeriodic())
      {
        aLower = std::max(aCurve2d->FirstParameter(), aFirst);
        anUpper = std::min(aCurve2d->LastParameter(), aLast);
        isUsable = aLower < anUpper && (anUpper - aLower) / (aLast - aFirst) >= 0.5;
      }
      if (isUsable)
      {
        // A file's parameter curve runs along its coedge: a reversed use
        // of the edge gets the kernel's curve reversed, its parameter negated.
        quorvane::handle<Geom2d_Curve> aTrimmed = new Geom2d_TrimmedCurve(aCurve2d, aLower, anUpper, true, true);
        if (isReversed)
          aTrimmed = aTrimmed->Reversed();
        const quorvane::handle<AcisGeom_Pcurve> aPcurve = Curve2d(aTrimmed, isReversed ? -aLast : aFirst,
                                                                  isReversed ? -aFirst : aLast, theSurface, aClosure, isRecorded);
        if (!aPcurve.IsNull())
        {
          const double aTolerance = BRep_Tool::Tolerance(theEdge);
          AcisData_AcisToQuorvane::SetTolerance(aPcurve, aTolerance > 1e-7 ? aTolerance : 0.0);
          if (const auto anExp = quorvane::handle<AcisGeom_ExpPcurve>::DownCast(aPcurve))
            anExp->IsReversed = isReversed;
          aCoEdge->SetPcurve(aPcurve);
        }
      }
    }
  }
  SetTransferResult(theEdge, aCoEdge);
  return aCoEdge;
}

void AcisData_QuorvaneToAcis::UpdateIntCurves()
{
  for (int anIndex = 1; anIndex <= myIntCurveEdges.Extent(); ++anIndex)
  {
    const quorvane::handle<AcisGeom_IntCurve> aCurve = quorvane::handle<AcisGeom_IntCurve>::DownCast(myIntCurveEdges.FindKey(anIndex));
    const quorvane::handle<AcisTop_Edge> anEdge = quorvane::handle<AcisTop_Edge>::DownCast(myIntCurveEdges.FindFromIndex(anIndex));
    if (aCurve.IsNull() || anEdge.IsNull())
      continue;
    const quorvane::handle<AcisTop_CoEdge> aCoEdges[2] = { AcisData_AcisToQuorvane::CoEdgeOfEdge(anEdge, 1),
                                                           AcisData_AcisToQuorvane::CoEdgeOfEdge(anEdge, 2) };
    const int aCount = aCoEdges[0].IsNull() ? 0 : (aCoEdges[1].IsNull() ? 1 : 2);
    const quorvane::handle<AcisGeom_IntCur> aSubtype = aCurve->IntCur();
    int aFaces = aCount;
    if (aCount == 2 && AcisData_AcisToQuorvane::FaceOfEdge(anEdge, 1) == AcisData_AcisToQuorvane::FaceOfEdge(anEdge, 2))
      aFaces = 1;
    if (!aSubtype.IsNull() && aSubtype->IsExact() && aFaces >= 2 && aSubtype->FitTolerance > 1e-7)
    {
      // An edge between two faces: the intersection of their surfaces,
      // whose parameter curves are those of its two coedges.
      aSubtype->SetSurfaceIntersection();
      quorvane::handle<AcisGeom_ExpPcurve> aMarked[2];
      for (int aSide = 0; aSide < 2; ++aSide)
      {
        aSubtype->Surfaces[aSide] = AcisData_AcisToQuorvane::SurfaceOfEdge(anEdge, aSide + 1);
        aMarked[aSide] = quorvane::handle<AcisGeom_ExpPcurve>::DownCast(aCoEdges[aSide]->Pcurve());
        // The intcurve's parameter curves run along the edge.
        if (!aMarked[aSide].IsNull() && !aMarked[aSide]->Data.IsNull())
          aSubtype->PCurves[aSide] =
            aMarked[aSide]->IsReversed ? reversedBlock(aMarked[aSide]->Data) : aMarked[aSide]->Data;
      }
      for (int aSide = 0; aSide < 2; ++aSide)
        if (!aMarked[aSide].IsNull())
        {
          aMarked[aSide]->DefinitionType = aSide + 1;
          aMarked[aSide]->Reference = aCurve;
          aMarked[aSide]->Surface.Nullify();
          AppendInList(myEntities, aMarked[aSide]);
        }
      continue;
    }
    // Otherwise the parameter curves are listed as they are, so that every
    // pointer of the file names one of its records.
    for (int aSide = 0; aSide < aCount; ++aSide)
      if (!aCoEdges[aSide]->Pcurve().IsNull())
        AppendInList(myEntities, aCoEdges[aSide]->Pcurve());
  }
}

void AcisData_QuorvaneToAcis::UpdateCoEdges()
{
  for (AcisEnt_SequenceOfAcisObject::Iterator anIter(*myEdges); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AcisTop_Edge> anEdge = quorvane::handle<AcisTop_Edge>::DownCast(anIter.Value());
    if (anEdge.IsNull() || anEdge->CoEdge().IsNull())
      continue;
    const quorvane::handle<AcisTop_CoEdge> aFirst = anEdge->CoEdge();
    quorvane::handle<AcisTop_CoEdge> aLast = aFirst;
    int aCount = 1;
    for (; !aLast->Partner().IsNull() && aLast->Partner() != aFirst && aCount <= myCoEdges->Length(); ++aCount)
      aLast = aLast->Partner();
    if (aCount >= 2 && aLast->Partner() != aFirst)
      aLast->SetPartner(aFirst);
  }
}
