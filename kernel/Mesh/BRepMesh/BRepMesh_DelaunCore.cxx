#include <BRepMesh_DelaunCore.hxx>

#include <BRepMesh_Predicates.hxx>
#include <Standard_ConstructionError.hxx>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

namespace
{
  //! Index of (theX, theY) along a Hilbert curve filling a 2^16 x 2^16 grid.
  uint64_t hilbertIndex(uint32_t theX, uint32_t theY)
  {
    const uint32_t aN = 1u << 16;
    uint64_t anIndex = 0;
    for (uint32_t aS = aN / 2; aS > 0; aS /= 2)
    {
      const uint32_t aRX = (theX & aS) != 0 ? 1u : 0u;
      const uint32_t aRY = (theY & aS) != 0 ? 1u : 0u;
      anIndex += uint64_t(aS) * aS * ((3u * aRX) ^ aRY);
      if (aRY == 0)
      {
        if (aRX == 1)
        {
          theX = aN - 1 - theX;
          theY = aN - 1 - theY;
        }
        std::swap(theX, theY);
      }
    }
    return anIndex;
  }
}

void BRepMesh_DelaunCore::fail(const char* theWhat)
{
  throw Standard_ConstructionError(std::string("BRepMesh_Delaun: ") + theWhat);
}

BRepMesh_DelaunCore::BRepMesh_DelaunCore(const std::vector<Point>& thePoints)
: myInputPnts(thePoints),
  myLast(-1),
  myRandom(0x9E3779B9u),
  myIsBuilt(false),
  myHasFrontier(false)
{
  for (const Point& aP : myInputPnts)
  {
    if (!std::isfinite(aP.X) || !std::isfinite(aP.Y))
      fail("non-finite node coordinates");
    if (std::fabs(aP.X) > MaxCoordinate() || std::fabs(aP.Y) > MaxCoordinate())
      fail("node coordinates out of range");
  }
  myPnts = myInputPnts;
  myRepr.resize(myPnts.size());
  myInput.resize(myPnts.size());
  myVertex.resize(myPnts.size());
  for (size_t i = 0; i < myPnts.size(); ++i)
    myRepr[i] = myInput[i] = myVertex[i] = (int)i;
}

uint32_t BRepMesh_DelaunCore::random()
{
  // xorshift32: cheap, deterministic, good enough to break walk cycles.
  myRandom ^= myRandom << 13;
  myRandom ^= myRandom >> 17;
  myRandom ^= myRandom << 5;
  return myRandom;
}

int BRepMesh_DelaunCore::ghostCorner(const int theT) const
{
  const int* aV = &myTriV[3 * theT];
  return aV[0] == THE_GHOST ? 0 : (aV[1] == THE_GHOST ? 1 : (aV[2] == THE_GHOST ? 2 : -1));
}

int BRepMesh_DelaunCore::orient(const int theA, const int theB, const int theC) const
{
  return orient(theA, theB, myPnts[theC]);
}

int BRepMesh_DelaunCore::orient(const int theA, const int theB, const Point& theP) const
{
  const Point& aA = myPnts[theA];
  const Point& aB = myPnts[theB];
  return BRepMesh_Predicates::Orient2d(aA.X, aA.Y, aB.X, aB.Y, theP.X, theP.Y);
}

// For P collinear with A and B: true when P lies on the closed segment AB.
bool BRepMesh_DelaunCore::isBetween(const Point& theA, const Point& theB, const Point& theP)
{
  if (theA.X != theB.X)
    return (theA.X <= theP.X && theP.X <= theB.X) || (theB.X <= theP.X && theP.X <= theA.X);
  return (theA.Y <= theP.Y && theP.Y <= theB.Y) || (theB.Y <= theP.Y && theP.Y <= theA.Y);
}

int BRepMesh_DelaunCore::newTriangle(const int theA, const int theB, const int theC)
{
  int aT;
  if (!myFree.empty())
  {
    aT = myFree.back();
    myFree.pop_back();
  }
  else
  {
    aT = (int)(myTriV.size() / 3);
    myTriV.resize(myTriV.size() + 3);
    myTriN.resize(myTriN.size() + 3);
    myTriF.resize(myTriF.size() + 3);
  }
  const int aV[3] = {theA, theB, theC};
  for (int i = 0; i < 3; ++i)
  {
    myTriV[3 * aT + i] = aV[i];
    myTriN[3 * aT + i] = -1;
    myTriF[3 * aT + i] = 0;
    if (aV[i] != THE_GHOST)
      myVertexEdge[aV[i]] = 3 * aT + i;
  }
  return aT;
}

void BRepMesh_DelaunCore::deleteTriangle(const int theT)
{
  myTriV[3 * theT] = THE_DELETED;
  myFree.push_back(theT);
}

void BRepMesh_DelaunCore::spatialOrder(const std::vector<Point>& thePoints, std::vector<int>& theOrder)
{
  const size_t aNb = thePoints.size();
  theOrder.resize(aNb);
  for (size_t i = 0; i < aNb; ++i)
    theOrder[i] = (int)i;
  if (aNb < 2)
    return;

  double aMinX = thePoints[0].X, aMaxX = aMinX, aMinY = thePoints[0].Y, aMaxY = aMinY;
  for (const Point& aP : thePoints)
  {
    aMinX = std::min(aMinX, aP.X);
    aMaxX = std::max(aMaxX, aP.X);
    aMinY = std::min(aMinY, aP.Y);
    aMaxY = std::max(aMaxY, aP.Y);
  }
  const double aSpan = std::max(aMaxX - aMinX, aMaxY - aMinY);
  const double aScale = aSpan > 0.0 ? 65535.0 / aSpan : 0.0;

  // Biased randomised insertion order: a shuffle split into rounds growing
  // by 4x, each round sorted along the curve. The rounds keep the mesh
  // balanced on clustered or regular input, the sort keeps walks short.
  for (size_t i = aNb - 1; i > 0; --i)
    std::swap(theOrder[i], theOrder[random() % (i + 1)]);
  std::vector<uint64_t> aKeyed(aNb);
  for (size_t i = 0; i < aNb; ++i)
  {
    const Point& aP = thePoints[theOrder[i]];
    const uint32_t aX = (uint32_t)std::min(65535.0, (aP.X - aMinX) * aScale);
    const uint32_t aY = (uint32_t)std::min(65535.0, (aP.Y - aMinY) * aScale);
    // The curve index (32 bits) above the point number keeps sorting flat.
    aKeyed[i] = (hilbertIndex(aX, aY) << 32) | (uint32_t)theOrder[i];
  }
  std::vector<size_t> aBounds(1, aNb);
  while (aBounds.back() > 64)
    aBounds.push_back(aBounds.back() / 4);
  aBounds.push_back(0);
  std::reverse(aBounds.begin(), aBounds.end());
  for (size_t r = 0; r + 1 < aBounds.size(); ++r)
    std::sort(aKeyed.begin() + aBounds[r], aKeyed.begin() + aBounds[r + 1]);
  for (size_t i = 0; i < aNb; ++i)
    theOrder[i] = (int)(aKeyed[i] & 0xFFFFFFFFu);
}

bool BRepMesh_DelaunCore::makeFirstTriangle(std::vector<int>& theOrder)
{
  const size_t aNb = theOrder.size();
  if (aNb < 3)
    return false;
  const Point& aP0 = myPnts[theOrder[0]];
  size_t i1 = 1;
  while (i1 < aNb && myPnts[theOrder[i1]].X == aP0.X && myPnts[theOrder[i1]].Y == aP0.Y)
    ++i1;
  if (i1 >= aNb)
    return false;
  size_t i2 = i1 + 1;
  int anOrient = 0;
  for (; i2 < aNb; ++i2)
  {
    anOrient = orient(theOrder[0], theOrder[i1], theOrder[i2]);
    if (anOrient != 0)
      break;
  }
  if (i2 >= aNb)
    return false;

  std::swap(theOrder[1], theOrder[i1]);
  std::swap(theOrder[2], theOrder[i2]);
  int aA = theOrder[0], aB = theOrder[1], aC = theOrder[2];
  if (anOrient < 0)
    std::swap(aB, aC);

  const int aT = newTriangle(aA, aB, aC);
  const int aG1 = newTriangle(aB, aA, THE_GHOST);
  const int aG2 = newTriangle(aC, aB, THE_GHOST);
  const int aG3 = newTriangle(aA, aC, THE_GHOST);
  link(3 * aT + 2, 3 * aG1 + 2);
  link(3 * aT + 0, 3 * aG2 + 2);
  link(3 * aT + 1, 3 * aG3 + 2);
  link(3 * aG1 + 1, 3 * aG2 + 0);
  link(3 * aG2 + 1, 3 * aG3 + 0);
  link(3 * aG3 + 1, 3 * aG1 + 0);
  myLast = aT;
  return true;
}

void BRepMesh_DelaunCore::Build()
{
  myTriV.clear();
  myTriN.clear();
  myTriF.clear();
  myFree.clear();
  myIsBuilt = false;
  myLast = -1;

  const size_t aNb = myInputPnts.size();
  std::vector<int> anOrder;
  spatialOrder(myInputPnts, anOrder);
  myPnts.resize(aNb);
  myInput.resize(aNb);
  myVertex.resize(aNb);
  myRepr.resize(aNb);
  for (size_t k = 0; k < aNb; ++k)
  {
    myPnts[k] = myInputPnts[anOrder[k]];
    myInput[k] = anOrder[k];
    myVertex[anOrder[k]] = (int)k;
    myRepr[k] = (int)k;
  }
  myVertexEdge.assign(aNb, -1);
  for (size_t k = 0; k < aNb; ++k)
    anOrder[k] = (int)k;
  if (!makeFirstTriangle(anOrder))
    return;
  myIsBuilt = true;
  myTriV.reserve(6 * aNb + 12);
  myTriN.reserve(6 * aNb + 12);
  myTriF.reserve(6 * aNb + 12);
  for (size_t i = 3; i < aNb; ++i)
    myRepr[myInput[anOrder[i]]] = myInput[insertVertex(anOrder[i])];

  // Constraints given before the points allowed a triangle.
  const std::vector<Constraint> aPending = myConstraints;
  myConstraints.clear();
  for (const Constraint& aC : aPending)
    InsertConstraint(aC.From, aC.To, aC.Left, aC.Right);
}

int BRepMesh_DelaunCore::AddPoint(const Point& thePoint)
{
  if (!std::isfinite(thePoint.X) || !std::isfinite(thePoint.Y))
    fail("non-finite node coordinates");
  if (std::fabs(thePoint.X) > MaxCoordinate() || std::fabs(thePoint.Y) > MaxCoordinate())
    fail("node coordinates out of range");
  const int anInput = (int)myInputPnts.size();
  myInputPnts.push_back(thePoint);
  myPnts.push_back(thePoint);
  myInput.push_back(anInput);
  myVertex.push_back(anInput);
  myRepr.push_back(anInput);
  myVertexEdge.push_back(-1);
  if (!myIsBuilt)
  {
    Build();
    return myRepr.back();
  }
  myRepr.back() = myInput[insertVertex(myVertex.back())];
  return myRepr.back();
}

int BRepMesh_DelaunCore::insertVertex(const int theV)
{
  const Location aLoc = locate(myPnts[theV]);
  switch (aLoc.Kind)
  {
    case Location_OnVertex:
      return aLoc.Ref;
    case Location_OnEdge:
      splitEdge(aLoc.Ref, theV);
      break;
    case Location_Inside:
    case Location_Outside:
      splitTriangle(aLoc.Ref, theV);
      break;
  }
  legalize(theV);
  myLast = myVertexEdge[theV] / 3;
  return theV;
}

BRepMesh_DelaunCore::Location BRepMesh_DelaunCore::classifyIn(const int theT, const Point& theP) const
{
  // theP is known to be on the closed triangle theT (real).
  int aZero[3], aNbZero = 0;
  for (int i = 0; i < 3; ++i)
  {
    const int aH = 3 * theT + i;
    if (orient(origin(aH), target(aH), theP) == 0)
      aZero[aNbZero++] = i;
  }
  if (aNbZero == 0)
    return Location{Location_Inside, theT};
  if (aNbZero == 1)
    return Location{Location_OnEdge, 3 * theT + aZero[0]};
  const int aCorner = 3 - aZero[0] - aZero[1];
  return Location{Location_OnVertex, myTriV[3 * theT + aCorner]};
}

BRepMesh_DelaunCore::Location BRepMesh_DelaunCore::locate(const Point& theP)
{
  int aT = myLast;
  if (aT < 0 || !isLive(aT))
  {
    aT = 0;
    while (!isLive(aT))
      ++aT;
  }
  // A visibility walk ends on a Delaunay mesh; on a constrained one it may
  // cycle, which the random edge order breaks with probability one. The
  // bound turns a pathological walk into a linear scan instead of a hang.
  const size_t aMaxSteps = myTriV.size() + 64;
  int aFrom = -1;
  for (size_t aStep = 0; aStep < aMaxSteps; ++aStep)
  {
    const int aG = ghostCorner(aT);
    if (aG >= 0)
    {
      const int aH = 3 * aT + aG; // the hull edge, outside on its left
      const int aA = origin(aH), aB = target(aH);
      const int anO = orient(aA, aB, theP);
      if (anO > 0)
        return Location{Location_Outside, aT};
      if (anO < 0)
      {
        aFrom = myTriN[aH];
        aT = aFrom / 3;
        continue;
      }
      aFrom = -1;
      if (isBetween(myPnts[aA], myPnts[aB], theP))
        aT = myTriN[aH] / 3;
      else if (isBetween(myPnts[aA], theP, myPnts[aB]))
        aT = myTriN[nextOf(aH)] / 3; // beyond B: the ghost across edge B-infinity
      else
        aT = myTriN[prevOf(aH)] / 3;
      continue;
    }

    const int aStart = (int)(random() % 3);
    bool isMoved = false;
    for (int k = 0; k < 3; ++k)
    {
      const int aH = 3 * aT + (aStart + k) % 3;
      if (aH == aFrom)
        continue;
      if (orient(origin(aH), target(aH), theP) < 0)
      {
        aFrom = myTriN[aH];
        aT = aFrom / 3;
        isMoved = true;
        break;
      }
    }
    if (!isMoved)
      return classifyIn(aT, theP);
  }
  return locateByScan(theP);
}

BRepMesh_DelaunCore::Location BRepMesh_DelaunCore::locateByScan(const Point& theP) const
{
  const int aNbTri = (int)(myTriV.size() / 3);
  for (int aT = 0; aT < aNbTri; ++aT)
  {
    if (!isLive(aT) || ghostCorner(aT) >= 0)
      continue;
    bool isIn = true;
    for (int i = 0; i < 3 && isIn; ++i)
      isIn = orient(origin(3 * aT + i), target(3 * aT + i), theP) >= 0;
    if (isIn)
      return classifyIn(aT, theP);
  }
  for (int aT = 0; aT < aNbTri; ++aT)
  {
    if (!isLive(aT))
      continue;
    const int aG = ghostCorner(aT);
    if (aG >= 0 && orient(origin(3 * aT + aG), target(3 * aT + aG), theP) > 0)
      return Location{Location_Outside, aT};
  }
  fail("point location failed on an inconsistent mesh");
}

void BRepMesh_DelaunCore::splitTriangle(const int theT, const int theV)
{
  const int aA = myTriV[3 * theT], aB = myTriV[3 * theT + 1], aC = myTriV[3 * theT + 2];
  const int aNA = myTriN[3 * theT], aNB = myTriN[3 * theT + 1], aNC = myTriN[3 * theT + 2];
  const uint8_t aFA = myTriF[3 * theT], aFB = myTriF[3 * theT + 1], aFC = myTriF[3 * theT + 2];
  deleteTriangle(theT);
  const int aT0 = newTriangle(theV, aB, aC);
  const int aT1 = newTriangle(theV, aC, aA);
  const int aT2 = newTriangle(theV, aA, aB);
  link(3 * aT0, aNA);
  link(3 * aT1, aNB);
  link(3 * aT2, aNC);
  myTriF[3 * aT0] = aFA;
  myTriF[3 * aT1] = aFB;
  myTriF[3 * aT2] = aFC;
  link(3 * aT0 + 1, 3 * aT1 + 2);
  link(3 * aT1 + 1, 3 * aT2 + 2);
  link(3 * aT2 + 1, 3 * aT0 + 2);
  myStack.push_back(3 * aT0);
  myStack.push_back(3 * aT1);
  myStack.push_back(3 * aT2);
}

void BRepMesh_DelaunCore::splitEdge(const int theH, const int theV)
{
  // theV on the open edge B -> C of triangle (A, B, C); (D, C, B) across it.
  const int aHU = myTriN[theH];
  const int aA = myTriV[theH], aB = origin(theH), aC = target(theH), aD = myTriV[aHU];
  const int aNCA = myTriN[nextOf(theH)], aNAB = myTriN[prevOf(theH)];
  const int aNBD = myTriN[nextOf(aHU)], aNDC = myTriN[prevOf(aHU)];
  const uint8_t aFCA = myTriF[nextOf(theH)], aFAB = myTriF[prevOf(theH)];
  const uint8_t aFBD = myTriF[nextOf(aHU)], aFDC = myTriF[prevOf(aHU)];
  const uint8_t aFT = myTriF[theH], aFU = myTriF[aHU];
  deleteTriangle(theH / 3);
  deleteTriangle(aHU / 3);
  const int aT0 = newTriangle(theV, aC, aA);
  const int aT1 = newTriangle(theV, aA, aB);
  const int aU0 = newTriangle(theV, aB, aD);
  const int aU1 = newTriangle(theV, aD, aC);
  link(3 * aT0, aNCA);
  link(3 * aT1, aNAB);
  link(3 * aU0, aNBD);
  link(3 * aU1, aNDC);
  myTriF[3 * aT0] = aFCA;
  myTriF[3 * aT1] = aFAB;
  myTriF[3 * aU0] = aFBD;
  myTriF[3 * aU1] = aFDC;
  link(3 * aT0 + 1, 3 * aT1 + 2);
  link(3 * aT1 + 1, 3 * aU0 + 2);
  link(3 * aU0 + 1, 3 * aU1 + 2);
  link(3 * aU1 + 1, 3 * aT0 + 2);
  // The two halves of a split constraint keep its flags on both sides.
  myTriF[3 * aT1 + 1] = aFT;
  myTriF[3 * aT0 + 2] = aFT;
  myTriF[3 * aU0 + 2] = aFU;
  myTriF[3 * aU1 + 1] = aFU;
  myStack.push_back(3 * aT0);
  myStack.push_back(3 * aT1);
  myStack.push_back(3 * aU0);
  myStack.push_back(3 * aU1);
}

bool BRepMesh_DelaunCore::inDisk(const int theH, const int theD) const
{
  if (theD == THE_GHOST)
    return false;
  const int aT = theH / 3;
  const int aG = ghostCorner(aT);
  if (aG < 0)
  {
    const int* aV = &myTriV[3 * aT];
    const Point& aA = myPnts[aV[0]];
    const Point& aB = myPnts[aV[1]];
    const Point& aC = myPnts[aV[2]];
    const Point& aD = myPnts[theD];
    return BRepMesh_Predicates::InCircle(aA.X, aA.Y, aB.X, aB.Y, aC.X, aC.Y, aD.X, aD.Y) > 0;
  }
  // The disk of a ghost triangle is the open half-plane beyond its hull edge.
  const int aHull = 3 * aT + aG;
  return orient(origin(aHull), target(aHull), theD) > 0;
}

void BRepMesh_DelaunCore::flip(const int theH)
{
  // (X, Y, Z) and (W, Z, Y) across Y-Z become (X, Y, W) and (X, W, Z).
  const int aHU = myTriN[theH];
  const int aX = myTriV[theH], aY = origin(theH), aZ = target(theH), aW = myTriV[aHU];
  const int aNZX = myTriN[nextOf(theH)], aNXY = myTriN[prevOf(theH)];
  const int aNYW = myTriN[nextOf(aHU)], aNWZ = myTriN[prevOf(aHU)];
  const uint8_t aFZX = myTriF[nextOf(theH)], aFXY = myTriF[prevOf(theH)];
  const uint8_t aFYW = myTriF[nextOf(aHU)], aFWZ = myTriF[prevOf(aHU)];
  deleteTriangle(theH / 3);
  deleteTriangle(aHU / 3);
  const int aT = newTriangle(aX, aY, aW);
  const int aU = newTriangle(aX, aW, aZ);
  link(3 * aT, aNYW);
  link(3 * aT + 2, aNXY);
  link(3 * aU, aNWZ);
  link(3 * aU + 1, aNZX);
  link(3 * aT + 1, 3 * aU + 2);
  myTriF[3 * aT] = aFYW;
  myTriF[3 * aT + 2] = aFXY;
  myTriF[3 * aU] = aFWZ;
  myTriF[3 * aU + 1] = aFZX;
  myStack.push_back(3 * aT);
  myStack.push_back(3 * aU);
}

void BRepMesh_DelaunCore::legalize(const int theV)
{
  // Every stacked half-edge lies opposite theV in a triangle of its star.
  // Each flip removes an edge for good from the Delaunay-improving sequence,
  // so the count is bounded by the mesh size; the cap only guards bugs.
  size_t aBudget = myTriV.size() + 64;
  while (!myStack.empty())
  {
    const int aH = myStack.back();
    myStack.pop_back();
    if (myTriV[aH] != theV || (myTriF[aH] & EdgeFlag_Constrained) != 0)
      continue;
    if (!inDisk(aH, myTriV[myTriN[aH]]))
      continue;
    if (aBudget-- == 0)
    {
      myStack.clear();
      fail("edge flipping does not converge");
    }
    flip(aH);
  }
}

int BRepMesh_DelaunCore::findHalfEdge(const int theFrom, const int theTo) const
{
  const int aStart = myVertexEdge[theFrom];
  if (aStart < 0)
    return -1;
  int aH = aStart;
  const size_t aMax = myTriV.size();
  for (size_t aStep = 0; aStep < aMax; ++aStep)
  {
    // aH is the corner of theFrom; the edge theFrom -> next corner is prevOf(aH).
    if (myTriV[nextOf(aH)] == theTo)
      return prevOf(aH);
    aH = nextOf(myTriN[nextOf(aH)]);
    if (aH == aStart)
      return -1;
  }
  fail("vertex star is not closed");
}

int BRepMesh_DelaunCore::EdgeFlags(const int theFrom, const int theTo) const
{
  if (!myIsBuilt || theFrom < 0 || theTo < 0 || theFrom >= NbPoints() || theTo >= NbPoints())
    return -1;
  const int aH = findHalfEdge(myVertex[theFrom], myVertex[theTo]);
  return aH < 0 ? -1 : myTriF[aH];
}

void BRepMesh_DelaunCore::InsertConstraint(const int theFrom, const int theTo,
                                           const uint8_t theLeftFlags, const uint8_t theRightFlags)
{
  if (theFrom < 0 || theTo < 0 || theFrom >= NbPoints() || theTo >= NbPoints())
    fail("constraint vertex out of range");
  const int aFrom = myRepr[theFrom], aTo = myRepr[theTo];
  if (aFrom == aTo)
    return;
  // Kept by input number: a rebuild renumbers the vertices.
  const uint8_t aLeft = theLeftFlags | EdgeFlag_Constrained;
  const uint8_t aRight = theRightFlags | EdgeFlag_Constrained;
  if (((aLeft | aRight) & (EdgeFlag_FrontierIn | EdgeFlag_FrontierOut)) != 0)
    myHasFrontier = true;
  myConstraints.push_back(Constraint{aFrom, aTo, aLeft, aRight});
  if (myIsBuilt)
    insertSegment(myVertex[aFrom], myVertex[aTo], aLeft, aRight);
}

void BRepMesh_DelaunCore::insertSegment(const int theFrom, const int theTo,
                                        const uint8_t theLeftFlags, const uint8_t theRightFlags)
{
  const Point& aTo = myPnts[theTo];
  // Same direction as theFrom -> theTo, for a vertex collinear with both.
  auto isAhead = [&](const int theS, const int theX) {
    const Point& aS = myPnts[theS];
    const Point& aX = myPnts[theX];
    if (aS.X != aTo.X)
      return (aTo.X > aS.X) == (aX.X > aS.X) && aX.X != aS.X;
    return (aTo.Y > aS.Y) == (aX.Y > aS.Y) && aX.Y != aS.Y;
  };
  auto markEdge = [&](const int theH) {
    myTriF[theH] |= theLeftFlags;
    myTriF[myTriN[theH]] |= theRightFlags;
  };

  std::vector<int> aLeft, aRight, aLeftTwins, aRightTwins, aDead;
  std::vector<uint8_t> aLeftFlags, aRightFlags;
  int aS = theFrom;
  // Each pass either reaches theTo or moves to a vertex strictly closer.
  for (int aPass = 0; aS != theTo; ++aPass)
  {
    if (aPass > NbPoints())
      fail("constraint recovery does not converge");

    // Find, in the star of aS, the edge to theTo, a vertex on the segment, or
    // the triangle the segment leaves aS through.
    int anExit = -1, aNextS = -1, anEdge = -1;
    const int aStart = myVertexEdge[aS];
    int aH = aStart;
    for (size_t aStep = 0;; ++aStep)
    {
      if (aStep > myTriV.size())
        fail("vertex star is not closed");
      const int aX = myTriV[nextOf(aH)], aY = myTriV[prevOf(aH)];
      if (aX == theTo)
      {
        anEdge = prevOf(aH);
        break;
      }
      if (aY == theTo)
      {
        anEdge = myTriN[nextOf(aH)];
        break;
      }
      const int anOX = aX == THE_GHOST ? 1 : orient(aS, theTo, aX);
      const int anOY = aY == THE_GHOST ? 1 : orient(aS, theTo, aY);
      if (anOX == 0 && isAhead(aS, aX))
      {
        anEdge = prevOf(aH);
        aNextS = aX;
        break;
      }
      if (anOY == 0 && isAhead(aS, aY))
      {
        anEdge = myTriN[nextOf(aH)];
        aNextS = aY;
        break;
      }
      if (aX != THE_GHOST && aY != THE_GHOST && anOX < 0 && anOY > 0)
      {
        anExit = aH;
        break;
      }
      aH = nextOf(myTriN[nextOf(aH)]);
      if (aH == aStart)
        fail("constraint leaves the triangulated region");
    }
    if (anEdge >= 0)
    {
      markEdge(anEdge);
      aS = aNextS >= 0 ? aNextS : theTo;
      continue;
    }

    // Walk along the segment collecting the crossed triangles and the two
    // chains of vertices left and right of it.
    aLeft.assign(1, aS);
    aRight.assign(1, aS);
    aLeftTwins.clear();
    aRightTwins.clear();
    aLeftFlags.clear();
    aRightFlags.clear();
    aDead.assign(1, anExit / 3);
    aRight.push_back(myTriV[nextOf(anExit)]);
    aLeft.push_back(myTriV[prevOf(anExit)]);
    aRightTwins.push_back(myTriN[prevOf(anExit)]);
    aRightFlags.push_back(myTriF[prevOf(anExit)]);
    aLeftTwins.push_back(myTriN[nextOf(anExit)]);
    aLeftFlags.push_back(myTriF[nextOf(anExit)]);
    int aCross = anExit;
    int anEnd = -1;
    for (size_t aStep = 0;; ++aStep)
    {
      if (aStep > myTriV.size())
        fail("constraint walk does not converge");
      if ((myTriF[aCross] & EdgeFlag_Constrained) != 0)
        fail("constraint links cross each other");
      const int aHU = myTriN[aCross];
      const int aZ = myTriV[aHU];
      if (aZ == THE_GHOST || ghostCorner(aHU / 3) >= 0)
        fail("constraint leaves the triangulated region");
      aDead.push_back(aHU / 3);
      const int anOZ = aZ == theTo ? 0 : orient(aS, theTo, aZ);
      if (anOZ == 0)
      {
        aLeftTwins.push_back(myTriN[prevOf(aHU)]);
        aLeftFlags.push_back(myTriF[prevOf(aHU)]);
        aRightTwins.push_back(myTriN[nextOf(aHU)]);
        aRightFlags.push_back(myTriF[nextOf(aHU)]);
        anEnd = aZ;
        break;
      }
      if (anOZ > 0)
      {
        aLeft.push_back(aZ);
        aLeftTwins.push_back(myTriN[prevOf(aHU)]);
        aLeftFlags.push_back(myTriF[prevOf(aHU)]);
        aCross = nextOf(aHU);
      }
      else
      {
        aRight.push_back(aZ);
        aRightTwins.push_back(myTriN[nextOf(aHU)]);
        aRightFlags.push_back(myTriF[nextOf(aHU)]);
        aCross = prevOf(aHU);
      }
    }
    aLeft.push_back(anEnd);
    aRight.push_back(anEnd);

    for (const int aT : aDead)
      deleteTriangle(aT);
    // Where the segment passes close around a vertex, a chain can come back
    // to a vertex it has visited, enclosing an edge or a few triangles that
    // the segment does not cross. They are removed too and their vertices
    // and constraints put back once the segment is in.
    std::vector<int> anInner;
    std::vector<Constraint> aLost;
    removeLoops(aLeft, aLeftTwins, aLeftFlags, anInner, aLost);
    removeLoops(aRight, aRightTwins, aRightFlags, anInner, aLost);
    // The right cavity is walked from the end back to the start so that its
    // chain, too, lies left of its base edge.
    std::reverse(aRight.begin(), aRight.end());
    std::reverse(aRightTwins.begin(), aRightTwins.end());
    std::reverse(aRightFlags.begin(), aRightFlags.end());
    int aLeftBase = -1, aRightBase = -1;
    retriangulateCavity(aLeft, aLeftTwins, aLeftFlags, aLeftBase);
    retriangulateCavity(aRight, aRightTwins, aRightFlags, aRightBase);
    link(aLeftBase, aRightBase);
    myTriF[aLeftBase] = theLeftFlags;
    myTriF[aRightBase] = theRightFlags;
    myLast = aLeftBase / 3;
    for (const int aV : anInner)
    {
      myVertexEdge[aV] = -1;
      insertVertex(aV);
    }
    for (const Constraint& aC : aLost)
      insertSegment(aC.From, aC.To, aC.Left, aC.Right);
    aS = anEnd;
  }
}

void BRepMesh_DelaunCore::removeLoops(std::vector<int>& theChain, std::vector<int>& theTwins,
                                      std::vector<uint8_t>& theFlags, std::vector<int>& theInner,
                                      std::vector<Constraint>& theLost)
{
  // The chain is kept on a stack; meeting a vertex already on it closes a
  // loop, whose vertices and edges are popped. myChainPos holds the stack
  // position of each vertex on it.
  std::vector<int> aChain, aTwins, aLoopTwins;
  std::vector<uint8_t> aFlags;
  if (myChainPos.size() < myPnts.size())
    myChainPos.resize(myPnts.size(), -1);
  aChain.push_back(theChain[0]);
  myChainPos[theChain[0]] = 0;
  for (size_t i = 1; i < theChain.size(); ++i)
  {
    const int aV = theChain[i];
    const int aPos = myChainPos[aV];
    if (aPos < 0)
    {
      myChainPos[aV] = (int)aChain.size();
      aChain.push_back(aV);
      aTwins.push_back(theTwins[i - 1]);
      aFlags.push_back(theFlags[i - 1]);
      continue;
    }
    // Edges of the loop, the closing one included, seen from the cavity.
    for (size_t k = (size_t)aPos; k + 1 < aChain.size(); ++k)
    {
      aLoopTwins.push_back(aTwins[k]);
      if ((aFlags[k] & EdgeFlag_Constrained) != 0)
        theLost.push_back(Constraint{aChain[k], aChain[k + 1], aFlags[k], myTriF[aTwins[k]]});
    }
    aLoopTwins.push_back(theTwins[i - 1]);
    if ((theFlags[i - 1] & EdgeFlag_Constrained) != 0)
      theLost.push_back(Constraint{aChain.back(), aV, theFlags[i - 1], myTriF[theTwins[i - 1]]});
    while ((int)aChain.size() > aPos + 1)
    {
      theInner.push_back(aChain.back());
      myChainPos[aChain.back()] = -1;
      aChain.pop_back();
      aTwins.pop_back();
      aFlags.pop_back();
    }
  }
  if (aChain.size() < 3)
  {
    for (const int aV : aChain)
      myChainPos[aV] = -1;
    fail("constraint cavity is not a simple polygon");
  }

  // Triangles enclosed by the loops: flooded from the outer sides of the
  // loop edges, up to the cavity. Reaching the hull would mean the loop did
  // not enclose them.
  std::vector<int> anIsland;
  std::unordered_set<int> aSeen;
  for (const int aH : aLoopTwins)
  {
    if (isLive(aH / 3) && aSeen.insert(aH / 3).second)
      anIsland.push_back(aH / 3);
  }
  for (size_t k = 0; k < anIsland.size(); ++k)
  {
    const int aT = anIsland[k];
    if (ghostCorner(aT) >= 0)
    {
      for (const int aV : aChain)
        myChainPos[aV] = -1;
      fail("constraint cavity is not a simple polygon");
    }
    for (int i = 0; i < 3; ++i)
    {
      const int aN = myTriN[3 * aT + i] / 3;
      if (isLive(aN) && aSeen.insert(aN).second)
        anIsland.push_back(aN);
    }
  }
  // Their vertices off the chain and their inner constraints come back later.
  for (const int aV : theInner)
    myChainPos[aV] = -2;
  for (const int aT : anIsland)
  {
    for (int i = 0; i < 3; ++i)
    {
      const int aH = 3 * aT + i;
      const int aV = myTriV[aH];
      if (myChainPos[aV] == -1)
      {
        myChainPos[aV] = -2;
        theInner.push_back(aV);
      }
      const int aTwin = myTriN[aH];
      if ((myTriF[aH] & EdgeFlag_Constrained) != 0 && aSeen.count(aTwin / 3) != 0 && origin(aH) < target(aH))
        theLost.push_back(Constraint{origin(aH), target(aH), myTriF[aH], myTriF[aTwin]});
    }
  }
  for (const int aV : theInner)
    myChainPos[aV] = -1;
  for (const int aV : aChain)
    myChainPos[aV] = -1;
  for (const int aT : anIsland)
    deleteTriangle(aT);

  theChain.swap(aChain);
  theTwins.swap(aTwins);
  theFlags.swap(aFlags);
}

void BRepMesh_DelaunCore::retriangulateCavity(const std::vector<int>& thePolygon,
                                              const std::vector<int>& theTwins,
                                              const std::vector<uint8_t>& theFlags,
                                              int& theBaseHalfEdge)
{
  // thePolygon runs from the base edge's start along the chain to its end,
  // the chain on the left of the base. The vertex of the chain whose circle
  // through the base holds no other chain vertex makes the Delaunay triangle
  // on the base; the two sides of it are handled the same way.
  struct Task
  {
    int Lo, Hi, Parent;
  };
  std::vector<Task> aTasks;
  aTasks.push_back(Task{0, (int)thePolygon.size() - 1, -1});
  while (!aTasks.empty())
  {
    const Task aTask = aTasks.back();
    aTasks.pop_back();
    if (aTask.Hi == aTask.Lo + 1)
    {
      link(aTask.Parent, theTwins[aTask.Lo]);
      myTriF[aTask.Parent] = theFlags[aTask.Lo];
      continue;
    }
    const Point& aA = myPnts[thePolygon[aTask.Lo]];
    const Point& aB = myPnts[thePolygon[aTask.Hi]];
    int aC = aTask.Lo + 1;
    for (int j = aTask.Lo + 2; j < aTask.Hi; ++j)
    {
      const Point& aPC = myPnts[thePolygon[aC]];
      const Point& aPJ = myPnts[thePolygon[j]];
      if (BRepMesh_Predicates::InCircle(aA.X, aA.Y, aB.X, aB.Y, aPC.X, aPC.Y, aPJ.X, aPJ.Y) > 0)
        aC = j;
    }
    const int aT = newTriangle(thePolygon[aTask.Lo], thePolygon[aTask.Hi], thePolygon[aC]);
    if (aTask.Parent >= 0)
      link(aTask.Parent, 3 * aT + 2);
    else
      theBaseHalfEdge = 3 * aT + 2;
    aTasks.push_back(Task{aTask.Lo, aC, 3 * aT + 1});
    aTasks.push_back(Task{aC, aTask.Hi, 3 * aT});
  }
}

void BRepMesh_DelaunCore::domainMembers(std::vector<int>& theMembers) const
{
  std::vector<char> isSeen;
  std::vector<int> aRegion;
  domainMembers(theMembers, isSeen, aRegion);
}

void BRepMesh_DelaunCore::domainMembers(std::vector<int>& theMembers, std::vector<char>& isSeen,
                                        std::vector<int>& aRegion) const
{
  theMembers.clear();
  if (!myIsBuilt)
    return;
  const int aNbTri = (int)(myTriV.size() / 3);
  if (!myHasFrontier)
  {
    for (int aT = 0; aT < aNbTri; ++aT)
    {
      if (isLive(aT) && ghostCorner(aT) < 0)
        theMembers.push_back(aT);
    }
    return;
  }
  const uint8_t aFrontier = EdgeFlag_FrontierIn | EdgeFlag_FrontierOut;
  isSeen.assign(aNbTri, 0);
  for (int aSeed = 0; aSeed < aNbTri; ++aSeed)
  {
    if (!isLive(aSeed) || isSeen[aSeed] != 0)
      continue;
    // Flood one region through edges that are not frontier; aRegion is
    // both the queue and the member list.
    bool hasGhost = false, hasIn = false, hasOut = false;
    aRegion.assign(1, aSeed);
    isSeen[aSeed] = 1;
    for (size_t k = 0; k < aRegion.size(); ++k)
    {
      const int aT = aRegion[k];
      hasGhost = hasGhost || ghostCorner(aT) >= 0;
      for (int i = 0; i < 3; ++i)
      {
        const uint8_t aF = myTriF[3 * aT + i];
        if ((aF & aFrontier) != 0)
        {
          // Two glued outlines leave both flags on their common edge.
          if ((aF & EdgeFlag_FrontierIn) != 0)
            hasIn = true;
          else
            hasOut = true;
          continue;
        }
        const int aN = myTriN[3 * aT + i] / 3;
        if (isSeen[aN] == 0)
        {
          isSeen[aN] = 1;
          aRegion.push_back(aN);
        }
      }
    }
    if (!hasGhost && hasIn && !hasOut)
    {
      for (const int aT : aRegion)
        isSeen[aT] = 2;
    }
  }
  // Members in increasing order: one pass over the marks instead of a sort.
  for (int aT = 0; aT < aNbTri; ++aT)
  {
    if (isSeen[aT] == 2)
      theMembers.push_back(aT);
  }
}

void BRepMesh_DelaunCore::DomainTriangles(std::vector<int>& theTriangles) const
{
  std::vector<int> aMembers;
  domainMembers(aMembers);
  theTriangles.clear();
  theTriangles.reserve(3 * aMembers.size());
  for (const int aT : aMembers)
    for (int i = 0; i < 3; ++i)
      theTriangles.push_back(myInput[myTriV[3 * aT + i]]);
}

void BRepMesh_DelaunCore::Export(Output& theOutput) const
{
  theOutput.Edges.clear();
  theOutput.EdgeFlags.clear();
  theOutput.Triangles.clear();
  theOutput.TriangleEdges.clear();
  theOutput.NbConstrained = 0;
  if (!myIsBuilt)
    return;

  // Edge number + 1 of each half-edge, signed by its direction.
  std::vector<int>& anEdgeOf = theOutput.Scratch.EdgeOf;
  anEdgeOf.assign(myTriV.size(), 0);
  auto addEdge = [&](const int theH) {
    theOutput.Edges.push_back(myInput[origin(theH)]);
    theOutput.Edges.push_back(myInput[target(theH)]);
    theOutput.EdgeFlags.push_back(myTriF[theH]);
    const int anId = (int)theOutput.EdgeFlags.size();
    anEdgeOf[theH] = anId;
    anEdgeOf[myTriN[theH]] = -anId;
  };
  for (size_t aH = 0; aH < myTriV.size(); ++aH)
  {
    if (!isLive((int)aH / 3) || (myTriF[aH] & EdgeFlag_Constrained) == 0 || anEdgeOf[aH] != 0)
      continue;
    const int aTwin = myTriN[aH];
    const bool isIn = (myTriF[aH] & EdgeFlag_FrontierIn) != 0;
    const bool isTwinIn = (myTriF[aTwin] & EdgeFlag_FrontierIn) != 0;
    addEdge(isTwinIn && !isIn ? aTwin : (int)aH);
  }
  theOutput.NbConstrained = (int)theOutput.EdgeFlags.size();

  std::vector<int>& aMembers = theOutput.Scratch.Members;
  domainMembers(aMembers, theOutput.Scratch.Seen, theOutput.Scratch.Region);
  theOutput.Triangles.reserve(3 * aMembers.size());
  theOutput.TriangleEdges.reserve(3 * aMembers.size());
  for (const int aT : aMembers)
  {
    for (int i = 0; i < 3; ++i)
    {
      // Corner i to corner i + 1 is the half-edge opposite corner i + 2.
      const int aH = 3 * aT + (i + 2) % 3;
      if (anEdgeOf[aH] == 0)
        addEdge(aH);
      theOutput.Triangles.push_back(myInput[myTriV[3 * aT + i]]);
      theOutput.TriangleEdges.push_back(anEdgeOf[aH]);
    }
  }
}

bool BRepMesh_DelaunCore::Validate(const bool theCheckDelaunay, std::string* theError) const
{
  auto report = [theError](const std::string& theText) {
    if (theError != nullptr)
      *theError = theText;
    return false;
  };
  if (!myIsBuilt)
    return true;
  const int aNbTri = (int)(myTriV.size() / 3);
  for (int aT = 0; aT < aNbTri; ++aT)
  {
    if (!isLive(aT))
      continue;
    const int aG = ghostCorner(aT);
    if (aG < 0 && orient(myTriV[3 * aT], myTriV[3 * aT + 1], myTriV[3 * aT + 2]) <= 0)
      return report("triangle " + std::to_string(aT) + " is not counter-clockwise");
    for (int i = 0; i < 3; ++i)
    {
      const int aH = 3 * aT + i;
      const int aTwin = myTriN[aH];
      if (aTwin < 0 || !isLive(aTwin / 3) || myTriN[aTwin] != aH)
        return report("half-edge " + std::to_string(aH) + " has no twin");
      if (origin(aTwin) != target(aH) || target(aTwin) != origin(aH))
        return report("half-edge " + std::to_string(aH) + " and its twin differ");
      if ((myTriF[aH] & EdgeFlag_Constrained) != (myTriF[aTwin] & EdgeFlag_Constrained))
        return report("constraint flag on one side only at " + std::to_string(aH));
      if (theCheckDelaunay && (myTriF[aH] & EdgeFlag_Constrained) == 0 && aG < 0
          && ghostCorner(aTwin / 3) < 0 && inDisk(aH, myTriV[aTwin]))
        return report("edge " + std::to_string(aH) + " is not locally Delaunay");
    }
  }
  for (int aV = 0; aV < NbPoints(); ++aV)
  {
    const int aH = myVertexEdge[aV];
    if (aH >= 0 && (!isLive(aH / 3) || myTriV[aH] != aV))
      return report("vertex " + std::to_string(aV) + " has a stale star entry");
  }
  return true;
}
