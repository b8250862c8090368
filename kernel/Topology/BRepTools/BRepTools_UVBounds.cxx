#include <BRepTools.hxx>

#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <BndLib_Add3dCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

namespace
{
  //! The plane theF lies on, null for other surfaces.
  quorvane::handle<Geom_Plane> planeOf(const TopoDS_Face& theF, TopLoc_Location& theLoc)
  {
    quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theF, theLoc);
    if (const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aSurface))
      aSurface = aTrimmed->BasisSurface();
    return quorvane::handle<Geom_Plane>::DownCast(aSurface);
  }

  //! Adds the (u, v) box of theE's curves on theF (both of a seam with
  //! theBothSeamCurves), or of its 3D curve in theF's plane; false when it
  //! has none of them.
  bool addEdge(const TopoDS_Face& theF, const TopoDS_Edge& theE, const bool theBothSeamCurves, Bnd_Box2d& theB)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(theE, theF, aFirst, aLast);
    if (!aPCurve.IsNull())
    {
      BndLib_Add2dCurve::Add(aPCurve, aFirst, aLast, 0.0, theB);
      if (theBothSeamCurves && BRep_Tool::IsClosed(theE, theF))
      {
        const quorvane::handle<Geom2d_Curve> aSecond =
          BRep_Tool::CurveOnSurface(TopoDS::Edge(theE.Reversed()), theF, aFirst, aLast);
        if (!aSecond.IsNull())
          BndLib_Add2dCurve::Add(aSecond, aFirst, aLast, 0.0, theB);
      }
      return true;
    }

    // On a plane, (u, v) are the coordinates in the plane's frame: the box of
    // the 3D curve moved into that frame.
    TopLoc_Location aSurfLoc, aCurveLoc;
    const quorvane::handle<Geom_Plane> aPlane = planeOf(theF, aSurfLoc);
    if (aPlane.IsNull())
      return false;
    const quorvane::handle<Geom_Curve>& aCurve = BRep_Tool::Curve(theE, aCurveLoc, aFirst, aLast);
    if (aCurve.IsNull())
      return false;
    gp_Trsf aToPlane;
    aToPlane.SetTransformation(aPlane->Position().Transformed(aSurfLoc.Transformation()));
    const gp_Trsf aTrsf = aToPlane.Multiplied(aCurveLoc.Transformation());
    const quorvane::handle<Geom_Curve> aLocal = quorvane::handle<Geom_Curve>::DownCast(aCurve->Transformed(aTrsf));
    Bnd_Box aBox;
    BndLib_Add3dCurve::Add(aLocal, aCurve->TransformedParameter(aFirst, aTrsf),
                           aCurve->TransformedParameter(aLast, aTrsf), 0.0, aBox);
    if (aBox.IsVoid())
      return false;
    const Bnd_Box aFinite = aBox.FinitePart();
    const gp_Pnt aMin = aFinite.CornerMin(), aMax = aFinite.CornerMax();
    Bnd_Box2d aBox2d;
    aBox2d.Update(aMin.X(), aMin.Y(), aMax.X(), aMax.Y());
    if (aBox.IsOpenXmin())
      aBox2d.OpenXmin();
    if (aBox.IsOpenXmax())
      aBox2d.OpenXmax();
    if (aBox.IsOpenYmin())
      aBox2d.OpenYmin();
    if (aBox.IsOpenYmax())
      aBox2d.OpenYmax();
    theB.Add(aBox2d);
    return true;
  }

  //! The box of the edges of theShape on theF, the surface's bounds when
  //! none of them counts, zeros without a surface.
  void uvBounds(const TopoDS_Face& theF, const TopoDS_Shape& theShape, const bool theBothSeamCurves,
                Standard_Real& theUMin, Standard_Real& theUMax, Standard_Real& theVMin, Standard_Real& theVMax)
  {
    theUMin = theUMax = theVMin = theVMax = 0.0;
    TopLoc_Location aLoc;
    const quorvane::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theF, aLoc);
    if (aSurface.IsNull())
      return;
    Bnd_Box2d aBox;
    bool isFound = false;
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
      isFound = addEdge(theF, TopoDS::Edge(anExp.Current()), theBothSeamCurves, aBox) || isFound;
    if (!isFound || aBox.IsVoid())
    {
      aSurface->Bounds(theUMin, theUMax, theVMin, theVMax);
      return;
    }
    aBox.Get(theUMin, theVMin, theUMax, theVMax);
  }
}

void BRepTools::UVBounds(const TopoDS_Face& theF, Standard_Real& theUMin, Standard_Real& theUMax,
                         Standard_Real& theVMin, Standard_Real& theVMax)
{
  uvBounds(theF, theF, false, theUMin, theUMax, theVMin, theVMax);
}

void BRepTools::UVBounds(const TopoDS_Face& theF, const TopoDS_Wire& theW, Standard_Real& theUMin,
                         Standard_Real& theUMax, Standard_Real& theVMin, Standard_Real& theVMax)
{
  uvBounds(theF, theW, false, theUMin, theUMax, theVMin, theVMax);
}

void BRepTools::UVBounds(const TopoDS_Face& theF, const TopoDS_Edge& theE, Standard_Real& theUMin,
                         Standard_Real& theUMax, Standard_Real& theVMin, Standard_Real& theVMax)
{
  uvBounds(theF, theE, true, theUMin, theUMax, theVMin, theVMax);
}
