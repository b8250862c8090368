#ifndef BRep_TEdge_HeaderFile
#define BRep_TEdge_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <NCollection_List.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Real.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_TEdge.hxx>

//! An edge with its representations, all placed relative to the edge's own
//! frame: a 3D curve with its parameter range, curves in the parametric
//! spaces of surfaces (two for an edge closed on a surface, a seam), a 3D
//! polygon, and polygons on triangulations (two for a seam). Any of them
//! may be missing: an edge of a mesh has only polygons.
class BRep_TEdge : public TopoDS_TEdge
{
public:
  //! A parameter curve of the edge on a surface.
  struct CurveOnSurface
  {
    quorvane::handle<Geom2d_Curve> PCurve;
    quorvane::handle<Geom2d_Curve> PCurve2; //!< the curve of the reversed use of a seam
    quorvane::handle<Geom_Surface> Surface;
    TopLoc_Location Location;
    Standard_Real First = 0.0;
    Standard_Real Last = 0.0;
    Standard_Boolean IsClosed() const { return !PCurve2.IsNull(); }
  };

  //! A polygon of the edge made of nodes of a triangulation.
  struct PolygonOnTriangulation
  {
    quorvane::handle<Poly_PolygonOnTriangulation> Polygon;
    quorvane::handle<Poly_PolygonOnTriangulation> Polygon2; //!< the polygon of the reversed use of a seam
    quorvane::handle<Poly_Triangulation> Triangulation;
    TopLoc_Location Location;
  };

  BRep_TEdge()
  : myFirst(0.0), myLast(0.0), myTolerance(RealEpsilon()),
    mySameParameter(Standard_True), mySameRange(Standard_True), myDegenerated(Standard_False)
  {
  }

  Standard_Real Tolerance() const { return myTolerance; }
  void Tolerance(const Standard_Real theTol) { myTolerance = theTol; }
  //! Raises the tolerance to theTol; a smaller value changes nothing.
  void UpdateTolerance(const Standard_Real theTol)
  {
    if (theTol > myTolerance)
      myTolerance = theTol;
  }

  Standard_Boolean SameParameter() const { return mySameParameter; }
  void SameParameter(const Standard_Boolean theValue) { mySameParameter = theValue; }
  Standard_Boolean SameRange() const { return mySameRange; }
  void SameRange(const Standard_Boolean theValue) { mySameRange = theValue; }
  Standard_Boolean Degenerated() const { return myDegenerated; }
  void Degenerated(const Standard_Boolean theValue) { myDegenerated = theValue; }

  const quorvane::handle<Geom_Curve>& Curve3D() const { return myCurve3D; }
  const TopLoc_Location& Curve3DLocation() const { return myCurve3DLoc; }
  void Curve3D(const quorvane::handle<Geom_Curve>& theCurve, const TopLoc_Location& theLoc)
  {
    myCurve3D = theCurve;
    myCurve3DLoc = theLoc;
  }

  //! Parameter range of the 3D curve (and of the edge when it has none).
  Standard_Real First() const { return myFirst; }
  Standard_Real Last() const { return myLast; }
  void Range(const Standard_Real theFirst, const Standard_Real theLast)
  {
    myFirst = theFirst;
    myLast = theLast;
  }

  const quorvane::handle<Poly_Polygon3D>& Polygon3D() const { return myPolygon3D; }
  const TopLoc_Location& Polygon3DLocation() const { return myPolygon3DLoc; }
  void Polygon3D(const quorvane::handle<Poly_Polygon3D>& thePolygon, const TopLoc_Location& theLoc)
  {
    myPolygon3D = thePolygon;
    myPolygon3DLoc = theLoc;
  }

  const NCollection_List<CurveOnSurface>& CurvesOnSurface() const { return myCurvesOnSurface; }
  NCollection_List<CurveOnSurface>& ChangeCurvesOnSurface() { return myCurvesOnSurface; }

  const NCollection_List<PolygonOnTriangulation>& PolygonsOnTriangulation() const { return myPolygonsOnTri; }
  NCollection_List<PolygonOnTriangulation>& ChangePolygonsOnTriangulation() { return myPolygonsOnTri; }

  //! Keeps every representation, the range, tolerance and flags.
  quorvane::handle<TopoDS_TShape> EmptyCopy() const override
  {
    quorvane::handle<BRep_TEdge> aCopy = new BRep_TEdge(*this);
    return aCopy;
  }

  QRV_DEFINE_RTTI(BRep_TEdge, TopoDS_TEdge)

private:
  //! Copies the edge's own data; the sub-shapes are not copied.
  BRep_TEdge(const BRep_TEdge& theOther)
  : TopoDS_TEdge(),
    myCurve3D(theOther.myCurve3D), myCurve3DLoc(theOther.myCurve3DLoc),
    myFirst(theOther.myFirst), myLast(theOther.myLast),
    myPolygon3D(theOther.myPolygon3D), myPolygon3DLoc(theOther.myPolygon3DLoc),
    myCurvesOnSurface(theOther.myCurvesOnSurface), myPolygonsOnTri(theOther.myPolygonsOnTri),
    myTolerance(theOther.myTolerance), mySameParameter(theOther.mySameParameter),
    mySameRange(theOther.mySameRange), myDegenerated(theOther.myDegenerated)
  {
  }

private:
  quorvane::handle<Geom_Curve> myCurve3D;
  TopLoc_Location myCurve3DLoc;
  Standard_Real myFirst;
  Standard_Real myLast;
  quorvane::handle<Poly_Polygon3D> myPolygon3D;
  TopLoc_Location myPolygon3DLoc;
  NCollection_List<CurveOnSurface> myCurvesOnSurface;
  NCollection_List<PolygonOnTriangulation> myPolygonsOnTri;
  Standard_Real myTolerance;
  Standard_Boolean mySameParameter;
  Standard_Boolean mySameRange;
  Standard_Boolean myDegenerated;
};

#endif
