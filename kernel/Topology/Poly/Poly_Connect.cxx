#include <Poly_Connect.hxx>

#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cstdint>

namespace
{
  struct EdgeUse
  {
    std::uint64_t Key;   //!< (smaller node, larger node)
    Standard_Integer Triangle; //!< 0-based
    Standard_Integer Local;    //!< 0..2, the node opposite the edge
    bool operator<(const EdgeUse& theOther) const
    {
      return Key != theOther.Key ? Key < theOther.Key : Triangle < theOther.Triangle;
    }
  };

  //! True when corner theK repeats an earlier corner: a node of a degenerate
  //! triangle is counted once.
  bool isRepeated(const Standard_Integer* theN, const int theK)
  {
    return (theK == 1 && theN[1] == theN[0]) || (theK == 2 && (theN[2] == theN[0] || theN[2] == theN[1]));
  }
}

void Poly_Connect::Load(const quorvane::handle<Poly_Triangulation>& theTriangulation)
{
  myTriangulation = theTriangulation;
  myAdjacent.clear();
  myOpposite.clear();
  myNodeStart.clear();
  myNodeTris.clear();
  myCurrent = myEnd = 0;
  if (theTriangulation.IsNull())
    return;

  const NCollection_Array1<gp_Pnt>& aNodes = theTriangulation->Nodes();
  const Poly_Array1OfTriangle& aTris = theTriangulation->Triangles();
  myNodeLower = aNodes.Lower();
  myTriLower = aTris.Lower();
  const Standard_Integer aNbNodes = aNodes.Length();
  const Standard_Integer aNbTris = aTris.Length();
  myAdjacent.assign(3 * static_cast<size_t>(aNbTris), 0);
  myOpposite.assign(3 * static_cast<size_t>(aNbTris), 0);
  myNodeStart.assign(static_cast<size_t>(aNbNodes) + 1, 0);

  // 0-based corners of every usable triangle; -1 marks a left-out one.
  std::vector<Standard_Integer> aCorners(3 * static_cast<size_t>(aNbTris), -1);
  std::vector<EdgeUse> anEdges;
  anEdges.reserve(3 * static_cast<size_t>(aNbTris));
  for (Standard_Integer aTri = 0; aTri < aNbTris; ++aTri)
  {
    Standard_Integer aN[3];
    aTris.Value(aTri + myTriLower).Get(aN[0], aN[1], aN[2]);
    bool isValid = true;
    for (Standard_Integer& aNode : aN)
    {
      aNode -= myNodeLower;
      isValid = isValid && aNode >= 0 && aNode < aNbNodes;
    }
    if (!isValid)
      continue;
    for (int k = 0; k < 3; ++k)
    {
      aCorners[3 * aTri + k] = aN[k];
      if (!isRepeated(aN, k))
        ++myNodeStart[aN[k] + 1];
    }
    for (int k = 0; k < 3; ++k)
    {
      const Standard_Integer a = aN[(k + 1) % 3], b = aN[(k + 2) % 3];
      if (a == b)
        continue;
      const std::uint64_t aKey = (std::uint64_t(std::min(a, b)) << 32) | std::uint32_t(std::max(a, b));
      anEdges.push_back({aKey, aTri, k});
    }
  }

  for (Standard_Integer aNode = 0; aNode < aNbNodes; ++aNode)
    myNodeStart[aNode + 1] += myNodeStart[aNode];
  myNodeTris.resize(myNodeStart[aNbNodes]);
  std::vector<Standard_Integer> aFill(myNodeStart.begin(), myNodeStart.end() - 1);
  for (Standard_Integer aTri = 0; aTri < aNbTris; ++aTri)
  {
    const Standard_Integer* aN = &aCorners[3 * aTri];
    if (aN[0] < 0)
      continue;
    for (int k = 0; k < 3; ++k)
    {
      if (!isRepeated(aN, k))
        myNodeTris[aFill[aN[k]]++] = aTri + myTriLower;
    }
  }

  std::sort(anEdges.begin(), anEdges.end());
  for (size_t aFirst = 0; aFirst < anEdges.size();)
  {
    size_t aLast = aFirst + 1;
    while (aLast < anEdges.size() && anEdges[aLast].Key == anEdges[aFirst].Key)
      ++aLast;
    if (aLast - aFirst == 2 && anEdges[aFirst].Triangle != anEdges[aFirst + 1].Triangle)
    {
      const EdgeUse& aU = anEdges[aFirst];
      const EdgeUse& aV = anEdges[aFirst + 1];
      myAdjacent[3 * aU.Triangle + aU.Local] = aV.Triangle + myTriLower;
      myAdjacent[3 * aV.Triangle + aV.Local] = aU.Triangle + myTriLower;
      myOpposite[3 * aU.Triangle + aU.Local] = aCorners[3 * aV.Triangle + aV.Local] + myNodeLower;
      myOpposite[3 * aV.Triangle + aV.Local] = aCorners[3 * aU.Triangle + aU.Local] + myNodeLower;
    }
    aFirst = aLast;
  }
}

Standard_Integer Poly_Connect::Triangle(const Standard_Integer theNode) const
{
  const Standard_Integer aNode = theNode - myNodeLower;
  if (aNode < 0 || static_cast<size_t>(aNode) + 1 >= myNodeStart.size())
    return 0;
  return myNodeStart[aNode] < myNodeStart[aNode + 1] ? myNodeTris[myNodeStart[aNode]] : 0;
}

const Standard_Integer* Poly_Connect::triple(const std::vector<Standard_Integer>& theData,
                                             const Standard_Integer theTriangle, const char* theWhere) const
{
  if (theTriangle < myTriLower || static_cast<size_t>(theTriangle - myTriLower) * 3 >= theData.size())
    throw Standard_OutOfRange(theWhere);
  return &theData[3 * static_cast<size_t>(theTriangle - myTriLower)];
}

void Poly_Connect::Triangles(const Standard_Integer theTriangle,
                             Standard_Integer& theT1, Standard_Integer& theT2, Standard_Integer& theT3) const
{
  const Standard_Integer* anAdj = triple(myAdjacent, theTriangle, "Poly_Connect::Triangles");
  theT1 = anAdj[0];
  theT2 = anAdj[1];
  theT3 = anAdj[2];
}

void Poly_Connect::Nodes(const Standard_Integer theTriangle,
                         Standard_Integer& theN1, Standard_Integer& theN2, Standard_Integer& theN3) const
{
  const Standard_Integer* anOpp = triple(myOpposite, theTriangle, "Poly_Connect::Nodes");
  theN1 = anOpp[0];
  theN2 = anOpp[1];
  theN3 = anOpp[2];
}

void Poly_Connect::Initialize(const Standard_Integer theNode)
{
  const Standard_Integer aNode = theNode - myNodeLower;
  if (aNode < 0 || static_cast<size_t>(aNode) + 1 >= myNodeStart.size())
  {
    myCurrent = myEnd = 0;
    return;
  }
  myCurrent = static_cast<size_t>(myNodeStart[aNode]);
  myEnd = static_cast<size_t>(myNodeStart[aNode + 1]);
}

Standard_Integer Poly_Connect::Value() const
{
  if (myCurrent >= myEnd)
    throw Standard_NoSuchObject("Poly_Connect::Value");
  return myNodeTris[myCurrent];
}
