#include <GeomPlate_BuildPlateSurface.hxx>

#include <Adaptor3d_HCurveOnSurface.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>

namespace
{
  constexpr int THE_MAX_CONSTRAINTS = 1000;
  constexpr int THE_MAX_CONDITIONS = 2000;
  constexpr int THE_MAX_POINTS = 1000;
  constexpr int THE_MAX_ITERATIONS = 100;
  //! The initial surface's height is of at most this degree: higher ones,
  //! fitted to the constraints alone, swing inside them.
  constexpr int THE_MAX_HEIGHT_DEGREE = 2;
  //! The order of the energy the correction minimises is the builder's
  //! degree within these bounds. Tangency conditions need a kernel whose
  //! second derivatives vanish at 0 (order 3 or more); beyond order 5 the
  //! kernel grows so fast that the system loses its precision, and the
  //! plates of a sphere octant stray no less (order 3: 1.7 % of the radius,
  //! 4: 0.24 %, 5: 1.2 %).
  constexpr int THE_MIN_ORDER = 3;
  constexpr int THE_MAX_ORDER = 5;
  //! A curve whose points stay this close together has no length.
  constexpr double THE_NO_LENGTH = 1e-7;

  bool isFinite(const gp_XYZ& theXYZ)
  {
    return std::isfinite(theXYZ.X()) && std::isfinite(theXYZ.Y()) && std::isfinite(theXYZ.Z());
  }

  //! One linear condition on the correction f: Weight . (D f)(S1, S2) = Target,
  //! D the value (Kind 0) or the derivative in s1 (1) or s2 (2).
  struct Condition
  {
    double S1;
    double S2;
    int Kind;
    gp_XYZ Weight;
    double Target;
    //! The constraint point the condition is about.
    int Point;
  };

  //! D_j applied in x to the term of kind theColumnKind about y, at x - y = (theD1, theD2).
  double gram(const int theOrder, const int theRowKind, const int theColumnKind, const double theD1,
              const double theD2)
  {
    double aValue = 0.0, aGradient[2], aHessian[3];
    GeomPlate_Surface::Kernel(theOrder, theD1, theD2, aValue, aGradient, aHessian);
    if (theColumnKind == 0)
      return theRowKind == 0 ? aValue : aGradient[theRowKind - 1];
    if (theRowKind == 0)
      return -aGradient[theColumnKind - 1];
    return -aHessian[theRowKind + theColumnKind - 2];
  }
}

GeomPlate_BuildPlateSurface::GeomPlate_BuildPlateSurface(const Standard_Integer theDegree,
                                                         const Standard_Integer theNbPtsOnCur,
                                                         const Standard_Integer theNbIter, const Standard_Real theTol2d,
                                                         const Standard_Real theTol3d, const Standard_Real theTolAng,
                                                         const Standard_Real theTolCurv, const Standard_Boolean)
    : myDegree(theDegree), myNbPtsOnCur(theNbPtsOnCur), myNbIter(theNbIter),
      myTolerances{ theTol2d, theTol3d, theTolAng, theTolCurv }
{
}

void GeomPlate_BuildPlateSurface::Add(const quorvane::handle<GeomPlate_CurveConstraint>& theConstraint)
{
  myCurves.Append(theConstraint);
}

void GeomPlate_BuildPlateSurface::Add(const quorvane::handle<GeomPlate_PointConstraint>& theConstraint)
{
  myPoints.Append(theConstraint);
}

bool GeomPlate_BuildPlateSurface::isValid() const
{
  const int aCount = myCurves.Length() + myPoints.Length();
  if (aCount < 1 || aCount > THE_MAX_CONSTRAINTS || myDegree < 1 || myDegree > 25 || myNbPtsOnCur < 1
      || myNbPtsOnCur > THE_MAX_POINTS || myNbIter < 0 || myNbIter > THE_MAX_ITERATIONS)
    return false;
  for (const double aTolerance : myTolerances)
    if (!std::isfinite(aTolerance) || aTolerance < 0.0)
      return false;
  for (const quorvane::handle<GeomPlate_CurveConstraint>& aCurve : myCurves)
  {
    if (aCurve.IsNull() || aCurve->Curve3d().IsNull() || aCurve->Order() < 0 || aCurve->Order() > 1
        || aCurve->NbPoints() > THE_MAX_POINTS)
      return false;
    if (aCurve->Order() == 1 && quorvane::handle<Adaptor3d_HCurveOnSurface>::DownCast(aCurve->Curve3d()).IsNull())
      return false;
    const double a = aCurve->FirstParameter(), b = aCurve->LastParameter();
    if (!std::isfinite(a) || !std::isfinite(b) || !(b > a) || !std::isfinite(aCurve->G0Criterion())
        || !std::isfinite(aCurve->G1Criterion()))
      return false;
    // A curve of no length, or with points that are not finite.
    double aLength = 0.0;
    gp_Pnt aPrevious = aCurve->Value(a);
    for (int i = 0; i <= 16; ++i)
    {
      const gp_Pnt aPoint = aCurve->Value(a + (b - a) * i / 16.0);
      if (!isFinite(aPoint.XYZ()))
        return false;
      aLength += aPoint.Distance(aPrevious);
      aPrevious = aPoint;
    }
    if (!(aLength > THE_NO_LENGTH))
      return false;
  }
  for (const quorvane::handle<GeomPlate_PointConstraint>& aPoint : myPoints)
    if (aPoint.IsNull() || aPoint->Order() < 0 || aPoint->Order() > 1 || !isFinite(aPoint->Point().XYZ())
        || (aPoint->Order() == 1 && !aPoint->HasNormal()))
      return false;
  return true;
}

std::vector<double> GeomPlate_BuildPlateSurface::contourParameters(const Standard_Integer theIndex,
                                                                   const Standard_Integer theNbPts) const
{
  const quorvane::handle<GeomPlate_CurveConstraint>& aCurve = myCurves.Value(theIndex);
  const double a = aCurve->FirstParameter(), b = aCurve->LastParameter();
  std::vector<double> aResult;
  if (theNbPts == 1)
    aResult.push_back(0.5 * (a + b));
  for (int i = 0; theNbPts > 1 && i < theNbPts; ++i)
    aResult.push_back(i + 1 == theNbPts ? b : a + (b - a) * i / (theNbPts - 1));
  return aResult;
}

gp_XY GeomPlate_BuildPlateSurface::parameters(const gp_Pnt& thePoint) const
{
  const gp_XYZ aD = thePoint.XYZ() - myOrigin.XYZ();
  return gp_XY(aD.Dot(myX), aD.Dot(myY));
}

bool GeomPlate_BuildPlateSurface::placePlane()
{
  // Points of every constraint, and the normals of the tangent planes.
  std::vector<gp_XYZ> aPoints;
  gp_XYZ aNormals(0, 0, 0);
  for (int anIndex = 1; anIndex <= myCurves.Length(); ++anIndex)
  {
    const quorvane::handle<GeomPlate_CurveConstraint>& aCurve = myCurves.Value(anIndex);
    for (const double t : contourParameters(anIndex, 17))
    {
      gp_Pnt aPoint = aCurve->Value(t);
      gp_Vec aNormal;
      if (aCurve->Order() == 1 && aCurve->Normal(t, aPoint, aNormal))
        aNormals += aNormal.XYZ();
      aPoints.push_back(aPoint.XYZ());
    }
  }
  for (const quorvane::handle<GeomPlate_PointConstraint>& aPoint : myPoints)
  {
    aPoints.push_back(aPoint->Point().XYZ());
    if (aPoint->Order() == 1)
      aNormals += aPoint->Normal().XYZ();
  }
  Eigen::Vector3d aCentre = Eigen::Vector3d::Zero();
  for (const gp_XYZ& aPoint : aPoints)
    aCentre += Eigen::Vector3d(aPoint.X(), aPoint.Y(), aPoint.Z());
  aCentre /= double(aPoints.size());
  Eigen::Matrix3d aCovariance = Eigen::Matrix3d::Zero();
  for (const gp_XYZ& aPoint : aPoints)
  {
    const Eigen::Vector3d d = Eigen::Vector3d(aPoint.X(), aPoint.Y(), aPoint.Z()) - aCentre;
    aCovariance += d * d.transpose();
  }
  const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> aSolver(aCovariance);
  if (aSolver.info() != Eigen::Success)
    return false;
  const Eigen::Vector3d aValues = aSolver.eigenvalues();
  // Points on a line (or one point) span no plane.
  if (!(aValues(1) > 1e-12 * aValues(2)) || !(aValues(2) > 0.0))
    return false;
  const Eigen::Vector3d aNormal = aSolver.eigenvectors().col(0), anX = aSolver.eigenvectors().col(2);
  gp_XYZ aZ(aNormal(0), aNormal(1), aNormal(2));
  myX = gp_XYZ(anX(0), anX(1), anX(2));
  // The plane faces the way its tangent planes do, where there are some.
  if (aZ.Dot(aNormals) < 0.0)
    aZ.Reverse();
  myY = aZ.Crossed(myX);
  myOrigin = gp_Pnt(aCentre(0), aCentre(1), aCentre(2));
  double aU1 = 1e300, aU2 = -1e300, aV1 = 1e300, aV2 = -1e300;
  for (const gp_XYZ& aPoint : aPoints)
  {
    const gp_XY aUV = parameters(gp_Pnt(aPoint));
    aU1 = std::min(aU1, aUV.X());
    aU2 = std::max(aU2, aUV.X());
    aV1 = std::min(aV1, aUV.Y());
    aV2 = std::max(aV2, aUV.Y());
  }
  myScale = std::max(aU2 - aU1, aV2 - aV1);
  return myScale > THE_NO_LENGTH && std::isfinite(myScale);
}

bool GeomPlate_BuildPlateSurface::solve(const std::vector<int>& theCounts)
{
  // The points of the constraints, with the normals of their tangent planes.
  struct Sample
  {
    gp_Pnt Point;
    bool HasNormal;
    gp_XYZ Normal;
  };
  std::vector<Sample> aSamples;
  for (int anIndex = 1; anIndex <= myCurves.Length(); ++anIndex)
  {
    const quorvane::handle<GeomPlate_CurveConstraint>& aCurve = myCurves.Value(anIndex);
    const double a = aCurve->FirstParameter(), b = aCurve->LastParameter();
    const int n = theCounts[size_t(anIndex - 1)];
    for (int i = 0; i < n; ++i)
    {
      const double t = a + (b - a) * (i + 0.5) / n;
      gp_Pnt aPoint = aCurve->Value(t);
      gp_Vec aNormal;
      const bool hasNormal = aCurve->Order() == 1 && aCurve->Normal(t, aPoint, aNormal);
      if (!isFinite(aPoint.XYZ()))
        return false;
      aSamples.push_back({ aPoint, hasNormal, aNormal.XYZ() });
    }
  }
  for (const quorvane::handle<GeomPlate_PointConstraint>& aPoint : myPoints)
    aSamples.push_back({ aPoint->Point(), aPoint->Order() == 1, aPoint->Normal().XYZ() });

  // The initial surface: the height over the plane fitting the points and
  // their tangent planes by least squares.
  const gp_XYZ aZ = myX.Crossed(myY);
  const int aDegree = std::min(myDegree, THE_MAX_HEIGHT_DEGREE);
  std::vector<double> aMonomialRow;
  std::vector<std::vector<double>> aHeightRows;
  std::vector<double> aHeightTargets;
  for (const Sample& aSample : aSamples)
  {
    const gp_XY aUV = parameters(aSample.Point);
    const double s1 = aUV.X() / myScale, s2 = aUV.Y() / myScale;
    GeomPlate_Surface::Monomials(aDegree, s1, s2, 0, aMonomialRow);
    aHeightRows.push_back(aMonomialRow);
    aHeightTargets.push_back((aSample.Point.XYZ() - myOrigin.XYZ()).Dot(aZ));
    const double aCosine = aSample.Normal.Dot(aZ);
    if (!aSample.HasNormal || std::abs(aCosine) < 0.1)
      continue;
    for (int aKind = 1; aKind <= 2; ++aKind)
    {
      GeomPlate_Surface::Monomials(aDegree, s1, s2, aKind, aMonomialRow);
      aHeightRows.push_back(aMonomialRow);
      aHeightTargets.push_back(-myScale * aSample.Normal.Dot(aKind == 1 ? myX : myY) / aCosine);
    }
  }
  Eigen::MatrixXd aHeightMatrix(Eigen::Index(aHeightRows.size()), Eigen::Index(aMonomialRow.size()));
  Eigen::VectorXd aHeightVector(Eigen::Index(aHeightRows.size()));
  for (size_t i = 0; i < aHeightRows.size(); ++i)
  {
    for (size_t k = 0; k < aHeightRows[i].size(); ++k)
      aHeightMatrix(Eigen::Index(i), Eigen::Index(k)) = aHeightRows[i][k];
    aHeightVector(Eigen::Index(i)) = aHeightTargets[i];
  }
  const Eigen::VectorXd aHeightFit = aHeightMatrix.completeOrthogonalDecomposition().solve(aHeightVector);
  if (!aHeightFit.allFinite())
    return false;
  const std::vector<double> aHeight(aHeightFit.data(), aHeightFit.data() + aHeightFit.size());
  const int anOrder = std::clamp(myDegree, THE_MIN_ORDER, THE_MAX_ORDER);
  const GeomPlate_Surface anInitial(myOrigin, myX, myY, myScale, aDegree, aHeight, anOrder, {}, {}, 0.0, 0.0, 0.0,
                                    0.0);

  // The conditions on the correction, point by point: its place, and its
  // tangent plane.
  std::vector<Condition> aConditions;
  for (size_t aPoint = 0; aPoint < aSamples.size(); ++aPoint)
  {
    const Sample& aSample = aSamples[aPoint];
    const gp_XY aUV = parameters(aSample.Point);
    const double s1 = aUV.X() / myScale, s2 = aUV.Y() / myScale;
    gp_Pnt anOn;
    gp_Vec aD1U, aD1V;
    anInitial.D1(aUV.X(), aUV.Y(), anOn, aD1U, aD1V);
    const gp_XYZ aMiss = aSample.Point.XYZ() - anOn.XYZ();
    const int anIndex = int(aPoint);
    aConditions.push_back({ s1, s2, 0, gp_XYZ(1, 0, 0), aMiss.X(), anIndex });
    aConditions.push_back({ s1, s2, 0, gp_XYZ(0, 1, 0), aMiss.Y(), anIndex });
    aConditions.push_back({ s1, s2, 0, gp_XYZ(0, 0, 1), aMiss.Z(), anIndex });
    if (aSample.HasNormal)
    {
      // N . (S0_s1 + f_s1) = 0 and N . (S0_s2 + f_s2) = 0, S0_s = L S0_u.
      const gp_XYZ& N = aSample.Normal;
      aConditions.push_back({ s1, s2, 1, N, -myScale * N.Dot(aD1U.XYZ()), anIndex });
      aConditions.push_back({ s1, s2, 2, N, -myScale * N.Dot(aD1V.XYZ()), anIndex });
    }
  }

  // The correction's polynomial, of degree order - 1, in each coordinate.
  std::vector<double> aMonomials;
  GeomPlate_Surface::Monomials(anOrder - 1, 0.0, 0.0, 0, aMonomials);
  const int n = int(aMonomials.size());
  const int m = int(aConditions.size()), aSize = m + 3 * n;
  Eigen::MatrixXd anA = Eigen::MatrixXd::Zero(aSize, aSize);
  Eigen::VectorXd aB = Eigen::VectorXd::Zero(aSize);
  for (int j = 0; j < m; ++j)
  {
    const Condition& aRow = aConditions[size_t(j)];
    aB(j) = aRow.Target;
    for (int k = 0; k <= j; ++k)
    {
      const Condition& aColumn = aConditions[size_t(k)];
      const double aDot = aRow.Weight.Dot(aColumn.Weight);
      if (aDot == 0.0)
        continue;
      const double aValue =
        aDot * gram(anOrder, aRow.Kind, aColumn.Kind, aRow.S1 - aColumn.S1, aRow.S2 - aColumn.S2);
      anA(j, k) = aValue;
      anA(k, j) = aValue;
    }
    GeomPlate_Surface::Monomials(anOrder - 1, aRow.S1, aRow.S2, aRow.Kind, aMonomials);
    for (int c = 0; c < 3; ++c)
      for (int p = 0; p < n; ++p)
      {
        const double aValue = aRow.Weight.Coord(c + 1) * aMonomials[size_t(p)];
        anA(j, m + n * c + p) = aValue;
        anA(m + n * c + p, j) = aValue;
      }
  }
  Eigen::VectorXd aX = anA.partialPivLu().solve(aB);
  const double aScale = aB.cwiseAbs().maxCoeff() + myScale;
  if (!aX.allFinite() || (anA * aX - aB).cwiseAbs().maxCoeff() > 1e-6 * aScale)
  {
    // Conditions that repeat one another (points shared by two curves, say):
    // the least-squares solution of least norm.
    aX = anA.completeOrthogonalDecomposition().solve(aB);
    if (!aX.allFinite())
      return false;
  }
  // One term a point: its conditions are consecutive.
  std::vector<GeomPlate_Surface::Term> aTerms;
  for (int k = 0; k < m; ++k)
  {
    const Condition& aCondition = aConditions[size_t(k)];
    if (k == 0 || aConditions[size_t(k - 1)].Point != aCondition.Point)
      aTerms.push_back({ aCondition.S1, aCondition.S2, {} });
    aTerms.back().Coefficients[aCondition.Kind] += aCondition.Weight * aX(k);
  }
  std::vector<gp_XYZ> aPolynomial;
  for (int p = 0; p < n; ++p)
    aPolynomial.push_back(gp_XYZ(aX(m + p), aX(m + n + p), aX(m + 2 * n + p)));
  // The domain: the box of the constraints' parameters.
  double aU1 = 1e300, aU2 = -1e300, aV1 = 1e300, aV2 = -1e300;
  const auto anExtend = [&](const gp_Pnt& thePoint) {
    const gp_XY aUV = parameters(thePoint);
    aU1 = std::min(aU1, aUV.X());
    aU2 = std::max(aU2, aUV.X());
    aV1 = std::min(aV1, aUV.Y());
    aV2 = std::max(aV2, aUV.Y());
  };
  for (int anIndex = 1; anIndex <= myCurves.Length(); ++anIndex)
    for (const double t : contourParameters(anIndex, theCounts[size_t(anIndex - 1)] + 1))
      anExtend(myCurves.Value(anIndex)->Value(t));
  for (const quorvane::handle<GeomPlate_PointConstraint>& aPoint : myPoints)
    anExtend(aPoint->Point());
  mySurface = new GeomPlate_Surface(myOrigin, myX, myY, myScale, aDegree, aHeight, anOrder, std::move(aTerms),
                                    std::move(aPolynomial), aU1, aU2, aV1, aV2);
  return true;
}

void GeomPlate_BuildPlateSurface::errors(const Standard_Integer theIndex, const int theCount, double& theG0,
                                         double& theG1) const
{
  theG0 = theG1 = 0.0;
  const quorvane::handle<GeomPlate_CurveConstraint>& aCurve = myCurves.Value(theIndex);
  for (const double t : contourParameters(theIndex, theCount + 1))
  {
    gp_Pnt aTarget = aCurve->Value(t);
    gp_Vec aNormal;
    const bool hasNormal = aCurve->Order() == 1 && aCurve->Normal(t, aTarget, aNormal);
    const gp_XY aUV = parameters(aTarget);
    gp_Pnt aPoint;
    gp_Vec aD1U, aD1V;
    mySurface->D1(aUV.X(), aUV.Y(), aPoint, aD1U, aD1V);
    theG0 = std::max(theG0, aPoint.Distance(aTarget));
    const gp_Vec aPlateNormal = aD1U.Crossed(aD1V);
    if (hasNormal && aPlateNormal.Magnitude() > 0.0)
    {
      const double aCosine = std::min(1.0, std::abs(aPlateNormal.Normalized().Dot(aNormal)));
      theG1 = std::max(theG1, std::acos(aCosine));
    }
  }
}

void GeomPlate_BuildPlateSurface::Perform()
{
  mySurface.Nullify();
  myG0Error = myG1Error = 0.0;
  try
  {
    QRV_CATCH_SIGNALS
    if (!isValid() || !placePlane())
      return;
    std::vector<int> aCounts;
    for (const quorvane::handle<GeomPlate_CurveConstraint>& aCurve : myCurves)
      aCounts.push_back(std::max(aCurve->NbPoints(), myNbPtsOnCur));
    for (int anIteration = 0;; ++anIteration)
    {
      if (!solve(aCounts))
      {
        mySurface.Nullify();
        return;
      }
      myG0Error = myG1Error = 0.0;
      std::vector<int> aNext = aCounts;
      int aConditions = 0;
      for (int anIndex = 1; anIndex <= myCurves.Length(); ++anIndex)
      {
        const quorvane::handle<GeomPlate_CurveConstraint>& aCurve = myCurves.Value(anIndex);
        double aG0 = 0.0, aG1 = 0.0;
        errors(anIndex, aCounts[size_t(anIndex - 1)], aG0, aG1);
        myG0Error = std::max(myG0Error, aG0);
        myG1Error = std::max(myG1Error, aG1);
        if (aG0 > aCurve->G0Criterion() || (aCurve->Order() == 1 && aG1 > aCurve->G1Criterion()))
          aNext[size_t(anIndex - 1)] *= 2;
        aConditions += aNext[size_t(anIndex - 1)] * (aCurve->Order() == 1 ? 5 : 3);
      }
      for (const quorvane::handle<GeomPlate_PointConstraint>& aPoint : myPoints)
      {
        myG0Error = std::max(myG0Error, mySurface->Value(parameters(aPoint->Point()).X(),
                                                         parameters(aPoint->Point()).Y()).Distance(aPoint->Point()));
        aConditions += aPoint->Order() == 1 ? 5 : 3;
      }
      if (anIteration >= myNbIter || aNext == aCounts || aConditions > THE_MAX_CONDITIONS)
        return;
      aCounts = aNext;
    }
  }
  catch (const Standard_Failure&)
  {
    mySurface.Nullify();
  }
}

void GeomPlate_BuildPlateSurface::Disc2dContour(const Standard_Integer theNbPts, TColgp_SequenceOfXY& theSeq2d) const
{
  if (mySurface.IsNull() || theNbPts < 1)
    return;
  for (int anIndex = 1; anIndex <= myCurves.Length(); ++anIndex)
    for (const double t : contourParameters(anIndex, theNbPts))
      theSeq2d.Append(parameters(myCurves.Value(anIndex)->Value(t)));
  for (const quorvane::handle<GeomPlate_PointConstraint>& aPoint : myPoints)
    theSeq2d.Append(parameters(aPoint->Point()));
}

void GeomPlate_BuildPlateSurface::Disc3dContour(const Standard_Integer theNbPts, const Standard_Integer theOrder,
                                                TColgp_SequenceOfXYZ& theSeq3d) const
{
  if (mySurface.IsNull() || theNbPts < 1 || theOrder < 0 || theOrder > 1)
    return;
  for (int anIndex = 1; anIndex <= myCurves.Length(); ++anIndex)
  {
    const quorvane::handle<GeomPlate_CurveConstraint>& aCurve = myCurves.Value(anIndex);
    for (const double t : contourParameters(anIndex, theNbPts))
    {
      gp_Pnt aPoint = aCurve->Value(t);
      gp_Vec aNormal(0, 0, 0);
      if (theOrder == 1 && !(aCurve->Order() == 1 && aCurve->Normal(t, aPoint, aNormal)))
        aNormal = gp_Vec(0, 0, 0);
      theSeq3d.Append(theOrder == 0 ? aPoint.XYZ() : aNormal.XYZ());
    }
  }
  for (const quorvane::handle<GeomPlate_PointConstraint>& aPoint : myPoints)
    theSeq3d.Append(theOrder == 0 ? aPoint->Point().XYZ()
                                  : (aPoint->HasNormal() ? aPoint->Normal().XYZ() : gp_XYZ(0, 0, 0)));
}
