#include <BRepExtrema_DistShapeShape.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <BVH_PrimitiveSet.hxx>
#include <BVH_Traverse.hxx>
#include <Bnd_Box.hxx>
#include <ElSLib.hxx>
#include <Extrema_ExtPC.hxx>
#include <Extrema_ExtPS.hxx>
#include <GeomAPI_IntCS.hxx>
#include <IntTools_FClass2d.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
typedef BVH_Box<Standard_Real, 3> Box3;
typedef BVH_Vec3d Vec3;

const Standard_Real THE_INFINITE = 1.0e100;
//! Newton steps of one polishing, and Levenberg tries within one step.
const int THE_MAX_STEPS = 60;
const int THE_MAX_DAMPINGS = 16;
//! Starts polished per pair of curves or surfaces.
const int THE_MAX_STARTS = 4;
//! Samples per curve, and per direction of a surface (at least 8).
const int THE_MAX_CURVE_SAMPLES = 256;
const int THE_MAX_SURFACE_SAMPLES = 32;
//! Directions of the rays that count the crossings of a solid's boundary.
const int THE_NB_RAYS = 5;

enum Kind
{
  Kind_Vertex = 0,
  Kind_Edge = 1,
  Kind_Face = 2
};

Standard_Boolean isFinite(const gp_Pnt& theP)
{
  return std::isfinite(theP.X()) && std::isfinite(theP.Y()) && std::isfinite(theP.Z());
}

//! A vertex, edge or face of one shape with its exact geometry, made when
//! first measured.
struct Element
{
  Kind Type = Kind_Vertex;
  TopoDS_Shape Shape;
  Box3 Bounds;

  Standard_Boolean Ready = Standard_False;
  gp_Pnt Point;
  BRepAdaptor_Curve Curve;
  BRepAdaptor_Surface Surface;
  //! Parameter bounds (one for an edge, two for a face).
  Standard_Real Lo[2] = {0.0, 0.0};
  Standard_Real Hi[2] = {0.0, 0.0};
  //! Number of samples per parameter direction.
  int Samples[2] = {1, 1};
  std::unique_ptr<Extrema_ExtPS> Projector;
  //! Made once per face: building it samples every wire.
  std::unique_ptr<IntTools_FClass2d> Classifier;

  int Dim() const { return static_cast<int>(Type); }

  void Prepare()
  {
    if (Ready)
      return;
    Ready = Standard_True;
    if (Type == Kind_Vertex)
    {
      Point = BRep_Tool::Pnt(TopoDS::Vertex(Shape));
    }
    else if (Type == Kind_Edge)
    {
      Curve.Initialize(TopoDS::Edge(Shape));
      Lo[0] = Curve.FirstParameter();
      Hi[0] = Curve.LastParameter();
      Samples[0] = curveSamples(Curve);
    }
    else
    {
      const TopoDS_Face& aFace = TopoDS::Face(Shape);
      Surface.Initialize(aFace, Standard_False);
      BRepTools::UVBounds(aFace, Lo[0], Hi[0], Lo[1], Hi[1]);
      Samples[0] = std::min(THE_MAX_SURFACE_SAMPLES, std::max(8, 2 * Surface.NbUIntervals(GeomAbs_C2) + 6));
      Samples[1] = std::min(THE_MAX_SURFACE_SAMPLES, std::max(8, 2 * Surface.NbVIntervals(GeomAbs_C2) + 6));
      Projector.reset(new Extrema_ExtPS());
      Projector->Initialize(Surface, Lo[0], Hi[0], Lo[1], Hi[1], Precision::PConfusion(), Precision::PConfusion());
    }
  }

  static int curveSamples(const Adaptor3d_Curve& theCurve)
  {
    int aNb = 24;
    if (theCurve.GetType() == GeomAbs_BSplineCurve || theCurve.GetType() == GeomAbs_BezierCurve)
      aNb = std::max(aNb, (theCurve.NbIntervals(GeomAbs_C2) + 1) * (theCurve.Degree() + 1));
    return std::min(aNb, THE_MAX_CURVE_SAMPLES);
  }

  //! The sampling range of direction theI: the bounds, an unbounded side cut at theReach.
  void SampleRange(const int theI, const Standard_Real theReach, Standard_Real& theA, Standard_Real& theB) const
  {
    theA = Lo[theI] <= -THE_INFINITE ? -theReach : Lo[theI];
    theB = Hi[theI] >= THE_INFINITE ? theReach : Hi[theI];
    if (theB < theA)
      theB = theA;
  }

  //! The point at theX with its first and second derivatives
  //! (theD2: uu, vv, uv for a face; tt for an edge).
  void Eval(const Standard_Real* theX, gp_Pnt& theP, gp_Vec theD1[2], gp_Vec theD2[3]) const
  {
    if (Type == Kind_Vertex)
      theP = Point;
    else if (Type == Kind_Edge)
      Curve.D2(theX[0], theP, theD1[0], theD2[0]);
    else
      Surface.D2(theX[0], theX[1], theP, theD1[0], theD1[1], theD2[0], theD2[1], theD2[2]);
  }

  gp_Pnt Value(const Standard_Real* theX) const
  {
    if (Type == Kind_Vertex)
      return Point;
    if (Type == Kind_Edge)
      return Curve.Value(theX[0]);
    return Surface.Value(theX[0], theX[1]);
  }

  //! Whether (u, v) lies in the face's material or on its boundary.
  Standard_Boolean Contains(const Standard_Real theU, const Standard_Real theV)
  {
    if (!Classifier)
    {
      Classifier.reset(new IntTools_FClass2d());
      Classifier->InitUV(TopoDS::Face(Shape), Precision::PConfusion());
    }
    const TopAbs_State aState = Classifier->Perform(gp_Pnt2d(theU, theV));
    return aState == TopAbs_IN || aState == TopAbs_ON;
  }
};

//! One candidate pair of points.
struct Candidate
{
  Standard_Real Dist = THE_INFINITE;
  gp_Pnt P1, P2;
  Standard_Real X1[2] = {0.0, 0.0};
  Standard_Real X2[2] = {0.0, 0.0};
  int E1 = -1, E2 = -1;
};

//! The elements of one shape in a box tree.
class ElementSet : public BVH_PrimitiveSet3d
{
public:
  std::vector<Element> Elements;
  std::vector<int> Order;

  using BVH_PrimitiveSet3d::Box;
  int Size() const override { return static_cast<int>(Order.size()); }
  Box3 Box(const int theIndex) const override { return Elements[Order[theIndex]].Bounds; }
  Standard_Real Center(const int theIndex, const int theAxis) const override
  {
    const Box3& aBox = Elements[Order[theIndex]].Bounds;
    return 0.5 * (aBox.CornerMin()[theAxis] + aBox.CornerMax()[theAxis]);
  }
  void Swap(const int theIndex1, const int theIndex2) override { std::swap(Order[theIndex1], Order[theIndex2]); }

  //! Adds the vertices, the edges with a curve and the faces with a surface of theShape.
  void Load(const TopoDS_Shape& theShape)
  {
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes(theShape, TopAbs_VERTEX, aMap);
    for (int i = 1; i <= aMap.Extent(); ++i)
      add(Kind_Vertex, aMap(i));
    aMap.Clear();
    TopExp::MapShapes(theShape, TopAbs_EDGE, aMap);
    for (int i = 1; i <= aMap.Extent(); ++i)
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(aMap(i));
      Standard_Real aF, aL;
      if (!BRep_Tool::Degenerated(anEdge) && !BRep_Tool::Curve(anEdge, aF, aL).IsNull())
        add(Kind_Edge, anEdge);
    }
    aMap.Clear();
    TopExp::MapShapes(theShape, TopAbs_FACE, aMap);
    for (int i = 1; i <= aMap.Extent(); ++i)
      if (!BRep_Tool::Surface(TopoDS::Face(aMap(i))).IsNull())
        add(Kind_Face, aMap(i));
    MarkDirty();
  }

private:
  void add(const Kind theKind, const TopoDS_Shape& theShape)
  {
    Bnd_Box aBox;
    BRepBndLib::Add(theShape, aBox, Standard_False);
    if (aBox.IsVoid())
      return;
    Standard_Real aX0, aY0, aZ0, aX1, aY1, aZ1;
    aBox.Get(aX0, aY0, aZ0, aX1, aY1, aZ1);
    if (!(aX0 <= aX1 && aY0 <= aY1 && aZ0 <= aZ1))
      return;
    Element anElement;
    anElement.Type = theKind;
    anElement.Shape = theShape;
    anElement.Bounds = Box3(Vec3(aX0, aY0, aZ0), Vec3(aX1, aY1, aZ1));
    Order.push_back(static_cast<int>(Elements.size()));
    Elements.push_back(std::move(anElement));
  }
};

Standard_Real boxGap(const Vec3& theMin1, const Vec3& theMax1, const Vec3& theMin2, const Vec3& theMax2)
{
  Standard_Real aSq = 0.0;
  for (int i = 0; i < 3; ++i)
  {
    const Standard_Real aGap = std::max(theMin1[i] - theMax2[i], theMin2[i] - theMax1[i]);
    if (aGap > 0.0)
      aSq += aGap * aGap;
  }
  return std::sqrt(aSq);
}

//! Solves the small system theA x = theB (n <= 4) by elimination with
//! partial pivoting; false when singular.
Standard_Boolean solve(const int theN, Standard_Real theA[4][4], Standard_Real theB[4])
{
  for (int c = 0; c < theN; ++c)
  {
    int aPivot = c;
    for (int r = c + 1; r < theN; ++r)
      if (std::abs(theA[r][c]) > std::abs(theA[aPivot][c]))
        aPivot = r;
    if (!(std::abs(theA[aPivot][c]) > 1.0e-300))
      return Standard_False;
    if (aPivot != c)
    {
      for (int k = 0; k < theN; ++k)
        std::swap(theA[c][k], theA[aPivot][k]);
      std::swap(theB[c], theB[aPivot]);
    }
    for (int r = c + 1; r < theN; ++r)
    {
      const Standard_Real aF = theA[r][c] / theA[c][c];
      for (int k = c; k < theN; ++k)
        theA[r][k] -= aF * theA[c][k];
      theB[r] -= aF * theB[c];
    }
  }
  for (int r = theN - 1; r >= 0; --r)
  {
    Standard_Real aS = theB[r];
    for (int k = r + 1; k < theN; ++k)
      aS -= theA[r][k] * theB[k];
    theB[r] = aS / theA[r][r];
  }
  for (int r = 0; r < theN; ++r)
    if (!std::isfinite(theB[r]))
      return Standard_False;
  return Standard_True;
}

//! Polishes the pair (theX1 on theA, theX2 on theB) towards a local minimum
//! of the distance by damped Newton steps, kept inside both bounds.
void polish(const Element& theA, const Element& theB, Standard_Real theX1[2], Standard_Real theX2[2])
{
  const int aN1 = theA.Dim() == 2 ? 2 : theA.Dim(), aN2 = theB.Dim() == 2 ? 2 : theB.Dim();
  const int aN = aN1 + aN2;
  if (aN == 0)
    return;
  auto aValue = [&](const Standard_Real* theY1, const Standard_Real* theY2) {
    return theA.Value(theY1).SquareDistance(theB.Value(theY2));
  };
  Standard_Real aF = aValue(theX1, theX2);
  Standard_Real aLambda = 1.0e-3;
  for (int aStep = 0; aStep < THE_MAX_STEPS && std::isfinite(aF) && aF > 0.0; ++aStep)
  {
    gp_Pnt aP, aQ;
    gp_Vec aDP[2], aDDP[3], aDQ[2], aDDQ[3];
    theA.Eval(theX1, aP, aDP, aDDP);
    theB.Eval(theX2, aQ, aDQ, aDDQ);
    const gp_Vec aR(aQ, aP);
    // Derivatives of the point difference along each variable, and the second ones.
    std::array<gp_Vec, 4> aD;
    for (int i = 0; i < aN1; ++i)
      aD[i] = aDP[i];
    for (int j = 0; j < aN2; ++j)
      aD[aN1 + j] = -aDQ[j];
    Standard_Real aH[4][4], aG[4];
    for (int i = 0; i < aN; ++i)
    {
      aG[i] = aR.Dot(aD[i]);
      for (int k = 0; k < aN; ++k)
        aH[i][k] = aD[i].Dot(aD[k]);
    }
    auto aSecond = [](const gp_Vec theDD[3], const int theI, const int theK) {
      return theI == theK ? theDD[theI] : theDD[2];
    };
    for (int i = 0; i < aN1; ++i)
      for (int k = 0; k < aN1; ++k)
        aH[i][k] += aR.Dot(aN1 == 1 ? aDDP[0] : aSecond(aDDP, i, k));
    for (int j = 0; j < aN2; ++j)
      for (int l = 0; l < aN2; ++l)
        aH[aN1 + j][aN1 + l] -= aR.Dot(aN2 == 1 ? aDDQ[0] : aSecond(aDDQ, j, l));

    Standard_Boolean anImproved = Standard_False;
    Standard_Boolean aConverged = Standard_False;
    for (int aTry = 0; aTry < THE_MAX_DAMPINGS && !anImproved; ++aTry)
    {
      Standard_Real aM[4][4], aS[4];
      for (int i = 0; i < aN; ++i)
      {
        for (int k = 0; k < aN; ++k)
          aM[i][k] = aH[i][k];
        aM[i][i] += aLambda * std::max(aH[i][i], 1.0e-12);
        aS[i] = -aG[i];
      }
      if (!solve(aN, aM, aS))
      {
        aLambda *= 10.0;
        continue;
      }
      Standard_Real aY1[2] = {theX1[0], theX1[1]}, aY2[2] = {theX2[0], theX2[1]};
      Standard_Boolean aMoved = Standard_False;
      for (int i = 0; i < aN; ++i)
      {
        const Element& anElem = i < aN1 ? theA : theB;
        const int aDir = i < aN1 ? i : i - aN1;
        Standard_Real* aY = i < aN1 ? aY1 : aY2;
        const Standard_Real aNew = std::min(anElem.Hi[aDir], std::max(anElem.Lo[aDir], aY[aDir] + aS[i]));
        const Standard_Real aScale = std::max(1.0, std::abs(aY[aDir]));
        if (std::abs(aNew - aY[aDir]) > 1.0e-15 * aScale)
          aMoved = Standard_True;
        aY[aDir] = aNew;
      }
      if (!aMoved)
      {
        aConverged = Standard_True;
        break;
      }
      const Standard_Real aNewF = aValue(aY1, aY2);
      if (aNewF < aF)
      {
        const Standard_Boolean aTiny = aF - aNewF <= 1.0e-15 * aF;
        theX1[0] = aY1[0];
        theX1[1] = aY1[1];
        theX2[0] = aY2[0];
        theX2[1] = aY2[1];
        aF = aNewF;
        aLambda = std::max(aLambda * 0.25, 1.0e-9);
        anImproved = Standard_True;
        aConverged = aTiny;
      }
      else
        aLambda *= 8.0;
    }
    if (aConverged || !anImproved)
      break;
  }
}

//! The evaluation of pairs of elements, keeping the candidates.
class Measure
{
public:
  Measure(ElementSet& theSet1, ElementSet& theSet2, const Standard_Real theEps, const Standard_Real theReach)
  : mySet1(theSet1), mySet2(theSet2), myEps(theEps), myReach(theReach)
  {
  }

  Standard_Real Best() const { return myBest; }
  std::vector<Candidate>& Candidates() { return myCandidates; }

  //! The bound a pair's boxes must stay within to be measured.
  Standard_Real Bound() const { return myBest + myEps; }

  void Pair(const int theE1, const int theE2)
  {
    Element& anA = mySet1.Elements[theE1];
    Element& aB = mySet2.Elements[theE2];
    if (boxGap(anA.Bounds.CornerMin(), anA.Bounds.CornerMax(), aB.Bounds.CornerMin(), aB.Bounds.CornerMax())
        > Bound())
      return;
    anA.Prepare();
    aB.Prepare();
    // Two planar faces are nearest on the boundary of one of them (or
    // everywhere, when parallel): their vertex and edge pairs find it.
    if (anA.Type == Kind_Face && aB.Type == Kind_Face && anA.Surface.GetType() == GeomAbs_Plane
        && aB.Surface.GetType() == GeomAbs_Plane)
      return;
    std::vector<Candidate> aFound;
    if (anA.Type <= aB.Type)
      measure(anA, aB, Standard_False, aFound);
    else
      measure(aB, anA, Standard_True, aFound);
    for (Candidate& aC : aFound)
    {
      aC.E1 = theE1;
      aC.E2 = theE2;
      aC.Dist = aC.P1.Distance(aC.P2);
      if (std::isfinite(aC.Dist) && aC.Dist <= Bound())
      {
        myBest = std::min(myBest, aC.Dist);
        myCandidates.push_back(aC);
      }
    }
  }

private:
  //! The nearest pairs of points of theA and theB (theA of the lower
  //! dimension; theSwap stores them as (theB, theA)): one, or for curves and
  //! surfaces every polished local minimum that lies on both.
  void measure(Element& theA, Element& theB, const Standard_Boolean theSwap, std::vector<Candidate>& theFound) const
  {
    auto aStore = [&](const Standard_Real theX1[2], const Standard_Real theX2[2], const gp_Pnt& theP1,
                      const gp_Pnt& theP2) {
      Candidate aC;
      for (int i = 0; i < 2; ++i)
      {
        (theSwap ? aC.X2 : aC.X1)[i] = theX1[i];
        (theSwap ? aC.X1 : aC.X2)[i] = theX2[i];
      }
      (theSwap ? aC.P2 : aC.P1) = theP1;
      (theSwap ? aC.P1 : aC.P2) = theP2;
      theFound.push_back(aC);
    };
    Standard_Real aX1[2] = {0.0, 0.0}, aX2[2] = {0.0, 0.0};
    if (theA.Type == Kind_Vertex)
    {
      gp_Pnt aQ;
      Standard_Boolean aFound = Standard_True;
      if (theB.Type == Kind_Vertex)
        aQ = theB.Point;
      else if (theB.Type == Kind_Edge)
        aFound = pointCurve(theA.Point, theB, aX2, aQ);
      else
        aFound = pointFace(theA.Point, theB, aX2, aQ);
      if (aFound)
        aStore(aX1, aX2, theA.Point, aQ);
      return;
    }
    if (theA.Type == Kind_Edge && theA.Curve.GetType() == GeomAbs_Line)
    {
      if (theB.Type == Kind_Edge && theB.Curve.GetType() == GeomAbs_Line)
      {
        segments(theA, theB, aX1, aX2);
        aStore(aX1, aX2, theA.Value(aX1), theB.Value(aX2));
        return;
      }
      if (theB.Type == Kind_Face && theB.Surface.GetType() == GeomAbs_Plane)
      {
        // A segment and a planar face are nearest at the segment's ends or
        // the face's edges, unless the segment goes through the face.
        const gp_Pln aPlane = theB.Surface.Plane();
        const gp_Pnt aP0 = theA.Curve.Value(theA.Lo[0]), aP1 = theA.Curve.Value(theA.Hi[0]);
        const gp_XYZ aNormal = aPlane.Axis().Direction().XYZ();
        const Standard_Real aD0 = aNormal.Dot(aP0.XYZ() - aPlane.Location().XYZ());
        const Standard_Real aD1 = aNormal.Dot(aP1.XYZ() - aPlane.Location().XYZ());
        if (!((aD0 < 0.0 && aD1 > 0.0) || (aD0 > 0.0 && aD1 < 0.0)))
          return;
        const Standard_Real aS = aD0 / (aD0 - aD1);
        aX1[0] = theA.Lo[0] + aS * (theA.Hi[0] - theA.Lo[0]);
        const gp_Pnt aCross = theA.Curve.Value(aX1[0]);
        ElSLib::Parameters(aPlane, aCross, aX2[0], aX2[1]);
        if (theB.Contains(aX2[0], aX2[1]))
          aStore(aX1, aX2, aCross, theB.Value(aX2));
        return;
      }
    }
    // Sampled starts, each polished; the local minima that lie on both are kept.
    std::vector<std::pair<Standard_Real, std::array<Standard_Real, 4>>> aStarts;
    if (theA.Type == Kind_Edge && theB.Type == Kind_Edge)
      curveStarts(theA, theB, aStarts);
    else
    {
      projectedStarts(theA, theB, Standard_False, aStarts);
      if (theA.Type == Kind_Face)
        projectedStarts(theB, theA, Standard_True, aStarts);
    }
    std::sort(aStarts.begin(), aStarts.end(),
              [](const auto& theL, const auto& theR) { return theL.first < theR.first; });
    for (size_t s = 0; s < aStarts.size() && s < static_cast<size_t>(THE_MAX_STARTS); ++s)
    {
      Standard_Real aY1[2] = {aStarts[s].second[0], aStarts[s].second[1]};
      Standard_Real aY2[2] = {aStarts[s].second[2], aStarts[s].second[3]};
      polish(theA, theB, aY1, aY2);
      if ((theA.Type == Kind_Face && !theA.Contains(aY1[0], aY1[1]))
          || (theB.Type == Kind_Face && !theB.Contains(aY2[0], aY2[1])))
        continue;
      aStore(aY1, aY2, theA.Value(aY1), theB.Value(aY2));
    }
  }

  //! The nearest points of two segments (edges on lines): the minimum of
  //! the distance over the fractions (s, t) of both, clamped to [0, 1].
  static void segments(const Element& theA, const Element& theB, Standard_Real theX1[2], Standard_Real theX2[2])
  {
    const gp_XYZ a0 = theA.Curve.Value(theA.Lo[0]).XYZ(), b0 = theB.Curve.Value(theB.Lo[0]).XYZ();
    const gp_XYZ u = theA.Curve.Value(theA.Hi[0]).XYZ() - a0, v = theB.Curve.Value(theB.Hi[0]).XYZ() - b0;
    const gp_XYZ w = a0 - b0;
    const Standard_Real a = u.Dot(u), b = u.Dot(v), c = v.Dot(v), d = u.Dot(w), e = v.Dot(w);
    const Standard_Real aDen = a * c - b * b;
    const auto aClamp = [](const Standard_Real x) { return std::min(1.0, std::max(0.0, x)); };
    Standard_Real s = 0.0, t = 0.0;
    if (c <= 0.0)
      s = a > 0.0 ? aClamp(-d / a) : 0.0;
    else
    {
      // The best s for the best t, then t again for that s, each clamped.
      s = aDen > 1.0e-12 * a * c ? aClamp((b * e - c * d) / aDen) : 0.0;
      t = aClamp((b * s + e) / c);
      if (a > 0.0)
        s = aClamp((b * t - d) / a);
      t = aClamp((b * s + e) / c);
    }
    theX1[0] = theA.Lo[0] + s * (theA.Hi[0] - theA.Lo[0]);
    theX2[0] = theB.Lo[0] + t * (theB.Hi[0] - theB.Lo[0]);
  }

  static Standard_Boolean pointCurve(const gp_Pnt& theP, const Element& theB, Standard_Real theX[2], gp_Pnt& theQ)
  {
    Extrema_ExtPC anExt(theP, theB.Curve, theB.Lo[0], theB.Hi[0], Precision::PConfusion());
    if (!anExt.IsDone())
      return Standard_False;
    Standard_Real aBest = THE_INFINITE;
    for (int i = 1; i <= anExt.NbExt(); ++i)
      if (anExt.SquareDistance(i) < aBest)
      {
        aBest = anExt.SquareDistance(i);
        theQ = anExt.Point(i).Value();
        theX[0] = anExt.Point(i).Parameter();
      }
    return aBest < THE_INFINITE;
  }

  static Standard_Boolean pointFace(const gp_Pnt& theP, Element& theB, Standard_Real theX[2], gp_Pnt& theQ)
  {
    theB.Projector->Perform(theP);
    if (!theB.Projector->IsDone())
      return Standard_False;
    Standard_Real aBest = THE_INFINITE;
    for (int i = 1; i <= theB.Projector->NbExt(); ++i)
    {
      if (theB.Projector->SquareDistance(i) >= aBest)
        continue;
      Standard_Real aU, aV;
      theB.Projector->Point(i).Parameter(aU, aV);
      if (!theB.Contains(aU, aV))
        continue;
      aBest = theB.Projector->SquareDistance(i);
      theQ = theB.Projector->Point(i).Value();
      theX[0] = aU;
      theX[1] = aV;
    }
    return aBest < THE_INFINITE;
  }

  //! Local minima of the distance over a grid of samples of both curves.
  void curveStarts(const Element& theA, const Element& theB,
                   std::vector<std::pair<Standard_Real, std::array<Standard_Real, 4>>>& theStarts) const
  {
    const int aNA = theA.Samples[0], aNB = theB.Samples[0];
    std::vector<Standard_Real> aTA(aNA + 1), aTB(aNB + 1);
    std::vector<gp_Pnt> aPA(aNA + 1), aPB(aNB + 1);
    sampleCurve(theA, aTA, aPA);
    sampleCurve(theB, aTB, aPB);
    std::vector<Standard_Real> aD((aNA + 1) * (aNB + 1));
    for (int i = 0; i <= aNA; ++i)
      for (int j = 0; j <= aNB; ++j)
        aD[i * (aNB + 1) + j] = aPA[i].SquareDistance(aPB[j]);
    for (int i = 0; i <= aNA; ++i)
      for (int j = 0; j <= aNB; ++j)
      {
        const Standard_Real aV = aD[i * (aNB + 1) + j];
        Standard_Boolean aMin = std::isfinite(aV);
        for (int di = -1; di <= 1 && aMin; ++di)
          for (int dj = -1; dj <= 1 && aMin; ++dj)
          {
            const int ii = i + di, jj = j + dj;
            if ((di != 0 || dj != 0) && ii >= 0 && ii <= aNA && jj >= 0 && jj <= aNB
                && aD[ii * (aNB + 1) + jj] < aV)
              aMin = Standard_False;
          }
        if (aMin)
          theStarts.push_back({aV, {aTA[i], 0.0, aTB[j], 0.0}});
      }
  }

  void sampleCurve(const Element& theE, std::vector<Standard_Real>& theT, std::vector<gp_Pnt>& theP) const
  {
    Standard_Real aA, aB;
    theE.SampleRange(0, myReach, aA, aB);
    const int aN = static_cast<int>(theT.size()) - 1;
    for (int i = 0; i <= aN; ++i)
    {
      theT[i] = aA + (aB - aA) * i / aN;
      theP[i] = theE.Curve.Value(theT[i]);
    }
  }

  //! Samples of theFrom projected on the face theTo (their nearest points),
  //! the local minima along the samples kept; theSwap stores them as (theTo, theFrom).
  void projectedStarts(const Element& theFrom, Element& theTo, const Standard_Boolean theSwap,
                       std::vector<std::pair<Standard_Real, std::array<Standard_Real, 4>>>& theStarts) const
  {
    const int aNU = theFrom.Type == Kind_Vertex ? 0 : theFrom.Samples[0];
    const int aNV = theFrom.Type == Kind_Face ? theFrom.Samples[1] : 0;
    Standard_Real aU0 = 0.0, aU1 = 0.0, aV0 = 0.0, aV1 = 0.0;
    if (aNU > 0)
      theFrom.SampleRange(0, myReach, aU0, aU1);
    if (aNV > 0)
      theFrom.SampleRange(1, myReach, aV0, aV1);
    struct Sample
    {
      Standard_Real D = THE_INFINITE;
      std::array<Standard_Real, 4> X{};
    };
    std::vector<Sample> aGrid((aNU + 1) * (aNV + 1));
    for (int i = 0; i <= aNU; ++i)
      for (int j = 0; j <= aNV; ++j)
      {
        Standard_Real aX[2] = {aNU > 0 ? aU0 + (aU1 - aU0) * i / aNU : 0.0,
                               aNV > 0 ? aV0 + (aV1 - aV0) * j / aNV : 0.0};
        const gp_Pnt aP = theFrom.Value(aX);
        if (!isFinite(aP))
          continue;
        theTo.Projector->PerformNearest(aP);
        if (!theTo.Projector->IsDone() || theTo.Projector->NbExt() < 1)
          continue;
        Standard_Real aU, aV;
        theTo.Projector->Point(1).Parameter(aU, aV);
        Sample& aS = aGrid[i * (aNV + 1) + j];
        aS.D = theTo.Projector->SquareDistance(1);
        aS.X = theSwap ? std::array<Standard_Real, 4>{aU, aV, aX[0], aX[1]}
                       : std::array<Standard_Real, 4>{aX[0], aX[1], aU, aV};
      }
    for (int i = 0; i <= aNU; ++i)
      for (int j = 0; j <= aNV; ++j)
      {
        const Sample& aS = aGrid[i * (aNV + 1) + j];
        Standard_Boolean aMin = aS.D < THE_INFINITE;
        for (int di = -1; di <= 1 && aMin; ++di)
          for (int dj = -1; dj <= 1 && aMin; ++dj)
          {
            const int ii = i + di, jj = j + dj;
            if ((di != 0 || dj != 0) && ii >= 0 && ii <= aNU && jj >= 0 && jj <= aNV
                && aGrid[ii * (aNV + 1) + jj].D < aS.D)
              aMin = Standard_False;
          }
        if (aMin)
          theStarts.push_back({aS.D, aS.X});
      }
  }

private:
  ElementSet& mySet1;
  ElementSet& mySet2;
  Standard_Real myEps;
  Standard_Real myReach;
  Standard_Real myBest = THE_INFINITE;
  std::vector<Candidate> myCandidates;
};

//! Walks both trees with the pairs of the kinds asked, pruned by the best distance so far.
class PairWalk : public BVH_PairTraverse<Standard_Real, 3>
{
public:
  PairWalk(ElementSet& theSet1, ElementSet& theSet2, Measure& theMeasure, const int theDims)
  : mySet1(theSet1), mySet2(theSet2), myMeasure(theMeasure), myDims(theDims)
  {
  }

  bool RejectNode(const BVH_VecNt& theMin1, const BVH_VecNt& theMax1, const BVH_VecNt& theMin2,
                  const BVH_VecNt& theMax2) const override
  {
    return boxGap(theMin1, theMax1, theMin2, theMax2) > myMeasure.Bound();
  }

  bool Accept(const int theIndex1, const int theIndex2) override
  {
    const int anE1 = mySet1.Order[theIndex1], anE2 = mySet2.Order[theIndex2];
    if (mySet1.Elements[anE1].Dim() + mySet2.Elements[anE2].Dim() != myDims)
      return false;
    myMeasure.Pair(anE1, anE2);
    return true;
  }

private:
  ElementSet& mySet1;
  ElementSet& mySet2;
  Measure& myMeasure;
  int myDims;
};

//! Whether thePoint lies strictly inside theSolid, by the parity of the
//! crossings of rays with its faces; a ray that grazes a face, meets an
//! edge or cannot be intersected is replaced by the next direction.
Standard_Boolean isInside(const gp_Pnt& thePoint, const TopoDS_Shape& theSolid)
{
  static const Standard_Real THE_DIRS[THE_NB_RAYS][3] = {{1.0, 0.3718, 0.1457},
                                                         {0.2113, 1.0, 0.6127},
                                                         {0.4419, 0.1931, 1.0},
                                                         {-0.7071, 0.5033, 0.3119},
                                                         {0.1327, -0.8121, 0.5713}};
  Bnd_Box aBox;
  BRepBndLib::Add(theSolid, aBox, Standard_False);
  if (aBox.IsVoid() || aBox.IsOut(thePoint))
    return Standard_False;
  for (int r = 0; r < THE_NB_RAYS; ++r)
  {
    const gp_Dir aDir(THE_DIRS[r][0], THE_DIRS[r][1], THE_DIRS[r][2]);
    quorvane::handle<Geom_Curve> aRay = new Geom_Line(thePoint, aDir);
    int aCrossings = 0;
    Standard_Boolean aClean = Standard_True;
    for (TopExp_Explorer anExp(theSolid, TopAbs_FACE); anExp.More() && aClean; anExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
      const quorvane::handle<Geom_Surface> aSurf = BRep_Tool::Surface(aFace);
      if (aSurf.IsNull())
        continue;
      GeomAPI_IntCS anInter(aRay, aSurf);
      if (!anInter.IsDone() || anInter.NbSegments() > 0)
      {
        aClean = Standard_False;
        break;
      }
      const Standard_Real aTol = std::max(BRep_Tool::Tolerance(aFace), Precision::Confusion());
      for (int i = 1; i <= anInter.NbPoints(); ++i)
      {
        Standard_Real aU, aV, aW;
        anInter.Parameters(i, aU, aV, aW);
        if (std::abs(aW) <= aTol)
          return Standard_False; // on the boundary: distance 0 without being inside
        if (aW < 0.0)
          continue;
        const BRepClass_FaceClassifier aClass(aFace, anInter.Point(i), aTol);
        if (aClass.State() == TopAbs_OUT)
          continue;
        if (aClass.State() != TopAbs_IN)
        {
          aClean = Standard_False;
          break;
        }
        BRepAdaptor_Surface anAdaptor(aFace, Standard_False);
        gp_Pnt aP;
        gp_Vec aDU, aDV;
        anAdaptor.D1(aU, aV, aP, aDU, aDV);
        const gp_Vec aNormal = aDU.Crossed(aDV);
        if (aNormal.Magnitude() < 1.0e-12 || std::abs(aNormal.Normalized().Dot(gp_Vec(aDir))) < 1.0e-6)
        {
          aClean = Standard_False;
          break;
        }
        ++aCrossings;
      }
    }
    if (aClean)
      return aCrossings % 2 == 1;
  }
  return Standard_False;
}

//! The point standing for a shape in the inside test: its first vertex, or
//! a point of its first edge or face when it has none. One point decides:
//! a shape with a point inside a solid either lies inside it or crosses its
//! boundary, where the distance is 0 anyway.
Standard_Boolean probePoint(const ElementSet& theSet, gp_Pnt& thePoint, TopoDS_Shape& theSupport,
                            Standard_Real theParams[2])
{
  theParams[0] = theParams[1] = 0.0;
  for (const Element& anElem : theSet.Elements)
    if (anElem.Type == Kind_Vertex)
    {
      thePoint = BRep_Tool::Pnt(TopoDS::Vertex(anElem.Shape));
      theSupport = anElem.Shape;
      return isFinite(thePoint);
    }
  if (theSet.Elements.empty())
    return Standard_False;
  Element aCopy;
  aCopy.Type = theSet.Elements.front().Type;
  aCopy.Shape = theSet.Elements.front().Shape;
  aCopy.Prepare();
  Standard_Real aX[2];
  for (int i = 0; i < 2; ++i)
  {
    Standard_Real aA, aB;
    aCopy.SampleRange(i, 1.0, aA, aB);
    aX[i] = 0.5 * (aA + aB);
  }
  thePoint = aCopy.Value(aX);
  theSupport = aCopy.Shape;
  theParams[0] = aX[0];
  theParams[1] = aX[1];
  return isFinite(thePoint);
}

BRepExtrema_SupportType supportType(const Kind theKind)
{
  return theKind == Kind_Vertex ? BRepExtrema_IsVertex : theKind == Kind_Edge ? BRepExtrema_IsOnEdge
                                                                                : BRepExtrema_IsInFace;
}
} // namespace

BRepExtrema_DistShapeShape::BRepExtrema_DistShapeShape() = default;

BRepExtrema_DistShapeShape::BRepExtrema_DistShapeShape(const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2,
                                                       const Standard_Real theDeflection, const Extrema_ExtFlag theFlag,
                                                       const Extrema_ExtAlgo theAlgo)
: myShape1(theShape1), myShape2(theShape2), myEps(theDeflection), myFlag(theFlag), myAlgo(theAlgo)
{
  Perform();
}

Standard_Boolean BRepExtrema_DistShapeShape::Perform()
{
  myIsDone = Standard_False;
  myInner = Standard_False;
  myDist = 0.0;
  mySolutions.Clear();
  if (myShape1.IsNull() || myShape2.IsNull())
    return Standard_False;
  const Standard_Real anEps =
    std::isfinite(myEps) && myEps > Precision::Confusion() ? myEps : Precision::Confusion();
  try
  {
    ElementSet aSet1, aSet2;
    aSet1.Load(myShape1);
    aSet2.Load(myShape2);
    if (aSet1.Size() == 0 || aSet2.Size() == 0)
      return Standard_False;

    // A point of one shape inside a solid of the other.
    for (int aSide = 0; aSide < 2; ++aSide)
    {
      const TopoDS_Shape& aSolids = aSide == 0 ? myShape2 : myShape1;
      for (TopExp_Explorer aSolid(aSolids, TopAbs_SOLID); aSolid.More(); aSolid.Next())
      {
        if (!BRep_Tool::IsClosed(aSolid.Current()))
          continue;
        gp_Pnt aProbe;
        TopoDS_Shape aProbeSupport;
        Standard_Real aProbeParams[2];
        if (!probePoint(aSide == 0 ? aSet1 : aSet2, aProbe, aProbeSupport, aProbeParams)
            || !isInside(aProbe, aSolid.Current()))
          continue;
        {
          const BRepExtrema_SupportType aProbeType = aProbeSupport.ShapeType() == TopAbs_VERTEX ? BRepExtrema_IsVertex
                                                     : aProbeSupport.ShapeType() == TopAbs_EDGE ? BRepExtrema_IsOnEdge
                                                                                                : BRepExtrema_IsInFace;
          Solution aSol;
          aSol.Point1 = aSol.Point2 = aProbe;
          aSol.Type1 = aSide == 0 ? aProbeType : BRepExtrema_IsInFace;
          aSol.Type2 = aSide == 0 ? BRepExtrema_IsInFace : aProbeType;
          aSol.Support1 = aSide == 0 ? aProbeSupport : aSolid.Current();
          aSol.Support2 = aSide == 0 ? aSolid.Current() : aProbeSupport;
          aSol.Par1U = aSide == 0 ? aProbeParams[0] : 0.0;
          aSol.Par1V = aSide == 0 ? aProbeParams[1] : 0.0;
          aSol.Par2U = aSide == 0 ? 0.0 : aProbeParams[0];
          aSol.Par2V = aSide == 0 ? 0.0 : aProbeParams[1];
          mySolutions.Append(aSol);
          myInner = Standard_True;
          myIsDone = Standard_True;
          return Standard_True;
        }
      }
    }

    // Unbounded geometry is sampled within reach of the finite parts.
    const Box3 aWhole1 = aSet1.Box(), aWhole2 = aSet2.Box();
    Standard_Real aReach = 1.0;
    for (const Box3* aBox : {&aWhole1, &aWhole2})
      for (int i = 0; i < 3; ++i)
        for (const Standard_Real aC : {aBox->CornerMin()[i], aBox->CornerMax()[i]})
          if (std::abs(aC) < THE_INFINITE)
            aReach = std::max(aReach, 10.0 * std::abs(aC));

    Measure aMeasure(aSet1, aSet2, anEps, aReach);
    aSet1.BVH();
    aSet2.BVH();
    // Pairs by rising dimension: cheap vertex pairs give the bound that prunes the others.
    for (int aDims = 0; aDims <= 4; ++aDims)
    {
      PairWalk aWalk(aSet1, aSet2, aMeasure, aDims);
      aWalk.Select(aSet1.BVH(), aSet2.BVH());
    }
    if (!(aMeasure.Best() < THE_INFINITE))
      return Standard_False;

    // Solutions within the deflection of the minimum; of equal ones, the
    // one on the simplest supports.
    std::vector<Candidate>& aCands = aMeasure.Candidates();
    const Standard_Real aLimit = aMeasure.Best() + anEps;
    std::vector<const Candidate*> aKept;
    for (const Candidate& aC : aCands)
      if (aC.Dist <= aLimit)
        aKept.push_back(&aC);
    auto aRank = [&](const Candidate* theC) {
      return aSet1.Elements[theC->E1].Dim() + aSet2.Elements[theC->E2].Dim();
    };
    std::stable_sort(aKept.begin(), aKept.end(),
                     [&](const Candidate* theL, const Candidate* theR) { return aRank(theL) < aRank(theR); });
    // Kept solutions binned by their first point in cells of the deflection,
    // so that each is compared with its neighbours only.
    struct CellHash
    {
      size_t operator()(const std::array<long long, 3>& theK) const
      {
        // Unsigned: wraps instead of overflowing.
        return static_cast<size_t>(static_cast<unsigned long long>(theK[0]) * 73856093ULL
                                   ^ static_cast<unsigned long long>(theK[1]) * 19349663ULL
                                   ^ static_cast<unsigned long long>(theK[2]) * 83492791ULL);
      }
    };
    const auto aCellOf = [&](const gp_Pnt& theP) {
      std::array<long long, 3> aCell;
      for (int i = 0; i < 3; ++i)
        aCell[i] = static_cast<long long>(std::floor(std::max(-1.0e15, std::min(1.0e15, theP.Coord(i + 1) / anEps))));
      return aCell;
    };
    std::unordered_map<std::array<long long, 3>, std::vector<const Candidate*>, CellHash> aCells;
    std::vector<const Candidate*> aUnique;
    for (const Candidate* aC : aKept)
    {
      const std::array<long long, 3> aCell = aCellOf(aC->P1);
      Standard_Boolean aSeen = Standard_False;
      for (int aD = 0; aD < 27 && !aSeen; ++aD)
      {
        const auto aFound = aCells.find({aCell[0] + aD % 3 - 1, aCell[1] + (aD / 3) % 3 - 1, aCell[2] + aD / 9 - 1});
        if (aFound == aCells.end())
          continue;
        for (const Candidate* anOther : aFound->second)
          if (anOther->P1.Distance(aC->P1) <= anEps && anOther->P2.Distance(aC->P2) <= anEps)
          {
            aSeen = Standard_True;
            break;
          }
      }
      if (!aSeen)
      {
        aUnique.push_back(aC);
        aCells[aCell].push_back(aC);
      }
    }
    std::stable_sort(aUnique.begin(), aUnique.end(),
                     [](const Candidate* theL, const Candidate* theR) { return theL->Dist < theR->Dist; });
    for (const Candidate* aC : aUnique)
    {
      const Element& anA = aSet1.Elements[aC->E1];
      const Element& aB = aSet2.Elements[aC->E2];
      Solution aSol;
      aSol.Point1 = aC->P1;
      aSol.Point2 = aC->P2;
      aSol.Type1 = supportType(anA.Type);
      aSol.Type2 = supportType(aB.Type);
      aSol.Support1 = anA.Shape;
      aSol.Support2 = aB.Shape;
      aSol.Par1U = aC->X1[0];
      aSol.Par1V = aC->X1[1];
      aSol.Par2U = aC->X2[0];
      aSol.Par2V = aC->X2[1];
      mySolutions.Append(aSol);
    }
    myDist = aMeasure.Best();
    myIsDone = Standard_True;
  }
  catch (const Standard_Failure&)
  {
    mySolutions.Clear();
    myIsDone = Standard_False;
    myInner = Standard_False;
  }
  return myIsDone;
}

Standard_Integer BRepExtrema_DistShapeShape::NbSolution() const
{
  if (!myIsDone)
    throw StdFail_NotDone("BRepExtrema_DistShapeShape::NbSolution() - not done");
  return mySolutions.Length();
}

Standard_Real BRepExtrema_DistShapeShape::Value() const
{
  if (!myIsDone)
    throw StdFail_NotDone("BRepExtrema_DistShapeShape::Value() - not done");
  return myDist;
}

Standard_Boolean BRepExtrema_DistShapeShape::InnerSolution() const
{
  if (!myIsDone)
    throw StdFail_NotDone("BRepExtrema_DistShapeShape::InnerSolution() - not done");
  return myInner;
}

const gp_Pnt& BRepExtrema_DistShapeShape::PointOnShape1(const Standard_Integer theN) const
{
  return solution(theN, "PointOnShape1").Point1;
}

const gp_Pnt& BRepExtrema_DistShapeShape::PointOnShape2(const Standard_Integer theN) const
{
  return solution(theN, "PointOnShape2").Point2;
}

BRepExtrema_SupportType BRepExtrema_DistShapeShape::SupportTypeShape1(const Standard_Integer theN) const
{
  return solution(theN, "SupportTypeShape1").Type1;
}

BRepExtrema_SupportType BRepExtrema_DistShapeShape::SupportTypeShape2(const Standard_Integer theN) const
{
  return solution(theN, "SupportTypeShape2").Type2;
}

const TopoDS_Shape& BRepExtrema_DistShapeShape::SupportOnShape1(const Standard_Integer theN) const
{
  return solution(theN, "SupportOnShape1").Support1;
}

const TopoDS_Shape& BRepExtrema_DistShapeShape::SupportOnShape2(const Standard_Integer theN) const
{
  return solution(theN, "SupportOnShape2").Support2;
}

void BRepExtrema_DistShapeShape::ParOnEdgeS1(const Standard_Integer theN, Standard_Real& theT) const
{
  const Solution& aSol = solution(theN, "ParOnEdgeS1");
  if (aSol.Support1.ShapeType() != TopAbs_EDGE)
    throw Standard_TypeMismatch("BRepExtrema_DistShapeShape::ParOnEdgeS1() - the support is not an edge");
  theT = aSol.Par1U;
}

void BRepExtrema_DistShapeShape::ParOnEdgeS2(const Standard_Integer theN, Standard_Real& theT) const
{
  const Solution& aSol = solution(theN, "ParOnEdgeS2");
  if (aSol.Support2.ShapeType() != TopAbs_EDGE)
    throw Standard_TypeMismatch("BRepExtrema_DistShapeShape::ParOnEdgeS2() - the support is not an edge");
  theT = aSol.Par2U;
}

void BRepExtrema_DistShapeShape::ParOnFaceS1(const Standard_Integer theN, Standard_Real& theU,
                                             Standard_Real& theV) const
{
  const Solution& aSol = solution(theN, "ParOnFaceS1");
  if (aSol.Support1.ShapeType() != TopAbs_FACE)
    throw Standard_TypeMismatch("BRepExtrema_DistShapeShape::ParOnFaceS1() - the support is not a face");
  theU = aSol.Par1U;
  theV = aSol.Par1V;
}

void BRepExtrema_DistShapeShape::ParOnFaceS2(const Standard_Integer theN, Standard_Real& theU,
                                             Standard_Real& theV) const
{
  const Solution& aSol = solution(theN, "ParOnFaceS2");
  if (aSol.Support2.ShapeType() != TopAbs_FACE)
    throw Standard_TypeMismatch("BRepExtrema_DistShapeShape::ParOnFaceS2() - the support is not a face");
  theU = aSol.Par2U;
  theV = aSol.Par2V;
}

const BRepExtrema_DistShapeShape::Solution& BRepExtrema_DistShapeShape::solution(const Standard_Integer theN,
                                                                                 const char* theMember) const
{
  if (!myIsDone)
    throw StdFail_NotDone((std::string("BRepExtrema_DistShapeShape::") + theMember + "() - not done").c_str());
  if (theN < 1 || theN > mySolutions.Length())
    throw Standard_OutOfRange(
      (std::string("BRepExtrema_DistShapeShape::") + theMember + "() - index out of range").c_str());
  return mySolutions.Value(theN - 1);
}
