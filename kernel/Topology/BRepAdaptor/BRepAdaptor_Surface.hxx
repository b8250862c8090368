#ifndef BRepAdaptor_Surface_HeaderFile
#define BRepAdaptor_Surface_HeaderFile

#include <GeomAdaptor_Surface.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Trsf.hxx>

//! A face's surface as an Adaptor3d_Surface: restricted to the face's UV
//! bounds (the bounds of its edges' curves on it) unless asked otherwise, and
//! placed by the face's location (Trsf()). The kind accessors raise
//! Standard_NoSuchObject "BRepAdaptor_Surface: not a <kind>" for another kind
//! (Cone() of a cylinder, for example). A face without surface raises
//! Standard_NullObject "BRepAdaptor_Surface: face without surface".
class BRepAdaptor_Surface : public Adaptor3d_Surface
{
public:
  BRepAdaptor_Surface() = default;
  //! With theRestriction false the surface's own bounds are used.
  explicit BRepAdaptor_Surface(const TopoDS_Face& theF, const Standard_Boolean theRestriction = Standard_True);

  void Initialize(const TopoDS_Face& theF, const Standard_Boolean theRestriction = Standard_True);

  //! The surface adaptor, not placed by Trsf().
  const GeomAdaptor_Surface& Surface() const { return mySurf; }
  GeomAdaptor_Surface& ChangeSurface() { return mySurf; }
  const gp_Trsf& Trsf() const { return myTrsf; }
  const TopoDS_Face& Face() const { return myFace; }
  Standard_Real Tolerance() const;

  Standard_Real FirstUParameter() const override;
  Standard_Real LastUParameter() const override;
  Standard_Real FirstVParameter() const override;
  Standard_Real LastVParameter() const override;
  GeomAbs_Shape UContinuity() const override;
  GeomAbs_Shape VContinuity() const override;
  Standard_Integer NbUIntervals(const GeomAbs_Shape theS) const override;
  Standard_Integer NbVIntervals(const GeomAbs_Shape theS) const override;
  void UIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override;
  void VIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override;
  quorvane::handle<Adaptor3d_HSurface> UTrim(const Standard_Real theFirst, const Standard_Real theLast,
                                             const Standard_Real theTol) const override;
  quorvane::handle<Adaptor3d_HSurface> VTrim(const Standard_Real theFirst, const Standard_Real theLast,
                                             const Standard_Real theTol) const override;
  Standard_Boolean IsUClosed() const override;
  Standard_Boolean IsVClosed() const override;
  Standard_Boolean IsUPeriodic() const override;
  Standard_Real UPeriod() const override;
  Standard_Boolean IsVPeriodic() const override;
  Standard_Real VPeriod() const override;
  gp_Pnt Value(const Standard_Real theU, const Standard_Real theV) const override;
  void D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const override;
  void D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
          gp_Vec& theD1V) const override;
  void D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
          gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const override;
  void D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
          gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V, gp_Vec& theD3UUV,
          gp_Vec& theD3UVV) const override;
  gp_Vec DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
            const Standard_Integer theNv) const override;
  Standard_Real UResolution(const Standard_Real theR3d) const override;
  Standard_Real VResolution(const Standard_Real theR3d) const override;
  GeomAbs_SurfaceType GetType() const override;
  gp_Pln Plane() const override;
  gp_Cylinder Cylinder() const override;
  gp_Cone Cone() const override;
  gp_Sphere Sphere() const override;
  gp_Torus Torus() const override;
  Standard_Integer UDegree() const override;
  Standard_Integer NbUPoles() const override;
  Standard_Integer VDegree() const override;
  Standard_Integer NbVPoles() const override;
  Standard_Integer NbUKnots() const override;
  Standard_Integer NbVKnots() const override;
  Standard_Boolean IsURational() const override;
  Standard_Boolean IsVRational() const override;
  quorvane::handle<Geom_BezierSurface> Bezier() const override;
  quorvane::handle<Geom_BSplineSurface> BSpline() const override;
  gp_Ax1 AxeOfRevolution() const override;
  gp_Dir Direction() const override;
  quorvane::handle<Adaptor3d_HCurve> BasisCurve() const override;
  quorvane::handle<Adaptor3d_HSurface> BasisSurface() const override;
  Standard_Real OffsetValue() const override;

private:
  GeomAdaptor_Surface mySurf;
  gp_Trsf myTrsf;
  TopoDS_Face myFace;
};

#endif
