#ifndef AcisData_CurveLawAdaptor_HeaderFile
#define AcisData_CurveLawAdaptor_HeaderFile

#include <AcisLaw_LawEnt.h>

#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <Geom_BSplineCurve.hxx>

//! A vector law of one parameter over [First, Last] as a kernel curve: its
//! points scaled by Scale, derivatives by differences of samples 0.0005
//! either side (cut at the range's ends). Raises Standard_ConstructionError
//! where the law gives no point, or the range is too short for a
//! difference.
class AcisData_CurveLawAdaptor : public Adaptor3d_Curve
{
public:
  quorvane::handle<AcisLaw_LawEnt> Law;
  double First = 0.0;
  double Last = 1.0;
  double Scale = 1.0;

  Standard_Real FirstParameter() const override { return First; }
  Standard_Real LastParameter() const override { return Last; }
  GeomAbs_Shape Continuity() const override { return GeomAbs_C0; }
  Standard_Integer NbIntervals(const GeomAbs_Shape) const override { return 1; }
  void Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape) const override;
  gp_Pnt Value(const Standard_Real theU) const override;
  void D0(const Standard_Real theU, gp_Pnt& theP) const override { theP = Value(theU); }
  //! The difference quotient over the samples taken, which are closer
  //! together at a range end.
  void D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const override;
  //! The second difference of the samples over their spacing.
  void D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override;
  GeomAbs_CurveType GetType() const override { return GeomAbs_OtherCurve; }

private:
  void samples(double theU, double& theLow, double& theHigh) const;
};

//! The adaptor shared by handle, as the kernel's algorithms take it.
class AcisData_HCurveLawAdaptor : public Adaptor3d_HCurve
{
  QRV_DEFINE_RTTI(AcisData_HCurveLawAdaptor, Adaptor3d_HCurve)
public:
  AcisData_HCurveLawAdaptor() = default;
  explicit AcisData_HCurveLawAdaptor(const AcisData_CurveLawAdaptor& theCurve) : myCurve(theCurve) {}
  void Set(const AcisData_CurveLawAdaptor& theCurve) { myCurve = theCurve; }
  const Adaptor3d_Curve& Curve() const override { return myCurve; }
  Adaptor3d_Curve& GetCurve() override { return myCurve; }

private:
  AcisData_CurveLawAdaptor myCurve;
};

//! The B-spline of a law curve through the kernel's approximation of a
//! function; a later Perform replaces the result only when it makes one.
class AcisData_CurveLawBSplApprox
{
public:
  explicit AcisData_CurveLawBSplApprox(const quorvane::handle<AcisData_HCurveLawAdaptor>& theCurve) : myCurve(theCurve) {}

  void Perform(double theTolerance, GeomAbs_Shape theOrder, int theMaxSegments, int theMaxDegree);
  bool IsDone() const { return myIsDone; }
  bool HasResult() const { return myHasResult; }
  const quorvane::handle<Geom_BSplineCurve>& Curve() const { return myResult; }
  double MaxError() const { return myMaxError; }

private:
  quorvane::handle<AcisData_HCurveLawAdaptor> myCurve;
  bool myIsDone = false;
  bool myHasResult = false;
  quorvane::handle<Geom_BSplineCurve> myResult;
  double myMaxError = 0.0;
};

#endif
