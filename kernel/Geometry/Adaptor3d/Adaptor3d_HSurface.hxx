#ifndef Adaptor3d_HSurface_HeaderFile
#define Adaptor3d_HSurface_HeaderFile

#include <Adaptor3d_Surface.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! An Adaptor3d_Surface shared by handle. Its own virtual operations are
//! Surface() and ChangeSurface(); the rest forwards to Surface().
class Adaptor3d_HSurface : public Standard_Transient
{
public:
  //! The adapted surface.
  virtual const Adaptor3d_Surface& Surface() const = 0;
  //! The adapted surface, modifiable.
  virtual Adaptor3d_Surface& ChangeSurface() = 0;

  Standard_Real FirstUParameter() const { return Surface().FirstUParameter(); }
  Standard_Real LastUParameter() const { return Surface().LastUParameter(); }
  Standard_Real FirstVParameter() const { return Surface().FirstVParameter(); }
  Standard_Real LastVParameter() const { return Surface().LastVParameter(); }
  GeomAbs_Shape UContinuity() const { return Surface().UContinuity(); }
  GeomAbs_Shape VContinuity() const { return Surface().VContinuity(); }
  Standard_Integer NbUIntervals(const GeomAbs_Shape theS) const { return Surface().NbUIntervals(theS); }
  Standard_Integer NbVIntervals(const GeomAbs_Shape theS) const { return Surface().NbVIntervals(theS); }
  void UIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const { Surface().UIntervals(theT, theS); }
  void VIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const { Surface().VIntervals(theT, theS); }
  Standard_Boolean IsUClosed() const { return Surface().IsUClosed(); }
  Standard_Boolean IsVClosed() const { return Surface().IsVClosed(); }
  Standard_Boolean IsUPeriodic() const { return Surface().IsUPeriodic(); }
  Standard_Real UPeriod() const { return Surface().UPeriod(); }
  Standard_Boolean IsVPeriodic() const { return Surface().IsVPeriodic(); }
  Standard_Real VPeriod() const { return Surface().VPeriod(); }
  gp_Pnt Value(const Standard_Real theU, const Standard_Real theV) const { return Surface().Value(theU, theV); }
  void D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const { Surface().D0(theU, theV, theP); }
  void D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V) const
  {
    Surface().D1(theU, theV, theP, theD1U, theD1V);
  }
  void D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
          gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
  {
    Surface().D2(theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
  }
  gp_Vec DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
            const Standard_Integer theNv) const
  {
    return Surface().DN(theU, theV, theNu, theNv);
  }
  Standard_Real UResolution(const Standard_Real theR3d) const { return Surface().UResolution(theR3d); }
  Standard_Real VResolution(const Standard_Real theR3d) const { return Surface().VResolution(theR3d); }
  GeomAbs_SurfaceType GetType() const { return Surface().GetType(); }
  gp_Pln Plane() const { return Surface().Plane(); }
  gp_Cylinder Cylinder() const { return Surface().Cylinder(); }
  gp_Cone Cone() const { return Surface().Cone(); }
  gp_Sphere Sphere() const { return Surface().Sphere(); }
  gp_Torus Torus() const { return Surface().Torus(); }
  quorvane::handle<Geom_BezierSurface> Bezier() const { return Surface().Bezier(); }
  quorvane::handle<Geom_BSplineSurface> BSpline() const { return Surface().BSpline(); }

  QRV_DEFINE_RTTI(Adaptor3d_HSurface, Standard_Transient)
};

#endif
