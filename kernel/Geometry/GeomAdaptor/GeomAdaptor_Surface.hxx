#ifndef GeomAdaptor_Surface_HeaderFile
#define GeomAdaptor_Surface_HeaderFile

#include <Adaptor3d_Surface.hxx>
#include <Geom_Surface.hxx>

//! A Geom_Surface over a part of its bounds, as an Adaptor3d_Surface. A
//! rectangular trimmed surface is adapted through its basis; intervals are cut
//! at the knots where the surface is less than the continuity asked.
class GeomAdaptor_Surface : public Adaptor3d_Surface
{
public:
  GeomAdaptor_Surface() = default;
  explicit GeomAdaptor_Surface(const quorvane::handle<Geom_Surface>& theS);
  //! theTolU and theTolV are the parametric tolerances of the bounds.
  //! Standard_ConstructionError when a first bound exceeds its last.
  GeomAdaptor_Surface(const quorvane::handle<Geom_Surface>& theS, const Standard_Real theUFirst,
                      const Standard_Real theULast, const Standard_Real theVFirst, const Standard_Real theVLast,
                      const Standard_Real theTolU = 0.0, const Standard_Real theTolV = 0.0);

  void Load(const quorvane::handle<Geom_Surface>& theS);
  void Load(const quorvane::handle<Geom_Surface>& theS, const Standard_Real theUFirst, const Standard_Real theULast,
            const Standard_Real theVFirst, const Standard_Real theVLast, const Standard_Real theTolU = 0.0,
            const Standard_Real theTolV = 0.0);

  //! The surface as given.
  const quorvane::handle<Geom_Surface>& Surface() const { return mySurface; }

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
  quorvane::handle<Geom_Surface> mySurface;
  quorvane::handle<Geom_Surface> myBasis; //!< the surface evaluated: a trimmed surface's basis
  GeomAbs_SurfaceType mySurfaceType = GeomAbs_OtherSurface;
  Standard_Real myUFirst = 0.0;
  Standard_Real myULast = 0.0;
  Standard_Real myVFirst = 0.0;
  Standard_Real myVLast = 0.0;
  Standard_Real myTolU = 0.0;
  Standard_Real myTolV = 0.0;
};

#endif
