#ifndef AcisOther_BlendFunc_HeaderFile
#define AcisOther_BlendFunc_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Approx_SweepFunction.hxx>
#include <Convert_ParameterisationType.hxx>
#include <NCollection_Sequence.hxx>

//! The section of a rolling-ball blend given by three curves: the path of
//! the ball's centre and the two curves where it touches its supports. At a
//! parameter of the centre curve, the circular arc (7 poles, degree 6)
//! about the centre from the first contact point to the second, turning
//! about the normal of their plane taken along the centre curve's
//! direction; an arc whose kernel form is more than one span of degree 6
//! (more than a half turn) has no section. Each contact curve is read at the same fraction of its range
//! as the parameter is of the centre curve's. Contacts that meet, or that
//! lie on one line with the centre where the centre curve has no
//! direction, give the straight section between them.
class AcisOther_BlendFunc : public Approx_SweepFunction
{
  QRV_DEFINE_RTTI(AcisOther_BlendFunc, Approx_SweepFunction)
public:
  //! The arcs about theCentre between theContact1 and theContact2, rational
  //! unless isPolynomial. A polynomial arc has a section only where the
  //! kernel's polynomial form of it is the section's one span of degree 6
  //! (a short arc); elsewhere D0 gives none and the sweep is not done.
  //! Raises Standard_ConstructionError
  //! where a sample of the centre curve meets a contact curve and the
  //! contact curve cannot be sampled by its deflection.
  AcisOther_BlendFunc(const quorvane::handle<Adaptor3d_HCurve>& theCentre,
                      const quorvane::handle<Adaptor3d_HCurve>& theContact1,
                      const quorvane::handle<Adaptor3d_HCurve>& theContact2, bool isPolynomial);

  Standard_Boolean D0(Standard_Real theParam, Standard_Real theFirst, Standard_Real theLast,
                      NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Pnt2d>& thePoles2d,
                      NCollection_Array1<Standard_Real>& theWeights) override;
  //! The section; the end poles move as the contact points do (per unit of
  //! each contact curve's own parameter), the poles between them by a mix
  //! of those two in the order of the poles, the weights not at all.
  Standard_Boolean D1(Standard_Real theParam, Standard_Real theFirst, Standard_Real theLast,
                      NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                      NCollection_Array1<gp_Pnt2d>& thePoles2d, NCollection_Array1<gp_Vec2d>& theDPoles2d,
                      NCollection_Array1<Standard_Real>& theWeights,
                      NCollection_Array1<Standard_Real>& theDWeights) override;
  //! As D1, with the second derivatives of the contact curves.
  Standard_Boolean D2(Standard_Real theParam, Standard_Real theFirst, Standard_Real theLast,
                      NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                      NCollection_Array1<gp_Vec>& theD2Poles, NCollection_Array1<gp_Pnt2d>& thePoles2d,
                      NCollection_Array1<gp_Vec2d>& theDPoles2d, NCollection_Array1<gp_Vec2d>& theD2Poles2d,
                      NCollection_Array1<Standard_Real>& theWeights, NCollection_Array1<Standard_Real>& theDWeights,
                      NCollection_Array1<Standard_Real>& theD2Weights) override;
  Standard_Integer Nb2dCurves() const override { return 0; }
  void SectionShape(Standard_Integer& theNbPoles, Standard_Integer& theNbKnots, Standard_Integer& theDegree) const override;
  void Knots(TColStd_Array1OfReal& theKnots) const override;
  void Mults(TColStd_Array1OfInteger& theMults) const override;
  Standard_Boolean IsRational() const override { return myParameterisation != Convert_Polynomial; }
  //! The breaks of the three curves merged: the centre curve's for the
  //! next continuity, the contact curves' for theS.
  Standard_Integer NbIntervals(GeomAbs_Shape theS) const override;
  void Intervals(TColStd_Array1OfReal& theT, GeomAbs_Shape theS) const override;
  void SetInterval(Standard_Real, Standard_Real) override {}
  void GetTolerance(Standard_Real theBoundTol, Standard_Real theSurfTol, Standard_Real theAngleTol,
                    TColStd_Array1OfReal& theTol3d) const override;
  void SetTolerance(Standard_Real, Standard_Real) override {}
  //! The mean of the contact points sampled along the longer contact curve.
  gp_Pnt BarycentreOfSurf() const override { return myBarycentre; }
  //! The circumference of the largest distance from the centre to a
  //! contact, over ten samples.
  Standard_Real MaximalSection() const override;
  //! The weights of the section at the centre curve's start.
  void GetMinimalWeight(TColStd_Array1OfReal& theWeights) override;

private:
  //! The section at theParam; isForWeights makes the one whose weights
  //! bound the section's (the centre curve's direction as the normal when
  //! the contacts give none, the arc's centre moved off the chord only
  //! when it clearly has to).
  bool section(double theParam, NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<Standard_Real>& theWeights,
               bool isForWeights) const;
  //! The contact curves' points at the fraction of their range that
  //! theParam is of the centre curve's, and their parameters there.
  void contacts(double theParam, gp_Pnt& theP2, gp_Pnt& theP3, double& theT2, double& theT3) const;
  //! The merged breaks of the three curves.
  NCollection_Sequence<double> breaks(GeomAbs_Shape theS) const;
  //! The first and last dPoles (or d2Poles) theFirst and theLast, those
  //! between them mixed in the order of the poles.
  static void mixEnds(const gp_Vec& theFirst, const gp_Vec& theLast, NCollection_Array1<gp_Vec>& theDPoles);

  gp_Pnt myBarycentre;
  quorvane::handle<Adaptor3d_HCurve> myCentre;
  quorvane::handle<Adaptor3d_HCurve> myContact1;
  quorvane::handle<Adaptor3d_HCurve> myContact2;
  Convert_ParameterisationType myParameterisation = Convert_QuasiAngular;
};

//! Merges the ascending theA and theB into theOut: values within
//! 9.899999999999999e-10 of each other become their mean.
void GeomFillFusInt(const NCollection_Array1<double>& theA, const NCollection_Array1<double>& theB,
                    NCollection_Sequence<double>& theOut);

#endif
