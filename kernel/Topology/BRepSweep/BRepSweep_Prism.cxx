#include <BRepSweep_Prism.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepLib.hxx>
#include <BRepLib_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <TopAbs.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_DataMapOfShapeShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp.hxx>

#include <cmath>

namespace
{
  //! Sweeps shapes along a vector, each vertex and edge once: a vertex gives
  //! the edge to its translate, an edge the face between it and its translate.
  class Sweeper
  {
  public:
    Sweeper(const gp_Vec& theVec, const Standard_Boolean theCanonize, const BRepBuilderAPI_Transform& theTop)
    : myVec(theVec), myCanonize(theCanonize), myTop(theTop)
    {
    }

    //! The sweep of theS, or a null shape when it cannot be made.
    TopoDS_Shape Sweep(const TopoDS_Shape& theS)
    {
      switch (theS.ShapeType())
      {
        case TopAbs_VERTEX:
          return sideEdge(TopoDS::Vertex(theS));
        case TopAbs_EDGE:
          return sideFace(TopoDS::Edge(theS), +1);
        case TopAbs_WIRE:
          return sweepWire(TopoDS::Wire(theS));
        case TopAbs_FACE:
        case TopAbs_SHELL:
          return sweepFaces(theS);
        case TopAbs_COMPOUND:
        {
          TopoDS_Compound aCompound;
          myBuilder.MakeCompound(aCompound);
          for (TopoDS_Iterator anIter(theS); anIter.More(); anIter.Next())
          {
            const TopoDS_Shape aPart = Sweep(anIter.Value());
            if (aPart.IsNull())
              return TopoDS_Shape();
            myBuilder.Add(aCompound, aPart);
          }
          return aCompound;
        }
        default:
          return TopoDS_Shape();
      }
    }

  private:
    TopoDS_Shape top(const TopoDS_Shape& theS) const { return myTop.ModifiedShape(theS); }

    //! The edge from theV to its translate, along the vector.
    TopoDS_Edge sideEdge(const TopoDS_Vertex& theV)
    {
      const TopoDS_Shape aKey = theV.Oriented(TopAbs_FORWARD);
      if (const TopoDS_Shape* aDone = mySideEdges.Seek(aKey))
        return TopoDS::Edge(*aDone);
      const BRepLib_MakeEdge aMaker(TopoDS::Vertex(aKey), TopoDS::Vertex(top(aKey)));
      const TopoDS_Edge anEdge = aMaker.IsDone() ? aMaker.Edge() : TopoDS_Edge();
      mySideEdges.Bind(aKey, anEdge);
      return anEdge;
    }

    //! The face swept by theE, facing (theSense times) along the tangent of
    //! theE as it is used crossed with the vector; null when it is degenerate.
    TopoDS_Shape sideFace(const TopoDS_Edge& theE, const int theSense)
    {
      const TopoDS_Edge aForward = TopoDS::Edge(theE.Oriented(TopAbs_FORWARD));
      if (const TopoDS_Shape* aDone = mySideFaces.Seek(aForward))
        return *aDone;
      TopoDS_Shape aFace = makeSideFace(aForward);
      if (!aFace.IsNull())
      {
        // Turn the face to where it must face: T x V for a forward use.
        Standard_Real aFirst = 0.0, aLast = 0.0;
        const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(aForward, aFirst, aLast);
        gp_Pnt aP;
        gp_Vec aTangent;
        aCurve->D1(0.5 * (aFirst + aLast), aP, aTangent);
        if (theE.Orientation() == TopAbs_REVERSED)
          aTangent.Reverse();
        const gp_Vec aWanted = aTangent.Crossed(myVec) * Standard_Real(theSense);
        if (faceNormal(TopoDS::Face(aFace)).Dot(aWanted) < 0.0)
          aFace.Reverse();
      }
      mySideFaces.Bind(aForward, aFace);
      return aFace;
    }

    //! The normal of a side face just made (its orientation included) at the middle of its bottom edge.
    gp_Vec faceNormal(const TopoDS_Face& theFace) const
    {
      const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
      gp_Pnt aPoint;
      gp_Vec aDU, aDV;
      aSurface->D1(myBottomUV.X(), myBottomUV.Y(), aPoint, aDU, aDV);
      const gp_Vec aNormal = aDU.Crossed(aDV);
      return theFace.Orientation() == TopAbs_REVERSED ? aNormal.Reversed() : aNormal;
    }

    TopoDS_Shape makeSideFace(const TopoDS_Edge& theE)
    {
      TopoDS_Vertex aV1, aV2;
      TopExp::Vertices(theE, aV1, aV2);
      Standard_Real aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theE, aFirst, aLast);
      if (aCurve.IsNull() || BRep_Tool::Degenerated(theE) || aV1.IsNull() || aV2.IsNull())
        return TopoDS_Shape();
      const TopoDS_Edge aTop = TopoDS::Edge(top(theE));
      const TopoDS_Edge aSide1 = sideEdge(aV1), aSide2 = sideEdge(aV2);
      if (aSide1.IsNull() || aSide2.IsNull())
        return TopoDS_Shape();
      const Standard_Boolean isClosed = aV1.IsSame(aV2);
      // Up the side at the end, back along the top, down the side at the start.
      TopoDS_Wire aWire;
      myBuilder.MakeWire(aWire);
      myBuilder.Add(aWire, theE);
      myBuilder.Add(aWire, aSide2);
      myBuilder.Add(aWire, aTop.Reversed());
      myBuilder.Add(aWire, aSide1.Reversed());

      quorvane::handle<Geom_Curve> aBasis = aCurve;
      if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aCurve))
        aBasis = aTrimmed->BasisCurve();
      const Standard_Real aLength = myVec.Magnitude();
      const gp_Dir aDir(myVec);
      const quorvane::handle<Geom_Line> aLine = quorvane::handle<Geom_Line>::DownCast(aBasis);
      if (myCanonize && !aLine.IsNull())
      {
        const gp_Vec aNormal = gp_Vec(aLine->Position().Direction()).Crossed(myVec);
        if (!(aNormal.Magnitude() > Precision::Angular() * aLength))
          return TopoDS_Shape();
        const gp_Pln aPlane(gp_Ax3(aCurve->Value(aFirst), gp_Dir(aNormal), aLine->Position().Direction()));
        myBottomUV = gp_Pnt2d(0.5 * (aLast - aFirst), 0.0);
        BRepBuilderAPI_MakeFace aMaker(aPlane, aWire, Standard_False);
        return aMaker.IsDone() ? aMaker.Shape() : TopoDS_Shape();
      }

      // A circle along its axis sweeps a cylinder, anything else an extrusion;
      // their parameters are the curve's and the height, so the curves on them are lines.
      quorvane::handle<Geom_Surface> aSurface;
      Standard_Real aHeight = aLength;
      const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(aBasis);
      if (myCanonize && !aCircle.IsNull() && aCircle->Axis().Direction().IsParallel(aDir, Precision::Angular()))
      {
        aSurface = new Geom_CylindricalSurface(gp_Ax3(aCircle->Position()), aCircle->Radius());
        aHeight = myVec.Dot(gp_Vec(aCircle->Axis().Direction()));
      }
      else
      {
        const gp_Vec aNormal = gp_Vec(aCurve->DN(0.5 * (aFirst + aLast), 1)).Crossed(myVec);
        if (!(aNormal.Magnitude() > Precision::Angular() * aLength))
          return TopoDS_Shape();
        aSurface = new Geom_SurfaceOfLinearExtrusion(aBasis, aDir);
      }
      const Standard_Real aPrec = BRepLib::Precision();
      const TopLoc_Location anIdentity;
      const gp_Dir2d anUp(0.0, aHeight > 0.0 ? 1.0 : -1.0);
      myBuilder.UpdateEdge(theE, new Geom2d_Line(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0)), aSurface, anIdentity,
                           BRep_Tool::Tolerance(theE));
      myBuilder.UpdateEdge(aTop, new Geom2d_Line(gp_Pnt2d(0.0, aHeight), gp_Dir2d(1.0, 0.0)), aSurface, anIdentity,
                           BRep_Tool::Tolerance(aTop));
      const quorvane::handle<Geom2d_Curve> aAtLast = new Geom2d_Line(gp_Pnt2d(aLast, 0.0), anUp);
      const quorvane::handle<Geom2d_Curve> aAtFirst = new Geom2d_Line(gp_Pnt2d(aFirst, 0.0), anUp);
      // A seam's first curve serves its forward use in the wire as stored,
      // which is turned over below when the height is negative.
      if (isClosed && aHeight > 0.0)
        myBuilder.UpdateEdge(aSide1, aAtLast, aAtFirst, aSurface, anIdentity, aPrec);
      else if (isClosed)
        myBuilder.UpdateEdge(aSide1, aAtFirst, aAtLast, aSurface, anIdentity, aPrec);
      else
      {
        myBuilder.UpdateEdge(aSide2, aAtLast, aSurface, anIdentity, aPrec);
        myBuilder.UpdateEdge(aSide1, aAtFirst, aSurface, anIdentity, aPrec);
      }
      myBottomUV = gp_Pnt2d(0.5 * (aFirst + aLast), 0.0);
      TopoDS_Face aFace;
      myBuilder.MakeFace(aFace, aSurface, aPrec);
      // The wire runs counter-clockwise in (u, v) when the height is positive.
      myBuilder.Add(aFace, aHeight > 0.0 ? TopoDS_Shape(aWire) : aWire.Reversed());
      return aHeight > 0.0 ? TopoDS_Shape(aFace) : aFace.Reversed();
    }

    //! The shell of the faces swept by the edges of theW as they are used.
    TopoDS_Shape sweepWire(const TopoDS_Wire& theW)
    {
      TopoDS_Shell aShell;
      myBuilder.MakeShell(aShell);
      for (TopExp_Explorer anExp(theW, TopAbs_EDGE); anExp.More(); anExp.Next())
      {
        const TopoDS_Shape aFace = sideFace(TopoDS::Edge(anExp.Current()), +1);
        if (aFace.IsNull())
          return TopoDS_Shape();
        myBuilder.Add(aShell, aFace);
      }
      aShell.Closed(BRep_Tool::IsClosed(theW));
      return aShell;
    }

    //! The solid between faces (a face or a shell) and their translate,
    //! closed by the faces swept by their free edges.
    TopoDS_Shape sweepFaces(const TopoDS_Shape& theS)
    {
      // Which way the faces look along the vector decides which end is the bottom.
      int aSense = 0;
      TopTools_DataMapOfShapeInteger anUses;
      for (TopExp_Explorer aFaces(theS, TopAbs_FACE); aFaces.More(); aFaces.Next())
      {
        const TopoDS_Face& aFace = TopoDS::Face(aFaces.Current());
        const Standard_Real aDot = orientedNormal(aFace).Dot(myVec);
        const int aFaceSense = aDot > 0.0 ? 1 : -1;
        if (!(std::fabs(aDot) > Precision::Angular() * myVec.Magnitude()) || (aSense != 0 && aFaceSense != aSense))
          return TopoDS_Shape();
        aSense = aFaceSense;
        for (TopExp_Explorer anEdges(aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next())
        {
          const TopoDS_Shape aKey = anEdges.Current().Oriented(TopAbs_FORWARD);
          anUses.Bind(aKey, anUses.IsBound(aKey) ? anUses.Find(aKey) + 1 : 1);
        }
      }
      if (aSense == 0)
        return TopoDS_Shape();
      TopoDS_Shell aShell;
      myBuilder.MakeShell(aShell);
      for (TopExp_Explorer aFaces(theS, TopAbs_FACE); aFaces.More(); aFaces.Next())
      {
        const TopoDS_Shape& aFace = aFaces.Current();
        const TopoDS_Shape aTop = top(aFace);
        myBuilder.Add(aShell, aSense > 0 ? aFace.Reversed() : aFace);
        myBuilder.Add(aShell, aSense > 0 ? aTop : aTop.Reversed());
        for (TopExp_Explorer anEdges(aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next())
        {
          const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges.Current());
          if (BRep_Tool::Degenerated(anEdge) || anUses.Find(anEdge.Oriented(TopAbs_FORWARD)) != 1)
            continue;
          const TopoDS_Shape aSide = sideFace(anEdge, aSense);
          if (aSide.IsNull())
            return TopoDS_Shape();
          myBuilder.Add(aShell, aSide);
        }
      }
      aShell.Closed(Standard_True);
      TopoDS_Solid aSolid;
      myBuilder.MakeSolid(aSolid);
      myBuilder.Add(aSolid, aShell);
      return aSolid;
    }

    //! The normal of theFace (its orientation included) at the middle of its curves' (u, v) box.
    static gp_Vec orientedNormal(const TopoDS_Face& theFace)
    {
      const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
      if (aSurface.IsNull())
        return gp_Vec();
      Standard_Real aU1 = RealLast(), aU2 = RealFirst(), aV1 = RealLast(), aV2 = RealFirst();
      for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
      {
        gp_Pnt2d aP1, aP2;
        BRep_Tool::UVPoints(TopoDS::Edge(anExp.Current()), theFace, aP1, aP2);
        for (const gp_Pnt2d& aP : { aP1, aP2 })
        {
          aU1 = std::min(aU1, aP.X());
          aU2 = std::max(aU2, aP.X());
          aV1 = std::min(aV1, aP.Y());
          aV2 = std::max(aV2, aP.Y());
        }
      }
      if (aU1 > aU2)
        aU1 = aU2 = aV1 = aV2 = 0.0;
      gp_Pnt aP;
      gp_Vec aDU, aDV;
      aSurface->D1(0.5 * (aU1 + aU2), 0.5 * (aV1 + aV2), aP, aDU, aDV);
      const gp_Vec aNormal = aDU.Crossed(aDV);
      return theFace.Orientation() == TopAbs_REVERSED ? aNormal.Reversed() : aNormal;
    }

    gp_Vec myVec;
    Standard_Boolean myCanonize;
    const BRepBuilderAPI_Transform& myTop;
    BRep_Builder myBuilder;
    TopTools_DataMapOfShapeShape mySideEdges;
    TopTools_DataMapOfShapeShape mySideFaces;
    gp_Pnt2d myBottomUV;
  };
}

BRepSweep_Prism::BRepSweep_Prism(const TopoDS_Shape& theS, const gp_Vec& theV, const Standard_Boolean theCopy,
                                 const Standard_Boolean theCanonize)
{
  const Standard_Real aLength = theV.Magnitude();
  if (theS.IsNull() || !std::isfinite(aLength) || !(aLength > Precision::Confusion()))
    return;
  TopoDS_Shape aBottom = theS;
  if (theCopy)
  {
    BRepBuilderAPI_Copy aCopy(theS);
    if (!aCopy.IsDone())
      return;
    aBottom = aCopy.Shape();
  }
  gp_Trsf aTranslation;
  aTranslation.SetTranslation(theV);
  BRepBuilderAPI_Transform aTop(aBottom, aTranslation, Standard_True);
  if (!aTop.IsDone())
    return;
  Sweeper aSweeper(theV, theCanonize, aTop);
  const TopoDS_Shape aShape = aSweeper.Sweep(aBottom);
  if (aShape.IsNull())
    return;
  myShape = aShape;
  myFirst = aBottom;
  myLast = aTop.Shape();
  myDone = Standard_True;
}

const TopoDS_Shape& BRepSweep_Prism::Shape() const
{
  if (!myDone)
    throw StdFail_NotDone("BRepSweep_Prism::Shape() - not done");
  return myShape;
}

const TopoDS_Shape& BRepSweep_Prism::FirstShape() const
{
  if (!myDone)
    throw StdFail_NotDone("BRepSweep_Prism::FirstShape() - not done");
  return myFirst;
}

const TopoDS_Shape& BRepSweep_Prism::LastShape() const
{
  if (!myDone)
    throw StdFail_NotDone("BRepSweep_Prism::LastShape() - not done");
  return myLast;
}
