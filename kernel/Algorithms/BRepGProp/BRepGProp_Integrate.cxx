#include <BRepGProp_Integrate.pxx>

#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NullObject.hxx>
#include <TCollection_AsciiString.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <vector>

namespace
{
  //! Gauss points per piece along each direction.
  constexpr int THE_ORDER = 10;
  //! A bound at or beyond this is unbounded (the kernel's infinite bound).
  constexpr Standard_Real THE_UNBOUNDED = 1.0e100;
  //! Cap of the work on one face: pieces of the outer rule times pieces of
  //! the inner rule (each split of a direction is capped on its own, their
  //! product is capped here). Ordinary faces stay far below it; beyond it
  //! the pieces are thinned evenly, less exact but in bounded time.
  constexpr size_t THE_MAX_PIECE_PAIRS = size_t(1) << 15;

  //! Keeps theSplits' ends and, between them, at most theMaxPieces pieces
  //! chosen evenly among the ones it has.
  void thin(std::vector<Standard_Real>& theSplits, const size_t theMaxPieces)
  {
    const size_t aPieces = theSplits.size() < 2 ? 0 : theSplits.size() - 1;
    if (aPieces <= theMaxPieces || theMaxPieces == 0)
      return;
    std::vector<Standard_Real> aKept(theMaxPieces + 1);
    for (size_t k = 0; k <= theMaxPieces; ++k)
      aKept[k] = theSplits[k * aPieces / theMaxPieces];
    theSplits.swap(aKept);
  }

  void thin(TColStd_Array1OfReal& theSplits, const size_t theMaxPieces)
  {
    std::vector<Standard_Real> aSplits(theSplits.begin(), theSplits.end());
    if (aSplits.size() < 2 || aSplits.size() - 1 <= theMaxPieces)
      return;
    thin(aSplits, theMaxPieces);
    theSplits.Resize(1, static_cast<Standard_Integer>(aSplits.size()), Standard_False);
    for (size_t i = 0; i < aSplits.size(); ++i)
      theSplits.SetValue(static_cast<Standard_Integer>(i) + 1, aSplits[i]);
  }

  size_t piecesOf(const TColStd_Array1OfReal& theSplits) { return size_t(std::max(theSplits.Length() - 1, 0)); }

  struct Rule
  {
    std::vector<Standard_Real> Nodes, Weights;
  };

  //! Legendre roots by Newton from the Chebyshev guesses; converges in a
  //! few steps for every order we use, capped at 100.
  Rule makeRule(const int theN)
  {
    Rule aRule;
    aRule.Nodes.resize(theN);
    aRule.Weights.resize(theN);
    for (int i = 0; i < theN; ++i)
    {
      Standard_Real aX = std::cos(M_PI * (i + 0.75) / (theN + 0.5));
      Standard_Real aDp = 1.0;
      for (int anIter = 0; anIter < 100; ++anIter)
      {
        Standard_Real aP0 = 1.0, aP1 = aX;
        for (int k = 2; k <= theN; ++k)
        {
          const Standard_Real aP2 = ((2.0 * k - 1.0) * aX * aP1 - (k - 1.0) * aP0) / k;
          aP0 = aP1;
          aP1 = aP2;
        }
        aDp = theN * (aX * aP1 - aP0) / (aX * aX - 1.0);
        const Standard_Real aStep = aP1 / aDp;
        aX -= aStep;
        if (std::fabs(aStep) < 1.0e-16)
          break;
      }
      aRule.Nodes[i] = aX;
      aRule.Weights[i] = 2.0 / ((1.0 - aX * aX) * aDp * aDp);
    }
    return aRule;
  }

  const char* surfaceName(const GeomAbs_SurfaceType theType)
  {
    switch (theType)
    {
      case GeomAbs_Plane: return "plane";
      case GeomAbs_Cylinder: return "cylinder";
      case GeomAbs_Cone: return "cone";
      case GeomAbs_Sphere: return "sphere";
      case GeomAbs_Torus: return "torus";
      case GeomAbs_BezierSurface: return "Bezier";
      case GeomAbs_BSplineSurface: return "B-spline";
      case GeomAbs_SurfaceOfRevolution: return "revolution";
      case GeomAbs_SurfaceOfExtrusion: return "extrusion";
      case GeomAbs_OffsetSurface: return "offset";
      default: return "other";
    }
  }

  [[noreturn]] void throwUnbounded(const BRepGProp_Face& theFace, const Standard_Real theU1, const Standard_Real theU2,
                                   const Standard_Real theV1, const Standard_Real theV2)
  {
    TCollection_AsciiString aText("BRepGProp: face without finite bounds (surface type ");
    aText += surfaceName(theFace.Surface().GetType());
    aText += TCollection_AsciiString(", u from ") + TCollection_AsciiString(theU1) + " to "
             + TCollection_AsciiString(theU2) + ", v from " + TCollection_AsciiString(theV1) + " to "
             + TCollection_AsciiString(theV2) + ")";
    throw Standard_DomainError(aText.ToCString());
  }

  //! Adds the integrands at point aP of normal aN with weight theWeight: of
  //! the area to theArea and of the volume to theVolume, each when not null.
  void addPoint(const gp_Pnt& aP, const gp_Vec& aN, const Standard_Real theWeight, const gp_XYZ& theApex,
                Standard_Real* theArea, Standard_Real* theVolume)
  {
    const gp_XYZ aR = aP.XYZ() - theApex;
    if (theArea != nullptr)
      BRepGProp_Detail::AddSurfacePoint(theArea, theApex, aR, aN.XYZ(), theWeight, false);
    if (theVolume != nullptr)
      BRepGProp_Detail::AddSurfacePoint(theVolume, theApex, aR, aN.XYZ(), theWeight, true);
  }

  //! addPoint at (u, v).
  void addAt(const BRepGProp_Face& theFace, const Standard_Real theU, const Standard_Real theV,
             const Standard_Real theWeight, const gp_XYZ& theApex, Standard_Real* theArea, Standard_Real* theVolume)
  {
    gp_Pnt aP;
    gp_Vec aN;
    theFace.Normal(theU, theV, aP, aN);
    addPoint(aP, aN, theWeight, theApex, theArea, theVolume);
  }
}

void BRepGProp_Detail::GaussRule(const int theN, const Standard_Real*& theNodes, const Standard_Real*& theWeights)
{
  static std::array<Rule, 33> aRules;
  static std::once_flag aFlags[33];
  const int anN = theN < 2 ? 2 : (theN > 32 ? 32 : theN);
  std::call_once(aFlags[anN], [anN]() { aRules[anN] = makeRule(anN); });
  theNodes = aRules[anN].Nodes.data();
  theWeights = aRules[anN].Weights.data();
}

namespace
{
  //! The sums of the area into theArea and of the volume into theVolume,
  //! either skipped when null.
  void integrate(BRepGProp_Face& theFace, BRepGProp_Domain* theDomain, const gp_XYZ& theApex, Standard_Real* theArea,
                 Standard_Real* theVolume, const int theOrder = THE_ORDER)
  {
    for (int i = 0; i < 10; ++i)
    {
      if (theArea != nullptr)
        theArea[i] = 0.0;
      if (theVolume != nullptr)
        theVolume[i] = 0.0;
    }
    if (theFace.Face().IsNull())
      throw Standard_NullObject("BRepGProp: no face loaded");
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    theFace.Bounds(aU1, aU2, aV1, aV2);
    const bool isBounded = std::fabs(aU1) < THE_UNBOUNDED && std::fabs(aU2) < THE_UNBOUNDED
                           && std::fabs(aV1) < THE_UNBOUNDED && std::fabs(aV2) < THE_UNBOUNDED;
    if (!isBounded || !(aU1 <= aU2) || !(aV1 <= aV2))
      throwUnbounded(theFace, aU1, aU2, aV1, aV2);

    const Standard_Real* aNodes = nullptr;
    const Standard_Real* aWeights = nullptr;
    BRepGProp_Detail::GaussRule(theOrder, aNodes, aWeights);

    TColStd_Array1OfReal aUSplits, aVSplits;
    if (theFace.NaturalRestriction())
    {
      // The rectangle of the bounds: a tensor rule per pair of pieces.
      theFace.SpanParameters(Standard_True, aU1, aU2, aUSplits);
      theFace.SpanParameters(Standard_False, aV1, aV2, aVSplits);
      while (piecesOf(aUSplits) * piecesOf(aVSplits) > THE_MAX_PIECE_PAIRS)
      {
        const bool isU = piecesOf(aUSplits) >= piecesOf(aVSplits);
        const size_t anOther = std::max<size_t>(piecesOf(isU ? aVSplits : aUSplits), 1);
        thin(isU ? aUSplits : aVSplits, std::max<size_t>(THE_MAX_PIECE_PAIRS / anOther, 1));
        if (piecesOf(aUSplits) * piecesOf(aVSplits) > THE_MAX_PIECE_PAIRS)
          thin(isU ? aVSplits : aUSplits, std::max<size_t>(THE_MAX_PIECE_PAIRS / piecesOf(isU ? aUSplits : aVSplits), 1));
      }
      for (Standard_Integer i = aUSplits.Lower(); i < aUSplits.Upper(); ++i)
        for (Standard_Integer j = aVSplits.Lower(); j < aVSplits.Upper(); ++j)
        {
          const Standard_Real aUm = 0.5 * (aUSplits(i) + aUSplits(i + 1)), aUh = 0.5 * (aUSplits(i + 1) - aUSplits(i));
          const Standard_Real aVm = 0.5 * (aVSplits(j) + aVSplits(j + 1)), aVh = 0.5 * (aVSplits(j + 1) - aVSplits(j));
          for (int a = 0; a < theOrder; ++a)
            for (int b = 0; b < theOrder; ++b)
              addAt(theFace, aUm + aUh * aNodes[a], aVm + aVh * aNodes[b], aUh * aVh * aWeights[a] * aWeights[b], theApex,
                    theArea, theVolume);
        }
      if (theArea != nullptr)
        BRepGProp_Detail::CheckFinite(theFace, theArea);
      if (theVolume != nullptr)
        BRepGProp_Detail::CheckFinite(theFace, theVolume);
      return;
    }

    // Green's theorem: the integral over the domain is the boundary integral
    // of F dv, F(u, v) the integral of the integrand from a fixed aUc to u.
    // The boundary runs with the domain on its left, so holes subtract. Any
    // fixed aUc gives the same sum over closed loops (what two choices differ
    // by depends on v alone); the middle of the face halves the rows.
    const Standard_Real aUc = 0.5 * (aU1 + aU2);
    BRepGProp_Domain anOwnDomain;
    BRepGProp_Domain& aDomain = theDomain != nullptr ? *theDomain : anOwnDomain;
    if (theDomain == nullptr)
      anOwnDomain.Init(theFace.Face());
    else
      aDomain.Init();
    // The pieces of every boundary curve first: each row of the inner rule
    // gets its share of the face's work.
    size_t anOuterPieces = 0;
    TColStd_Array1OfReal aTSplits;
    for (; aDomain.More(); aDomain.Next())
      if (theFace.Load(aDomain.Value()))
      {
        theFace.EdgeSpanParameters(aTSplits);
        anOuterPieces += piecesOf(aTSplits);
      }
    const size_t anInnerCap = std::max<size_t>(THE_MAX_PIECE_PAIRS / std::max<size_t>(anOuterPieces, 1), 4);
    const size_t anOuterCap = std::max<size_t>(THE_MAX_PIECE_PAIRS / anInnerCap, 1);
    aDomain.Init();
    std::vector<Standard_Real> anInner, aRowU, aRowW;
    std::vector<gp_Pnt> aRowP;
    std::vector<gp_Vec> aRowN;
    for (; aDomain.More(); aDomain.Next())
    {
      if (!theFace.Load(aDomain.Value()))
        continue;
      theFace.EdgeSpanParameters(aTSplits);
      if (anOuterPieces > anOuterCap)
        thin(aTSplits, std::max<size_t>(piecesOf(aTSplits) * anOuterCap / anOuterPieces, 1));
      for (Standard_Integer k = aTSplits.Lower(); k < aTSplits.Upper(); ++k)
      {
        const Standard_Real aTm = 0.5 * (aTSplits(k) + aTSplits(k + 1)), aTh = 0.5 * (aTSplits(k + 1) - aTSplits(k));
        for (int a = 0; a < theOrder; ++a)
        {
          gp_Pnt2d aUV;
          gp_Vec2d aD;
          theFace.D12d(aTm + aTh * aNodes[a], aUV, aD);
          const Standard_Real anOuter = aTh * aWeights[a] * aD.Y();
          if (anOuter == 0.0 || aUV.X() == aUc)
            continue;
          // The inner rule's points all lie on the row at aUV.Y(): evaluated
          // together, then added in the order of the pieces. Left of aUc the
          // row runs backwards.
          const bool isLeft = aUV.X() < aUc;
          const Standard_Real aRowWeight = isLeft ? -anOuter : anOuter;
          theFace.SpanParameters(Standard_True, isLeft ? aUV.X() : aUc, isLeft ? aUc : aUV.X(), anInner);
          thin(anInner, anInnerCap);
          aRowU.clear();
          aRowW.clear();
          for (size_t i = 0; i + 1 < anInner.size(); ++i)
          {
            const Standard_Real aUm = 0.5 * (anInner[i] + anInner[i + 1]), aUh = 0.5 * (anInner[i + 1] - anInner[i]);
            for (int b = 0; b < theOrder; ++b)
            {
              aRowU.push_back(aUm + aUh * aNodes[b]);
              aRowW.push_back(aRowWeight * aUh * aWeights[b]);
            }
          }
          theFace.NormalsAlongU(aRowU, aUV.Y(), aRowP, aRowN);
          for (size_t n = 0; n < aRowU.size(); ++n)
            addPoint(aRowP[n], aRowN[n], aRowW[n], theApex, theArea, theVolume);
        }
      }
    }
    if (theArea != nullptr)
      BRepGProp_Detail::CheckFinite(theFace, theArea);
    if (theVolume != nullptr)
      BRepGProp_Detail::CheckFinite(theFace, theVolume);
  }
}

void BRepGProp_Detail::IntegrateFace(BRepGProp_Face& theFace, BRepGProp_Domain* theDomain, const gp_XYZ& theApex,
                                     const bool theIsVolume, Standard_Real theG[10])
{
  integrate(theFace, theDomain, theApex, theIsVolume ? nullptr : theG, theIsVolume ? theG : nullptr);
}

void BRepGProp_Detail::IntegrateFace(BRepGProp_Face& theFace, BRepGProp_Domain* theDomain, const gp_XYZ& theApex,
                                     Standard_Real theArea[10], Standard_Real theVolume[10])
{
  integrate(theFace, theDomain, theApex, theArea, theVolume);
}

Standard_Real BRepGProp_Detail::FaceVolume(BRepGProp_Face& theFace, BRepGProp_Domain* theDomain, const gp_XYZ& theApex,
                                          const int theOrder)
{
  Standard_Real aG[10];
  integrate(theFace, theDomain, theApex, nullptr, aG, std::min(std::max(theOrder, 2), 32));
  return aG[0];
}

void BRepGProp_Detail::CheckFinite(const BRepGProp_Face& theFace, const Standard_Real theG[10])
{
  for (int i = 0; i < 10; ++i)
    if (!std::isfinite(theG[i]))
    {
      TCollection_AsciiString aText("BRepGProp: face with non-finite geometry (surface ");
      aText += surfaceName(theFace.Surface().GetType());
      aText += ")";
      throw Standard_DomainError(aText.ToCString());
    }
}

void BRepGProp_Detail::Store(const Standard_Real theG[10], Standard_Real& theMass, gp_XYZ& theMoments,
                             gp_Mat& theInertia)
{
  theMass = theG[0];
  theMoments.SetCoord(theG[1], theG[2], theG[3]);
  theInertia = gp_Mat(theG[4], -theG[7], -theG[8], -theG[7], theG[5], -theG[9], -theG[8], -theG[9], theG[6]);
}
