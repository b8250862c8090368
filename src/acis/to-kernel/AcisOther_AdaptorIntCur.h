#ifndef AcisOther_AdaptorIntCur_HeaderFile
#define AcisOther_AdaptorIntCur_HeaderFile

#include <AcisAbs_ObjectNum.h>
#include <AcisLaw_LawEnt.h>

#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <Geom_Curve.hxx>
#include <TColStd_HArray1OfReal.hxx>

#include <vector>

//! An intersection-curve subtype as a kernel curve, for the kernel's
//! approximation: the offset rule ("offsetintcur") moves each point of the
//! translated basis curve by the offset distance along N = tangent x
//! direction (the tangent as the basis gives it, not made unit), turned
//! towards -direction by the draft angle: P + d * scale * (cos a N - sin a
//! direction). Distance and angle are the values when there are values,
//! else the laws evaluated at the parameter. Any other kind gives the
//! origin. First derivatives are differences over 1e-9, second ones
//! second differences of points over 1e-4 (relative beyond a parameter of 1).
class AcisOther_AdaptorIntCur : public Adaptor3d_Curve
{
public:
  AcisOther_AdaptorIntCur() = default;
  AcisOther_AdaptorIntCur(const quorvane::handle<Geom_Curve>& theBasis, AcisAbs_ObjectNum theKind,
                          double theFirst = -2e100, double theLast = -2e100)
  {
    Load(theBasis, theKind, theFirst, theLast);
  }

  //! Replaces basis, kind and range; laws, values, direction and scale stay.
  void Load(const quorvane::handle<Geom_Curve>& theBasis, AcisAbs_ObjectNum theKind, double theFirst = -2e100,
            double theLast = -2e100)
  {
    myBasis = theBasis;
    myKind = theKind;
    myFirst = theFirst;
    myLast = theLast;
  }

  //! Law 1 the offset distance, law 2 (optional) the draft angle.
  std::vector<quorvane::handle<AcisLaw_LawEnt>> Laws;
  //! Value 1 the offset distance, value 2 (optional) the draft angle in
  //! radians; used instead of the laws when present.
  quorvane::handle<TColStd_HArray1OfReal> Values;
  //! The subtype's offset direction, a unit vector.
  gp_XYZ Direction = gp_XYZ(0.0, 0.0, 1.0);
  double LengthScale = 1.0;

  const quorvane::handle<Geom_Curve>& Basis() const { return myBasis; }
  AcisAbs_ObjectNum Kind() const { return myKind; }

  Standard_Real FirstParameter() const override { return myFirst; }
  Standard_Real LastParameter() const override { return myLast; }
  GeomAbs_Shape Continuity() const override;
  Standard_Integer NbIntervals(const GeomAbs_Shape theS) const override;
  void Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override;
  quorvane::handle<Adaptor3d_HCurve> Trim(const Standard_Real theFirst, const Standard_Real theLast,
                                          const Standard_Real theTol) const override;
  Standard_Boolean IsClosed() const override;
  Standard_Boolean IsPeriodic() const override;
  Standard_Real Period() const override;
  gp_Pnt Value(const Standard_Real theU) const override;
  void D0(const Standard_Real theU, gp_Pnt& theP) const override { theP = Value(theU); }
  //! The first point of the difference (the point at U only at the basis's
  //! first parameter) and the difference quotient.
  void D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const override;
  void D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override;

private:
  bool isOffset() const { return myKind == AcisAbs_OffsetIntCur && !myBasis.IsNull(); }
  //! The order above theS, over which the basis's intervals are taken.
  static GeomAbs_Shape higher(GeomAbs_Shape theS);

  quorvane::handle<Geom_Curve> myBasis;
  AcisAbs_ObjectNum myKind = AcisAbs_SubTrans;
  double myFirst = -2e100;
  double myLast = -2e100;
};

//! The adaptor shared by handle, as the kernel's approximation takes it.
class AcisOther_HAdaptorIntCur : public Adaptor3d_HCurve
{
  QRV_DEFINE_RTTI(AcisOther_HAdaptorIntCur, Adaptor3d_HCurve)
public:
  AcisOther_HAdaptorIntCur() = default;
  explicit AcisOther_HAdaptorIntCur(const AcisOther_AdaptorIntCur& theCurve) : myCurve(theCurve) {}
  void Set(const AcisOther_AdaptorIntCur& theCurve) { myCurve = theCurve; }
  const Adaptor3d_Curve& Curve() const override { return myCurve; }
  Adaptor3d_Curve& GetCurve() override { return myCurve; }

private:
  AcisOther_AdaptorIntCur myCurve;
};

#endif
