#include <Geom_BezierSurface.hxx>

#include <BSplCLib_Geom.pxx>
#include <Geom_BezierCurve.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <cmath>

// A Bezier surface is kept as the B-spline surface of one span over [0, 1]
// in each direction, seen along u: a pole of that spline is a whole row.

namespace
{
  const char* const THE_NAME = "Geom_BezierSurface";

  void checkCount(int theNb)
  {
    if (theNb < 2 || theNb > 26)
      BSplCLib_Spline::Raise(THE_NAME, "wrong number of poles");
  }

  BSplCLib_Spline::Data span(int theNb)
  {
    BSplCLib_Spline::Data aD;
    aD.Degree = theNb - 1;
    aD.Knots = {0.0, 1.0};
    aD.Mults = {theNb, theNb};
    return aD;
  }

  //! theNbU rows of theNbV homogeneous blocks as the spline along u.
  BSplCLib_Spline::Data alongU(std::vector<double> theH, int theNbU, int theNbV, bool theRational)
  {
    BSplCLib_Spline::Data aD = span(theNbU);
    aD.Rational = theRational;
    aD.Block = theRational ? 4 : 3;
    aD.Dim = theNbV * aD.Block;
    aD.Poles = std::move(theH);
    return aD;
  }

  int nbV(const BSplCLib_Spline::Data& theD)
  {
    return theD.Dim / theD.Block;
  }

  //! The same surface seen along v.
  BSplCLib_Spline::Data alongV(const BSplCLib_Spline::Data& theU)
  {
    const int aNbU = theU.NbPoles(), aNbV = nbV(theU);
    BSplCLib_Spline::Data aD = span(aNbV);
    aD.Rational = theU.Rational;
    aD.Block = theU.Block;
    aD.Dim = aNbU * aD.Block;
    aD.Poles = BSplCLib_Spline::Transpose(theU.Poles, aNbU, aNbV, aD.Block);
    return aD;
  }

  BSplCLib_Spline::Data backToU(const BSplCLib_Spline::Data& theV)
  {
    const int aNbV = theV.NbPoles(), aNbU = nbV(theV);
    return alongU(BSplCLib_Spline::Transpose(theV.Poles, aNbV, aNbU, theV.Block), aNbU, aNbV, theV.Rational);
  }

  //! Weights dropped when they have become all equal.
  BSplCLib_Spline::Data settled(BSplCLib_Spline::Data theD)
  {
    if (!theD.Rational)
      return theD;
    std::vector<double> aW;
    for (size_t i = 3; i < theD.Poles.size(); i += 4)
      aW.push_back(theD.Poles[i]);
    if (!BSplCLib_Geom::AllEqual(aW))
      return theD;
    return alongU(BSplCLib_Geom::ChangeRational(theD.Poles, 3, false), theD.NbPoles(), nbV(theD), false);
  }
}

Geom_BezierSurface::Geom_BezierSurface(const TColgp_Array2OfPnt& theSurfacePoles)
{
  checkCount(theSurfacePoles.NbRows());
  checkCount(theSurfacePoles.NbColumns());
  BSplCLib_Geom::CheckPoles(THE_NAME, theSurfacePoles);
  init(alongU(BSplCLib_Geom::Homogeneous(theSurfacePoles.begin(), theSurfacePoles.Length(), nullptr),
              theSurfacePoles.NbRows(), theSurfacePoles.NbColumns(), false));
}

Geom_BezierSurface::Geom_BezierSurface(const TColgp_Array2OfPnt& theSurfacePoles,
                                       const TColStd_Array2OfReal& thePoleWeights)
{
  checkCount(theSurfacePoles.NbRows());
  checkCount(theSurfacePoles.NbColumns());
  BSplCLib_Geom::CheckPoles(THE_NAME, theSurfacePoles);
  if (thePoleWeights.NbRows() != theSurfacePoles.NbRows() || thePoleWeights.NbColumns() != theSurfacePoles.NbColumns())
    BSplCLib_Spline::Raise(THE_NAME, "weights do not match the poles");
  BSplCLib_Geom::CheckWeights(THE_NAME, thePoleWeights);
  const bool aRational = !BSplCLib_Geom::AllEqual(thePoleWeights);
  init(alongU(BSplCLib_Geom::Homogeneous(theSurfacePoles.begin(), theSurfacePoles.Length(),
                                         aRational ? thePoleWeights.begin() : nullptr),
              theSurfacePoles.NbRows(), theSurfacePoles.NbColumns(), aRational));
}

Geom_BezierSurface::Geom_BezierSurface(const BSplCLib_Spline::Data& theAlongU)
{
  init(theAlongU);
}

void Geom_BezierSurface::init(BSplCLib_Spline::Data theAlongU)
{
  myAlongU = std::make_shared<const BSplCLib_Spline::Data>(std::move(theAlongU));
  const BSplCLib_Spline::Data& aU = *myAlongU;
  const int aNbV = nbV(aU);
  bool aRu = false, aRv = false;
  BSplCLib_Geom::SplitSurface(aU, myPoles, myWeights, aRu, aRv);
  myURational = aRu;
  myVRational = aRv;
  auto anEval = std::make_shared<BSplCLib_Spline::SurfaceEval>();
  anEval->Init(aU, span(aNbV));
  myEval = std::move(anEval);
}

void Geom_BezierSurface::ExchangeUV()
{
  init(alongV(*myAlongU));
}

void Geom_BezierSurface::Increase(const Standard_Integer theUDeg, const Standard_Integer theVDeg)
{
  if (theUDeg > MaxDegree() || theVDeg > MaxDegree())
    BSplCLib_Spline::Raise(THE_NAME, "degree out of range");
  BSplCLib_Spline::Data aU = *myAlongU;
  if (theUDeg > aU.Degree)
    aU = alongU(BSplCLib_Spline::BezierElevate(aU.Poles, aU.NbPoles(), aU.Dim, theUDeg - aU.Degree), theUDeg + 1,
                nbV(aU), aU.Rational);
  BSplCLib_Spline::Data aV = alongV(aU);
  if (theVDeg > aV.Degree)
    aV.Poles = BSplCLib_Spline::BezierElevate(aV.Poles, aV.NbPoles(), aV.Dim, theVDeg - aV.Degree);
  init(backToU(aV));
}

void Geom_BezierSurface::Segment(const Standard_Real theU1, const Standard_Real theU2, const Standard_Real theV1,
                                 const Standard_Real theV2)
{
  BSplCLib_Spline::Data aU = *myAlongU;
  BSplCLib_Spline::BezierSegment(aU.Poles, aU.NbPoles(), aU.Dim, theU1, theU2);
  BSplCLib_Spline::Data aV = alongV(aU);
  BSplCLib_Spline::BezierSegment(aV.Poles, aV.NbPoles(), aV.Dim, theV1, theV2);
  init(backToU(aV));
}

void Geom_BezierSurface::SetPole(const Standard_Integer theUIndex, const Standard_Integer theVIndex,
                                 const gp_Pnt& theP)
{
  SetPole(theUIndex, theVIndex, theP, Weight(theUIndex, theVIndex));
}

void Geom_BezierSurface::SetPole(const Standard_Integer theUIndex, const Standard_Integer theVIndex,
                                 const gp_Pnt& theP, const Standard_Real theWeight)
{
  BSplCLib_Geom::CheckIndex(theUIndex, 1, NbUPoles(), "Geom_BezierSurface::SetPole");
  BSplCLib_Geom::CheckIndex(theVIndex, 1, NbVPoles(), "Geom_BezierSurface::SetPole");
  if (!BSplCLib_Geom::IsFinite(theP))
    BSplCLib_Spline::Raise(THE_NAME, "pole is not finite");
  if (!BSplCLib_Geom::IsGoodWeight(theWeight))
    BSplCLib_Spline::Raise(THE_NAME, "weight is not finite and positive");
  const BSplCLib_Spline::Data& aU = *myAlongU;
  std::vector<double> aH = aU.Rational ? aU.Poles : BSplCLib_Geom::ChangeRational(aU.Poles, 3, true);
  double* aDst = &aH[(size_t(theUIndex - 1) * NbVPoles() + size_t(theVIndex - 1)) * 4];
  aDst[0] = theP.X() * theWeight;
  aDst[1] = theP.Y() * theWeight;
  aDst[2] = theP.Z() * theWeight;
  aDst[3] = theWeight;
  init(settled(alongU(std::move(aH), NbUPoles(), NbVPoles(), true)));
}

void Geom_BezierSurface::SetWeight(const Standard_Integer theUIndex, const Standard_Integer theVIndex,
                                   const Standard_Real theWeight)
{
  SetPole(theUIndex, theVIndex, Pole(theUIndex, theVIndex), theWeight);
}

Standard_Integer Geom_BezierSurface::UDegree() const { return NbUPoles() - 1; }
Standard_Integer Geom_BezierSurface::VDegree() const { return NbVPoles() - 1; }
Standard_Integer Geom_BezierSurface::NbUPoles() const { return myPoles->NbRows(); }
Standard_Integer Geom_BezierSurface::NbVPoles() const { return myPoles->NbColumns(); }

const gp_Pnt& Geom_BezierSurface::Pole(const Standard_Integer theUIndex, const Standard_Integer theVIndex) const
{
  return myPoles->Value(theUIndex, theVIndex);
}

void Geom_BezierSurface::Poles(TColgp_Array2OfPnt& theP) const
{
  BSplCLib_Geom::CopyGrid(&Poles(), NbUPoles(), NbVPoles(), theP, gp_Pnt(), "Geom_BezierSurface::Poles");
}

const TColgp_Array2OfPnt& Geom_BezierSurface::Poles() const
{
  return *myPoles;
}

Standard_Real Geom_BezierSurface::Weight(const Standard_Integer theUIndex, const Standard_Integer theVIndex) const
{
  BSplCLib_Geom::CheckIndex(theUIndex, 1, NbUPoles(), "Geom_BezierSurface::Weight");
  BSplCLib_Geom::CheckIndex(theVIndex, 1, NbVPoles(), "Geom_BezierSurface::Weight");
  return myWeights.IsNull() ? 1.0 : myWeights->Value(theUIndex, theVIndex);
}

void Geom_BezierSurface::Weights(TColStd_Array2OfReal& theW) const
{
  BSplCLib_Geom::CopyGrid(Weights(), NbUPoles(), NbVPoles(), theW, 1.0, "Geom_BezierSurface::Weights");
}

const TColStd_Array2OfReal* Geom_BezierSurface::Weights() const
{
  return myWeights.IsNull() ? nullptr : &myWeights->Array2();
}

Standard_Boolean Geom_BezierSurface::IsURational() const { return myURational; }
Standard_Boolean Geom_BezierSurface::IsVRational() const { return myVRational; }

void Geom_BezierSurface::Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance,
                                    Standard_Real& theVTolerance) const
{
  theUTolerance = BSplCLib_Geom::Resolution(*myAlongU, theTolerance3D);
  theVTolerance = BSplCLib_Geom::Resolution(alongV(*myAlongU), theTolerance3D);
}

Standard_Integer Geom_BezierSurface::MaxDegree()
{
  return 25;
}

void Geom_BezierSurface::UReverse()
{
  BSplCLib_Spline::Data aU = *myAlongU;
  BSplCLib_Spline::Reverse(aU);
  init(std::move(aU));
}

void Geom_BezierSurface::VReverse()
{
  BSplCLib_Spline::Data aV = alongV(*myAlongU);
  BSplCLib_Spline::Reverse(aV);
  init(backToU(aV));
}

Standard_Real Geom_BezierSurface::UReversedParameter(const Standard_Real theU) const { return 1.0 - theU; }
Standard_Real Geom_BezierSurface::VReversedParameter(const Standard_Real theV) const { return 1.0 - theV; }

void Geom_BezierSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                Standard_Real& theV2) const
{
  theU1 = theV1 = 0.0;
  theU2 = theV2 = 1.0;
}

Standard_Boolean Geom_BezierSurface::IsUClosed() const
{
  for (int j = 1; j <= NbVPoles(); ++j)
    if (Pole(1, j).Distance(Pole(NbUPoles(), j)) > Precision::Confusion())
      return Standard_False;
  return Standard_True;
}

Standard_Boolean Geom_BezierSurface::IsVClosed() const
{
  for (int i = 1; i <= NbUPoles(); ++i)
    if (Pole(i, 1).Distance(Pole(i, NbVPoles())) > Precision::Confusion())
      return Standard_False;
  return Standard_True;
}

Standard_Boolean Geom_BezierSurface::IsUPeriodic() const { return Standard_False; }
Standard_Boolean Geom_BezierSurface::IsVPeriodic() const { return Standard_False; }
GeomAbs_Shape Geom_BezierSurface::Continuity() const { return GeomAbs_CN; }
Standard_Boolean Geom_BezierSurface::IsCNu(const Standard_Integer theN) const { return BSplCLib_Geom::IsCN(1000, theN); }
Standard_Boolean Geom_BezierSurface::IsCNv(const Standard_Integer theN) const { return BSplCLib_Geom::IsCN(1000, theN); }

namespace
{
  quorvane::handle<Geom_Curve> isoCurve(const BSplCLib_Spline::Data& theAcross, double theT)
  {
    const std::vector<double> aHom = BSplCLib_Geom::IsoPoles(theAcross, theT);
    const int aNb = nbV(theAcross);
    TColgp_Array1OfPnt aPoles(1, aNb);
    TColStd_Array1OfReal aWeights(1, aNb);
    BSplCLib_Geom::Cartesian(aHom, theAcross.Rational, aPoles.begin(), aWeights.begin());
    if (theAcross.Rational)
      return new Geom_BezierCurve(aPoles, aWeights);
    return new Geom_BezierCurve(aPoles);
  }
}

quorvane::handle<Geom_Curve> Geom_BezierSurface::UIso(const Standard_Real theU) const
{
  return isoCurve(*myAlongU, theU);
}

quorvane::handle<Geom_Curve> Geom_BezierSurface::VIso(const Standard_Real theV) const
{
  return isoCurve(alongV(*myAlongU), theV);
}

void Geom_BezierSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  double aD[3];
  myEval->EvalD0(theU, theV, aD);
  theP.SetCoord(aD[0], aD[1], aD[2]);
}

void Geom_BezierSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V) const
{
  double aD[9];
  myEval->EvalD1(theU, theV, aD);
  theP.SetCoord(aD[0], aD[1], aD[2]);
  theD1U.SetCoord(aD[3], aD[4], aD[5]);
  theD1V.SetCoord(aD[6], aD[7], aD[8]);
}

void Geom_BezierSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  BSplCLib_Geom::SurfaceD2(*myEval, theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
}

void Geom_BezierSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                            gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  gp_Vec aD3[4];
  BSplCLib_Geom::SurfaceD2(*myEval, theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV, aD3);
  theD3U = aD3[0];
  theD3V = aD3[1];
  theD3UUV = aD3[2];
  theD3UVV = aD3[3];
}

gp_Vec Geom_BezierSurface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                              const Standard_Integer theNv) const
{
  if (theNu < 0 || theNv < 0 || theNu + theNv < 1)
    throw Standard_RangeError("Geom_BezierSurface::DN - orders out of range");
  std::vector<double> aD(size_t(theNu + 1) * size_t(theNv + 1) * 3);
  myEval->Eval(theU, theV, theNu, theNv, aD.data());
  const double* d = &aD[aD.size() - 3];
  return gp_Vec(d[0], d[1], d[2]);
}

void Geom_BezierSurface::Transform(const gp_Trsf& theT)
{
  BSplCLib_Spline::Data aU = *myAlongU;
  BSplCLib_Geom::TransformPoles<gp_Pnt>(aU, theT);
  init(std::move(aU));
}

quorvane::handle<Geom_Geometry> Geom_BezierSurface::Copy() const
{
  return new Geom_BezierSurface(*myAlongU);
}
