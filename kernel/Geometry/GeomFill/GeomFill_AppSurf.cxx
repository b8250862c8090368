#include <GeomFill_AppSurf.hxx>

#include <GeomAPI_Fitting.pxx>
#include <Geom_BSplineSurface.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <StdFail_NotDone.hxx>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
  //! A section whose control polygon is no longer than this has no length.
  constexpr double THE_NO_LENGTH = 1e-7;

  double polygonLength(const TColgp_Array1OfPnt& thePoles)
  {
    double aLength = 0.0;
    for (int anIndex = thePoles.Lower() + 1; anIndex <= thePoles.Upper(); ++anIndex)
      aLength += thePoles(anIndex - 1).Distance(thePoles(anIndex));
    return aLength;
  }
}

GeomFill_AppSurf::GeomFill_AppSurf(const Standard_Integer theDegMin, const Standard_Integer theDegMax,
                                   const Standard_Real theTol3d, const Standard_Real, const Standard_Integer theNbIt,
                                   const Standard_Boolean theKnownParameters)
    : myDegMin(theDegMin), myDegMax(theDegMax), myTol3d(theTol3d), myNbIt(theNbIt),
      myKnownParameters(theKnownParameters)
{
}

std::vector<double> GeomFill_AppSurf::parameters(const GeomFill_SectionGenerator& theSections,
                                                 const std::vector<TColgp_Array1OfPnt>& thePoles) const
{
  const size_t n = thePoles.size();
  std::vector<double> aT(n, 0.0);
  if (myKnownParameters && !theSections.Params().IsNull())
  {
    if (theSections.Params()->Length() != int(n))
      return {};
    for (size_t i = 0; i < n; ++i)
    {
      aT[i] = theSections.Parameter(int(i) + 1);
      if (!std::isfinite(aT[i]) || (i > 0 && !(aT[i] > aT[i - 1])))
        return {};
    }
    return aT;
  }
  const int aNbPoles = thePoles.front().Length();
  for (size_t i = 1; i < n; ++i)
  {
    double aStep = 0.0;
    for (int j = thePoles[i].Lower(); j <= thePoles[i].Upper(); ++j)
      aStep += thePoles[i](j).Distance(thePoles[i - 1](j));
    aStep /= aNbPoles;
    // Two sections at one place leave the fit no parameter between them.
    if (!(aStep > THE_NO_LENGTH) || !std::isfinite(aStep))
      return {};
    aT[i] = aT[i - 1] + aStep;
  }
  for (double& t : aT)
    t /= aT.back();
  aT.back() = 1.0;
  return aT;
}

void GeomFill_AppSurf::Perform(const quorvane::handle<GeomFill_Line>& theLine, GeomFill_SectionGenerator& theSections,
                               const Standard_Boolean)
{
  myDone = Standard_False;
  if (myDegMin < 1 || myDegMax > Geom_BSplineSurface::MaxDegree() || myDegMin > myDegMax || !std::isfinite(myTol3d)
      || myTol3d < 0.0 || myNbIt < 0 || theLine.IsNull() || theLine->NbPoints() != theSections.NbSections()
      || theSections.NbSections() < 2 || !theSections.IsDone())
    return;
  try
  {
    QRV_CATCH_SIGNALS
    int aNbPoles = 0, aNbKnots = 0, aDegree = 0, aNbPoles2d = 0;
    theSections.GetShape(aNbPoles, aNbKnots, aDegree, aNbPoles2d);
    const int n = theSections.NbSections();
    const bool isRational = theSections.IsRational();
    std::vector<TColgp_Array1OfPnt> aPoles;
    std::vector<TColStd_Array1OfReal> aWeights;
    TColgp_Array1OfPnt2d aPoles2d(1, 1);
    for (int aSection = 1; aSection <= n; ++aSection)
    {
      aPoles.emplace_back(1, aNbPoles);
      aWeights.emplace_back(1, aNbPoles);
      theSections.Section(theLine->Point(aSection), aPoles.back(), aPoles2d, aWeights.back());
      if (!(polygonLength(aPoles.back()) > THE_NO_LENGTH))
        return;
    }
    const std::vector<double> aT = parameters(theSections, aPoles);
    if (aT.empty())
      return;

    // One row per section: the poles (times their weights), then the
    // weights, three to a group so that the fit measures them as points.
    const int aWeightGroups = isRational ? (aNbPoles + 2) / 3 : 0;
    Eigen::MatrixXd aData = Eigen::MatrixXd::Zero(n, 3 * (aNbPoles + aWeightGroups));
    for (int i = 0; i < n; ++i)
      for (int j = 1; j <= aNbPoles; ++j)
      {
        const double w = aWeights[size_t(i)](j);
        const gp_XYZ& aPole = aPoles[size_t(i)](j).XYZ();
        aData(i, 3 * (j - 1)) = w * aPole.X();
        aData(i, 3 * (j - 1) + 1) = w * aPole.Y();
        aData(i, 3 * (j - 1) + 2) = w * aPole.Z();
        if (isRational)
          aData(i, 3 * aNbPoles + j - 1) = w;
      }
    const int aDegMax = std::min(myDegMax, n - 1), aDegMin = std::min(myDegMin, aDegMax);
    GeomAPI_Fitting::Knots aKnots;
    Eigen::MatrixXd aFit;
    if (!GeomAPI_Fitting::Approximate(aT, aData, aDegMin, aDegMax, 2, myTol3d, aKnots, aFit)
        || aFit.rows() != aKnots.NbPoles() || !aFit.allFinite())
      return;

    // The surface at each section, against the section's poles.
    const Eigen::MatrixXd aAtSections = GeomAPI_Fitting::Evaluate(GeomAPI_Fitting::Basis(aT, aKnots), aFit);
    double anError = 0.0;
    for (int i = 0; i < n; ++i)
      for (int j = 1; j <= aNbPoles; ++j)
      {
        const double w = isRational ? aAtSections(i, 3 * aNbPoles + j - 1) : 1.0;
        if (!(w > 0.0))
          return;
        const gp_XYZ aPole(aAtSections(i, 3 * (j - 1)) / w, aAtSections(i, 3 * (j - 1) + 1) / w,
                           aAtSections(i, 3 * (j - 1) + 2) / w);
        anError = std::max(anError, (aPole - aPoles[size_t(i)](j).XYZ()).Modulus());
      }
    const double aScale = aData.cwiseAbs().maxCoeff();
    if (!(anError <= std::max(myTol3d, 1e-14 * aScale)))
      return;

    const int aNbVPoles = aKnots.NbPoles();
    myPoles.Resize(1, aNbPoles, 1, aNbVPoles, false);
    myWeights.Resize(1, aNbPoles, 1, aNbVPoles, false);
    for (int j = 1; j <= aNbPoles; ++j)
      for (int k = 1; k <= aNbVPoles; ++k)
      {
        const double w = isRational ? aFit(k - 1, 3 * aNbPoles + j - 1) : 1.0;
        if (!(w > 0.0))
          return;
        myWeights.SetValue(j, k, w);
        myPoles.SetValue(j, k,
                         gp_Pnt(aFit(k - 1, 3 * (j - 1)) / w, aFit(k - 1, 3 * (j - 1) + 1) / w,
                                aFit(k - 1, 3 * (j - 1) + 2) / w));
      }
    myUKnots.Resize(1, aNbKnots, false);
    myUMults.Resize(1, aNbKnots, false);
    theSections.Knots(myUKnots);
    theSections.Mults(myUMults);
    const int aNbVKnots = int(aKnots.Values.size());
    myVKnots.Resize(1, aNbVKnots, false);
    myVMults.Resize(1, aNbVKnots, false);
    for (int k = 1; k <= aNbVKnots; ++k)
    {
      myVKnots.SetValue(k, aKnots.Values[size_t(k - 1)]);
      myVMults.SetValue(k, aKnots.Mults[size_t(k - 1)]);
    }
    myUDegree = aDegree;
    myVDegree = aKnots.Degree;
    myIsRational = isRational;
    myTolReached = anError;
    myDone = Standard_True;
  }
  catch (const Standard_Failure&)
  {
    myDone = Standard_False;
  }
}

void GeomFill_AppSurf::requireDone(const char* theMember) const
{
  if (!myDone)
    throw StdFail_NotDone((std::string("GeomFill_AppSurf::") + theMember + "() - not done").c_str());
}

Standard_Integer GeomFill_AppSurf::UDegree() const
{
  requireDone("UDegree");
  return myUDegree;
}

Standard_Integer GeomFill_AppSurf::VDegree() const
{
  requireDone("VDegree");
  return myVDegree;
}

Standard_Boolean GeomFill_AppSurf::IsRational() const
{
  requireDone("IsRational");
  return myIsRational;
}

void GeomFill_AppSurf::SurfShape(Standard_Integer& theUDegree, Standard_Integer& theVDegree,
                                 Standard_Integer& theNbUPoles, Standard_Integer& theNbVPoles,
                                 Standard_Integer& theNbUKnots, Standard_Integer& theNbVKnots) const
{
  requireDone("SurfShape");
  theUDegree = myUDegree;
  theVDegree = myVDegree;
  theNbUPoles = myPoles.ColLength();
  theNbVPoles = myPoles.RowLength();
  theNbUKnots = myUKnots.Length();
  theNbVKnots = myVKnots.Length();
}

const TColgp_Array2OfPnt& GeomFill_AppSurf::SurfPoles() const
{
  requireDone("SurfPoles");
  return myPoles;
}

const TColStd_Array2OfReal& GeomFill_AppSurf::SurfWeights() const
{
  requireDone("SurfWeights");
  return myWeights;
}

const TColStd_Array1OfReal& GeomFill_AppSurf::SurfUKnots() const
{
  requireDone("SurfUKnots");
  return myUKnots;
}

const TColStd_Array1OfReal& GeomFill_AppSurf::SurfVKnots() const
{
  requireDone("SurfVKnots");
  return myVKnots;
}

const TColStd_Array1OfInteger& GeomFill_AppSurf::SurfUMults() const
{
  requireDone("SurfUMults");
  return myUMults;
}

const TColStd_Array1OfInteger& GeomFill_AppSurf::SurfVMults() const
{
  requireDone("SurfVMults");
  return myVMults;
}

void GeomFill_AppSurf::TolReached(Standard_Real& theTol3d, Standard_Real& theTol2d) const
{
  requireDone("TolReached");
  theTol3d = myTolReached;
  theTol2d = 0.0;
}
