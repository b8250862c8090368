#include <GeomPlate_MakeApprox.hxx>

#include <GeomAPI_Fitting.pxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  constexpr int THE_MAX_SEGMENTS = 20;

  //! theCount parameters evenly over [theFirst, theLast], ends included.
  std::vector<double> evenly(const double theFirst, const double theLast, const int theCount)
  {
    std::vector<double> aResult(size_t(theCount), theFirst);
    for (int i = 1; i < theCount; ++i)
      aResult[size_t(i)] = i + 1 == theCount ? theLast : theFirst + (theLast - theFirst) * i / (theCount - 1);
    return aResult;
  }

  //! The basis of theKnots at theT as a dense matrix (one row a parameter).
  Eigen::MatrixXd basisMatrix(const std::vector<double>& theT, const GeomAPI_Fitting::Knots& theKnots)
  {
    const GeomAPI_Fitting::BasisRows aRows = GeomAPI_Fitting::Basis(theT, theKnots);
    Eigen::MatrixXd aMatrix = Eigen::MatrixXd::Zero(Eigen::Index(theT.size()), aRows.NbPoles);
    for (size_t i = 0; i < theT.size(); ++i)
      for (int k = 0; k <= aRows.Degree; ++k)
        aMatrix(Eigen::Index(i), aRows.First[i] + k) = aRows.Values[i * size_t(aRows.Degree + 1) + size_t(k)];
    return aMatrix;
  }

  //! Knots of theSegments even spans of degree theDegree over [theFirst, theLast].
  GeomAPI_Fitting::Knots evenKnots(const double theFirst, const double theLast, const int theSegments,
                                   const int theDegree, const int theMult)
  {
    GeomAPI_Fitting::Knots aKnots = GeomAPI_Fitting::Knots::Bezier(theDegree, theFirst, theLast);
    for (int i = 1; i < theSegments; ++i)
    {
      aKnots.Values.insert(aKnots.Values.end() - 1, theFirst + (theLast - theFirst) * i / theSegments);
      aKnots.Mults.insert(aKnots.Mults.end() - 1, theMult);
    }
    return aKnots;
  }

  void toArrays(const GeomAPI_Fitting::Knots& theKnots, TColStd_Array1OfReal& theValues,
                TColStd_Array1OfInteger& theMults)
  {
    for (size_t i = 0; i < theKnots.Values.size(); ++i)
    {
      theValues.SetValue(int(i) + 1, theKnots.Values[i]);
      theMults.SetValue(int(i) + 1, theKnots.Mults[i]);
    }
  }
}

GeomPlate_MakeApprox::GeomPlate_MakeApprox(const quorvane::handle<GeomPlate_Surface>& theSurfPlate,
                                           const AdvApp2Var_Criterion& thePlateCrit, const Standard_Real theTol3d,
                                           const Standard_Integer theNbMax, const Standard_Integer theDgMax,
                                           const GeomAbs_Shape theContinuity, const Standard_Real theEnlargeCoeff)
{
  if (theSurfPlate.IsNull() || !std::isfinite(theTol3d) || theTol3d < 0.0 || theNbMax < 1
      || theNbMax > THE_MAX_SEGMENTS || theDgMax < 1 || !std::isfinite(theEnlargeCoeff) || theEnlargeCoeff < 1.0
      || theEnlargeCoeff > 10.0)
    return;
  try
  {
    QRV_CATCH_SIGNALS
    const int d = std::min(theDgMax, 25);
    const int anOrder = std::min({ GeomAPI_Fitting::Order(int(theContinuity)), 2, d - 1 });
    const int aMult = d - anOrder;
    double aBounds[4];
    theSurfPlate->Bounds(aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
    double aDomain[4];
    for (int aDirection = 0; aDirection < 2; ++aDirection)
    {
      const double aMiddle = 0.5 * (aBounds[2 * aDirection] + aBounds[2 * aDirection + 1]);
      const double aHalf = 0.5 * (aBounds[2 * aDirection + 1] - aBounds[2 * aDirection]) * theEnlargeCoeff;
      aDomain[2 * aDirection] = aMiddle - aHalf;
      aDomain[2 * aDirection + 1] = aMiddle + aHalf;
    }
    if (!(aDomain[1] > aDomain[0]) || !(aDomain[3] > aDomain[2]))
      return;
    // One grid of the plate's points for every try: 2 n + 1 points a
    // direction for the most poles n tried, and the points half-way between.
    const int aMostPoles = d + 1 + (theNbMax - 1) * aMult, m = 2 * aMostPoles + 1;
    const std::vector<double> aU = evenly(aDomain[0], aDomain[1], m), aV = evenly(aDomain[2], aDomain[3], m);
    Eigen::MatrixXd aGrid[3] = { Eigen::MatrixXd(m, m), Eigen::MatrixXd(m, m), Eigen::MatrixXd(m, m) };
    std::vector<gp_Pnt> aMiddles;
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < m; ++j)
      {
        const gp_Pnt aPoint = theSurfPlate->Value(aU[size_t(i)], aV[size_t(j)]);
        for (int c = 0; c < 3; ++c)
          aGrid[c](i, j) = aPoint.Coord(c + 1);
        if (i + 1 < m && j + 1 < m)
          aMiddles.push_back(theSurfPlate->Value(0.5 * (aU[size_t(i)] + aU[size_t(i + 1)]),
                                                 0.5 * (aV[size_t(j)] + aV[size_t(j + 1)])));
      }
    for (int aSegments = 1; aSegments <= theNbMax; ++aSegments)
    {
      const GeomAPI_Fitting::Knots aUKnots = evenKnots(aDomain[0], aDomain[1], aSegments, d, aMult);
      const GeomAPI_Fitting::Knots aVKnots = evenKnots(aDomain[2], aDomain[3], aSegments, d, aMult);
      const int n = aUKnots.NbPoles();
      // Poles = pinv(Bu) D pinv(Bv)^T for each coordinate of the grid D.
      const Eigen::MatrixXd aBu = basisMatrix(aU, aUKnots), aBv = basisMatrix(aV, aVKnots);
      const Eigen::MatrixXd anInverseU = aBu.colPivHouseholderQr().solve(Eigen::MatrixXd::Identity(m, m));
      const Eigen::MatrixXd anInverseV = aBv.colPivHouseholderQr().solve(Eigen::MatrixXd::Identity(m, m));
      TColgp_Array2OfPnt aPoles(1, n, 1, n);
      for (int c = 0; c < 3; ++c)
      {
        const Eigen::MatrixXd aCoordinates = anInverseU * aGrid[c] * anInverseV.transpose();
        if (!aCoordinates.allFinite())
          return;
        for (int i = 0; i < n; ++i)
          for (int j = 0; j < n; ++j)
            aPoles.ChangeValue(i + 1, j + 1).SetCoord(c + 1, aCoordinates(i, j));
      }
      TColStd_Array1OfReal aUValues(1, int(aUKnots.Values.size())), aVValues(1, int(aVKnots.Values.size()));
      TColStd_Array1OfInteger aUMults(1, int(aUKnots.Values.size())), aVMults(1, int(aVKnots.Values.size()));
      toArrays(aUKnots, aUValues, aUMults);
      toArrays(aVKnots, aVValues, aVMults);
      mySurface = new Geom_BSplineSurface(aPoles, aUValues, aVValues, aUMults, aVMults, d, d);
      // Measured half-way between the fitted points.
      myApproxError = 0.0;
      for (int i = 0; i + 1 < m; ++i)
        for (int j = 0; j + 1 < m; ++j)
        {
          const double u = 0.5 * (aU[size_t(i)] + aU[size_t(i + 1)]), v = 0.5 * (aV[size_t(j)] + aV[size_t(j + 1)]);
          myApproxError =
            std::max(myApproxError, mySurface->Value(u, v).Distance(aMiddles[size_t(i) * size_t(m - 1) + size_t(j)]));
        }
      if (!std::isfinite(myApproxError))
      {
        mySurface.Nullify();
        return;
      }
      myCriterionError = thePlateCrit.Value(*mySurface);
      if (myApproxError <= theTol3d && myCriterionError <= thePlateCrit.MaxValue())
        return;
    }
  }
  catch (const Standard_Failure&)
  {
    mySurface.Nullify();
  }
}
