#include <BRepPrimAPI_MakeOneAxis.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepLib_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <vector>

Standard_Boolean BRepPrimAPI_MakeOneAxis::isAngle(const Standard_Real theAngle)
{
  return theAngle > Precision::Angular() && theAngle <= 2.0 * M_PI;
}

void BRepPrimAPI_MakeOneAxis::build(const quorvane::handle<Geom_Surface>& theLateral, const gp_Ax2& theAxes,
                                    const Standard_Real theAngle, const Standard_Real theV1,
                                    const Standard_Real theV2)
{
  myDone = Standard_False;
  const gp_Pnt& anOrigin = theAxes.Location();
  if (!std::isfinite(anOrigin.X()) || !std::isfinite(anOrigin.Y()) || !std::isfinite(anOrigin.Z()))
    return;
  const Standard_Real anAngle = std::min(theAngle, 2.0 * M_PI);
  BRepBuilderAPI_MakeFace aLateral(theLateral, 0.0, anAngle, theV1, theV2, Precision::Confusion());
  if (!aLateral.IsDone() || aLateral.Face().NbChildren() != 1)
    return;
  // The sides of the lateral face as its maker orders them: bottom, right,
  // top, left, each in the sense of its parameter.
  TopoDS_Edge aSides[4];
  int aNbSides = 0;
  for (TopoDS_Iterator anIter(TopoDS_Iterator(aLateral.Face()).Value()); anIter.More() && aNbSides < 4; anIter.Next())
    aSides[aNbSides++] = TopoDS::Edge(anIter.Value().Oriented(TopAbs_FORWARD));
  if (aNbSides != 4)
    return;
  const Standard_Boolean isWhole = anAngle >= 2.0 * M_PI - Precision::Angular();
  const BRep_Builder aBuilder;
  TopoDS_Shell aShell;
  aBuilder.MakeShell(aShell);
  aBuilder.Add(aShell, aLateral.Face());

  // The end of the axis at each end of the lateral face (0 bottom, 1 top):
  // the pole or apex itself, or a new vertex when a sector needs one.
  const gp_Lin anAxis(theAxes.Axis());
  TopoDS_Vertex aCentres[2];
  TopoDS_Edge aRadii[2][2]; // [end][0: centre to arc start, 1: arc end to centre]
  const TopoDS_Edge& aLeft = aSides[3];
  const TopoDS_Edge& aRight = aSides[1];
  for (int anEnd = 0; anEnd < 2; ++anEnd)
  {
    const TopoDS_Edge& anArc = aSides[anEnd == 0 ? 0 : 2];
    TopoDS_Vertex aStart, aStop;
    TopExp::Vertices(anArc, aStart, aStop);
    if (BRep_Tool::Degenerated(anArc))
    {
      aCentres[anEnd] = aStart;
      continue;
    }
    const gp_Pnt aCentre = ElCLib::Value(ElCLib::Parameter(anAxis, BRep_Tool::Pnt(aStart)), anAxis);
    TopoDS_Wire aWire;
    aBuilder.MakeWire(aWire);
    if (isWhole)
      aBuilder.Add(aWire, anArc);
    else
    {
      aBuilder.MakeVertex(aCentres[anEnd], aCentre, Precision::Confusion());
      const BRepLib_MakeEdge aToStart(aCentres[anEnd], aStart), aToCentre(aStop, aCentres[anEnd]);
      if (!aToStart.IsDone() || !aToCentre.IsDone())
        return;
      aRadii[anEnd][0] = aToStart.Edge();
      aRadii[anEnd][1] = aToCentre.Edge();
      aBuilder.Add(aWire, aRadii[anEnd][0]);
      aBuilder.Add(aWire, anArc);
      aBuilder.Add(aWire, aRadii[anEnd][1]);
    }
    const gp_Dir anOutward = anEnd == 0 ? -theAxes.Direction() : theAxes.Direction();
    BRepBuilderAPI_MakeFace aCap(gp_Pln(gp_Ax3(aCentre, anOutward, theAxes.XDirection())), aWire, Standard_True);
    if (!aCap.IsDone())
      return;
    aBuilder.Add(aShell, aCap.Face());
  }

  if (!isWhole)
  {
    // The two planar faces closing the sector share the axis edge.
    const BRepLib_MakeEdge anAxisEdge(aCentres[0], aCentres[1]);
    if (!anAxisEdge.IsDone())
      return;
    const TopoDS_Shape aDown = anAxisEdge.Edge().Reversed();
    for (int aSide = 0; aSide < 2; ++aSide)
    {
      // Up the lateral side, in along the top, down the axis, out along the bottom.
      TopoDS_Wire aWire;
      aBuilder.MakeWire(aWire);
      aBuilder.Add(aWire, aSide == 0 ? aLeft : aRight);
      const int aRadius = aSide == 0 ? 0 : 1;
      if (!aRadii[1][aRadius].IsNull())
        aBuilder.Add(aWire, aSide == 0 ? aRadii[1][0].Reversed() : TopoDS_Shape(aRadii[1][1]));
      aBuilder.Add(aWire, aDown);
      if (!aRadii[0][aRadius].IsNull())
        aBuilder.Add(aWire, aSide == 0 ? TopoDS_Shape(aRadii[0][0]) : aRadii[0][1].Reversed());
      // Away from the sector: -Y at its start, the sense of turning at its end.
      const gp_Dir anOutward = aSide == 0 ? -theAxes.YDirection()
                                          : gp_Dir(gp_Vec(theAxes.XDirection()) * -std::sin(anAngle)
                                                   + gp_Vec(theAxes.YDirection()) * std::cos(anAngle));
      BRepBuilderAPI_MakeFace aFace(gp_Pln(gp_Ax3(theAxes.Location(), anOutward, theAxes.Direction())), aWire,
                                    Standard_True);
      if (!aFace.IsDone())
        return;
      aBuilder.Add(aShell, aFace.Face());
    }
  }
  aShell.Closed(Standard_True);
  TopoDS_Solid aSolid;
  aBuilder.MakeSolid(aSolid);
  aBuilder.Add(aSolid, aShell);
  myLateral = aLateral.Face();
  myShell = aShell;
  myShape = aSolid;
  myDone = Standard_True;
}

const TopoDS_Face& BRepPrimAPI_MakeOneAxis::Face()
{
  if (!myDone)
    throw StdFail_NotDone("BRepPrimAPI_MakeOneAxis::Face() - not done");
  return myLateral;
}

const TopoDS_Shell& BRepPrimAPI_MakeOneAxis::Shell()
{
  if (!myDone)
    throw StdFail_NotDone("BRepPrimAPI_MakeOneAxis::Shell() - not done");
  return myShell;
}

const TopoDS_Solid& BRepPrimAPI_MakeOneAxis::Solid()
{
  if (!myDone)
    throw StdFail_NotDone("BRepPrimAPI_MakeOneAxis::Solid() - not done");
  return TopoDS::Solid(myShape);
}
