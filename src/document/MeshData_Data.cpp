#include <MeshData_Data.h>

#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <NCollection_Array1.hxx>
#include <OSD_Parallel.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
  std::atomic<int> THE_MESH_COUNTER(0);

  Standard_Integer nodeIncrement(const MeshData_Data::AllocStrategy theStrategy)
  {
    switch (theStrategy)
    {
      case MeshData_Data::AllocStrategy_Dynamic:
      case MeshData_Data::AllocStrategy_ExactAttributes:
        return 256;
      default:
        return 0;
    }
  }

  Standard_Integer attributeIncrement(const MeshData_Data::AllocStrategy theStrategy)
  {
    return theStrategy == MeshData_Data::AllocStrategy_Dynamic ? 256 : 0;
  }

  //! The container mesh of a face, or null.
  const MeshData_Data* faceMesh(const TopoDS_Shape& theFace, TopLoc_Location& theLoc)
  {
    const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(theFace), theLoc);
    return dynamic_cast<const MeshData_Data*>(aTris.get());
  }

  //! m rounded half away from zero at scale s (m * s to an integer, then back).
  double roundAtScale(const double theValue, const double theScale)
  {
    double aRes = theValue * theScale;
    aRes += aRes > 0.0 ? 0.5 : -0.5;
    aRes = aRes > 0.0 ? std::floor(aRes) : std::ceil(aRes);
    return aRes / theScale;
  }

  bool findByName(const NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>& theList,
                  const TCollection_AsciiString& theName,
                  quorvane::handle<MeshData_ScalarProperty>& theProperty)
  {
    for (const quorvane::handle<MeshData_ScalarProperty>& aProp : theList)
    {
      if (!aProp.IsNull() && aProp->myName == theName)
      {
        theProperty = aProp;
        return true;
      }
    }
    return false;
  }

  //! Largest difference between a double and its float rounding over the three coordinates.
  double floatError(const gp_XYZ& theXYZ)
  {
    double anErr = 0.0;
    for (int anAxis = 1; anAxis <= 3; ++anAxis)
    {
      const double aValue = theXYZ.Coord(anAxis);
      const double aDiff = std::abs(aValue - double(float(aValue)));
      if (aDiff > anErr)
        anErr = aDiff;
    }
    return anErr;
  }
}

MeshData_Data::MeshData_Data(const AllocStrategy theStrategy, const bool theWithProperties)
: Poly_Triangulation(1, 1, Standard_False),
  myToInitFreeNodes(true),
  myPositions(nodeIncrement(theStrategy), NCollection_BaseAllocator::CommonBaseAllocator()),
  myNormals(nodeIncrement(theStrategy), NCollection_BaseAllocator::CommonBaseAllocator()),
  myUVs(attributeIncrement(theStrategy), NCollection_BaseAllocator::CommonBaseAllocator()),
  myColors(attributeIncrement(theStrategy), NCollection_BaseAllocator::CommonBaseAllocator()),
  myElements(nodeIncrement(theStrategy), NCollection_BaseAllocator::CommonBaseAllocator()),
  myNodalQuantities(theWithProperties ? 4 : 0, NCollection_BaseAllocator::CommonBaseAllocator()),
  myElementalQuantities(theWithProperties ? 4 : 0, NCollection_BaseAllocator::CommonBaseAllocator()),
  myId(theWithProperties ? ++THE_MESH_COUNTER : 0)
{
  SetPolyTriAsBoundingBox(Bnd_Box());
}

void MeshData_Data::Clear()
{
  myFreeNodes.Clear();
  myPositions.Clear();
  myNormals.Clear();
  myUVs.Clear();
  myColors.Clear();
  myElements.Clear();
  myNodalQuantities.Clear();
  myElementalQuantities.Clear();
}

void MeshData_Data::addUsedNodes(TColStd_PackedMapOfInteger& theUsedNodes) const
{
  for (const NCollection_Vec4<int>& anElem : myElements)
  {
    theUsedNodes.Add(anElem[0]);
    theUsedNodes.Add(anElem[1]);
    theUsedNodes.Add(anElem[2]);
    if (anElem[3] != -1)
      theUsedNodes.Add(anElem[3]);
  }
}

void MeshData_Data::InitFreeNodes()
{
  if (!myToInitFreeNodes)
    return;
  myToInitFreeNodes = false;
  myFreeNodes.Clear();

  TColStd_PackedMapOfInteger aUsed;
  addUsedNodes(aUsed);
  const Standard_Integer aNbNodes = myPositions.Length();
  for (Standard_Integer aNode = 0; aNode < aNbNodes; ++aNode)
    if (!aUsed.Contains(aNode))
      myFreeNodes.Add(aNode);
}

void MeshData_Data::NbElements(Standard_Integer& theNbTriangles, Standard_Integer& theNbQuads) const
{
  theNbTriangles = 0;
  theNbQuads = 0;
  for (const NCollection_Vec4<int>& anElem : myElements)
  {
    if (anElem[3] == -1)
      ++theNbTriangles;
    else
      ++theNbQuads;
  }
}

void MeshData_Data::AddBoundingBox(Bnd_Box& theBox, const gp_Trsf& theTrsf) const
{
  // Blocks of positions are boxed on all threads and the boxes joined in
  // order: the least and greatest coordinates are those of one walk.
  const int THE_BLOCK = 1 << 16;
  const bool isIdentity = theTrsf.Form() == gp_Identity;
  const int aNbPositions = myPositions.Length();
  const int aNbBlocks = int((int64_t(aNbPositions) + THE_BLOCK - 1) / THE_BLOCK);
  std::vector<Bnd_Box> aBoxes(static_cast<size_t>(aNbBlocks));
  OSD_Parallel::For(0, aNbBlocks, [&](const int theBlock) {
    Bnd_Box& aBox = aBoxes[size_t(theBlock)];
    for (int anIndex = theBlock * THE_BLOCK; anIndex < int(std::min<int64_t>(aNbPositions, int64_t(theBlock + 1) * THE_BLOCK)); ++anIndex)
    {
      const NCollection_Vec3<float>& aPos = myPositions.Value(anIndex);
      gp_Pnt aPnt(aPos.x(), aPos.y(), aPos.z());
      if (!isIdentity)
        aPnt.Transform(theTrsf);
      aBox.Add(aPnt);
    }
  });
  for (const Bnd_Box& aBox : aBoxes)
    theBox.Add(aBox);
}

void MeshData_Data::AddBoundingBox(Bnd_Box& theBox, const TopoDS_Shape& theShape)
{
  BRepBndLib::Add(theShape, theBox, Standard_True);
}

void MeshData_Data::SetPolyTriAsBoundingBox(const Bnd_Box& theBox)
{
  if (theBox.IsVoid())
  {
    releaseArray(myNodes);
    releaseArray(myTriangles);
    return;
  }

  const gp_Pnt aMin = theBox.CornerMin();
  const gp_Pnt aMax = theBox.CornerMax();
  const double x0 = aMin.X(), y0 = aMin.Y(), z0 = aMin.Z();
  const double x1 = aMax.X(), y1 = aMax.Y(), z1 = aMax.Z();
  myNodes.Resize(1, 8, Standard_False);
  myNodes.SetValue(1, gp_Pnt(x0, y0, z0));
  myNodes.SetValue(2, gp_Pnt(x1, y1, z1));
  myNodes.SetValue(3, gp_Pnt(x0, y0, z1));
  myNodes.SetValue(4, gp_Pnt(x0, y1, z1));
  myNodes.SetValue(5, gp_Pnt(x1, y1, z0));
  myNodes.SetValue(6, gp_Pnt(x1, y0, z0));
  myNodes.SetValue(7, gp_Pnt(x0, y1, z0));
  myNodes.SetValue(8, gp_Pnt(x1, y0, z1));

  // A zero-area triangle joining the extreme corners: walkers of the
  // triangles meet the full extent too.
  myTriangles.Resize(1, 1, Standard_False);
  myTriangles.SetValue(1, Poly_Triangle(1, 2, 1));
}

void MeshData_Data::UpdateBoundingBoxProxy()
{
  Bnd_Box aBox;
  AddBoundingBox(aBox, gp_Trsf());
  SetPolyTriAsBoundingBox(aBox);
}

TopoDS_Face MeshData_Data::MakeFace(const quorvane::handle<MeshData_Data>& theMesh)
{
  TopoDS_Face aFace;
  BRep_Builder().MakeFace(aFace, theMesh);
  if (!theMesh.IsNull())
    theMesh->UpdateBoundingBoxProxy();
  return aFace;
}

void MeshData_Data::UpdateFace(const TopoDS_Face& theFace, const quorvane::handle<MeshData_Data>& theMesh)
{
  BRep_Builder().UpdateFace(theFace, theMesh);
  if (!theMesh.IsNull())
    theMesh->UpdateBoundingBoxProxy();
}

Bnd_OBB MeshData_Data::OrientedBoundingBox(const TopoDS_Shape& theShape,
                                           const Standard_Boolean theIsTriangulationUsed,
                                           const Standard_Boolean theIsOptimal,
                                           const Standard_Boolean theIsShapeToleranceUsed)
{
  Standard_Integer aNbNodes = 0;
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    TopLoc_Location aLoc;
    if (const MeshData_Data* aMesh = faceMesh(anExp.Current(), aLoc))
      aNbNodes += aMesh->myPositions.Length();
  }

  Bnd_OBB anOBB;
  if (aNbNodes < 2)
  {
    BRepBndLib::AddOBB(theShape, anOBB, theIsTriangulationUsed, theIsOptimal, theIsShapeToleranceUsed);
    return anOBB;
  }

  NCollection_Array1<gp_Pnt> aPoints(1, aNbNodes);
  Standard_Integer aPntIndex = 1;
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    TopLoc_Location aLoc;
    const MeshData_Data* aMesh = faceMesh(anExp.Current(), aLoc);
    if (aMesh == nullptr)
      continue;
    const gp_Trsf& aTrsf = aLoc.Transformation();
    for (const NCollection_Vec3<float>& aPos : aMesh->myPositions)
    {
      gp_Pnt aPnt(aPos.x(), aPos.y(), aPos.z());
      aPnt.Transform(aTrsf);
      aPoints.SetValue(aPntIndex++, aPnt);
    }
  }
  anOBB.ReBuild(aPoints, nullptr, Standard_False);
  return anOBB;
}

gp_XYZ MeshData_Data::EstimateOrigin(const NCollection_Sequence<gp_Pnt>& thePoints, const gp_Pnt& theRefPoint)
{
  Bnd_Box aBox;
  for (const gp_Pnt& aPnt : thePoints)
    aBox.Add(aPnt);
  if (aBox.IsVoid())
    return gp_XYZ(0.0, 0.0, 0.0);

  const gp_XYZ aCenter = (aBox.CornerMin().XYZ() + aBox.CornerMax().XYZ()) * 0.5;
  double anErrUnmoved = 0.0;
  double anErrShifted = 0.0;
  for (const gp_Pnt& aPnt : thePoints)
  {
    const gp_XYZ aDelta = aPnt.XYZ() - theRefPoint.XYZ();
    const double anErrD = floatError(aDelta);
    const double anErrS = floatError(aDelta - aCenter);
    if (anErrD > anErrUnmoved)
      anErrUnmoved = anErrD;
    if (anErrS > anErrShifted)
      anErrShifted = anErrS;
  }
  if (!(anErrShifted > DBL_MIN) || anErrUnmoved / anErrShifted < 10.0)
    return gp_XYZ(0.0, 0.0, 0.0);

  // Every scale loop is bounded: ten-fold steps leave the double range after
  // a few hundred iterations, and once the rounding gives 0 any coarser
  // scale gives 0 again (a box that contains 0 would never stop otherwise).
  const int THE_MAX_STEPS = 400;
  gp_XYZ anOrigin = aCenter;
  for (int anAxis = 1; anAxis <= 3; ++anAxis)
  {
    const double aMid = aCenter.Coord(anAxis);
    if (!std::isfinite(aMid))
      continue;

    gp_XYZ aCandidate = aCenter;
    double aScale = 1.0;
    double aRecorded = 0.0;
    const auto isInside = [&](const double theValue)
    {
      aCandidate.SetCoord(anAxis, theValue);
      return std::isfinite(theValue) && !aBox.IsOut(gp_Pnt(aCandidate));
    };
    if (std::abs(aMid) < 1.0)
    {
      for (int aStep = 0; aStep < THE_MAX_STEPS && std::isfinite(aScale); ++aStep, aScale *= 10.0)
      {
        if (isInside(roundAtScale(aMid, aScale)))
        {
          aRecorded = aScale;
          break;
        }
      }
    }
    else
    {
      for (int aStep = 0; aStep < THE_MAX_STEPS && aScale > 0.0; ++aStep, aScale *= 0.1)
      {
        const double aRounded = roundAtScale(aMid, aScale);
        if (!isInside(aRounded))
          break;
        aRecorded = aScale;
        if (aRounded == 0.0)
          break;
      }
    }
    if (aRecorded > 0.0)
      anOrigin.SetCoord(anAxis, roundAtScale(aMid, aRecorded));
  }
  return anOrigin;
}

bool MeshData_Data::FindNodalQuantity(const TCollection_AsciiString& theName,
                                      quorvane::handle<MeshData_ScalarProperty>& theProperty) const
{
  return findByName(myNodalQuantities, theName, theProperty);
}

bool MeshData_Data::FindElementalQuantity(const TCollection_AsciiString& theName,
                                          quorvane::handle<MeshData_ScalarProperty>& theProperty) const
{
  return findByName(myElementalQuantities, theName, theProperty);
}

const quorvane::handle<MeshData_ScalarProperty>& MeshData_Data::HasProperty(
  const quorvane::handle<MeshData_ScalarProperty>& theProperty) const
{
  static const quorvane::handle<MeshData_ScalarProperty> THE_NULL_MESHPROP;
  if (theProperty.IsNull())
    return theProperty;

  const NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>& aList =
    theProperty->myMapping == MeshData_Property::MappingType_Elemental ? myElementalQuantities : myNodalQuantities;
  for (const quorvane::handle<MeshData_ScalarProperty>& aProp : aList)
  {
    if (!aProp.IsNull() && aProp->IsSameQuantity(*theProperty))
      return aProp;
  }
  return THE_NULL_MESHPROP;
}
