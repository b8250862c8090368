#include <Poly_Triangulation.hxx>

#include <Bnd_Box.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <cmath>
#include <vector>

// The buffers are handed to other libraries as plain arrays.
static_assert(sizeof(gp_Pnt) == 3 * sizeof(double), "nodes must be three packed doubles");
static_assert(sizeof(Poly_Triangle) == 3 * sizeof(int), "triangles must be three packed ints");

namespace
{
  //! A copy of theSource renumbered from 1.
  template <class T>
  NCollection_Array1<T> copyFromOne(const NCollection_Array1<T>& theSource)
  {
    NCollection_Array1<T> aCopy(theSource);
    aCopy.UpdateLowerBound(1);
    return aCopy;
  }

  //! Resizes theArray to 1..theLength, keeping the old items if asked;
  //! an empty result owns nothing.
  template <class T>
  void resizeArray(NCollection_Array1<T>& theArray, const Standard_Integer theLength,
                   const Standard_Boolean theToCopyOld, const T& theFill)
  {
    if (theLength == 0)
    {
      theArray = NCollection_Array1<T>();
      return;
    }
    const Standard_Integer anOldLength = theToCopyOld ? theArray.Length() : 0;
    if (theToCopyOld)
      theArray.UpdateLowerBound(1);
    theArray.Resize(1, theLength, theToCopyOld);
    for (Standard_Integer anIndex = anOldLength + 1; anIndex <= theLength; ++anIndex)
      theArray.ChangeValue(anIndex) = theFill;
  }
}

Poly_Triangulation::Poly_Triangulation()
: myDeflection(0.0),
  myPurpose(Poly_MeshPurpose_NONE)
{
}

Poly_Triangulation::Poly_Triangulation(const Standard_Integer theNbNodes,
                                       const Standard_Integer theNbTriangles,
                                       const Standard_Boolean theHasUVNodes,
                                       const Standard_Boolean theHasNormals)
: myDeflection(0.0),
  myPurpose(Poly_MeshPurpose_NONE)
{
  if (theNbNodes < 0 || theNbTriangles < 0)
    throw Standard_RangeError("Poly_Triangulation: negative count");
  ResizeNodes(theNbNodes, Standard_False);
  ResizeTriangles(theNbTriangles, Standard_False);
  if (theHasUVNodes)
    AddUVNodes();
  if (theHasNormals)
    AddNormals();
}

Poly_Triangulation::Poly_Triangulation(const NCollection_Array1<gp_Pnt>& theNodes,
                                       const Poly_Array1OfTriangle& theTriangles)
: myNodes(copyFromOne(theNodes)),
  myTriangles(copyFromOne(theTriangles)),
  myDeflection(0.0),
  myPurpose(Poly_MeshPurpose_NONE)
{
}

Poly_Triangulation::Poly_Triangulation(const NCollection_Array1<gp_Pnt>& theNodes,
                                       const NCollection_Array1<gp_Pnt2d>& theUVNodes,
                                       const Poly_Array1OfTriangle& theTriangles)
: myNodes(copyFromOne(theNodes)),
  myUVNodes(copyFromOne(theUVNodes)),
  myTriangles(copyFromOne(theTriangles)),
  myDeflection(0.0),
  myPurpose(Poly_MeshPurpose_NONE)
{
  if (theUVNodes.Length() != theNodes.Length())
    throw Standard_DimensionError("Poly_Triangulation: wrong length of UV nodes");
}

Poly_Triangulation::Poly_Triangulation(const quorvane::handle<Poly_Triangulation>& theTriangulation)
: myDeflection(0.0),
  myPurpose(Poly_MeshPurpose_NONE)
{
  if (theTriangulation.IsNull())
    return;
  myNodes = copyFromOne(theTriangulation->myNodes);
  myUVNodes = copyFromOne(theTriangulation->myUVNodes);
  myTriangles = copyFromOne(theTriangulation->myTriangles);
  myNormals = copyFromOne(theTriangulation->myNormals);
  myDeflection = theTriangulation->myDeflection;
  myPurpose = theTriangulation->myPurpose;
}

Poly_Triangulation::~Poly_Triangulation() {}

quorvane::handle<Poly_Triangulation> Poly_Triangulation::Copy() const
{
  return new Poly_Triangulation(quorvane::handle<Poly_Triangulation>(const_cast<Poly_Triangulation*>(this)));
}

gp_Dir Poly_Triangulation::Normal(const Standard_Integer theIndex) const
{
  NCollection_Vec3<Standard_ShortReal> aNorm;
  Normal(theIndex, aNorm);
  return gp_Dir(aNorm.x(), aNorm.y(), aNorm.z());
}

void Poly_Triangulation::Normal(const Standard_Integer theIndex, NCollection_Vec3<Standard_ShortReal>& theNormal) const
{
  if (myNormals.IsEmpty())
    throw Standard_NullObject("Poly_Triangulation::Normal : no normals");
  if (theIndex < 1 || theIndex > NbNodes())
    throw Standard_OutOfRange("Poly_Triangulation::Normal : index out of range");
  const Standard_Integer aBase = myNormals.Lower() + 3 * (theIndex - 1);
  theNormal.SetValues(myNormals.Value(aBase), myNormals.Value(aBase + 1), myNormals.Value(aBase + 2));
}

void Poly_Triangulation::SetNormal(const Standard_Integer theIndex, const gp_Dir& theNormal)
{
  SetNormal(theIndex, NCollection_Vec3<Standard_ShortReal>(static_cast<Standard_ShortReal>(theNormal.X()),
                                                           static_cast<Standard_ShortReal>(theNormal.Y()),
                                                           static_cast<Standard_ShortReal>(theNormal.Z())));
}

void Poly_Triangulation::SetNormal(const Standard_Integer theIndex, const NCollection_Vec3<Standard_ShortReal>& theNormal)
{
  if (myNormals.IsEmpty())
    throw Standard_NullObject("Poly_Triangulation::SetNormal : no normals");
  if (theIndex < 1 || theIndex > NbNodes())
    throw Standard_OutOfRange("Poly_Triangulation::SetNormal : index out of range");
  const Standard_Integer aBase = myNormals.Lower() + 3 * (theIndex - 1);
  myNormals.ChangeValue(aBase) = theNormal.x();
  myNormals.ChangeValue(aBase + 1) = theNormal.y();
  myNormals.ChangeValue(aBase + 2) = theNormal.z();
}

void Poly_Triangulation::SetNormals(const NCollection_Array1<Standard_ShortReal>& theNormals)
{
  if (theNormals.IsEmpty())
  {
    RemoveNormals();
    return;
  }
  if (theNormals.Length() != 3 * NbNodes())
    throw Standard_DimensionError("Poly_Triangulation::SetNormals : wrong length");
  myNormals = copyFromOne(theNormals);
}

void Poly_Triangulation::SetNormals(const quorvane::handle<TShort_HArray1OfShortReal>& theNormals)
{
  if (theNormals.IsNull())
    RemoveNormals();
  else
    SetNormals(theNormals->Array1());
}

Standard_Boolean Poly_Triangulation::MinMax(Bnd_Box& theBox, const gp_Trsf& theTrsf, const Standard_Boolean) const
{
  if (myNodes.IsEmpty())
    return Standard_False;
  const Standard_Boolean isIdentity = theTrsf.Form() == gp_Identity;
  for (const gp_Pnt& aNode : myNodes)
    theBox.Add(isIdentity ? aNode : aNode.Transformed(theTrsf));
  return Standard_True;
}

void Poly_Triangulation::ResizeNodes(const Standard_Integer theNbNodes, const Standard_Boolean theToCopyOld)
{
  if (theNbNodes < 0 || theNbNodes > INT32_MAX / 3)
    throw Standard_RangeError("Poly_Triangulation::ResizeNodes : invalid count");
  const Standard_Boolean hasUV = HasUVNodes();
  const Standard_Boolean hasNormals = HasNormals();
  resizeArray(myNodes, theNbNodes, theToCopyOld, gp_Pnt(0.0, 0.0, 0.0));
  if (hasUV)
    resizeArray(myUVNodes, theNbNodes, theToCopyOld, gp_Pnt2d(0.0, 0.0));
  if (hasNormals)
  {
    const Standard_Integer anOldNodes = theToCopyOld ? myNormals.Length() / 3 : 0;
    resizeArray(myNormals, 3 * theNbNodes, theToCopyOld, Standard_ShortReal(0.0f));
    for (Standard_Integer aNode = anOldNodes + 1; aNode <= theNbNodes; ++aNode)
      myNormals.ChangeValue(3 * aNode) = 1.0f;
  }
}

void Poly_Triangulation::ResizeTriangles(const Standard_Integer theNbTriangles, const Standard_Boolean theToCopyOld)
{
  if (theNbTriangles < 0)
    throw Standard_RangeError("Poly_Triangulation::ResizeTriangles : invalid count");
  resizeArray(myTriangles, theNbTriangles, theToCopyOld, Poly_Triangle());
}

void Poly_Triangulation::AddUVNodes()
{
  if (HasUVNodes() || NbNodes() == 0)
    return;
  resizeArray(myUVNodes, NbNodes(), Standard_False, gp_Pnt2d(0.0, 0.0));
}

void Poly_Triangulation::AddNormals()
{
  if (HasNormals() || NbNodes() == 0)
    return;
  resizeArray(myNormals, 3 * NbNodes(), Standard_False, Standard_ShortReal(0.0f));
  for (Standard_Integer aNode = 1; aNode <= NbNodes(); ++aNode)
    myNormals.ChangeValue(3 * aNode) = 1.0f;
}

void Poly_Triangulation::ComputeNormals()
{
  const Standard_Integer aNbNodes = NbNodes();
  if (aNbNodes == 0)
    return;
  // Sums in double: long fans of small triangles would lose precision in float.
  std::vector<double> aSums(3 * static_cast<size_t>(aNbNodes), 0.0);
  const Standard_Integer aLower = myNodes.Lower();
  for (const Poly_Triangle& aTri : myTriangles)
  {
    Standard_Integer aN[3];
    aTri.Get(aN[0], aN[1], aN[2]);
    bool isValid = true;
    for (Standard_Integer& aNode : aN)
    {
      aNode -= aLower;
      isValid = isValid && aNode >= 0 && aNode < aNbNodes;
    }
    if (!isValid)
      continue;
    const gp_XYZ& aP0 = myNodes.Value(aN[0] + aLower).XYZ();
    // The cross product's length is twice the area: an area-weighted sum.
    const gp_XYZ aCross = (myNodes.Value(aN[1] + aLower).XYZ() - aP0).Crossed(myNodes.Value(aN[2] + aLower).XYZ() - aP0);
    for (const Standard_Integer aNode : aN)
    {
      aSums[3 * aNode] += aCross.X();
      aSums[3 * aNode + 1] += aCross.Y();
      aSums[3 * aNode + 2] += aCross.Z();
    }
  }
  AddNormals();
  for (Standard_Integer aNode = 0; aNode < aNbNodes; ++aNode)
  {
    const double* aSum = &aSums[3 * aNode];
    const double aLen = std::sqrt(aSum[0] * aSum[0] + aSum[1] * aSum[1] + aSum[2] * aSum[2]);
    NCollection_Vec3<Standard_ShortReal> aNorm(0.0f, 0.0f, 1.0f);
    if (aLen > 0.0 && std::isfinite(aLen))
      aNorm.SetValues(static_cast<Standard_ShortReal>(aSum[0] / aLen), static_cast<Standard_ShortReal>(aSum[1] / aLen),
                      static_cast<Standard_ShortReal>(aSum[2] / aLen));
    SetNormal(aNode + 1, aNorm);
  }
}
