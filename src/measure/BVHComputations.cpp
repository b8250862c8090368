#include "BVHComputations.h"

#include <BVH_Tools.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
  typedef BVH_Tools<double, 3> Tools3d;

  constexpr double THE_MAX_DOUBLE = std::numeric_limits<double>::max();
  constexpr double THE_MIN_NORMAL = std::numeric_limits<double>::min();
  constexpr double THE_PI = 3.141592653589793;

  //! Squared ratio of lengths below which a segment counts as a point, and
  //! squared sine of the angle below which two segments count as parallel.
  constexpr double THE_REL_EPS2 = 1.0e-14;

  const BVH_Vec3d& xyz(const BVH_Vec4d& theVec) { return *reinterpret_cast<const BVH_Vec3d*>(&theVec); }

  double clamp01(const double theValue) { return theValue < 0.0 ? 0.0 : (theValue > 1.0 ? 1.0 : theValue); }

  bool isFinite(const gp_XYZ& theXYZ)
  {
    return std::isfinite(theXYZ.X()) && std::isfinite(theXYZ.Y()) && std::isfinite(theXYZ.Z());
  }

  gp_Pnt toPnt(const BVH_Vec3d& theVec) { return gp_Pnt(theVec.x(), theVec.y(), theVec.z()); }

  BVH_Vec3d toVec3(const gp_XYZ& theXYZ) { return BVH_Vec3d(theXYZ.X(), theXYZ.Y(), theXYZ.Z()); }

  //! A triangle is flat enough to have a face when its normal is not lost in rounding.
  bool hasFace(const BVH_Vec3d& theAB, const BVH_Vec3d& theAC)
  {
    const double aNorm2 = BVH_Vec3d::Cross(theAB, theAC).SquareModulus();
    return aNorm2 > THE_REL_EPS2 * theAB.SquareModulus() * theAC.SquareModulus() && aNorm2 > 0.0;
  }

  //! Squared distance of theOther from the plane of theTri when it lies
  //! wholly on one side of it, else 0: a lower bound of the triangles'
  //! distance that passes over most pairs of two nearly parallel surfaces.
  double planeSeparation2(const BVHTriangleSet::TriangleData& theTri, const BVHTriangleSet::TriangleData& theOther)
  {
    const BVH_Vec3d& anA = xyz(theTri.Vertices[0]);
    const BVH_Vec3d aNormal = BVH_Vec3d::Cross(xyz(theTri.Vertices[1]) - anA, xyz(theTri.Vertices[2]) - anA);
    const double aNorm2 = aNormal.SquareModulus();
    if (!(aNorm2 > 0.0))
      return 0.0;
    const double aH0 = aNormal.Dot(xyz(theOther.Vertices[0]) - anA), aH1 = aNormal.Dot(xyz(theOther.Vertices[1]) - anA),
                 aH2 = aNormal.Dot(xyz(theOther.Vertices[2]) - anA);
    double aMin = 0.0;
    if (aH0 > 0.0 && aH1 > 0.0 && aH2 > 0.0)
      aMin = std::min({aH0, aH1, aH2});
    else if (aH0 < 0.0 && aH1 < 0.0 && aH2 < 0.0)
      aMin = -std::max({aH0, aH1, aH2});
    // a hair below the exact value, so that rounding never passes over the nearest pair
    return aMin * aMin / aNorm2 * (1.0 - 1.0e-12);
  }

  //! Box of a tree node (spatial part).
  struct NodeBox
  {
    const BVH_Vec3d& Min;
    const BVH_Vec3d& Max;
  };

  NodeBox nodeBox(const BVH_Tree<double, 4>& theTree, const int theNode)
  {
    return NodeBox{xyz(theTree.MinPoint(theNode)), xyz(theTree.MaxPoint(theNode))};
  }

  double boxBoxSquareDistance(const NodeBox& theBox1, const NodeBox& theBox2)
  {
    return Tools3d::BoxBoxSquareDistance(theBox1.Min, theBox1.Max, theBox2.Min, theBox2.Max);
  }

  void sendDegenerateWarning()
  {
    Message::DefaultMessenger()->Send("MinLinearDistance: degenerated case", Message_Warning);
  }

  //! Is the set usable for a query: not empty, hierarchy built and not deeper than the stacks allow.
  const BVH_Tree<double, 4>* readyTree(const quorvane::handle<BVHTriangleSet>& theSet)
  {
    if (theSet.IsNull() || theSet->Size() == 0)
      return nullptr;
    const quorvane::handle<BVH_Tree<double, 4>>& aTree = theSet->BVH();
    if (aTree.IsNull() || aTree->Length() == 0)
      return nullptr;
    return aTree.get();
  }
}

bool FuzzyValueInterval(double& theValue, const double theLower, const double theUpper)
{
  if (theValue < theLower)
  {
    const double anExcess = std::abs(theValue) - std::abs(theLower);
    if (anExcess > 1.0e-7)
      return false;
    theValue += anExcess;
  }
  else if (theValue > theUpper)
  {
    const double anExcess = std::abs(theValue) - std::abs(theUpper);
    if (anExcess > 1.0e-7)
      return false;
    theValue -= anExcess;
  }
  return true;
}

bool BVHComputations::SegmentClosestPoints(const BVH_Vec3d& theA0, const BVH_Vec3d& theA1, const BVH_Vec3d& theB0,
                                           const BVH_Vec3d& theB1, BVH_Vec3d& theP, BVH_Vec3d& theQ)
{
  const BVH_Vec3d anU = theA1 - theA0, aV = theB1 - theB0, aW = theA0 - theB0;
  const double anA = anU.Dot(anU), aB = anU.Dot(aV), aC = aV.Dot(aV), aD = anU.Dot(aW), anE = aV.Dot(aW);
  const double aScale2 = std::max(anA, aC);
  const bool isPointA = anA <= THE_REL_EPS2 * aScale2;
  const bool isPointB = aC <= THE_REL_EPS2 * aScale2;
  double aS = 0.0, aT = 0.0;
  if (isPointA && isPointB)
  {
    aS = aT = 0.0;
  }
  else if (isPointA)
  {
    aT = clamp01(anE / aC);
  }
  else if (isPointB)
  {
    aS = clamp01(-aD / anA);
  }
  else
  {
    const double aDenom = anA * aC - aB * aB;
    // parallel lines: measured from the first segment's start
    aS = aDenom <= THE_REL_EPS2 * anA * aC ? 0.0 : clamp01((aB * anE - aC * aD) / aDenom);
    aT = (aB * aS + anE) / aC;
    if (aT < 0.0)
    {
      aT = 0.0;
      aS = clamp01(-aD / anA);
    }
    else if (aT > 1.0)
    {
      aT = 1.0;
      aS = clamp01((aB - aD) / anA);
    }
  }
  theP = theA0 + anU * aS;
  theQ = theB0 + aV * aT;
  return isPointA || isPointB;
}

double BVHComputations::TriangleTriangleSquareDistance(const BVHTriangleSet::TriangleData& theA,
                                                       const BVHTriangleSet::TriangleData& theB, BVH_Vec3d& theP,
                                                       BVH_Vec3d& theQ, bool& theIsDegenerate)
{
  static const int THE_EDGES[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  const BVH_Vec3d aVA[3] = {xyz(theA.Vertices[0]), xyz(theA.Vertices[1]), xyz(theA.Vertices[2])};
  const BVH_Vec3d aVB[3] = {xyz(theB.Vertices[0]), xyz(theB.Vertices[1]), xyz(theB.Vertices[2])};
  double aBest = THE_MAX_DOUBLE;
  BVH_Vec3d aP, aQ;
  const auto aConsider = [&](const BVH_Vec3d& theOnA, const BVH_Vec3d& theOnB) {
    const double aDist2 = (theOnA - theOnB).SquareModulus();
    if (aDist2 < aBest)
    {
      aBest = aDist2;
      theP = theOnA;
      theQ = theOnB;
    }
  };
  for (int anEdgeB = 0; anEdgeB < 3; ++anEdgeB)
  {
    for (int anEdgeA = 0; anEdgeA < 3; ++anEdgeA)
    {
      theIsDegenerate |= SegmentClosestPoints(aVA[THE_EDGES[anEdgeA][0]], aVA[THE_EDGES[anEdgeA][1]],
                                              aVB[THE_EDGES[anEdgeB][0]], aVB[THE_EDGES[anEdgeB][1]], aP, aQ);
      aConsider(aP, aQ);
    }
  }

  // A vertex facing the inside of the other triangle, and an edge piercing it
  // (crossing triangles), are nearer than any pair of edges.
  const auto aFaceTests = [&](const BVH_Vec3d (&theFace)[3], const BVH_Vec3d (&theOther)[3], const bool theFaceIsB) {
    const BVH_Vec3d anAB = theFace[1] - theFace[0], anAC = theFace[2] - theFace[0];
    if (!hasFace(anAB, anAC))
      return;
    const BVH_Vec3d aNormal = BVH_Vec3d::Cross(anAB, anAC);
    double aHeights[3];
    for (int aVert = 0; aVert < 3; ++aVert)
    {
      aHeights[aVert] = aNormal.Dot(theOther[aVert] - theFace[0]);
      const BVH_Vec3d aProj = Tools3d::PointTriangleProjection(theOther[aVert], theFace[0], theFace[1], theFace[2]);
      theFaceIsB ? aConsider(theOther[aVert], aProj) : aConsider(aProj, theOther[aVert]);
    }
    for (int anEdge = 0; anEdge < 3; ++anEdge)
    {
      const double aH0 = aHeights[THE_EDGES[anEdge][0]], aH1 = aHeights[THE_EDGES[anEdge][1]];
      if ((aH0 > 0.0 && aH1 > 0.0) || (aH0 < 0.0 && aH1 < 0.0) || aH0 == aH1)
        continue;
      const BVH_Vec3d& aX0 = theOther[THE_EDGES[anEdge][0]];
      const BVH_Vec3d aCross = aX0 + (theOther[THE_EDGES[anEdge][1]] - aX0) * (aH0 / (aH0 - aH1));
      const BVH_Vec3d aProj = Tools3d::PointTriangleProjection(aCross, theFace[0], theFace[1], theFace[2]);
      theFaceIsB ? aConsider(aCross, aProj) : aConsider(aProj, aCross);
    }
  };
  aFaceTests(aVB, aVA, true);
  aFaceTests(aVA, aVB, false);
  return aBest;
}

bool BVHComputations::ComputeMinDistance(const quorvane::handle<BVHTriangleSet>& theSet1,
                                         const quorvane::handle<BVHTriangleSet>& theSet2, gp_Pnt& thePoint1,
                                         gp_Pnt& thePoint2, double& theDistance)
{
  theDistance = THE_MAX_DOUBLE;
  const BVH_Tree<double, 4>* aTree1 = readyTree(theSet1);
  const BVH_Tree<double, 4>* aTree2 = readyTree(theSet2);
  if (aTree1 == nullptr || aTree2 == nullptr)
    return false;

  // Each step descends one level in one or both trees and leaves at most
  // three pairs behind, so the stack never holds more than this.
  std::vector<std::pair<int, int>> aStack;
  aStack.reserve(3 * (aTree1->Depth() + aTree2->Depth() + 2));
  double aBest2 = THE_MAX_DOUBLE;
  BVH_Vec3d aBestP, aBestQ;
  bool isDegenerate = false;
  aStack.emplace_back(0, 0);
  while (!aStack.empty() && aBest2 > 0.0)
  {
    const std::pair<int, int> aPair = aStack.back();
    aStack.pop_back();
    const NodeBox aBox1 = nodeBox(*aTree1, aPair.first), aBox2 = nodeBox(*aTree2, aPair.second);
    if (boxBoxSquareDistance(aBox1, aBox2) >= aBest2)
      continue;
    const bool isLeaf1 = aTree1->IsOuter(aPair.first), isLeaf2 = aTree2->IsOuter(aPair.second);
    if (isLeaf1 && isLeaf2)
    {
      for (int anIdx1 = aTree1->BegPrimitive(aPair.first); anIdx1 <= aTree1->EndPrimitive(aPair.first); ++anIdx1)
      {
        const BVHTriangleSet::TriangleData& aTri1 = theSet1->Triangle(anIdx1);
        const BVH_Box<double, 4> aTriBox1 = theSet1->Box(anIdx1);
        for (int anIdx2 = aTree2->BegPrimitive(aPair.second); anIdx2 <= aTree2->EndPrimitive(aPair.second); ++anIdx2)
        {
          const BVH_Box<double, 4> aTriBox2 = theSet2->Box(anIdx2);
          if (Tools3d::BoxBoxSquareDistance(xyz(aTriBox1.CornerMin()), xyz(aTriBox1.CornerMax()),
                                            xyz(aTriBox2.CornerMin()), xyz(aTriBox2.CornerMax()))
              >= aBest2)
            continue;
          const BVHTriangleSet::TriangleData& aTri2 = theSet2->Triangle(anIdx2);
          if (planeSeparation2(aTri1, aTri2) >= aBest2 || planeSeparation2(aTri2, aTri1) >= aBest2)
            continue;
          BVH_Vec3d aP, aQ;
          const double aDist2 = TriangleTriangleSquareDistance(aTri1, aTri2, aP, aQ, isDegenerate);
          if (aDist2 < aBest2)
          {
            aBest2 = aDist2;
            aBestP = aP;
            aBestQ = aQ;
          }
        }
      }
      continue;
    }
    // Candidates nearest first: the nearest is visited next, the farthest last.
    std::pair<double, std::pair<int, int>> aCandidates[4];
    int aNbCandidates = 0;
    const auto anAdd = [&](const int theNode1, const int theNode2) {
      const double aGap2 = boxBoxSquareDistance(nodeBox(*aTree1, theNode1), nodeBox(*aTree2, theNode2));
      if (aGap2 < aBest2)
        aCandidates[aNbCandidates++] = std::make_pair(aGap2, std::make_pair(theNode1, theNode2));
    };
    const int aL1 = isLeaf1 ? aPair.first : aTree1->Child<0>(aPair.first);
    const int aR1 = isLeaf1 ? -1 : aTree1->Child<1>(aPair.first);
    const int aL2 = isLeaf2 ? aPair.second : aTree2->Child<0>(aPair.second);
    const int aR2 = isLeaf2 ? -1 : aTree2->Child<1>(aPair.second);
    for (const int aNode1 : {aL1, aR1})
      for (const int aNode2 : {aL2, aR2})
        if (aNode1 >= 0 && aNode2 >= 0)
          anAdd(aNode1, aNode2);
    for (int aCand = 1; aCand < aNbCandidates; ++aCand) // farthest first, at most four
      for (int aPrev = aCand; aPrev > 0 && aCandidates[aPrev - 1].first < aCandidates[aPrev].first; --aPrev)
        std::swap(aCandidates[aPrev - 1], aCandidates[aPrev]);
    for (int aCand = 0; aCand < aNbCandidates; ++aCand)
      aStack.push_back(aCandidates[aCand].second);
  }
  if (isDegenerate)
    sendDegenerateWarning();
  if (!(aBest2 < THE_MAX_DOUBLE) || !std::isfinite(aBest2))
    return false;
  theDistance = std::sqrt(aBest2);
  thePoint1 = toPnt(aBestP);
  thePoint2 = toPnt(aBestQ);
  return true;
}

bool BVHComputations::ComputeMinDistance(const quorvane::handle<BVHTriangleSet>& theSet, const gp_Pnt& thePoint,
                                         gp_Pnt& theNearest, gp_Pnt& theVertex1, gp_Pnt& theVertex2,
                                         gp_Pnt& theVertex3, double& theDistance)
{
  theDistance = THE_MAX_DOUBLE;
  const BVH_Tree<double, 4>* aTree = readyTree(theSet);
  if (aTree == nullptr)
    return false;
  const BVH_Vec3d aPoint = toVec3(thePoint.XYZ());
  std::vector<int> aStack;
  aStack.reserve(aTree->Depth() + 2);
  double aBest2 = THE_MAX_DOUBLE;
  BVH_Vec3d aBestPnt;
  int aBestTri = -1;
  aStack.push_back(0);
  while (!aStack.empty() && aBest2 > 0.0)
  {
    const int aNode = aStack.back();
    aStack.pop_back();
    const NodeBox aBox = nodeBox(*aTree, aNode);
    if (Tools3d::PointBoxSquareDistance(aPoint, aBox.Min, aBox.Max) >= aBest2)
      continue;
    if (aTree->IsOuter(aNode))
    {
      for (int anIdx = aTree->BegPrimitive(aNode); anIdx <= aTree->EndPrimitive(aNode); ++anIdx)
      {
        const BVHTriangleSet::TriangleData& aTri = theSet->Triangle(anIdx);
        const BVH_Vec3d aProj =
          Tools3d::PointTriangleProjection(aPoint, xyz(aTri.Vertices[0]), xyz(aTri.Vertices[1]), xyz(aTri.Vertices[2]));
        const double aDist2 = (aProj - aPoint).SquareModulus();
        if (aDist2 < aBest2)
        {
          aBest2 = aDist2;
          aBestPnt = aProj;
          aBestTri = anIdx;
        }
      }
      continue;
    }
    const int aLeft = aTree->Child<0>(aNode), aRight = aTree->Child<1>(aNode);
    const NodeBox aBoxL = nodeBox(*aTree, aLeft), aBoxR = nodeBox(*aTree, aRight);
    const double aDistL = Tools3d::PointBoxSquareDistance(aPoint, aBoxL.Min, aBoxL.Max);
    const double aDistR = Tools3d::PointBoxSquareDistance(aPoint, aBoxR.Min, aBoxR.Max);
    // the nearer child goes on top
    const bool isLeftFirst = aDistL <= aDistR;
    const int aNear = isLeftFirst ? aLeft : aRight, aFar = isLeftFirst ? aRight : aLeft;
    const double aNearDist = std::min(aDistL, aDistR), aFarDist = std::max(aDistL, aDistR);
    if (aFarDist < aBest2)
      aStack.push_back(aFar);
    if (aNearDist < aBest2)
      aStack.push_back(aNear);
  }
  if (aBestTri < 0 || !std::isfinite(aBest2))
    return false;
  const BVHTriangleSet::TriangleData& aTri = theSet->Triangle(aBestTri);
  theNearest = toPnt(aBestPnt);
  theVertex1 = toPnt(xyz(aTri.Vertices[0]));
  theVertex2 = toPnt(xyz(aTri.Vertices[1]));
  theVertex3 = toPnt(xyz(aTri.Vertices[2]));
  theDistance = std::sqrt(aBest2);
  return true;
}

bool BVHComputations::LineTriangleIntersection(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                               const gp_Pnt& theOrigin, const gp_Vec& theDir, double& theParam,
                                               gp_Pnt& thePoint)
{
  const gp_Pnt aPnts[3] = {theP1, theP2, theP3};
  return LinePolygonIntersection(aPnts, 3, theOrigin, theDir, theParam, thePoint);
}

bool BVHComputations::LinePolygonIntersection(const gp_Pnt* thePnts, const int theNbPnts, const gp_Pnt& theOrigin,
                                              const gp_Vec& theDir, double& theParam, gp_Pnt& thePoint)
{
  gp_XYZ aNormal = (thePnts[1].XYZ() - thePnts[0].XYZ()).Crossed(thePnts[2].XYZ() - thePnts[0].XYZ());
  const double aNormLen = aNormal.Modulus();
  if (!(aNormLen > THE_MIN_NORMAL))
    return false;
  aNormal /= aNormLen;
  // (nearly) parallel, relative to the direction's length so that the
  // answer does not depend on how long the caller's vector is
  const double aK = aNormal.Dot(theDir.XYZ());
  if (!(std::abs(aK) >= 1.0e-7 * theDir.Magnitude()) || aK == 0.0)
    return false;
  const double aT = (aNormal.Dot(thePnts[0].XYZ()) - aNormal.Dot(theOrigin.XYZ())) / aK;
  const gp_XYZ aX = theOrigin.XYZ() + theDir.XYZ() * aT;
  // inside when the angles under which X sees the sides add up to a full turn
  gp_XYZ aToVert[4];
  for (int aVert = 0; aVert < theNbPnts; ++aVert)
  {
    aToVert[aVert] = thePnts[aVert].XYZ() - aX;
    const double aLen = aToVert[aVert].Modulus();
    if (aLen > THE_MIN_NORMAL)
      aToVert[aVert] /= aLen;
  }
  double aSum = 0.0;
  for (int aVert = 0; aVert < theNbPnts; ++aVert)
  {
    double aCos = aToVert[aVert].Dot(aToVert[(aVert + 1) % theNbPnts]);
    if (!FuzzyValueInterval(aCos, -1.0, 1.0))
      return false;
    aSum += std::acos(aCos);
  }
  if (!(std::abs(aSum - 2.0 * THE_PI) <= 1.0e-7))
    return false;
  theParam = aT;
  thePoint = gp_Pnt(aX);
  return true;
}

namespace
{
  //! Slab test of a box against the line theOrigin + t D (theInvDir the
  //! componentwise inverse of D), for the part of the line with t >= theTMin.
  bool lineHitsBox(const BVH_Vec3d& theMin, const BVH_Vec3d& theMax, const BVH_Vec3d& theOrigin,
                   const BVH_Vec3d& theInvDir, const double theTMin)
  {
    double aNear = -THE_MAX_DOUBLE, aFar = THE_MAX_DOUBLE;
    for (int anAxis = 0; anAxis < 3; ++anAxis)
    {
      const double aT1 = (theMin[anAxis] - theOrigin[anAxis]) * theInvDir[anAxis];
      const double aT2 = (theMax[anAxis] - theOrigin[anAxis]) * theInvDir[anAxis];
      aNear = std::max(aNear, std::min(aT1, aT2));
      aFar = std::min(aFar, std::max(aT1, aT2));
    }
    return aFar >= theTMin && aNear <= aFar;
  }
}

bool BVHComputations::ComputeLineTriangulationIntersection(const quorvane::handle<BVHTriangleSet>& theSet,
                                                           const gp_Pnt& thePoint, const gp_Vec& theVector,
                                                           const bool theRayOnly, gp_Pnt& theIntersection,
                                                           double& theDistance)
{
  theDistance = -THE_MAX_DOUBLE;
  const BVH_Tree<double, 4>* aTree = readyTree(theSet);
  if (aTree == nullptr)
    return false;
  if (!isFinite(thePoint.XYZ()) || !isFinite(theVector.XYZ()))
    return false;
  const BVH_Vec3d anOrigin = toVec3(thePoint.XYZ());
  gp_XYZ aDir = theVector.XYZ();
  const double aLen = aDir.Modulus();
  if (aLen >= THE_MIN_NORMAL)
    aDir /= aLen;
  BVH_Vec3d anInvDir;
  for (int anAxis = 0; anAxis < 3; ++anAxis)
  {
    double aComp = aDir.Coord(anAxis + 1);
    if (std::abs(aComp) < THE_MIN_NORMAL)
      aComp = THE_MIN_NORMAL;
    anInvDir[anAxis] = 1.0 / aComp;
  }
  // The whole line counts (boxes behind the point too), or with theRayOnly the
  // part from thePoint - theVector on: a box is skipped only when it misses that part.
  const double aTMin = theRayOnly ? -aLen : -THE_MAX_DOUBLE;
  if (!lineHitsBox(xyz(aTree->MinPoint(0)), xyz(aTree->MaxPoint(0)), anOrigin, anInvDir, aTMin))
    return true;
  const gp_Pnt aLineStart = thePoint.Translated(-theVector);
  const gp_Vec aLineDir = 2.0 * theVector;
  std::vector<int> aStack;
  aStack.reserve(aTree->Depth() + 2);
  aStack.push_back(0);
  while (!aStack.empty())
  {
    const int aNode = aStack.back();
    aStack.pop_back();
    if (aTree->IsOuter(aNode))
    {
      for (int anIdx = aTree->BegPrimitive(aNode); anIdx <= aTree->EndPrimitive(aNode); ++anIdx)
      {
        const BVHTriangleSet::TriangleData& aTri = theSet->Triangle(anIdx);
        double aParam = 0.0;
        gp_Pnt aHit;
        if (!LineTriangleIntersection(toPnt(xyz(aTri.Vertices[0])), toPnt(xyz(aTri.Vertices[1])),
                                      toPnt(xyz(aTri.Vertices[2])), aLineStart, aLineDir, aParam, aHit)
            || (theRayOnly && aParam < 0.0))
          continue;
        const double aDist = thePoint.Distance(aHit);
        if (aDist > theDistance)
        {
          theDistance = aDist;
          theIntersection = aHit;
        }
      }
      continue;
    }
    for (const int aChild : {aTree->Child<1>(aNode), aTree->Child<0>(aNode)})
    {
      if (lineHitsBox(xyz(aTree->MinPoint(aChild)), xyz(aTree->MaxPoint(aChild)), anOrigin, anInvDir, aTMin))
        aStack.push_back(aChild);
    }
  }
  return true;
}
