#include <BndLib_Add2dCurve.hxx>

#include <BndLib_Curve.pxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>

#include <algorithm>

using namespace BndLib_Extent;

namespace
{
  struct Traits2d
  {
    typedef Adaptor2d_Curve2d Adaptor;
    typedef gp_Pnt2d Pnt;
    typedef gp_Vec2d Vec;
    static const int Dim = 2;

    static bool IsTrusted(const Adaptor2d_Curve2d& theC)
    {
      return dynamic_cast<const Geom2dAdaptor_Curve*>(&theC) != nullptr;
    }

    static std::unique_ptr<Adaptor2d_Curve2d> OffsetBasis(const Adaptor2d_Curve2d& theC, double& theOffset,
                                                          std::function<void(double, double*)>& theValue)
    {
      // Plane-curve adaptors have no offset accessor: only a stored offset curve is known.
      const Geom2dAdaptor_Curve* anAdaptor = dynamic_cast<const Geom2dAdaptor_Curve*>(&theC);
      if (anAdaptor == nullptr)
        return nullptr;
      quorvane::handle<Geom2d_Curve> aCurve = anAdaptor->Curve();
      if (const auto aTrimmed = quorvane::handle<Geom2d_TrimmedCurve>::DownCast(aCurve))
        aCurve = aTrimmed->BasisCurve();
      const auto anOffset = quorvane::handle<Geom2d_OffsetCurve>::DownCast(aCurve);
      if (anOffset.IsNull() || anOffset->BasisCurve().IsNull())
        return nullptr;
      theOffset = anOffset->Offset();
      theValue = [anOffset](const double t, double* theP) {
        const gp_Pnt2d aP = anOffset->Value(t);
        theP[0] = aP.X();
        theP[1] = aP.Y();
      };
      return std::unique_ptr<Adaptor2d_Curve2d>(new Geom2dAdaptor_Curve(anOffset->BasisCurve()));
    }
  };
}

void BndLib_Add2dCurve::Add(const Adaptor2d_Curve2d& theC, const Standard_Real theTol, Bnd_Box2d& theB)
{
  Add(theC, theC.FirstParameter(), theC.LastParameter(), theTol, theB);
}

void BndLib_Add2dCurve::Add(const Adaptor2d_Curve2d& theC, const Standard_Real theU1, const Standard_Real theU2,
                            const Standard_Real theTol, Bnd_Box2d& theB)
{
  if (!(theU1 == theU1) || !(theU2 == theU2))
    return;
  Extent anE(2);
  CurveBox<Traits2d>::Add(theC, std::min(theU1, theU2), std::max(theU1, theU2), anE);
  Put(anE, theTol, theB);
}

void BndLib_Add2dCurve::Add(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theTol, Bnd_Box2d& theB)
{
  if (theC.IsNull())
    return;
  Add(Geom2dAdaptor_Curve(theC), theTol, theB);
}

void BndLib_Add2dCurve::Add(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theU1,
                            const Standard_Real theU2, const Standard_Real theTol, Bnd_Box2d& theB)
{
  if (theC.IsNull())
    return;
  Add(Geom2dAdaptor_Curve(theC), theU1, theU2, theTol, theB);
}
