#include <BndLib_Add3dCurve.hxx>

#include <BndLib_Curve.pxx>
#include <GeomAdaptor_Curve.hxx>

#include <algorithm>

using namespace BndLib_Extent;

namespace
{
  struct Traits3d
  {
    typedef Adaptor3d_Curve Adaptor;
    typedef gp_Pnt Pnt;
    typedef gp_Vec Vec;
    static const int Dim = 3;

    static bool IsTrusted(const Adaptor3d_Curve& theC) { return dynamic_cast<const GeomAdaptor_Curve*>(&theC) != nullptr; }

    static std::unique_ptr<Adaptor3d_Curve> OffsetBasis(const Adaptor3d_Curve& theC, double& theOffset,
                                                        std::function<void(double, double*)>& theValue)
    {
      const quorvane::handle<Geom_OffsetCurve> anOffset = theC.OffsetCurve();
      if (anOffset.IsNull() || anOffset->BasisCurve().IsNull())
        return nullptr;
      theOffset = anOffset->Offset();
      theValue = [anOffset](const double t, double* theP) {
        const gp_Pnt aP = anOffset->Value(t);
        for (int i = 0; i < 3; ++i)
          theP[i] = aP.Coord(i + 1);
      };
      return std::unique_ptr<Adaptor3d_Curve>(new GeomAdaptor_Curve(anOffset->BasisCurve()));
    }
  };
}

void BndLib_Extent::AddCurve(const Adaptor3d_Curve& theC, const double theU1, const double theU2, Extent& theE)
{
  CurveBox<Traits3d>::Add(theC, theU1, theU2, theE);
}

void BndLib_Add3dCurve::Add(const Adaptor3d_Curve& theC, const Standard_Real theTol, Bnd_Box& theB)
{
  Add(theC, theC.FirstParameter(), theC.LastParameter(), theTol, theB);
}

void BndLib_Add3dCurve::Add(const Adaptor3d_Curve& theC, const Standard_Real theU1, const Standard_Real theU2,
                            const Standard_Real theTol, Bnd_Box& theB)
{
  if (!(theU1 == theU1) || !(theU2 == theU2))
    return;
  Extent anE(3);
  AddCurve(theC, std::min(theU1, theU2), std::max(theU1, theU2), anE);
  Put(anE, theTol, theB);
}

void BndLib_Add3dCurve::Add(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theTol, Bnd_Box& theB)
{
  if (theC.IsNull())
    return;
  Add(GeomAdaptor_Curve(theC), theTol, theB);
}

void BndLib_Add3dCurve::Add(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theU1,
                            const Standard_Real theU2, const Standard_Real theTol, Bnd_Box& theB)
{
  if (theC.IsNull())
    return;
  Add(GeomAdaptor_Curve(theC), theU1, theU2, theTol, theB);
}
