#ifndef Adaptor3d_HCurveOnSurface_HeaderFile
#define Adaptor3d_HCurveOnSurface_HeaderFile

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_HCurve.hxx>

//! An Adaptor3d_CurveOnSurface shared by handle.
class Adaptor3d_HCurveOnSurface : public Adaptor3d_HCurve
{
public:
  Adaptor3d_HCurveOnSurface() = default;
  explicit Adaptor3d_HCurveOnSurface(const Adaptor3d_CurveOnSurface& theC) : myCurve(theC) {}

  void Set(const Adaptor3d_CurveOnSurface& theC) { myCurve = theC; }
  const Adaptor3d_Curve& Curve() const override { return myCurve; }
  Adaptor3d_Curve& GetCurve() override { return myCurve; }
  Adaptor3d_CurveOnSurface& ChangeCurve() { return myCurve; }

private:
  Adaptor3d_CurveOnSurface myCurve;

  QRV_DEFINE_RTTI(Adaptor3d_HCurveOnSurface, Adaptor3d_HCurve)
};

#endif
