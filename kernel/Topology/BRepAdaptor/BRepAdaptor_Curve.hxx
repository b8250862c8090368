#ifndef BRepAdaptor_Curve_HeaderFile
#define BRepAdaptor_Curve_HeaderFile

#include <Adaptor3d_HCurveOnSurface.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Trsf.hxx>

//! An edge as a 3D curve over its range: its 3D curve when it has one,
//! otherwise its curve on the surface of its first face (or of the face
//! given). Points, vectors and the conics of the kind accessors are placed by
//! the edge's location (Trsf()); Curve() and CurveOnSurface() are not. An edge
//! with neither raises Standard_NullObject "BRepAdaptor_Curve: edge without
//! geometry".
class BRepAdaptor_Curve : public Adaptor3d_Curve
{
public:
  BRepAdaptor_Curve() = default;
  explicit BRepAdaptor_Curve(const TopoDS_Edge& theE);
  //! The edge's curve on theF's surface is used when the edge has no 3D curve
  //! (and always when the edge has none but that one).
  BRepAdaptor_Curve(const TopoDS_Edge& theE, const TopoDS_Face& theF);

  void Initialize(const TopoDS_Edge& theE);
  void Initialize(const TopoDS_Edge& theE, const TopoDS_Face& theF);

  //! The location of the edge's curve (edge location and curve location combined).
  const gp_Trsf& Trsf() const { return myTrsf; }
  //! True when the 3D curve is used.
  Standard_Boolean Is3DCurve() const;
  //! True when the curve on a surface is used.
  Standard_Boolean IsCurveOnSurface() const;
  //! The 3D curve adaptor, not placed by Trsf().
  const GeomAdaptor_Curve& Curve() const { return myCurve; }
  //! The curve on surface adaptor, not placed by Trsf().
  const Adaptor3d_CurveOnSurface& CurveOnSurface() const;
  const TopoDS_Edge& Edge() const { return myEdge; }
  Standard_Real Tolerance() const;

  Standard_Real FirstParameter() const override;
  Standard_Real LastParameter() const override;
  GeomAbs_Shape Continuity() const override;
  Standard_Integer NbIntervals(const GeomAbs_Shape theS) const override;
  void Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override;
  quorvane::handle<Adaptor3d_HCurve> Trim(const Standard_Real theFirst, const Standard_Real theLast,
                                          const Standard_Real theTol) const override;
  Standard_Boolean IsClosed() const override;
  Standard_Boolean IsPeriodic() const override;
  Standard_Real Period() const override;
  gp_Pnt Value(const Standard_Real theU) const override;
  void D0(const Standard_Real theU, gp_Pnt& theP) const override;
  void D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const override;
  void D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override;
  void D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const override;
  gp_Vec DN(const Standard_Real theU, const Standard_Integer theN) const override;
  Standard_Real Resolution(const Standard_Real theR3d) const override;
  GeomAbs_CurveType GetType() const override;
  gp_Lin Line() const override;
  gp_Circ Circle() const override;
  gp_Elips Ellipse() const override;
  gp_Hypr Hyperbola() const override;
  gp_Parab Parabola() const override;
  Standard_Integer Degree() const override;
  Standard_Boolean IsRational() const override;
  Standard_Integer NbPoles() const override;
  Standard_Integer NbKnots() const override;
  quorvane::handle<Geom_BezierCurve> Bezier() const override;
  quorvane::handle<Geom_BSplineCurve> BSpline() const override;
  quorvane::handle<Geom_OffsetCurve> OffsetCurve() const override;

private:
  gp_Trsf myTrsf;
  GeomAdaptor_Curve myCurve;
  quorvane::handle<Adaptor3d_HCurveOnSurface> myConSurf; //!< set when the curve on surface is used
  TopoDS_Edge myEdge;
};

#endif
