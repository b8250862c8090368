#include <ShapeUpgrade_SplitSurfaceContinuity.hxx>

#include <Geom_BSplineSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <ShapeExtend.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  int orderOf(const GeomAbs_Shape theShape)
  {
    switch (theShape)
    {
      case GeomAbs_C0: return 0;
      case GeomAbs_C2: return 2;
      case GeomAbs_C3: return 3;
      default: return 1;
    }
  }

  //! Lowers the multiplicity of every interior knot of one direction to
  //! what theOrder allows, within theTol; the knots where that fails are
  //! returned. theChanged tells whether a knot was lowered.
  std::vector<Standard_Real> smoothKnots(Geom_BSplineSurface& theS, const bool theAlongU, const int theOrder,
                                         const Standard_Real theTol, bool& theChanged)
  {
    std::vector<Standard_Real> aSplits;
    const Standard_Integer aDegree = theAlongU ? theS.UDegree() : theS.VDegree();
    const Standard_Integer anAllowed = std::max(aDegree - theOrder, 0);
    // From the last interior knot down: a removed knot shifts only the
    // indices after it.
    const Standard_Integer aNb = theAlongU ? theS.NbUKnots() : theS.NbVKnots();
    for (Standard_Integer i = aNb - 1; i >= 2; --i)
    {
      const Standard_Integer aMult = theAlongU ? theS.UMultiplicity(i) : theS.VMultiplicity(i);
      if (aMult <= anAllowed)
        continue;
      const Standard_Real aKnot = theAlongU ? theS.UKnot(i) : theS.VKnot(i);
      const Standard_Boolean isRemoved =
        theAlongU ? theS.RemoveUKnot(i, anAllowed, theTol) : theS.RemoveVKnot(i, anAllowed, theTol);
      if (isRemoved)
        theChanged = true;
      else
        aSplits.push_back(aKnot);
    }
    std::sort(aSplits.begin(), aSplits.end());
    return aSplits;
  }
}

ShapeUpgrade_SplitSurfaceContinuity::ShapeUpgrade_SplitSurfaceContinuity() {}

void ShapeUpgrade_SplitSurfaceContinuity::SetCriterion(const GeomAbs_Shape theCriterion)
{
  myCriterion = (theCriterion >= GeomAbs_C0 && theCriterion <= GeomAbs_C3) ? theCriterion : GeomAbs_C1;
}

void ShapeUpgrade_SplitSurfaceContinuity::SetTolerance(const Standard_Real theTol)
{
  myTolerance = (theTol > 0.0 && std::isfinite(theTol)) ? theTol : 1.0e-7;
}

void ShapeUpgrade_SplitSurfaceContinuity::Init(const quorvane::handle<Geom_Surface>& theSurface)
{
  mySurface = theSurface;
  myStatus = 0;
  myResult.Nullify();
}

void ShapeUpgrade_SplitSurfaceContinuity::Perform(const Standard_Boolean theSegment)
{
  myStatus = 0;
  myResult.Nullify();
  if (mySurface.IsNull())
  {
    myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return;
  }
  try
  {
    quorvane::handle<Geom_Surface> aBasis = mySurface;
    if (const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aBasis))
      aBasis = aTrimmed->BasisSurface();
    const quorvane::handle<Geom_BSplineSurface> aSpline = quorvane::handle<Geom_BSplineSurface>::DownCast(aBasis);
    quorvane::handle<Geom_Surface> aWorked = mySurface;
    std::vector<Standard_Real> aUSplits, aVSplits;
    if (!aSpline.IsNull())
    {
      quorvane::handle<Geom_BSplineSurface> aCopy = quorvane::handle<Geom_BSplineSurface>::DownCast(aSpline->Copy());
      bool isChanged = false;
      const int anOrder = orderOf(myCriterion);
      aUSplits = smoothKnots(*aCopy, true, anOrder, myTolerance, isChanged);
      aVSplits = smoothKnots(*aCopy, false, anOrder, myTolerance, isChanged);
      if (isChanged || !aUSplits.empty() || !aVSplits.empty())
      {
        myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
        aWorked = aCopy;
      }
    }
    if (!theSegment)
      return;
    Standard_Real aU1, aU2, aV1, aV2;
    mySurface->Bounds(aU1, aU2, aV1, aV2);
    // Joints inside the bounds only.
    const auto joints = [](const Standard_Real theLo, const Standard_Real theHi,
                           const std::vector<Standard_Real>& theSplits) {
      std::vector<Standard_Real> aJoints{theLo};
      for (const Standard_Real aS : theSplits)
        if (aS > aJoints.back() && aS < theHi)
          aJoints.push_back(aS);
      aJoints.push_back(theHi);
      return aJoints;
    };
    const std::vector<Standard_Real> aUJ = joints(aU1, aU2, aUSplits), aVJ = joints(aV1, aV2, aVSplits);
    const Standard_Integer aNbU = Standard_Integer(aUJ.size()) - 1, aNbV = Standard_Integer(aVJ.size()) - 1;
    NCollection_Array2<quorvane::handle<Geom_Surface>> aPatches(1, aNbU, 1, aNbV);
    TColStd_Array1OfReal aUJoints(1, aNbU + 1), aVJoints(1, aNbV + 1);
    for (Standard_Integer i = 1; i <= aNbU + 1; ++i)
      aUJoints.SetValue(i, aUJ[i - 1]);
    for (Standard_Integer j = 1; j <= aNbV + 1; ++j)
      aVJoints.SetValue(j, aVJ[j - 1]);
    const quorvane::handle<Geom_BSplineSurface> aWorkedSpline = quorvane::handle<Geom_BSplineSurface>::DownCast(aWorked);
    for (Standard_Integer i = 1; i <= aNbU; ++i)
      for (Standard_Integer j = 1; j <= aNbV; ++j)
      {
        if (aNbU == 1 && aNbV == 1)
        {
          aPatches.SetValue(i, j, aWorked);
          continue;
        }
        quorvane::handle<Geom_BSplineSurface> aPatch =
          quorvane::handle<Geom_BSplineSurface>::DownCast(aWorkedSpline->Copy());
        aPatch->Segment(aUJ[i - 1], aUJ[i], aVJ[j - 1], aVJ[j]);
        aPatches.SetValue(i, j, aPatch);
      }
    myResult = new ShapeExtend_CompositeSurface();
    if (!myResult->Init(aPatches, aUJoints, aVJoints))
    {
      myResult.Nullify();
      myStatus |= ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    }
  }
  catch (const Standard_Failure&)
  {
    myResult.Nullify();
    myStatus = ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
  }
}

Standard_Boolean ShapeUpgrade_SplitSurfaceContinuity::Status(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatus, theStatus);
}
