#ifndef Adaptor3d_Surface_HeaderFile
#define Adaptor3d_Surface_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <GeomAbs_SurfaceType.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Standard_TypeDef.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Ax1.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>
#include <gp_Vec.hxx>

class Adaptor3d_HCurve;
class Adaptor3d_HSurface;

//! The surface interface that geometric algorithms evaluate, subclassable.
//! The base raises Standard_NotImplemented for the bounds, D0 and D1; Value
//! calls D0; D2, D3 and DN are central differences of D1; continuities are C0
//! with one interval; closure compares the boundary points; not periodic
//! (periods raise Standard_NoSuchObject); GetType is GeomAbs_OtherSurface; the
//! accessors of a kind (Plane ... OffsetValue) raise Standard_NoSuchObject;
//! UTrim and VTrim raise Standard_NotImplemented. The virtual operations keep
//! this declaration order (destructor last).
class Adaptor3d_Surface
{
public:
  virtual Standard_Real FirstUParameter() const;
  virtual Standard_Real LastUParameter() const;
  virtual Standard_Real FirstVParameter() const;
  virtual Standard_Real LastVParameter() const;
  virtual GeomAbs_Shape UContinuity() const;
  virtual GeomAbs_Shape VContinuity() const;
  virtual Standard_Integer NbUIntervals(const GeomAbs_Shape theS) const;
  virtual Standard_Integer NbVIntervals(const GeomAbs_Shape theS) const;
  virtual void UIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const;
  virtual void VIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const;
  virtual quorvane::handle<Adaptor3d_HSurface> UTrim(const Standard_Real theFirst, const Standard_Real theLast,
                                                     const Standard_Real theTol) const;
  virtual quorvane::handle<Adaptor3d_HSurface> VTrim(const Standard_Real theFirst, const Standard_Real theLast,
                                                     const Standard_Real theTol) const;
  virtual Standard_Boolean IsUClosed() const;
  virtual Standard_Boolean IsVClosed() const;
  virtual Standard_Boolean IsUPeriodic() const;
  virtual Standard_Real UPeriod() const;
  virtual Standard_Boolean IsVPeriodic() const;
  virtual Standard_Real VPeriod() const;
  virtual gp_Pnt Value(const Standard_Real theU, const Standard_Real theV) const;
  virtual void D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const;
  virtual void D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                  gp_Vec& theD1V) const;
  virtual void D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                  gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const;
  virtual void D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                  gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V, gp_Vec& theD3UUV,
                  gp_Vec& theD3UVV) const;
  virtual gp_Vec DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                    const Standard_Integer theNv) const;
  virtual Standard_Real UResolution(const Standard_Real theR3d) const;
  virtual Standard_Real VResolution(const Standard_Real theR3d) const;
  virtual GeomAbs_SurfaceType GetType() const;
  virtual gp_Pln Plane() const;
  virtual gp_Cylinder Cylinder() const;
  virtual gp_Cone Cone() const;
  virtual gp_Sphere Sphere() const;
  virtual gp_Torus Torus() const;
  virtual Standard_Integer UDegree() const;
  virtual Standard_Integer NbUPoles() const;
  virtual Standard_Integer VDegree() const;
  virtual Standard_Integer NbVPoles() const;
  virtual Standard_Integer NbUKnots() const;
  virtual Standard_Integer NbVKnots() const;
  virtual Standard_Boolean IsURational() const;
  virtual Standard_Boolean IsVRational() const;
  virtual quorvane::handle<Geom_BezierSurface> Bezier() const;
  virtual quorvane::handle<Geom_BSplineSurface> BSpline() const;
  //! The axis of a surface of revolution.
  virtual gp_Ax1 AxeOfRevolution() const;
  //! The direction of a surface of extrusion.
  virtual gp_Dir Direction() const;
  //! The basis curve of a surface of revolution or extrusion.
  virtual quorvane::handle<Adaptor3d_HCurve> BasisCurve() const;
  //! The basis surface of an offset surface.
  virtual quorvane::handle<Adaptor3d_HSurface> BasisSurface() const;
  //! The distance of an offset surface.
  virtual Standard_Real OffsetValue() const;
  virtual ~Adaptor3d_Surface();
};

#endif
