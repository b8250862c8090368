#ifndef Geom2dAdaptor_HCurve_HeaderFile
#define Geom2dAdaptor_HCurve_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>

//! A Geom2dAdaptor_Curve shared by handle.
class Geom2dAdaptor_HCurve : public Adaptor2d_HCurve2d
{
public:
  Geom2dAdaptor_HCurve() = default;
  explicit Geom2dAdaptor_HCurve(const Geom2dAdaptor_Curve& theC) : myCurve(theC) {}
  explicit Geom2dAdaptor_HCurve(const quorvane::handle<Geom2d_Curve>& theC) : myCurve(theC) {}
  Geom2dAdaptor_HCurve(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theUFirst,
                       const Standard_Real theULast)
      : myCurve(theC, theUFirst, theULast)
  {
  }

  void Set(const Geom2dAdaptor_Curve& theC) { myCurve = theC; }
  const Adaptor2d_Curve2d& Curve2d() const override { return myCurve; }
  Adaptor2d_Curve2d& ChangeCurve2d() override { return myCurve; }
  Geom2dAdaptor_Curve& ChangeCurve() { return myCurve; }

private:
  Geom2dAdaptor_Curve myCurve;

  QRV_DEFINE_RTTI(Geom2dAdaptor_HCurve, Adaptor2d_HCurve2d)
};

#endif
