#include <BRepPrimAPI_MakeBox.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepLib_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <gp.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <map>
#include <utility>

namespace
{
  Standard_Boolean isSize(const Standard_Real theD)
  {
    return theD > Precision::Confusion() && std::isfinite(theD);
  }
}

BRepPrimAPI_MakeBox::BRepPrimAPI_MakeBox(const Standard_Real theDX, const Standard_Real theDY,
                                         const Standard_Real theDZ)
: BRepPrimAPI_MakeBox(gp::XOY(), theDX, theDY, theDZ)
{
}

BRepPrimAPI_MakeBox::BRepPrimAPI_MakeBox(const gp_Pnt& theP, const Standard_Real theDX, const Standard_Real theDY,
                                         const Standard_Real theDZ)
: BRepPrimAPI_MakeBox(gp_Ax2(theP, gp::DZ(), gp::DX()), theDX, theDY, theDZ)
{
}

BRepPrimAPI_MakeBox::BRepPrimAPI_MakeBox(const gp_Pnt& theP1, const gp_Pnt& theP2)
: BRepPrimAPI_MakeBox(gp_Pnt(std::fmin(theP1.X(), theP2.X()), std::fmin(theP1.Y(), theP2.Y()),
                             std::fmin(theP1.Z(), theP2.Z())),
                      std::fabs(theP2.X() - theP1.X()), std::fabs(theP2.Y() - theP1.Y()),
                      std::fabs(theP2.Z() - theP1.Z()))
{
}

BRepPrimAPI_MakeBox::BRepPrimAPI_MakeBox(const gp_Ax2& theAxes, const Standard_Real theDX, const Standard_Real theDY,
                                         const Standard_Real theDZ)
{
  const gp_Pnt& anOrigin = theAxes.Location();
  if (!isSize(theDX) || !isSize(theDY) || !isSize(theDZ) || !std::isfinite(anOrigin.X())
      || !std::isfinite(anOrigin.Y()) || !std::isfinite(anOrigin.Z()))
    return;
  const gp_Vec anAxes[3] = { gp_Vec(theAxes.XDirection()) * theDX, gp_Vec(theAxes.YDirection()) * theDY,
                             gp_Vec(theAxes.Direction()) * theDZ };
  const gp_Dir aDirs[3] = { theAxes.XDirection(), theAxes.YDirection(), theAxes.Direction() };
  const BRep_Builder aBuilder;
  // Corner i has bit k set when it lies at the far end along axis k.
  TopoDS_Vertex aCorners[8];
  gp_Pnt aPoints[8];
  for (int i = 0; i < 8; ++i)
  {
    gp_Pnt aP = anOrigin;
    for (int k = 0; k < 3; ++k)
      if (i & (1 << k))
        aP.Translate(anAxes[k]);
    aPoints[i] = aP;
    aBuilder.MakeVertex(aCorners[i], aP, Precision::Confusion());
  }
  // Edge between corners i < j that differ in one bit, from i to j.
  std::map<std::pair<int, int>, TopoDS_Edge> anEdges;
  for (int i = 0; i < 8; ++i)
  {
    for (int k = 0; k < 3; ++k)
    {
      if (i & (1 << k))
        continue;
      const BRepLib_MakeEdge aMaker(aCorners[i], aCorners[i | (1 << k)]);
      if (!aMaker.IsDone())
        return;
      anEdges[{ i, i | (1 << k) }] = aMaker.Edge();
    }
  }
  TopoDS_Shell aShell;
  aBuilder.MakeShell(aShell);
  for (int k = 0; k < 3; ++k)
  {
    const int aB = 1 << ((k + 1) % 3), aC = 1 << ((k + 2) % 3);
    for (int aSide = 0; aSide < 2; ++aSide)
    {
      // Around the face through its corners in order, each edge in the sense it is run.
      const int aBase = aSide ? (1 << k) : 0;
      const int aLoop[4] = { aBase, aBase | aB, aBase | aB | aC, aBase | aC };
      TopoDS_Wire aWire;
      aBuilder.MakeWire(aWire);
      for (int m = 0; m < 4; ++m)
      {
        const int aFrom = aLoop[m], aTo = aLoop[(m + 1) % 4];
        const TopoDS_Edge& anEdge = anEdges[{ std::min(aFrom, aTo), std::max(aFrom, aTo) }];
        aBuilder.Add(aWire, aFrom < aTo ? anEdge : TopoDS::Edge(anEdge.Reversed()));
      }
      aWire.Closed(Standard_True);
      const gp_Dir anOutward = aSide ? aDirs[k] : -aDirs[k];
      BRepBuilderAPI_MakeFace aFace(gp_Pln(gp_Ax3(aPoints[aBase], anOutward, aDirs[(k + 1) % 3])), aWire,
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
  myShell = aShell;
  myShape = aSolid;
  myDone = Standard_True;
}

const TopoDS_Shell& BRepPrimAPI_MakeBox::Shell()
{
  if (!myDone)
    throw StdFail_NotDone("BRepPrimAPI_MakeBox::Shell() - not done");
  return myShell;
}

const TopoDS_Solid& BRepPrimAPI_MakeBox::Solid()
{
  if (!myDone)
    throw StdFail_NotDone("BRepPrimAPI_MakeBox::Solid() - not done");
  return TopoDS::Solid(myShape);
}
