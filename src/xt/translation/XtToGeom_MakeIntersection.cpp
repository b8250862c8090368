#include "XtToGeom_MakeIntersection.h"

#include "XtToGeom_Chart.h"
#include "XtToGeom_MakeSurface.h"
#include "XtToGeom_Tools.h"

#include "XtGeom_BSurface.h"
#include "XtGeom_BlendBound.h"
#include "XtGeom_BlendedEdge.h"
#include "XtGeom_Chart.h"
#include "XtGeom_GeometricOwner.h"
#include "XtGeom_Intersection.h"
#include "XtGeom_Limit.h"
#include "XtGeom_OffsetSurf.h"

#include <BSplCLib.hxx>
#include <BndLib_Add3dCurve.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <GeomInt_IntSS.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Interface_Check.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeAnalysis_WireOrder.hxx>
#include <ShapeConstruct_Curve.hxx>
#include <ShapeCustom_BSplineRestriction.hxx>
#include <ShapeCustom_Curve.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_HArray1OfVec.hxx>
#include <TColgp_HSequenceOfPnt2d.hxx>
#include <Transfer_MapContainer.hxx>
#include <Transfer_TransientProcess.hxx>

#include <cmath>
#include <vector>

using namespace XtToGeom_Tools;

namespace
{
  //! Parameters beyond this are unbounded.
  constexpr double THE_INFINITE = 1.0e100;
  //! The range kept of surfaces unbounded in V when only one is elementary.
  constexpr double THE_V_RANGE = 10000.0;
  //! A chosen curve keeps within this many acceptance tolerances of the chart.
  constexpr double THE_ACCEPT_FACTOR = 10.0;
  //! Curves with more poles or knots are restricted to THE_MAX_SEGMENTS.
  constexpr int THE_MAX_POLES = 1000;
  constexpr int THE_MAX_KNOTS = 50;
  constexpr int THE_MAX_SEGMENTS = 50;

  //! What one translation works on.
  struct Work
  {
    quorvane::handle<XtGeom_Intersection> Intersection;
    quorvane::handle<Transfer_TransientProcess> Process;
    quorvane::handle<Transfer_MapContainer> Container;
    quorvane::handle<XtGeom_Chart> Chart;
    quorvane::handle<TColgp_HArray1OfPnt> Points; //!< chart points in model units; null without any
    int N = 0;
    double Tol = 0.0, TolA = 0.0;
    quorvane::handle<XtGeom_Surface> X1, X2;
    quorvane::handle<Geom_Surface> S1, S2;
    bool IsBlend = false;
    quorvane::handle<TColgp_HSequenceOfPnt2d> UV1, UV2;
    int Lo = 1, Hi = 0;
    std::vector<double> T; //!< chart parameters, 1-based through T[i - 1]
    bool IsUsable = false;
    gp_Pnt Start, End, Mid;
    bool IsClosed = false;

    const gp_Pnt& P(const int i) const { return Points->Value(i); }
  };

  quorvane::handle<XtGeom_Surface> surfaceAt(const quorvane::handle<XtData_HArray1OfObject>& theArray, const int theIndex)
  {
    // A surface array of fewer than two entries is the kernel's bounds failure.
    return quorvane::handle<XtGeom_Surface>::DownCast(theArray->Value(theIndex));
  }

  quorvane::handle<XtGeom_Surface> peelOffsets(quorvane::handle<XtGeom_Surface> theSurface)
  {
    for (int aDepth = 0; aDepth < 64; ++aDepth)
    {
      const quorvane::handle<XtGeom_OffsetSurf> anOffset = quorvane::handle<XtGeom_OffsetSurf>::DownCast(theSurface);
      if (anOffset.IsNull())
        return theSurface;
      theSurface = quorvane::handle<XtGeom_Surface>::DownCast(anOffset->surface);
    }
    return nullptr;
  }

  //! Whether theX's basis is a B-spline surface whose kernel surface is only C0.
  bool isC0BSurface(const Work& theWork, const quorvane::handle<XtGeom_Surface>& theX)
  {
    const quorvane::handle<XtGeom_Surface> aBasis = peelOffsets(theX);
    if (aBasis.IsNull() || !aBasis->IsKind(XtGeom_BSurface::get_type_descriptor()))
      return false;
    const quorvane::handle<Geom_Surface> aK = XtToGeom_MakeSurface::Build(aBasis, theWork.Process, theWork.Container);
    return !aK.IsNull() && aK->Continuity() == GeomAbs_C0;
  }

  gp_Pnt limitPoint(const quorvane::handle<XtData_Object>& theLimit, const gp_Pnt& theDefault)
  {
    const quorvane::handle<XtGeom_Limit> aLimit = quorvane::handle<XtGeom_Limit>::DownCast(theLimit);
    if (aLimit.IsNull() || aLimit->hvec.IsNull() || aLimit->hvec->Length() < 1)
      return theDefault;
    const gp_XYZ& aP = aLimit->hvec->Value(aLimit->hvec->Lower());
    return IsFinitePoint(aP) ? gp_Pnt(aP * LengthFactor()) : theDefault;
  }

  //! Steps 1 to 8: the chart, the tolerances, the chart analysis and the
  //! reference points.
  void analyseChart(Work& theWork)
  {
    const XtGeom_Intersection& anInt = *theWork.Intersection;
    theWork.Points = XtToGeom_Chart::Points(theWork.Chart);
    theWork.N = theWork.Points.IsNull() ? 0 : theWork.Points->Length();
    theWork.Tol = THE_TOLERANCE * LengthFactor();
    theWork.TolA = std::max(theWork.Tol, theWork.Chart->chordal_error);
    theWork.X1 = surfaceAt(anInt.surface, 1);
    theWork.X2 = surfaceAt(anInt.surface, 2);
    theWork.S1 = XtToGeom_MakeSurface::Build(theWork.X1, theWork.Process, theWork.Container);
    theWork.S2 = XtToGeom_MakeSurface::Build(theWork.X2, theWork.Process, theWork.Container);
    theWork.IsBlend = (!theWork.X1.IsNull() && theWork.X1->IsKind(XtGeom_BlendBound::get_type_descriptor()))
                      || (!theWork.X2.IsNull() && theWork.X2->IsKind(XtGeom_BlendBound::get_type_descriptor()));
    if (!theWork.IsBlend && (isC0BSurface(theWork, theWork.X1) || isC0BSurface(theWork, theWork.X2)))
      theWork.TolA *= 100.0;

    theWork.Lo = 1;
    theWork.Hi = theWork.N;
    bool isAnalysed = false;
    quorvane::handle<TColgp_HArray1OfVec> aTangents;
    if (!theWork.S1.IsNull() && !theWork.S2.IsNull() && theWork.N > 0)
    {
      try
      {
        QRV_CATCH_SIGNALS
        const quorvane::handle<TColgp_HArray1OfVec> aN1 = new TColgp_HArray1OfVec(1, theWork.N);
        const quorvane::handle<TColgp_HArray1OfVec> aN2 = new TColgp_HArray1OfVec(1, theWork.N);
        theWork.UV1 = new TColgp_HSequenceOfPnt2d();
        theWork.UV2 = new TColgp_HSequenceOfPnt2d();
        int aLo1 = 1, aHi1 = theWork.N, aLo2 = 1, aHi2 = theWork.N;
        XtToGeom_Chart::ProjectChartOnSurface(theWork.S1, theWork.Points, aN1, theWork.UV1, aLo1, aHi1, theWork.Tol);
        XtToGeom_Chart::ProjectChartOnSurface(theWork.S2, theWork.Points, aN2, theWork.UV2, aLo2, aHi2, theWork.Tol);
        aTangents = new TColgp_HArray1OfVec(1, theWork.N);
        XtToGeom_Chart::Tangents(aN1->Array1(), theWork.X1->sense, aN2->Array1(), theWork.X2->sense,
                                 aTangents->ChangeArray1());
        theWork.Lo = std::max(aLo1, aLo2);
        theWork.Hi = std::min(aHi1, aHi2);
        isAnalysed = true;
      }
      catch (const Standard_Failure&)
      {
        theWork.Lo = 1;
        theWork.Hi = theWork.N;
        theWork.UV1.Nullify();
        theWork.UV2.Nullify();
      }
    }
    if (isAnalysed && theWork.N >= 2)
    {
      TColStd_Array1OfReal aT(1, theWork.N);
      theWork.IsUsable = XtToGeom_Chart::Parameters(theWork.Chart, theWork.Points->Array1(), aTangents->Array1(),
                                                    LengthFactor(), aT);
      theWork.T.assign(aT.begin(), aT.end());
    }

    if (theWork.N >= 2)
    {
      theWork.Start = theWork.P(theWork.Lo);
      theWork.End = theWork.P(theWork.Hi);
    }
    else
    {
      theWork.Start = limitPoint(anInt.start, gp_Pnt());
      theWork.End = limitPoint(anInt.end, theWork.Start);
    }
    theWork.Mid = theWork.N > 0 ? theWork.P((theWork.Lo + theWork.Hi) / 2) : theWork.Start;
    theWork.IsClosed = theWork.Tol >= theWork.Start.Distance(theWork.End);
  }

  //! The iso curve of the blend that a blend bound names.
  bool makeBlendBoundIso(const quorvane::handle<XtGeom_Surface>& theX, const quorvane::handle<Geom_Surface>& theSurface,
                         quorvane::handle<Geom_Curve>& theCurve,
                         const quorvane::handle<Transfer_TransientProcess>& theProcess)
  {
    const quorvane::handle<XtGeom_BlendBound> aBound = quorvane::handle<XtGeom_BlendBound>::DownCast(theX);
    if (aBound.IsNull() || theSurface.IsNull())
      return false;
    const int aB = aBound->boundary;
    const quorvane::handle<XtGeom_BlendedEdge> anEdge = quorvane::handle<XtGeom_BlendedEdge>::DownCast(aBound->blend);
    // A warning on the blended edge: its surface was reversed in U.
    const bool isReversed = !anEdge.IsNull() && !theProcess.IsNull() && theProcess->Check(anEdge)->HasWarnings();
    try
    {
      QRV_CATCH_SIGNALS
      theCurve = theSurface->UIso(isReversed ? std::abs(double(aB)) : std::abs(double(aB - 1)));
      if ((!isReversed && aB == 1) || (isReversed && aB == 0))
        theCurve->Reverse();
      return true;
    }
    catch (const Standard_Failure&)
    {
      return false;
    }
  }

  bool isPeriodicBasis(quorvane::handle<Geom_Surface> theSurface)
  {
    for (int aDepth = 0; aDepth < 64 && !theSurface.IsNull(); ++aDepth)
    {
      if (const auto aTrim = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(theSurface))
        theSurface = aTrim->BasisSurface();
      else if (const auto anOffset = quorvane::handle<Geom_OffsetSurface>::DownCast(theSurface))
        theSurface = anOffset->BasisSurface();
      else
        return theSurface->IsUPeriodic() || theSurface->IsVPeriodic();
    }
    return false;
  }

  bool adjustUVToBounds(const quorvane::handle<Geom_Surface>& theSurface, double& theU, double& theV)
  {
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    theSurface->Bounds(aU1, aU2, aV1, aV2);
    const auto anAdjust = [](double& theX, const double theLow, const double theHigh, const bool isPeriodic) {
      if (theX >= theLow && theX <= theHigh)
        return true;
      if (!isPeriodic)
        return false;
      theX += ShapeAnalysis::AdjustToPeriod(theX, theLow, theHigh);
      return theX >= theLow && theX <= theHigh;
    };
    const bool isU = anAdjust(theU, aU1, aU2, theSurface->IsUPeriodic());
    if (!isU && !theSurface->IsUPeriodic())
      return false;
    const bool isV = anAdjust(theV, aV1, aV2, theSurface->IsVPeriodic());
    return isU && isV;
  }

  bool isUnboundedInV(const quorvane::handle<Geom_Surface>& theSurface)
  {
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    theSurface->Bounds(aU1, aU2, aV1, aV2);
    return std::abs(aV1) >= THE_INFINITE && std::abs(aV2) >= THE_INFINITE;
  }

  //! Steps 9 and 10: the branches that the chart passes through, with
  //! those whose boxes touch theirs.
  std::vector<quorvane::handle<Geom_Curve>> candidates(const Work& theWork)
  {
    std::vector<quorvane::handle<Geom_Curve>> aCandidates;
    if (theWork.IsBlend)
    {
      quorvane::handle<Geom_Curve> anIso;
      if (makeBlendBoundIso(theWork.X1, theWork.S1, anIso, theWork.Process))
        aCandidates.push_back(anIso);
      if (makeBlendBoundIso(theWork.X2, theWork.S2, anIso, theWork.Process))
        aCandidates.push_back(anIso);
      return aCandidates;
    }
    if (theWork.S1.IsNull() || theWork.S2.IsNull())
      return aCandidates;
    quorvane::handle<Geom_Surface> aS1 = theWork.S1, aS2 = theWork.S2;
    const bool isElem1 = aS1->IsKind(Geom_ElementarySurface::get_type_descriptor());
    const bool isElem2 = aS2->IsKind(Geom_ElementarySurface::get_type_descriptor());
    if (isElem1 != isElem2 && isUnboundedInV(aS1) && isUnboundedInV(aS2))
    {
      aS1 = new Geom_RectangularTrimmedSurface(aS1, -THE_V_RANGE, THE_V_RANGE, false, true);
      aS2 = new Geom_RectangularTrimmedSurface(aS2, -THE_V_RANGE, THE_V_RANGE, false, true);
    }
    GeomInt_IntSS anInt;
    try
    {
      QRV_CATCH_SIGNALS
      gp_Pnt2d aUVA, aUVB;
      bool isStarted = false;
      if (!isElem1 && !isElem2 && !isPeriodicBasis(aS1) && !isPeriodicBasis(aS2) && !theWork.UV1.IsNull()
          && theWork.Lo >= 1 && theWork.Lo <= theWork.UV1->Length() && theWork.Lo <= theWork.UV2->Length())
      {
        double aU1 = theWork.UV1->Value(theWork.Lo).X(), aV1 = theWork.UV1->Value(theWork.Lo).Y();
        double aU2 = theWork.UV2->Value(theWork.Lo).X(), aV2 = theWork.UV2->Value(theWork.Lo).Y();
        if (adjustUVToBounds(aS1, aU1, aV1) && adjustUVToBounds(aS2, aU2, aV2))
        {
          anInt.Perform(aS1, aS2, THE_TOLERANCE, aU1, aV1, aU2, aV2, true, false, false);
          isStarted = true;
        }
      }
      if (!isStarted)
        anInt.Perform(aS1, aS2, THE_TOLERANCE, true, false, false);
    }
    catch (const Standard_Failure&)
    {
    }
    if (!anInt.IsDone())
      return aCandidates;
    std::vector<quorvane::handle<Geom_Curve>> aSetAside;
    std::vector<Bnd_Box> aSetAsideBoxes;
    Bnd_Box aUnion;
    const auto aBoxOf = [](const quorvane::handle<Geom_Curve>& theCurve) {
      Bnd_Box aBox;
      BndLib_Add3dCurve::Add(GeomAdaptor_Curve(theCurve), THE_TOLERANCE, aBox);
      return aBox;
    };
    const auto anOffer = [&](const quorvane::handle<Geom_Curve>& theCurve) {
      const Bnd_Box aBox = aBoxOf(theCurve);
      bool isTouched = false;
      for (int i = 1; i <= theWork.N && !isTouched; ++i)
        isTouched = !aBox.IsOut(theWork.P(i));
      if (isTouched)
      {
        aCandidates.push_back(theCurve);
        aUnion.Add(aBox);
      }
      else
      {
        aSetAside.push_back(theCurve);
        aSetAsideBoxes.push_back(aBox);
      }
    };
    for (int i = 1; i <= anInt.NbLines(); ++i)
      anOffer(anInt.Line(i));
    for (int i = 1; i <= anInt.NbBoundaries(); ++i)
      anOffer(anInt.Boundary(i));
    for (size_t i = 0; i < aSetAside.size(); ++i)
      if (!aSetAsideBoxes[i].IsOut(aUnion))
      {
        aCandidates.push_back(aSetAside[i]);
        aUnion.Add(aSetAsideBoxes[i]);
      }
    return aCandidates;
  }

  bool isDegenerateBSpline(const quorvane::handle<Geom_BSplineCurve>& theCurve)
  {
    if (theCurve->NbPoles() < 2)
      return true;
    for (int i = 2; i <= theCurve->NbPoles(); ++i)
      if (theCurve->Pole(i).Distance(theCurve->Pole(1)) > THE_TOLERANCE)
        return false;
    return true;
  }

  bool isFinite(const double theParameter) { return std::abs(theParameter) < THE_INFINITE; }

  //! Step 12: the B-spline piece of a candidate in its wire order.
  quorvane::handle<Geom_BSplineCurve> pieceOf(const Work& theWork, quorvane::handle<Geom_Curve> theCurve)
  {
    if (!isFinite(theCurve->FirstParameter()) || !isFinite(theCurve->LastParameter()))
    {
      if (!XtToGeom_MakeIntersection::TrimCurve(theCurve, theWork.Start, theWork.End, theWork.Tol)
          || !isFinite(theCurve->FirstParameter()) || !isFinite(theCurve->LastParameter()))
        return nullptr;
    }
    const quorvane::handle<Geom_BSplineCurve> aPiece = ShapeConstruct_Curve::ConvertToBSpline(
      theCurve, theCurve->FirstParameter(), theCurve->LastParameter(), theWork.Tol);
    return aPiece.IsNull() || isDegenerateBSpline(aPiece) ? nullptr : aPiece;
  }

  //! Steps 11 to 14: the candidates ordered and joined into B-spline pieces.
  std::vector<quorvane::handle<Geom_BSplineCurve>> chain(const Work& theWork,
                                                         std::vector<quorvane::handle<Geom_Curve>>& theCandidates)
  {
    std::vector<quorvane::handle<Geom_BSplineCurve>> aResults;
    if (theCandidates.empty())
      return aResults;
    ShapeAnalysis_WireOrder anOrder;
    for (const quorvane::handle<Geom_Curve>& aC : theCandidates)
    {
      double anA = aC->FirstParameter(), aB = aC->LastParameter();
      gp_Pnt aProj;
      if (!isFinite(anA))
        ShapeAnalysis_Curve::Project(aC, theWork.Start, theWork.Tol, aProj, anA, true);
      if (!isFinite(aB))
        ShapeAnalysis_Curve::Project(aC, theWork.End, theWork.Tol, aProj, aB, true);
      anOrder.Add(aC->Value(anA).XYZ(), aC->Value(aB).XYZ());
    }
    anOrder.KeepLoopsMode() = true;
    anOrder.Perform(true);
    std::unique_ptr<GeomConvert_CompCurveToBSplineCurve> aJoiner;
    for (int k = 1; k <= anOrder.NbEdges(); ++k)
    {
      const int anIndex = anOrder.Ordered(k);
      quorvane::handle<Geom_Curve> aC = theCandidates[size_t(std::abs(anIndex) - 1)];
      if (anIndex < 0)
        aC->Reverse();
      const quorvane::handle<Geom_BSplineCurve> aPiece = pieceOf(theWork, aC);
      if (aPiece.IsNull())
        continue;
      if (!aJoiner)
        aJoiner = std::make_unique<GeomConvert_CompCurveToBSplineCurve>(aPiece, Convert_TgtThetaOver2);
      else if (!aJoiner->Add(aPiece, theWork.Tol, false, true, 0))
      {
        aResults.push_back(aJoiner->BSplineCurve());
        aJoiner = std::make_unique<GeomConvert_CompCurveToBSplineCurve>(aPiece, Convert_TgtThetaOver2);
      }
    }
    if (aJoiner)
      aResults.push_back(aJoiner->BSplineCurve());
    if (aResults.size() > 1)
    {
      GeomConvert_CompCurveToBSplineCurve aLoop(aResults.front(), Convert_TgtThetaOver2);
      if (aLoop.Add(aResults.back(), THE_TOLERANCE, false, true, 0))
      {
        aResults.pop_back();
        aResults.erase(aResults.begin());
        aResults.push_back(aLoop.BSplineCurve());
      }
    }
    return aResults;
  }

  double projectOnRange(const quorvane::handle<Geom_Curve>& theCurve, const gp_Pnt& theP, const double theTol,
                        double& theParam)
  {
    gp_Pnt aProj;
    return ShapeAnalysis_Curve::Project(GeomAdaptor_Curve(theCurve, theCurve->FirstParameter(), theCurve->LastParameter()),
                                        theP, theTol, aProj, theParam, true);
  }

  double chartDistance(const Work& theWork, const quorvane::handle<Geom_Curve>& theCurve)
  {
    double aSum = 0.0, aParam = 0.0;
    for (int i = 1; i <= theWork.N; ++i)
      aSum += projectOnRange(theCurve, theWork.P(i), theWork.Tol, aParam);
    return aSum;
  }

  quorvane::handle<Geom_Curve> interpolateChart(const Work& theWork, const quorvane::handle<Geom_Curve>& theCurve)
  {
    quorvane::handle<Geom_Curve> aCurve = theCurve;
    if (theWork.Points.IsNull())
      return aCurve;
    const quorvane::handle<XtGeom_GeometricOwner> anOwner = theWork.Intersection->GeometricOwner();
    const bool isOwnedByBlend = !anOwner.IsNull() && !anOwner->Owner().IsNull()
                                && anOwner->Owner()->IsKind(XtGeom_BlendedEdge::get_type_descriptor());
    XtToGeom_Chart::InterpolateChart(theWork.Points, theWork.N, theWork.IsClosed, isOwnedByBlend, aCurve,
                                     theWork.Tol, theWork.Chart->chordal_error * LengthFactor());
    return aCurve;
  }

  //! Steps 15 to 17: the result nearest the chart's start, middle and end,
  //! accepted when close to them.
  quorvane::handle<Geom_Curve> choose(Work& theWork, const std::vector<quorvane::handle<Geom_BSplineCurve>>& theResults)
  {
    quorvane::handle<Geom_Curve> aBest;
    double aBestSum = 0.0, aDs = 0.0, aDe = 0.0, aDm = 0.0;
    for (const quorvane::handle<Geom_BSplineCurve>& aR : theResults)
    {
      double aParam = 0.0;
      const double aS = projectOnRange(aR, theWork.Start, theWork.Tol, aParam);
      const double anE = projectOnRange(aR, theWork.End, theWork.Tol, aParam);
      const double aM = projectOnRange(aR, theWork.Mid, theWork.Tol, aParam);
      if (aBest.IsNull() || aS + anE + aM < aBestSum)
      {
        aBest = aR;
        aBestSum = aS + anE + aM;
        aDs = aS;
        aDe = anE;
        aDm = aM;
      }
    }
    if (aBest.IsNull())
      return aBest;
    const double aLimit = THE_ACCEPT_FACTOR * theWork.TolA;
    const bool isRejected =
      aDs > aLimit || aDe > aLimit || aDm > aLimit
      || (theWork.IsClosed
          && aBest->Value(aBest->FirstParameter()).SquareDistance(aBest->Value(aBest->LastParameter()))
               >= THE_TOLERANCE * THE_TOLERANCE);
    if (!isRejected)
      return aBest;
    theWork.Lo = 1;
    theWork.Hi = theWork.N;
    if (!theWork.IsBlend)
      return nullptr;
    const quorvane::handle<Geom_Curve> anInterpolated = interpolateChart(theWork, nullptr);
    if (!anInterpolated.IsNull() && chartDistance(theWork, anInterpolated) <= chartDistance(theWork, aBest))
      return anInterpolated;
    return aBest;
  }
}

namespace
{
  //! Step 21: the range of theCurve between the chart's ends, the curve
  //! turned to run with the chart. False when the range is empty.
  bool orientToChart(const Work& theWork, quorvane::handle<Geom_Curve>& theCurve, const bool theMadePeriodic,
                     double& theStart, double& theEnd)
  {
    const bool isPeriodic = theCurve->IsPeriodic();
    const double aPeriod = isPeriodic ? theCurve->Period() : 0.0;
    const int aLo = theWork.Lo, aHi = theWork.Hi;
    const gp_Pnt aQ1 = theWork.P(aLo), aQ4 = theWork.P(aHi);
    gp_Pnt aQ2, aQ3;
    if (aHi - aLo < 2)
    {
      aQ3 = theWork.P(aLo + 1);
      aQ2 = gp_Pnt((theWork.P(aLo).XYZ() + theWork.P(aLo + 1).XYZ()) * 0.5);
    }
    else
    {
      aQ2 = theWork.P(aLo + 1);
      aQ3 = theWork.P(aLo + 2);
    }
    double a1 = 0.0, a2 = 0.0, a3 = 0.0, a4 = 0.0;
    projectOnRange(theCurve, aQ1, theWork.Tol, a1);
    projectOnRange(theCurve, aQ2, theWork.Tol, a2);
    projectOnRange(theCurve, aQ3, theWork.Tol, a3);
    projectOnRange(theCurve, aQ4, theWork.Tol, a4);
    if (isPeriodic)
    {
      a2 += ShapeAnalysis::AdjustByPeriod(a2, a1, aPeriod);
      const double aShift = ShapeAnalysis::AdjustByPeriod(a3, a2, aPeriod);
      a3 += aShift;
      a4 += aShift;
      if (a3 - a1 > aPeriod + THE_PARAM_TOLERANCE)
      {
        a2 -= aPeriod;
        a3 = a2 - aPeriod;
        a4 -= 2.0 * aPeriod;
      }
    }
    if (a1 > a2 || a2 > a3)
    {
      a1 = theCurve->ReversedParameter(a1);
      a2 = theCurve->ReversedParameter(a2);
      a4 = theCurve->ReversedParameter(a4);
      theCurve->Reverse();
    }
    if (isPeriodic)
    {
      const double aFirst = theCurve->FirstParameter();
      a4 += ShapeAnalysis::AdjustToPeriod(a4, a2, a2 + aPeriod);
      const double aShift = ShapeAnalysis::AdjustToPeriod(a1, aFirst, aFirst + aPeriod);
      theStart = a1 + aShift;
      theEnd = a4 + aShift;
    }
    else
    {
      theStart = a1;
      theEnd = a4;
    }
    if (!theMadePeriodic)
    {
      // A chart cut short on a surface: the curve keeps its own end there.
      if (aLo != 1)
        theStart = theCurve->FirstParameter();
      if (aHi != theWork.N)
        theEnd = theCurve->LastParameter();
    }
    return theStart < theEnd || theCurve->IsPeriodic();
  }

  //! Step 22: the B-spline cut to [theStart, theEnd].
  void trimToChart(const Work& theWork, quorvane::handle<Geom_Curve>& theCurve, const double theStart,
                   const double theEnd)
  {
    quorvane::handle<Geom_BSplineCurve> aBSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(theCurve);
    if (aBSpline.IsNull() || theWork.IsBlend || std::abs(theEnd - theStart) <= THE_PARAM_TOLERANCE)
      return;
    const double aFirst = aBSpline->FirstParameter(), aLast = aBSpline->LastParameter();
    if ((aLast >= theEnd && theStart > aFirst) || (aLast > theEnd && theStart >= aFirst))
    {
      try
      {
        QRV_CATCH_SIGNALS
        quorvane::handle<Geom_BSplineCurve> aCopy = quorvane::handle<Geom_BSplineCurve>::DownCast(aBSpline->Copy());
        aCopy->Segment(theStart, theEnd, THE_PARAM_TOLERANCE);
        theCurve = aCopy;
      }
      catch (const Standard_Failure&)
      {
      }
      return;
    }
    if (!(theEnd > aLast + THE_TOLERANCE || theStart < aFirst - THE_TOLERANCE))
      return;
    if (aBSpline->IsPeriodic())
    {
      try
      {
        QRV_CATCH_SIGNALS
        quorvane::handle<Geom_BSplineCurve> aCopy = quorvane::handle<Geom_BSplineCurve>::DownCast(aBSpline->Copy());
        aCopy->SetOrigin(theStart, THE_TOLERANCE);
        if (!theWork.IsClosed && std::abs((theEnd - theStart) - aCopy->Period()) > THE_PARAM_TOLERANCE)
          aCopy->Segment(theStart, theEnd, THE_PARAM_TOLERANCE);
        theCurve = aCopy;
      }
      catch (const Standard_Failure&)
      {
      }
      return;
    }
    const quorvane::handle<Geom_TrimmedCurve> aTrimmed = new Geom_TrimmedCurve(aBSpline, theStart, theEnd, true, true);
    theCurve = ShapeConstruct_Curve::ConvertToBSpline(aTrimmed, aTrimmed->FirstParameter(), aTrimmed->LastParameter(),
                                                      THE_TOLERANCE);
  }

  quorvane::handle<Geom_Curve> periodicOf(const quorvane::handle<Geom_Curve>& theCurve)
  {
    const quorvane::handle<Geom_BSplineCurve> aBSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(theCurve);
    if (aBSpline.IsNull() || !aBSpline->IsClosed())
      return nullptr;
    return ShapeCustom_Curve(aBSpline).ConvertToPeriodic(false, -1.0);
  }

  //! Steps 19 to 23; null sends the translation to the chart's curve.
  quorvane::handle<Geom_Curve> shape(Work& theWork, quorvane::handle<Geom_Curve> theCurve)
  {
    if (const auto aBSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(theCurve))
    {
      const double aF = aBSpline->FirstParameter(), aL = aBSpline->LastParameter();
      const gp_Pnt aQf = aBSpline->Value(aF), aQm = aBSpline->Value(0.5 * (aF + aL)), aQl = aBSpline->Value(aL);
      if (aQf.Distance(aQm) + aQm.Distance(aQl) < theWork.Tol
          && GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(aBSpline), THE_TOLERANCE) < theWork.Tol)
        return nullptr;
    }
    bool isMadePeriodic = false;
    if (const quorvane::handle<Geom_Curve> aPeriodic = periodicOf(theCurve))
    {
      theCurve = aPeriodic;
      isMadePeriodic = true;
    }
    if (theWork.N >= 2 && theWork.Lo < theWork.Hi)
    {
      double aStart = 0.0, anEnd = 0.0;
      if (!orientToChart(theWork, theCurve, isMadePeriodic, aStart, anEnd))
        return nullptr;
      trimToChart(theWork, theCurve, aStart, anEnd);
      if (theCurve.IsNull())
        return nullptr;
    }
    const quorvane::handle<Geom_BSplineCurve> aBSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(theCurve);
    if (!aBSpline.IsNull() && (aBSpline->NbPoles() > THE_MAX_POLES || aBSpline->NbKnots() > THE_MAX_KNOTS))
    {
      // Fewer segments only where the curve keeps its accuracy (the
      // confusion distance, not the working tolerance a thousand times
      // coarser; the tool reports the error it reached); otherwise the
      // curve stays as it is, far closer to the surfaces than the chart's
      // points would make it.
      ShapeCustom_BSplineRestriction aRestriction;
      aRestriction.SetMaxNbSegments(THE_MAX_SEGMENTS);
      quorvane::handle<Geom_Curve> aNew;
      double aTol = THE_TOLERANCE;
      if (aRestriction.ConvertCurve(aBSpline, aNew, false, aBSpline->FirstParameter(), aBSpline->LastParameter(), aTol,
                                    true)
          && aTol <= THE_TOLERANCE)
        theCurve = aNew;
    }
    return theCurve;
  }

  //! The parameter at theQ on the chord from chart point theA to theB,
  //! between their parameters.
  double chordParameter(const Work& theWork, const int theA, const int theB, const gp_Pnt& theQ, const double theDefault)
  {
    const gp_Vec aD(theWork.P(theA), theWork.P(theB));
    const double aLength = aD.Magnitude();
    if (aLength <= THE_PARAM_TOLERANCE)
      return theDefault;
    const double aTA = theWork.T[size_t(theA - 1)], aTB = theWork.T[size_t(theB - 1)];
    return aTA + (aTB - aTA) * (gp_Vec(theWork.P(theA), theQ).Dot(aD) / aLength) / aLength;
  }

  //! Step 24: periodic when closed, knots removed, the chart's parameters.
  quorvane::handle<Geom_Curve> finish(const Work& theWork, quorvane::handle<Geom_Curve> theCurve)
  {
    if (const quorvane::handle<Geom_Curve> aPeriodic = periodicOf(theCurve))
      theCurve = aPeriodic;
    const quorvane::handle<Geom_BSplineCurve> aBSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(theCurve);
    if (aBSpline.IsNull())
    {
      XtToGeom_MakeIntersection::TrimCurve(theCurve, theWork.Start, theWork.End, theWork.Tol);
      return theCurve;
    }
    // Each removal may move the curve by its tolerance: shared out so that
    // all of them together keep within the confusion distance.
    const double aRemovalTol = THE_TOLERANCE / std::max(1, aBSpline->NbKnots());
    while (aBSpline->NbKnots() >= 3)
    {
      try
      {
        QRV_CATCH_SIGNALS
        const int aK = aBSpline->NbKnots() - 1;
        if (!aBSpline->RemoveKnot(aK, aBSpline->Multiplicity(aK) - 1, aRemovalTol))
          break;
      }
      catch (const Standard_Failure&)
      {
        break;
      }
    }
    if (theWork.IsUsable && theWork.T.size() == size_t(theWork.N))
    {
      double aTA = theWork.T[size_t(theWork.Lo - 1)], aTB = theWork.T[size_t(theWork.Hi - 1)];
      if (theWork.Lo != 1)
        aTA = chordParameter(theWork, theWork.Lo - 1, theWork.Lo, aBSpline->Value(aBSpline->FirstParameter()), aTA);
      if (theWork.Hi != theWork.N)
        aTB = chordParameter(theWork, theWork.Hi, theWork.Hi + 1, aBSpline->Value(aBSpline->LastParameter()), aTB);
      if (aTB - aTA > THE_PARAM_TOLERANCE)
        XtToGeom_MakeIntersection::ReparametrizeCurve(aBSpline, aTA, aTB);
    }
    return aBSpline;
  }
}

quorvane::handle<Geom_Curve> XtToGeom_MakeIntersection::Build(const quorvane::handle<XtGeom_Intersection>& theIntersection,
                                                             const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                             const quorvane::handle<Transfer_MapContainer>& theContainer)
{
  if (theIntersection.IsNull())
    return nullptr;
  Work aWork;
  aWork.Intersection = theIntersection;
  aWork.Process = theProcess;
  aWork.Container = theContainer;
  aWork.Chart = quorvane::handle<XtGeom_Chart>::DownCast(theIntersection->chart);
  if (aWork.Chart.IsNull() || theIntersection->surface.IsNull())
    return nullptr;
  analyseChart(aWork);
  std::vector<quorvane::handle<Geom_Curve>> aCandidates = candidates(aWork);
  quorvane::handle<Geom_Curve> aCurve = choose(aWork, chain(aWork, aCandidates));
  if (!aCurve.IsNull())
    aCurve = shape(aWork, aCurve);
  if (aCurve.IsNull())
  {
    // The chart's own curve; the shaping steps do not apply to it.
    aCurve = interpolateChart(aWork, nullptr);
    if (aCurve.IsNull())
      return nullptr;
  }
  return finish(aWork, aCurve);
}

bool XtToGeom_MakeIntersection::TrimCurve(quorvane::handle<Geom_Curve>& theCurve, const gp_Pnt& theP1,
                                          const gp_Pnt& theP2, const double theTol)
{
  gp_Pnt aProj;
  double a1 = 0.0, a2 = 0.0;
  ShapeAnalysis_Curve::Project(theCurve, theP1, theTol, aProj, a1, true);
  ShapeAnalysis_Curve::Project(theCurve, theP2, theTol, aProj, a2, true);
  const double aFirst = theCurve->FirstParameter(), aLast = theCurve->LastParameter();
  const bool isPeriodic = theCurve->IsPeriodic();
  if (a1 >= a2 && isPeriodic)
  {
    a2 += ShapeAnalysis::AdjustToPeriod(a2, a1, a1 + theCurve->Period());
    if (std::abs(a1 - aFirst) < THE_PARAM_TOLERANCE)
      a1 = aFirst;
    const double aShift = ShapeAnalysis::AdjustToPeriod(a1, aFirst, aLast);
    a1 += aShift;
    a2 += aShift;
  }
  if (std::abs(a1 - aFirst) < THE_PARAM_TOLERANCE && std::abs(a2 - aLast) < THE_PARAM_TOLERANCE)
    return true;
  if (!isPeriodic)
  {
    a1 = std::max(a1, aFirst);
    a2 = std::min(a2, aLast);
  }
  if (std::abs(a2 - a1) < THE_PARAM_TOLERANCE)
    return true;
  try
  {
    QRV_CATCH_SIGNALS
    theCurve = new Geom_TrimmedCurve(theCurve, a1, a2, true, true);
    return true;
  }
  catch (const Standard_Failure&)
  {
    return false;
  }
}

void XtToGeom_MakeIntersection::ReparametrizeCurve(const quorvane::handle<Geom_BSplineCurve>& theCurve,
                                                   const double theU1, const double theU2)
{
  TColStd_Array1OfReal aKnots(1, theCurve->NbKnots());
  theCurve->Knots(aKnots);
  BSplCLib::Reparametrize(theU1, theU2, aKnots);
  theCurve->SetKnots(aKnots);
}
