#include <GeomAPI_PointsToBSplineSurface.hxx>

#include <GeomAPI_Fitting.pxx>
#include <StdFail_NotDone.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  using GeomAPI_Fitting::Knots;

  //! A grid of fitted poles and its errors at the grid's points.
  class GridFit
  {
  public:
    //! theDu: one row per grid row i (u), the points of its columns side by
    //! side; theDv: one row per column j (v).
    GridFit(const std::vector<double>& theTu, const std::vector<double>& theTv, const Eigen::MatrixXd& theDu)
        : myTu(theTu), myTv(theTv), myDu(theDu), myNu(int(theTu.size())), myNv(int(theTv.size()))
    {
    }

    //! Fits along u then along v; false when a system is singular.
    bool Solve(const Knots& theKu, const Knots& theKv)
    {
      const GeomAPI_Fitting::BasisRows aU = GeomAPI_Fitting::Basis(myTu, theKu);
      const GeomAPI_Fitting::BasisRows aV = GeomAPI_Fitting::Basis(myTv, theKv);
      Eigen::MatrixXd Q;
      if (!GeomAPI_Fitting::Solve(aU, myDu, Q))
        return false;
      myPu = int(Q.rows());
      if (!GeomAPI_Fitting::Solve(aV, swap(Q, myPu, myNv), myPoles))
        return false;
      myPv = int(myPoles.rows());
      // Back to the grid: along v at each v_j, then along u.
      const Eigen::MatrixXd aAlongV = GeomAPI_Fitting::Evaluate(aV, myPoles);
      const Eigen::MatrixXd aValues = GeomAPI_Fitting::Evaluate(aU, swap(aAlongV, myNv, myPu));
      myErrors.resize(myNu, myNv);
      for (int i = 0; i < myNu; ++i)
        for (int j = 0; j < myNv; ++j)
          myErrors(i, j) = (aValues.block(i, 3 * j, 1, 3) - myDu.block(i, 3 * j, 1, 3)).norm();
      return true;
    }

    double MaxError() const { return myErrors.maxCoeff(); }
    const Eigen::MatrixXd& Errors() const { return myErrors; }
    //! Pole (a, b) of the surface, a along u.
    gp_Pnt Pole(const int a, const int b) const
    {
      return gp_Pnt(myPoles(b, 3 * a), myPoles(b, 3 * a + 1), myPoles(b, 3 * a + 2));
    }
    int NbUPoles() const { return myPu; }
    int NbVPoles() const { return myPv; }

  private:
    //! theM (theRows x 3 theCols) seen the other way: theCols x 3 theRows.
    static Eigen::MatrixXd swap(const Eigen::MatrixXd& theM, const int theRows, const int theCols)
    {
      Eigen::MatrixXd aRes(theCols, 3 * theRows);
      for (int r = 0; r < theRows; ++r)
        for (int c = 0; c < theCols; ++c)
          aRes.block(c, 3 * r, 1, 3) = theM.block(r, 3 * c, 1, 3);
      return aRes;
    }

    const std::vector<double>& myTu;
    const std::vector<double>& myTv;
    const Eigen::MatrixXd& myDu;
    int myNu, myNv, myPu = 0, myPv = 0;
    Eigen::MatrixXd myPoles, myErrors;
  };

  quorvane::handle<Geom_BSplineSurface> makeSurface(const GridFit& theFit, const Knots& theKu, const Knots& theKv)
  {
    TColgp_Array2OfPnt aPoles(1, theFit.NbUPoles(), 1, theFit.NbVPoles());
    for (int a = 0; a < theFit.NbUPoles(); ++a)
      for (int b = 0; b < theFit.NbVPoles(); ++b)
        aPoles(a + 1, b + 1) = theFit.Pole(a, b);
    auto anArrays = [](const Knots& theK, TColStd_Array1OfReal& theV, TColStd_Array1OfInteger& theM) {
      theV.Resize(1, int(theK.Values.size()), Standard_False);
      theM.Resize(1, int(theK.Mults.size()), Standard_False);
      for (int i = 0; i < theV.Length(); ++i)
      {
        theV(i + 1) = theK.Values[size_t(i)];
        theM(i + 1) = theK.Mults[size_t(i)];
      }
    };
    TColStd_Array1OfReal aUK, aVK;
    TColStd_Array1OfInteger aUM, aVM;
    anArrays(theKu, aUK, aUM);
    anArrays(theKv, aVK, aVM);
    return new Geom_BSplineSurface(aPoles, aUK, aVK, aUM, aVM, theKu.Degree, theKv.Degree);
  }

  bool increasing(const std::vector<double>& theT)
  {
    for (size_t i = 1; i < theT.size(); ++i)
      if (!(theT[i] > theT[i - 1]))
        return false;
    return !theT.empty();
  }

  quorvane::handle<Geom_BSplineSurface> fit(const TColgp_Array2OfPnt& thePoints, const Standard_Integer theDegMin,
                                            const Standard_Integer theDegMax, const GeomAbs_Shape theContinuity,
                                            const Standard_Real theTol3D)
  {
    const int aNu = thePoints.NbRows(), aNv = thePoints.NbColumns();
    if (aNu < 2 || aNv < 2 || theDegMin > theDegMax || theDegMax < 1 || !std::isfinite(theTol3D))
      return nullptr;
    Eigen::MatrixXd aDu(aNu, 3 * aNv), aDv(aNv, 3 * aNu);
    for (int i = 0; i < aNu; ++i)
      for (int j = 0; j < aNv; ++j)
      {
        const gp_Pnt& p = thePoints.Value(thePoints.LowerRow() + i, thePoints.LowerCol() + j);
        if (!std::isfinite(p.X()) || !std::isfinite(p.Y()) || !std::isfinite(p.Z()))
          return nullptr;
        aDu.block(i, 3 * j, 1, 3) << p.X(), p.Y(), p.Z();
        aDv.block(j, 3 * i, 1, 3) << p.X(), p.Y(), p.Z();
      }
    const std::vector<double> aTu = GeomAPI_Fitting::ChordParameters(aDu, true);
    const std::vector<double> aTv = GeomAPI_Fitting::ChordParameters(aDv, true);
    if (!increasing(aTu) || !increasing(aTv))
      return nullptr;
    const double aTol = std::max(0.0, theTol3D);
    const int aDuMax = std::min(theDegMax, aNu - 1), aDvMax = std::min(theDegMax, aNv - 1);
    const int aDuMin = std::max(1, std::min(theDegMin, aDuMax)), aDvMin = std::max(1, std::min(theDegMin, aDvMax));
    GridFit aFit(aTu, aTv, aDu);
    // The lowest degrees whose single patch keeps the tolerance.
    for (int d = theDegMin; d <= theDegMax; ++d)
    {
      const int du = std::max(aDuMin, std::min(d, aDuMax)), dv = std::max(aDvMin, std::min(d, aDvMax));
      if (d > theDegMin && du == std::max(aDuMin, std::min(d - 1, aDuMax))
          && dv == std::max(aDvMin, std::min(d - 1, aDvMax)))
        continue;
      const Knots aKu = Knots::Bezier(du, 0.0, 1.0), aKv = Knots::Bezier(dv, 0.0, 1.0);
      if (aFit.Solve(aKu, aKv) && aFit.MaxError() <= aTol)
        return makeSurface(aFit, aKu, aKv);
    }
    // Otherwise the lowest degrees, knots added across the rows and columns that miss.
    const int anOrder = GeomAPI_Fitting::Order(theContinuity);
    const int aMultU = aDuMin - std::min(anOrder, aDuMin - 1), aMultV = aDvMin - std::min(anOrder, aDvMin - 1);
    Knots aKu = Knots::Bezier(aDuMin, 0.0, 1.0), aKv = Knots::Bezier(aDvMin, 0.0, 1.0);
    for (int aRound = 0; aRound < 64; ++aRound)
    {
      if (!aFit.Solve(aKu, aKv))
        break;
      if (aFit.MaxError() <= aTol)
        return makeSurface(aFit, aKu, aKv);
      std::vector<char> aBadU(size_t(aNu), 0), aBadV(size_t(aNv), 0);
      for (int i = 0; i < aNu; ++i)
        for (int j = 0; j < aNv; ++j)
          if (aFit.Errors()(i, j) > aTol)
            aBadU[size_t(i)] = aBadV[size_t(j)] = 1;
      const bool isRefinedU = GeomAPI_Fitting::Refine(aTu, aBadU, aMultU, aNu, aKu);
      const bool isRefinedV = GeomAPI_Fitting::Refine(aTv, aBadV, aMultV, aNv, aKv);
      if (!isRefinedU && !isRefinedV)
        break;
    }
    aKu = Knots::Interpolating(aTu, aDuMin);
    aKv = Knots::Interpolating(aTv, aDvMin);
    if (!aFit.Solve(aKu, aKv))
      return nullptr;
    return makeSurface(aFit, aKu, aKv);
  }
}

GeomAPI_PointsToBSplineSurface::GeomAPI_PointsToBSplineSurface(const TColgp_Array2OfPnt& thePoints,
                                                               const Standard_Integer theDegMin,
                                                               const Standard_Integer theDegMax,
                                                               const GeomAbs_Shape theContinuity,
                                                               const Standard_Real theTol3D)
{
  Init(thePoints, theDegMin, theDegMax, theContinuity, theTol3D);
}

void GeomAPI_PointsToBSplineSurface::Init(const TColgp_Array2OfPnt& thePoints, const Standard_Integer theDegMin,
                                          const Standard_Integer theDegMax, const GeomAbs_Shape theContinuity,
                                          const Standard_Real theTol3D)
{
  mySurface = fit(thePoints, theDegMin, theDegMax, theContinuity, theTol3D);
}

const quorvane::handle<Geom_BSplineSurface>& GeomAPI_PointsToBSplineSurface::Surface() const
{
  if (mySurface.IsNull())
    throw StdFail_NotDone("GeomAPI_PointsToBSplineSurface::Surface() - not done");
  return mySurface;
}
