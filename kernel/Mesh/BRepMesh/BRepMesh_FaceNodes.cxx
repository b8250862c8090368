#include <BRepMesh_FaceNodes.hxx>

#include <BRep_Tool.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
  // A face whose (u, v) bounds reach this is not meshed (natural bounds of
  // infinite surfaces).
  const Standard_Real THE_MAX_BOUND = 1.0e100;
  // Lines per direction beyond this are not planned one by one: the face is
  // far above any triangle cap and the estimate is made from the counts.
  const Standard_Integer THE_MAX_LINES = 1 << 22;
  // Cells per direction of the sampling grid over a face (derivative
  // bounds without closed form); samples inside one knot span.
  const Standard_Integer THE_NB_SAMPLES = 9;
  const Standard_Integer THE_NB_SPAN_SAMPLES = 8;
  // Nodes of one face beyond this are never generated: about two triangles
  // each, the cap callers apply to the estimate.
  const Standard_Real THE_MAX_NODES = 5.0e7;

  //! Parameter interval cut into NbSegments equal parts.
  struct Span
  {
    Standard_Real    First;
    Standard_Real    Last;
    Standard_Integer NbSegments;
  };

  //! Where interior nodes go: rows of constant v, each cut in u. Rows come
  //! from the v spans; the u spans are the same on every row unless the
  //! surface is one of revolution, whose circles shrink with their radius.
  struct NodePlan
  {
    std::vector<Span> USpans;
    std::vector<Span> VSpans;
    //! Revolution quadrics: u step from the circle radius at each row.
    Standard_Boolean  IsRevolution = Standard_False;
    Standard_Real     Major = 0.0;   //!< radius of the axis circle (torus), 0 on a sphere
    Standard_Real     Minor = 0.0;   //!< radius of the meridian circle
    Standard_Real     Deflection = 0.0;
    Standard_Real     Angle = 0.0;
  };

  Standard_Boolean isFinite(const gp_Pnt& theP)
  {
    return std::isfinite(theP.X()) && std::isfinite(theP.Y()) && std::isfinite(theP.Z());
  }

  //! Angle step of a polygon inscribed in a circle of theRadius whose chord
  //! height stays within theDeflection and turns by at most theAngle.
  Standard_Real circleStep(const Standard_Real theRadius, const Standard_Real theDeflection, const Standard_Real theAngle)
  {
    Standard_Real aStep = M_PI;
    if (theDeflection < theRadius)
      aStep = 2.0 * std::acos(1.0 - theDeflection / theRadius);
    if (theAngle > 0.0)
      aStep = std::min(aStep, theAngle);
    return aStep;
  }

  //! Segments of [theFirst, theLast] for a chord height of theDeflection
  //! where the second derivative is bounded by theD2: h^2 * D2 / 8 <= d.
  Standard_Real nbSegmentsFromD2(const Standard_Real theLength, const Standard_Real theD2, const Standard_Real theDeflection)
  {
    if (!(theD2 > 0.0))
      return 1.0;
    return std::max(1.0, std::ceil(theLength / std::sqrt(8.0 * theDeflection / theD2)));
  }

  Standard_Integer clampSegments(const Standard_Real theNb)
  {
    return Standard_Integer(std::min(theNb, Standard_Real(THE_MAX_LINES)));
  }

  //! Calls theVisit(D1U, D1V, D2U, D2V, D2UV) at the nodes of a grid of
  //! THE_NB_SAMPLES cells each way over the face's bounds.
  template <typename Visitor>
  void forEachSample(const GeomAdaptor_Surface& theSurf, const IMeshData_Face& theFace, Visitor&& theVisit)
  {
    for (Standard_Integer i = 0; i <= THE_NB_SAMPLES; ++i)
      for (Standard_Integer j = 0; j <= THE_NB_SAMPLES; ++j)
      {
        gp_Pnt aP;
        gp_Vec aD1U, aD1V, aD2U, aD2V, aD2UV;
        theSurf.D2(theFace.UMin + (theFace.UMax - theFace.UMin) * i / THE_NB_SAMPLES,
                   theFace.VMin + (theFace.VMax - theFace.VMin) * j / THE_NB_SAMPLES, aP, aD1U, aD1V, aD2U, aD2V, aD2UV);
        theVisit(aD1U, aD1V, aD2U, aD2V, aD2UV);
      }
  }

  //! Smallest |dS/du| and |dS/dv| sampled over the bounds: a parameter step
  //! of theLength divided by them moves at least theLength on the surface.
  void minFirstDerivatives(const GeomAdaptor_Surface& theSurf, const IMeshData_Face& theFace, Standard_Real& theDU,
                           Standard_Real& theDV)
  {
    theDU = theDV = RealLast();
    forEachSample(theSurf, theFace, [&](const gp_Vec& theD1U, const gp_Vec& theD1V, const gp_Vec&, const gp_Vec&, const gp_Vec&) {
      theDU = std::min(theDU, theD1U.Magnitude());
      theDV = std::min(theDV, theD1V.Magnitude());
    });
  }

  //! Largest |Suv| against the geometric mean of the largest |Suu| and
  //! |Svv|, sampled over the bounds; 0 when a direction is straight.
  Standard_Real twistRatio(const GeomAdaptor_Surface& theSurf, const IMeshData_Face& theFace)
  {
    Standard_Real aUU = 0.0, aVV = 0.0, aUV = 0.0;
    Standard_Boolean isFiniteAll = Standard_True;
    forEachSample(theSurf, theFace,
                  [&](const gp_Vec&, const gp_Vec&, const gp_Vec& theD2U, const gp_Vec& theD2V, const gp_Vec& theD2UV) {
                    const Standard_Real aSum = theD2U.Magnitude() + theD2V.Magnitude() + theD2UV.Magnitude();
                    isFiniteAll = isFiniteAll && std::isfinite(aSum);
                    aUU = std::max(aUU, theD2U.Magnitude());
                    aVV = std::max(aVV, theD2V.Magnitude());
                    aUV = std::max(aUV, theD2UV.Magnitude());
                  });
    if (!isFiniteAll)
      return std::numeric_limits<Standard_Real>::infinity();
    const Standard_Real aMean = std::sqrt(aUU * aVV);
    return aMean > 0.0 ? aUV / aMean : 0.0;
  }

  //! Second-derivative bound of each knot span of a non-rational,
  //! non-periodic B-spline along one direction, from the control polygon of
  //! the second derivative (its convex hull holds the derivative).
  void bsplineSpanD2(const TColgp_Array2OfPnt& thePoles, const TColStd_Array1OfReal& theFlatKnots, const Standard_Integer theDegree,
                     const Standard_Boolean theAlongU, std::vector<Standard_Real>& theSpanFirst,
                     std::vector<Standard_Real>& theSpanLast, std::vector<Standard_Real>& theSpanD2)
  {
    const Standard_Integer aNb    = theAlongU ? thePoles.ColLength() : thePoles.RowLength();
    const Standard_Integer aNbRow = theAlongU ? thePoles.RowLength() : thePoles.ColLength();
    const Standard_Integer aP     = theDegree;
    auto pole = [&](const Standard_Integer i, const Standard_Integer j) -> const gp_Pnt& {
      return theAlongU ? thePoles(thePoles.LowerRow() + i - 1, thePoles.LowerCol() + j - 1)
                       : thePoles(thePoles.LowerRow() + j - 1, thePoles.LowerCol() + i - 1);
    };
    auto knot = [&](const Standard_Integer i) { return theFlatKnots(theFlatKnots.Lower() + i - 1); };

    // R_i for i = 1 .. n - 2, the maximum over the rows of the other direction.
    std::vector<Standard_Real> aR(std::max(aNb - 2, 0), 0.0);
    if (aP >= 2)
    {
      for (Standard_Integer j = 1; j <= aNbRow; ++j)
      {
        for (Standard_Integer i = 1; i <= aNb - 2; ++i)
        {
          gp_Vec aQ[2];
          for (Standard_Integer k = 0; k < 2; ++k)
          {
            const Standard_Real aDen = knot(i + k + aP + 1) - knot(i + k + 1);
            if (aDen > 0.0)
              aQ[k] = gp_Vec(pole(i + k, j), pole(i + k + 1, j)) * (aP / aDen);
          }
          const Standard_Real aDen = knot(i + aP + 1) - knot(i + 2);
          if (aDen > 0.0)
            aR[i - 1] = std::max(aR[i - 1], (aQ[1] - aQ[0]).Magnitude() * (aP - 1) / aDen);
        }
      }
    }
    for (Standard_Integer k = aP + 1; k <= aNb; ++k)
    {
      if (!(knot(k + 1) > knot(k)))
        continue;
      Standard_Real aD2 = 0.0;
      for (Standard_Integer i = std::max(k - aP, 1); i <= std::min(k - 2, aNb - 2); ++i)
        aD2 = std::max(aD2, aR[i - 1]);
      theSpanFirst.push_back(knot(k));
      theSpanLast.push_back(knot(k + 1));
      theSpanD2.push_back(aD2);
    }
  }

  //! Largest |second derivative| along one direction, sampled over the
  //! given parameter range and the whole range of the other direction.
  Standard_Real sampledD2(const GeomAdaptor_Surface& theSurf, const Standard_Boolean theAlongU, const Standard_Real theFirst,
                          const Standard_Real theLast, const Standard_Real theOtherFirst, const Standard_Real theOtherLast,
                          const Standard_Integer theNbSamples)
  {
    Standard_Real aMax = 0.0;
    for (Standard_Integer i = 0; i <= theNbSamples; ++i)
    {
      const Standard_Real aT = theFirst + (theLast - theFirst) * i / theNbSamples;
      for (Standard_Integer j = 0; j <= THE_NB_SAMPLES; ++j)
      {
        const Standard_Real aS = theOtherFirst + (theOtherLast - theOtherFirst) * j / THE_NB_SAMPLES;
        gp_Pnt aP;
        gp_Vec aD1U, aD1V, aD2U, aD2V, aD2UV;
        if (theAlongU)
          theSurf.D2(aT, aS, aP, aD1U, aD1V, aD2U, aD2V, aD2UV);
        else
          theSurf.D2(aS, aT, aP, aD1U, aD1V, aD2U, aD2V, aD2UV);
        const Standard_Real aM = (theAlongU ? aD2U : aD2V).Magnitude();
        if (!std::isfinite(aM))
          return RealLast();
        aMax = std::max(aMax, aM);
      }
    }
    return aMax;
  }

  //! Spans of one direction of a B-spline or Bezier surface inside
  //! [theFirst, theLast], each cut for the deflection from its curvature.
  Standard_Boolean splineSpans(const GeomAdaptor_Surface& theSurf, const Standard_Boolean theAlongU, const Standard_Real theFirst,
                               const Standard_Real theLast, const Standard_Real theOtherFirst, const Standard_Real theOtherLast,
                               const Standard_Real theDeflection, std::vector<Span>& theSpans)
  {
    std::vector<Standard_Real> aFirst, aLast, aD2;
    if (theSurf.GetType() == GeomAbs_BezierSurface)
    {
      const quorvane::handle<Geom_BezierSurface> aBez = theSurf.Bezier();
      TColgp_Array2OfPnt aPoles(1, aBez->NbUPoles(), 1, aBez->NbVPoles());
      aBez->Poles(aPoles);
      for (Standard_Integer i = aPoles.LowerRow(); i <= aPoles.UpperRow(); ++i)
        for (Standard_Integer j = aPoles.LowerCol(); j <= aPoles.UpperCol(); ++j)
          if (!isFinite(aPoles(i, j)))
            return Standard_False;
      if (aBez->IsURational() || aBez->IsVRational())
      {
        aFirst.push_back(0.0);
        aLast.push_back(1.0);
        aD2.push_back(-1.0);
      }
      else
      {
        const Standard_Integer aDeg = theAlongU ? aBez->UDegree() : aBez->VDegree();
        TColStd_Array1OfReal aKnots(1, 2 * (aDeg + 1));
        for (Standard_Integer i = 1; i <= aDeg + 1; ++i)
        {
          aKnots(i)            = 0.0;
          aKnots(i + aDeg + 1) = 1.0;
        }
        bsplineSpanD2(aPoles, aKnots, aDeg, theAlongU, aFirst, aLast, aD2);
      }
    }
    else
    {
      const quorvane::handle<Geom_BSplineSurface> aBS = theSurf.BSpline();
      const TColgp_Array2OfPnt& aPoles = aBS->Poles();
      for (Standard_Integer i = aPoles.LowerRow(); i <= aPoles.UpperRow(); ++i)
        for (Standard_Integer j = aPoles.LowerCol(); j <= aPoles.UpperCol(); ++j)
          if (!isFinite(aPoles(i, j)))
            return Standard_False;
      const Standard_Boolean aPeriodic = theAlongU ? aBS->IsUPeriodic() : aBS->IsVPeriodic();
      const Standard_Boolean aRational = aBS->IsURational() || aBS->IsVRational();
      if (!aPeriodic && !aRational)
      {
        bsplineSpanD2(aPoles, theAlongU ? aBS->UKnotSequence() : aBS->VKnotSequence(),
                      theAlongU ? aBS->UDegree() : aBS->VDegree(), theAlongU, aFirst, aLast, aD2);
      }
      else
      {
        // Weights or the periodic wrap break the plain control-polygon bound:
        // sample each knot span instead.
        const TColStd_Array1OfReal& aKnots = theAlongU ? aBS->UKnots() : aBS->VKnots();
        for (Standard_Integer k = aKnots.Lower(); k < aKnots.Upper(); ++k)
        {
          aFirst.push_back(aKnots(k));
          aLast.push_back(aKnots(k + 1));
          aD2.push_back(-1.0);
        }
      }
    }

    for (std::size_t k = 0; k < aFirst.size(); ++k)
    {
      const Standard_Real a = std::max(aFirst[k], theFirst), b = std::min(aLast[k], theLast);
      if (!(b > a))
        continue;
      Standard_Real aSpanD2 = aD2[k];
      if (aSpanD2 < 0.0)
        aSpanD2 = sampledD2(theSurf, theAlongU, a, b, theOtherFirst, theOtherLast, THE_NB_SPAN_SAMPLES);
      if (!std::isfinite(aSpanD2))
        return Standard_False;
      theSpans.push_back({ a, b, clampSegments(nbSegmentsFromD2(b - a, aSpanD2, theDeflection)) });
    }
    return Standard_True;
  }

  //! The node plan of a face, or false when its geometry cannot be measured.
  Standard_Boolean makePlan(const IMeshData_Face& theFace, const GeomAdaptor_Surface& theSurf, NodePlan& thePlan)
  {
    const Standard_Real aU1 = theFace.UMin, aU2 = theFace.UMax, aV1 = theFace.VMin, aV2 = theFace.VMax;
    for (const Standard_Real aB : { aU1, aU2, aV1, aV2 })
    {
      if (!std::isfinite(aB) || std::abs(aB) >= THE_MAX_BOUND)
        return Standard_False;
    }
    if (!(aU2 >= aU1) || !(aV2 >= aV1) || !std::isfinite(theFace.Deflection) || !(theFace.Deflection > 0.0))
      return Standard_False;

    // Across a cell the deviation is (hu^2 Suu + 2 hu hv Suv + hv^2 Svv) / 8:
    // with t = |Suv| / sqrt(|Suu| |Svv|), a share d / (2 (1 + t)) per
    // direction keeps the sum within d. Straight directions take no share
    // worth the sampling.
    Standard_Real aTwist = 0.0;
    const GeomAbs_SurfaceType aType = theSurf.GetType();
    if (aType != GeomAbs_Plane && aType != GeomAbs_Cylinder && aType != GeomAbs_Cone)
    {
      aTwist = twistRatio(theSurf, theFace);
      if (!std::isfinite(aTwist))
        return Standard_False;
    }
    const Standard_Real aDefl  = theFace.Deflection / (2.0 * (1.0 + aTwist));
    const Standard_Real aAngle = std::isfinite(theFace.AngularDeflection) ? theFace.AngularDeflection : 0.0;
    thePlan.Deflection = aDefl;
    thePlan.Angle      = aAngle;

    auto uniform = [](std::vector<Span>& theSpans, const Standard_Real theFirst, const Standard_Real theLast,
                      const Standard_Real theNb) { theSpans.push_back({ theFirst, theLast, clampSegments(theNb) }); };

    switch (theSurf.GetType())
    {
      case GeomAbs_Plane:
      case GeomAbs_Cylinder:
      case GeomAbs_Cone:
        // Straight in v: the boundary polygons carry every node needed.
        return Standard_True;
      case GeomAbs_Sphere:
      case GeomAbs_Torus: {
        const Standard_Boolean aSphere = theSurf.GetType() == GeomAbs_Sphere;
        thePlan.IsRevolution           = Standard_True;
        thePlan.Major                  = aSphere ? 0.0 : theSurf.Torus().MajorRadius();
        thePlan.Minor                  = aSphere ? theSurf.Sphere().Radius() : theSurf.Torus().MinorRadius();
        if (!std::isfinite(thePlan.Major) || !std::isfinite(thePlan.Minor) || !(thePlan.Minor > 0.0))
          return Standard_False;
        uniform(thePlan.VSpans, aV1, aV2, std::ceil((aV2 - aV1) / circleStep(thePlan.Minor, aDefl, aAngle)));
        return Standard_True;
      }
      case GeomAbs_BezierSurface:
      case GeomAbs_BSplineSurface:
        return splineSpans(theSurf, Standard_True, aU1, aU2, aV1, aV2, aDefl, thePlan.USpans)
            && splineSpans(theSurf, Standard_False, aV1, aV2, aU1, aU2, aDefl, thePlan.VSpans);
      default: {
        const Standard_Real aD2U = sampledD2(theSurf, Standard_True, aU1, aU2, aV1, aV2, THE_NB_SAMPLES);
        const Standard_Real aD2V = sampledD2(theSurf, Standard_False, aV1, aV2, aU1, aU2, THE_NB_SAMPLES);
        if (!std::isfinite(aD2U) || !std::isfinite(aD2V))
          return Standard_False;
        uniform(thePlan.USpans, aU1, aU2, nbSegmentsFromD2(aU2 - aU1, aD2U, aDefl));
        uniform(thePlan.VSpans, aV1, aV2, nbSegmentsFromD2(aV2 - aV1, aD2V, aDefl));
        return Standard_True;
      }
    }
  }

  //! True when a direction has a cut: with none, it is straight everywhere
  //! and no line of nodes runs across it.
  Standard_Boolean isCurved(const std::vector<Span>& theSpans)
  {
    for (const Span& aSpan : theSpans)
      if (aSpan.NbSegments > 1)
        return Standard_True;
    return Standard_False;
  }

  //! Calls theVisit(value) for each line strictly inside the spans: the
  //! cuts of every span and the span ends between a curved span and another.
  template <typename Visitor>
  void forEachLine(const std::vector<Span>& theSpans, Visitor&& theVisit)
  {
    for (std::size_t k = 0; k < theSpans.size(); ++k)
    {
      const Span& aSpan = theSpans[k];
      if (k > 0 && (aSpan.NbSegments > 1 || theSpans[k - 1].NbSegments > 1))
        theVisit(aSpan.First);
      for (Standard_Integer i = 1; i < aSpan.NbSegments; ++i)
        theVisit(aSpan.First + (aSpan.Last - aSpan.First) * i / aSpan.NbSegments);
    }
  }

  Standard_Real nbLines(const std::vector<Span>& theSpans)
  {
    Standard_Real aNb = 0.0;
    for (std::size_t k = 0; k < theSpans.size(); ++k)
    {
      aNb += theSpans[k].NbSegments - 1;
      if (k > 0 && (theSpans[k].NbSegments > 1 || theSpans[k - 1].NbSegments > 1))
        aNb += 1.0;
    }
    return aNb;
  }

  //! Radius of the circle of latitude at theV on a sphere or torus.
  Standard_Real rowRadius(const NodePlan& thePlan, const Standard_Real theV)
  {
    return thePlan.Major + thePlan.Minor * std::cos(theV);
  }

  //! Number of u segments on the row at theV of a revolution quadric.
  Standard_Real rowSegments(const NodePlan& thePlan, const Standard_Real theV, const Standard_Real theULength)
  {
    const Standard_Real aR = rowRadius(thePlan, theV);
    if (!(aR > 0.0))
      return 1.0;
    return std::max(1.0, std::ceil(theULength / circleStep(aR, thePlan.Deflection, thePlan.Angle)));
  }

  //! Number of interior nodes the plan places on the face's bounds.
  Standard_Real plannedNodes(const IMeshData_Face& theFace, const NodePlan& thePlan)
  {
    if (!isCurved(thePlan.VSpans) || (!thePlan.IsRevolution && !isCurved(thePlan.USpans)))
      return 0.0;
    if (!thePlan.IsRevolution)
      return nbLines(thePlan.USpans) * nbLines(thePlan.VSpans);
    Standard_Real aNb = 0.0;
    if (nbLines(thePlan.VSpans) >= THE_MAX_LINES)
      return nbLines(thePlan.VSpans) * (rowSegments(thePlan, 0.0, theFace.UMax - theFace.UMin) - 1.0);
    forEachLine(thePlan.VSpans, [&](const Standard_Real theV) {
      aNb += rowSegments(thePlan, theV, theFace.UMax - theFace.UMin) - 1.0;
    });
    return aNb;
  }

  //! Surface of theFace, or null.
  quorvane::handle<Geom_Surface> faceSurface(const IMeshData_Face& theFace)
  {
    if (theFace.Face.IsNull())
      return quorvane::handle<Geom_Surface>();
    return BRep_Tool::Surface(theFace.Face);
  }

  //! The pcurve of use theUse of theWire on theFace, or null for an edge
  //! index out of the model or a use without polygon.
  const IMeshData_PCurve* usePCurve(const IMeshData_Model& theModel, const Standard_Integer theFace,
                                    const IMeshData_Wire& theWire, const Standard_Integer theUse, TopAbs_Orientation& theOri)
  {
    const Standard_Integer anEdge = theWire.Edges[theUse];
    theOri = theUse < Standard_Integer(theWire.Orientations.size()) ? theWire.Orientations[theUse] : TopAbs_FORWARD;
    if (anEdge < 0 || anEdge >= theModel.NbEdges())
      return nullptr;
    return theModel.Edges[anEdge].FindPCurve(theFace, theOri);
  }

  //! Appends the (u, v) polygon of each edge use of theWire, closed.
  void wirePolygon(const IMeshData_Model& theModel, const Standard_Integer theFace, const IMeshData_Wire& theWire,
                   std::vector<gp_Pnt2d>& thePolygon)
  {
    for (Standard_Integer i = 0; i < theWire.NbEdges(); ++i)
    {
      TopAbs_Orientation anOri;
      const IMeshData_PCurve* aPCurve = usePCurve(theModel, theFace, theWire, i, anOri);
      if (aPCurve == nullptr)
        continue;
      if (anOri == TopAbs_REVERSED)
        thePolygon.insert(thePolygon.end(), aPCurve->UV.rbegin(), aPCurve->UV.rend());
      else
        thePolygon.insert(thePolygon.end(), aPCurve->UV.begin(), aPCurve->UV.end());
    }
  }

  struct Segment
  {
    gp_Pnt2d A, B;
    Standard_Boolean IsBoundary; //!< of an outer wire or a hole (not an internal wire)
  };

  //! Interval of x on the line y = theY inside the capsule of radius 1
  //! around segment [A, B] (coordinates already scaled); false when empty.
  Standard_Boolean capsuleInterval(const gp_Pnt2d& theA, const gp_Pnt2d& theB, const Standard_Real theY, Standard_Real& theLo,
                                   Standard_Real& theHi)
  {
    theLo = RealLast();
    theHi = -RealLast();
    for (const gp_Pnt2d* aP : { &theA, &theB })
    {
      const Standard_Real aDy = theY - aP->Y();
      if (std::abs(aDy) < 1.0)
      {
        const Standard_Real aS = std::sqrt(1.0 - aDy * aDy);
        theLo = std::min(theLo, aP->X() - aS);
        theHi = std::max(theHi, aP->X() + aS);
      }
    }
    // The slab: projection on AB in [0, L^2] and distance to the line < 1,
    // each a linear condition a x + b in [lo, hi].
    const Standard_Real aDx = theB.X() - theA.X(), aDyS = theB.Y() - theA.Y();
    const Standard_Real aL2 = aDx * aDx + aDyS * aDyS;
    if (aL2 > 0.0)
    {
      const Standard_Real aL = std::sqrt(aL2);
      Standard_Real aLo = -RealLast(), aHi = RealLast();
      auto clip = [&](const Standard_Real a, const Standard_Real b, const Standard_Real lo, const Standard_Real hi) {
        if (a == 0.0)
        {
          if (b < lo || b > hi)
            aHi = -RealLast();
          return;
        }
        Standard_Real x1 = (lo - b) / a, x2 = (hi - b) / a;
        if (x1 > x2)
          std::swap(x1, x2);
        aLo = std::max(aLo, x1);
        aHi = std::min(aHi, x2);
      };
      const Standard_Real aY = theY - theA.Y();
      clip(aDx, aY * aDyS - theA.X() * aDx, 0.0, aL2);
      clip(aDyS / aL, (-theA.X() * aDyS - aY * aDx) / aL, -1.0, 1.0);
      if (aLo < aHi)
      {
        theLo = std::min(theLo, aLo);
        theHi = std::max(theHi, aHi);
      }
    }
    return theLo < theHi;
  }
}

Standard_Real BRepMesh_FaceNodes::EstimateNbTriangles(const IMeshData_Model& theModel, const Standard_Integer theFace)
{
  if (theFace < 0 || theFace >= theModel.NbFaces())
    return RealLast();
  const IMeshData_Face& aFace = theModel.Faces[theFace];
  // Boundary points and the (u, v) area inside the wires, walked in place.
  Standard_Real aNbBoundary = 0.0, anOuterArea = 0.0, aHolesArea = 0.0;
  for (std::size_t w = 0; w < aFace.Wires.size(); ++w)
  {
    const IMeshData_Wire& aWire = aFace.Wires[w];
    Standard_Real aTwiceArea = 0.0;
    Standard_Boolean hasFirst = Standard_False;
    gp_Pnt2d aFirst, aPrev;
    for (Standard_Integer i = 0; i < aWire.NbEdges(); ++i)
    {
      TopAbs_Orientation anOri;
      const IMeshData_PCurve* aPCurve = usePCurve(theModel, theFace, aWire, i, anOri);
      if (aPCurve == nullptr)
        continue;
      aNbBoundary += std::max(aPCurve->NbPoints() - 1, 0);
      for (Standard_Integer k = 0; k < aPCurve->NbPoints(); ++k)
      {
        const gp_Pnt2d& aUV = aPCurve->UV[anOri == TopAbs_REVERSED ? aPCurve->NbPoints() - 1 - k : k];
        if (!std::isfinite(aUV.X()) || !std::isfinite(aUV.Y()))
          return RealLast();
        if (hasFirst)
          aTwiceArea += aPrev.X() * aUV.Y() - aUV.X() * aPrev.Y();
        else
          aFirst = aUV;
        hasFirst = Standard_True;
        aPrev    = aUV;
      }
    }
    aTwiceArea += aPrev.X() * aFirst.Y() - aFirst.X() * aPrev.Y();
    if (aWire.IsInternal)
      continue;
    if (w == 0)
      anOuterArea = 0.5 * std::abs(aTwiceArea);
    else
      aHolesArea += 0.5 * std::abs(aTwiceArea);
  }
  if (aFace.Wires.empty())
    aNbBoundary = 4.0;
  // Interior nodes are planned over the bounds; the wires keep this part.
  const Standard_Real aBoundsArea = (aFace.UMax - aFace.UMin) * (aFace.VMax - aFace.VMin);
  Standard_Real aKept = 1.0;
  if (anOuterArea > 0.0 && aBoundsArea > 0.0 && anOuterArea > aHolesArea)
    aKept = std::min(1.0, (anOuterArea - aHolesArea) / aBoundsArea);

  try
  {
    const quorvane::handle<Geom_Surface> aSurface = faceSurface(aFace);
    if (aSurface.IsNull())
      return RealLast();
    const GeomAdaptor_Surface aSurf(aSurface);
    NodePlan aPlan;
    if (!makePlan(aFace, aSurf, aPlan))
      return RealLast();
    // Euler on a triangulated disc: 2 per interior node, one per boundary
    // node less two.
    return 2.0 * aKept * plannedNodes(aFace, aPlan) + std::max(aNbBoundary - 2.0, 1.0);
  }
  catch (const Standard_Failure&)
  {
    return RealLast();
  }
}

Standard_Boolean BRepMesh_FaceNodes::Generate(const IMeshData_Model& theModel, const Standard_Integer theFace,
                                              const IMeshTools_Parameters& theParameters, std::vector<gp_Pnt2d>& theNodes)
{
  if (theFace < 0 || theFace >= theModel.NbFaces())
    return Standard_False;
  const IMeshData_Face& aFace = theModel.Faces[theFace];
  NodePlan aPlan;
  quorvane::handle<Geom_Surface> aSurface;
  GeomAdaptor_Surface aSurf;
  Standard_Real aURes = 0.0, aVRes = 0.0, aNbPlanned = 0.0;
  try
  {
    aSurface = faceSurface(aFace);
    if (aSurface.IsNull())
      return Standard_False;
    aSurf.Load(aSurface);
    if (!makePlan(aFace, aSurf, aPlan))
      return Standard_False;
    aNbPlanned = plannedNodes(aFace, aPlan);
    if (aNbPlanned > THE_MAX_NODES)
      return Standard_False;
    const Standard_Real aMinSize = std::isfinite(aFace.MinSize) && aFace.MinSize > 0.0 ? aFace.MinSize : 0.1 * aFace.Deflection;
    if (aPlan.IsRevolution)
    {
      aURes = 0.0; // per row, from the circle's radius
      aVRes = aMinSize / aPlan.Minor;
    }
    else
    {
      // The slowest speed of the parameters keeps the margin at least
      // MinSize everywhere; a degenerate side falls back on the surface's
      // own resolution.
      Standard_Real aDU, aDV;
      minFirstDerivatives(aSurf, aFace, aDU, aDV);
      aURes = aDU > 0.0 ? aMinSize / aDU : aSurf.UResolution(aMinSize);
      aVRes = aDV > 0.0 ? aMinSize / aDV : aSurf.VResolution(aMinSize);
    }
  }
  catch (const Standard_Failure&)
  {
    return Standard_False;
  }
  if (!std::isfinite(aURes) || !std::isfinite(aVRes) || aURes < 0.0 || !(aVRes > 0.0))
    return Standard_False;

  // Lines are listed only for a plan that passed the node cap above, so
  // both lists are bounded by it.
  if (aNbPlanned == 0.0)
    return Standard_True;
  std::vector<Standard_Real> aRows;
  forEachLine(aPlan.VSpans, [&](const Standard_Real theV) {
    if (theV - aFace.VMin > aVRes && aFace.VMax - theV > aVRes)
      aRows.push_back(theV);
  });
  if (aRows.empty())
    return Standard_True;

  std::vector<Segment> aSegments;
  for (const IMeshData_Wire& aWire : aFace.Wires)
  {
    std::vector<gp_Pnt2d> aPolygon;
    wirePolygon(theModel, theFace, aWire, aPolygon);
    for (const gp_Pnt2d& aUV : aPolygon)
      if (!std::isfinite(aUV.X()) || !std::isfinite(aUV.Y()))
        return Standard_False;
    const std::size_t aNb = aPolygon.size();
    for (std::size_t i = 0; i + 1 < aNb + (aWire.IsInternal ? 0 : 1); ++i)
      aSegments.push_back({ aPolygon[i], aPolygon[(i + 1) % aNb], !aWire.IsInternal });
  }
  const Standard_Boolean aNoWires = aSegments.empty();
  // INTERNAL vertices become nodes too: keep the grid apart from them.
  if (theParameters.InternalVerticesMode)
  {
    for (const gp_Pnt2d& aUV : aFace.InternalVertexUV)
      if (std::isfinite(aUV.X()) && std::isfinite(aUV.Y()))
        aSegments.push_back({ aUV, aUV, Standard_False });
  }

  // Short segments sorted by their lowest v, so that each row meets only
  // those whose v range can reach it; the few long ones (seams, lines along
  // a whole side) are met by every row.
  const Standard_Real aLongDv = (aFace.VMax - aFace.VMin) / 64.0;
  std::vector<Segment> aLong;
  aSegments.erase(std::remove_if(aSegments.begin(), aSegments.end(),
                                 [&](const Segment& theSeg) {
                                   const Standard_Boolean isLong = std::abs(theSeg.B.Y() - theSeg.A.Y()) > aLongDv;
                                   if (isLong)
                                     aLong.push_back(theSeg);
                                   return isLong;
                                 }),
                  aSegments.end());
  std::sort(aSegments.begin(), aSegments.end(), [](const Segment& a, const Segment& b) {
    return std::min(a.A.Y(), a.B.Y()) < std::min(b.A.Y(), b.B.Y());
  });

  std::vector<Standard_Real> aColumns;
  if (!aPlan.IsRevolution)
    forEachLine(aPlan.USpans, [&](const Standard_Real theU) { aColumns.push_back(theU); });

  std::vector<Standard_Real> aCrossings;
  std::vector<std::pair<Standard_Real, Standard_Real>> aForbidden;
  for (const Standard_Real aV : aRows)
  {
    Standard_Real aRowURes = aURes;
    if (aPlan.IsRevolution)
    {
      const Standard_Real aR = rowRadius(aPlan, aV);
      // No node on or beside a pole line: the circle is shorter than the
      // minimum size there.
      if (!(aR > aVRes * aPlan.Minor))
        continue;
      aRowURes = aVRes * aPlan.Minor / aR;
      aColumns.clear();
      const Standard_Real aNbSeg = rowSegments(aPlan, aV, aFace.UMax - aFace.UMin);
      for (Standard_Integer i = 1; i < Standard_Integer(aNbSeg); ++i)
        aColumns.push_back(aFace.UMin + (aFace.UMax - aFace.UMin) * i / aNbSeg);
    }
    if (!(aRowURes > 0.0))
      continue;

    // Inside: even-odd crossings of the row by the outer wire and holes.
    // Apart: each segment's capsule of MinSize cut by the row, and the bounds.
    aCrossings.clear();
    aForbidden.clear();
    aForbidden.push_back({ -RealLast(), aFace.UMin + aRowURes });
    aForbidden.push_back({ aFace.UMax - aRowURes, RealLast() });
    auto visit = [&](const Segment& theSeg) {
      if (theSeg.IsBoundary && ((theSeg.A.Y() <= aV) != (theSeg.B.Y() <= aV)))
        aCrossings.push_back(theSeg.A.X() + (aV - theSeg.A.Y()) * (theSeg.B.X() - theSeg.A.X()) / (theSeg.B.Y() - theSeg.A.Y()));
      Standard_Real aLo, aHi;
      if (capsuleInterval(gp_Pnt2d(theSeg.A.X() / aRowURes, theSeg.A.Y() / aVRes),
                          gp_Pnt2d(theSeg.B.X() / aRowURes, theSeg.B.Y() / aVRes), aV / aVRes, aLo, aHi))
        aForbidden.push_back({ aLo * aRowURes, aHi * aRowURes });
    };
    for (const Segment& aSeg : aLong)
      visit(aSeg);
    auto aFirst = std::lower_bound(aSegments.begin(), aSegments.end(), aV - aVRes - aLongDv,
                                   [](const Segment& theSeg, const Standard_Real theV) { return std::min(theSeg.A.Y(), theSeg.B.Y()) < theV; });
    for (auto it = aFirst; it != aSegments.end() && std::min(it->A.Y(), it->B.Y()) <= aV + aVRes; ++it)
      visit(*it);
    std::sort(aCrossings.begin(), aCrossings.end());
    std::sort(aForbidden.begin(), aForbidden.end());

    std::size_t aCross = 0, aForb = 0;
    Standard_Real aForbHi = -RealLast();
    for (const Standard_Real aU : aColumns)
    {
      while (aCross < aCrossings.size() && aCrossings[aCross] <= aU)
        ++aCross;
      while (aForb < aForbidden.size() && aForbidden[aForb].first <= aU)
        aForbHi = std::max(aForbHi, aForbidden[aForb++].second);
      const Standard_Boolean anInside = aNoWires || (aCross % 2 == 1);
      if (anInside && aU >= aForbHi)
        theNodes.push_back(gp_Pnt2d(aU, aV));
    }
  }
  return Standard_True;
}
