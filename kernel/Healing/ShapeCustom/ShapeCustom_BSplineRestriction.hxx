#ifndef ShapeCustom_BSplineRestriction_HeaderFile
#define ShapeCustom_BSplineRestriction_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <ShapeCustom_RestrictionParameters.hxx>

//! Approximates curves and surfaces by B-splines with bounded degree and
//! number of spans, within a tolerance. Defaults: 3D tolerance 0.01,
//! continuity C1 (C2 for 3D curves), degree at most 9, at most 10000
//! segments, restriction parameters all off.
class ShapeCustom_BSplineRestriction : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeCustom_BSplineRestriction, Standard_Transient)
public:
  ShapeCustom_BSplineRestriction();

  void SetTol3d(const Standard_Real theTol) { myTol3d = theTol; }
  void SetContinuity3d(const GeomAbs_Shape theCont) { myCont3d = theCont; }
  void SetMaxDegree(const Standard_Integer theMaxDeg) { myMaxDegree = theMaxDeg; }
  //! Values below 1 are taken as 1.
  void SetMaxNbSegments(const Standard_Integer theMaxSeg) { myMaxSegments = theMaxSeg < 1 ? 1 : theMaxSeg; }
  Standard_Integer MaxNbSegments() const { return myMaxSegments; }
  Standard_Integer MaxDegree() const { return myMaxDegree; }
  //! The switches, which may be changed through the returned object.
  const quorvane::handle<ShapeCustom_RestrictionParameters>& ModifyParameters() { return myParameters; }
  void SetRestrictionParameters(const quorvane::handle<ShapeCustom_RestrictionParameters>& theParams)
  {
    if (!theParams.IsNull())
      myParameters = theParams;
  }

  //! theNewCurve: theCurve over [theFirst, theLast] as a B-spline within
  //! the larger of theTol and the 3D tolerance, of degree and span count
  //! within the limits. theIsConvert forces the conversion of a B-spline
  //! that already meets them (otherwise it is returned as is); theIsOf lets
  //! the switches of the restriction parameters decide for other curves
  //! (off: every curve is converted). theTol becomes the error reached.
  //! False, theNewCurve null, when no curve within the tolerance was made.
  Standard_Boolean ConvertCurve(const quorvane::handle<Geom_Curve>& theCurve, quorvane::handle<Geom_Curve>& theNewCurve,
                                const Standard_Boolean theIsConvert, const Standard_Real theFirst,
                                const Standard_Real theLast, Standard_Real& theTol, const Standard_Boolean theIsOf);
  //! The same for theSurface over [theUF, theUL] x [theVF, theVL].
  Standard_Boolean ConvertSurface(const quorvane::handle<Geom_Surface>& theSurface,
                                  quorvane::handle<Geom_Surface>& theNewSurface, const Standard_Real theUF,
                                  const Standard_Real theUL, const Standard_Real theVF, const Standard_Real theVL,
                                  const Standard_Boolean theIsOf);
  //! The error of the last conversion.
  Standard_Real MaxErrors() const { return myMaxError; }

private:
  quorvane::handle<ShapeCustom_RestrictionParameters> myParameters;
  Standard_Real myTol3d = 0.01;
  GeomAbs_Shape myCont3d = GeomAbs_C1;
  Standard_Integer myMaxDegree = 9;
  Standard_Integer myMaxSegments = 10000;
  Standard_Real myMaxError = 0.0;
};

#endif
