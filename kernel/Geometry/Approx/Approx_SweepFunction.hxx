#ifndef Approx_SweepFunction_HeaderFile
#define Approx_SweepFunction_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <NCollection_Array1.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

//! The law of a sweep: at each parameter of the path, the section as the
//! poles and weights of a B-spline curve (the same knots and degree at
//! every parameter), with their derivatives along the path, and curves in
//! the parameter spaces of the surfaces the sweep meets. A sweep
//! approximation turns it into a B-spline surface: the section along U, the
//! path along V.
//!
//! The derivatives, the tolerances and the sizes of a section have no
//! meaning for every law: the base operations raise Standard_NotImplemented
//! "Approx_SweepFunction::<operation>" where a law must say them.
class Approx_SweepFunction : public Standard_Transient
{
  QRV_DEFINE_RTTI(Approx_SweepFunction, Standard_Transient)
public:
  //! The section at theParam of the path, restricted to [theFirst,
  //! theLast]: thePoles (and theWeights) indexed from 1 as the section's
  //! poles, thePoles2d the points of the curves in parameter spaces. False
  //! when there is no section there.
  virtual Standard_Boolean D0(const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
                              NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Pnt2d>& thePoles2d,
                              NCollection_Array1<Standard_Real>& theWeights) = 0;
  //! The same with the first derivatives along the path.
  virtual Standard_Boolean D1(const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
                              NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                              NCollection_Array1<gp_Pnt2d>& thePoles2d, NCollection_Array1<gp_Vec2d>& theDPoles2d,
                              NCollection_Array1<Standard_Real>& theWeights,
                              NCollection_Array1<Standard_Real>& theDWeights);
  //! The same with the second derivatives.
  virtual Standard_Boolean D2(const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
                              NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                              NCollection_Array1<gp_Vec>& theD2Poles, NCollection_Array1<gp_Pnt2d>& thePoles2d,
                              NCollection_Array1<gp_Vec2d>& theDPoles2d, NCollection_Array1<gp_Vec2d>& theD2Poles2d,
                              NCollection_Array1<Standard_Real>& theWeights,
                              NCollection_Array1<Standard_Real>& theDWeights,
                              NCollection_Array1<Standard_Real>& theD2Weights);
  //! The curves in parameter spaces the law gives.
  virtual Standard_Integer Nb2dCurves() const = 0;
  //! The section's numbers of poles and knots, and its degree.
  virtual void SectionShape(Standard_Integer& theNbPoles, Standard_Integer& theNbKnots,
                            Standard_Integer& theDegree) const = 0;
  virtual void Knots(TColStd_Array1OfReal& theKnots) const = 0;
  virtual void Mults(TColStd_Array1OfInteger& theMults) const = 0;
  virtual Standard_Boolean IsRational() const = 0;
  //! The path's intervals of continuity theS.
  virtual Standard_Integer NbIntervals(const GeomAbs_Shape theS) const = 0;
  virtual void Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const = 0;
  //! Restricts the law to [theFirst, theLast] of the path.
  virtual void SetInterval(const Standard_Real theFirst, const Standard_Real theLast) = 0;
  //! The parametric tolerances on surface theIndex that keep within theTol.
  virtual void Resolution(const Standard_Integer theIndex, const Standard_Real theTol, Standard_Real& theTolU,
                          Standard_Real& theTolV) const;
  //! The 3D tolerance wanted of each pole of the section, from the
  //! boundary, surface and angular tolerances.
  virtual void GetTolerance(const Standard_Real theBoundTol, const Standard_Real theSurfTol,
                            const Standard_Real theAngleTol, TColStd_Array1OfReal& theTol3d) const = 0;
  virtual void SetTolerance(const Standard_Real theTol3d, const Standard_Real theTol2d) = 0;
  //! A point at the middle of the swept surface.
  virtual gp_Pnt BarycentreOfSurf() const;
  //! The length of the longest section.
  virtual Standard_Real MaximalSection() const;
  //! The smallest weight of each pole over the sweep.
  virtual void GetMinimalWeight(TColStd_Array1OfReal& theWeights);
};

#endif
