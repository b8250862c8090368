#ifndef ShapeConstruct_ProjectCurveOnSurface_HeaderFile
#define ShapeConstruct_ProjectCurveOnSurface_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <ShapeExtend_Status.hxx>

//! The pcurve of a 3D curve on a surface: points of the curve inverted in
//! order (ShapeAnalysis_Surface::NextValueOfUV, so seams are not jumped),
//! lines and iso lines recognised, others interpolated; the result stays
//! within the precision of the curve (checked at the samples). A curve
//! that runs off the surface by more than half the precision (an offset
//! curve projected onto its basis) hides the fit's own error in its
//! distance: its samples are then doubled (up to 4,096) until the fit
//! also lies within 1e-7 of the projections half-way between them.
class ShapeConstruct_ProjectCurveOnSurface : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeConstruct_ProjectCurveOnSurface, Standard_Transient)
public:
  ShapeConstruct_ProjectCurveOnSurface();

  //! theSurf with precision thePreci (0 or less: 1e-7).
  void Init(const quorvane::handle<Geom_Surface>& theSurf, const Standard_Real thePreci);
  void SetSurface(const quorvane::handle<Geom_Surface>& theSurf);
  void SetPrecision(const Standard_Real thePreci);

  //! theC2D over [theFirst, theLast] of theC3D. theTolFirst / theTolLast,
  //! when positive, are the tolerances of the end points (a pcurve end is
  //! snapped to a pole or seam within them). True and DONE1 when a pcurve
  //! was made within the precision, DONE2 when only a looser one was
  //! (its deviation in Gap()), FAIL1 and false when none was.
  Standard_Boolean Perform(const quorvane::handle<Geom_Curve>& theC3D, const Standard_Real theFirst,
                           const Standard_Real theLast, quorvane::handle<Geom2d_Curve>& theC2D,
                           const Standard_Real theTolFirst = -1.0, const Standard_Real theTolLast = -1.0);

  Standard_Boolean Status(const ShapeExtend_Status theStatus) const;
  //! The largest 3D distance between the result and the curve's samples.
  Standard_Real Gap() const { return myGap; }

private:
  quorvane::handle<ShapeAnalysis_Surface> mySurf;
  Standard_Real myPreci = 1.0e-7;
  Standard_Real myGap = 0.0;
  Standard_Integer myStatus = 0;
};

#endif
