#include <ShapeConstruct_Curve.hxx>

#include <ShapeConstruct_Convert.pxx>

namespace
{
  //! Segments tried in turn: the first count, then more while the error
  //! exceeds the precision, up to the cap.
  constexpr Standard_Integer THE_SEGMENTS[] = {9, 36, 144, 1000};

  template <class Result, class Curve, class Convert>
  Result convertWithin(const Curve& theC, const Standard_Real theFirst, const Standard_Real theLast,
                       const Standard_Real thePrec, Convert theConvert)
  {
    Result aBest;
    for (const Standard_Integer aSegments : THE_SEGMENTS)
    {
      bool isWithin = false;
      const Result aResult = theConvert(theC, theFirst, theLast, thePrec, GeomAbs_C1, aSegments, 9, isWithin);
      if (!aResult.IsNull())
        aBest = aResult;
      if (isWithin || aResult.IsNull())
        break;
    }
    return aBest;
  }
}

quorvane::handle<Geom_BSplineCurve> ShapeConstruct_Curve::ConvertToBSpline(const quorvane::handle<Geom_Curve>& theC,
                                                                          const Standard_Real theFirst,
                                                                          const Standard_Real theLast,
                                                                          const Standard_Real thePrec)
{
  return convertWithin<quorvane::handle<Geom_BSplineCurve>>(theC, theFirst, theLast, thePrec,
                                                            ShapeConstruct_Detail::Convert3d);
}

quorvane::handle<Geom2d_BSplineCurve> ShapeConstruct_Curve::ConvertToBSpline(
  const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theFirst, const Standard_Real theLast,
  const Standard_Real thePrec)
{
  return convertWithin<quorvane::handle<Geom2d_BSplineCurve>>(theC, theFirst, theLast, thePrec,
                                                              ShapeConstruct_Detail::Convert2d);
}
