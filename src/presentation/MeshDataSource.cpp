#include "MeshDataSource.h"

#include <MeshVS_ElementalColorPrsBuilder.hxx>
#include <Quantity_Color.hxx>

#include <algorithm>

MeshDataSource::MeshDataSource(const quorvane::handle<MeshData_Data>& theMesh)
: myMesh(theMesh)
{
  if (myMesh.IsNull())
    return;
  for (int anElem = 0; anElem < myMesh->myElements.Length(); ++anElem)
    myElements.Add(anElem);
  for (int aNode = 0; aNode < myMesh->myPositions.Length(); ++aNode)
    myNodes.Add(aNode);
}

Standard_Boolean MeshDataSource::GetGeom(Standard_Integer theId, Standard_Boolean theIsElement,
                                         TColStd_Array1OfReal& theCoords, Standard_Integer& theNbNodes,
                                         MeshVS_EntityType& theType) const
{
  auto writeNode = [&](const int theSlot, const int theNode) {
    const NCollection_Vec3<float>& aPos = myMesh->myPositions.Value(theNode);
    for (int aComp = 0; aComp < 3; ++aComp)
      theCoords.ChangeValue(theCoords.Lower() + 3 * theSlot + aComp) = aPos[aComp];
  };
  if (theIsElement)
  {
    if (!isElement(theId))
      return Standard_False;
    const NCollection_Vec4<int>& anElem = myMesh->myElements.Value(theId);
    theType = MeshVS_ET_Face;
    theNbNodes = anElem[3] == -1 ? 3 : 4;
    for (int aNode = 0; aNode < theNbNodes; ++aNode)
      writeNode(aNode, anElem[aNode]);
    return Standard_True;
  }
  if (theId < 0 || theId >= myNodes.Extent())
    return Standard_False;
  theType = MeshVS_ET_Node;
  theNbNodes = 1;
  writeNode(0, theId);
  return Standard_True;
}

Standard_Boolean MeshDataSource::GetGeomType(Standard_Integer, Standard_Boolean theIsElement,
                                             MeshVS_EntityType& theType) const
{
  theType = theIsElement ? MeshVS_ET_Face : MeshVS_ET_Node;
  return Standard_True;
}

void* MeshDataSource::GetAddr(Standard_Integer, Standard_Boolean) const
{
  return nullptr;
}

Standard_Boolean MeshDataSource::GetNodesByElement(Standard_Integer theId, TColStd_Array1OfInteger& theNodeIds,
                                                   Standard_Integer& theNbNodes) const
{
  if (!isElement(theId))
    return Standard_False;
  const NCollection_Vec4<int>& anElem = myMesh->myElements.Value(theId);
  theNbNodes = anElem[3] == -1 ? 3 : 4;
  if (theNodeIds.Length() < theNbNodes)
    return Standard_False;
  for (int aNode = 0; aNode < theNbNodes; ++aNode)
    theNodeIds.ChangeValue(theNodeIds.Lower() + aNode) = anElem[aNode];
  return Standard_True;
}

const TColStd_PackedMapOfInteger& MeshDataSource::GetAllNodes() const
{
  return myMesh->myFreeNodes;
}

Standard_Boolean MeshDataSource::GetNodeNormal(Standard_Integer theRankNode, Standard_Integer theElementId,
                                               Standard_Real& theNx, Standard_Real& theNy, Standard_Real& theNz) const
{
  if (!isElement(theElementId) || !myMesh->IsPerNode(myMesh->myNormals))
    return Standard_False;
  const NCollection_Vec4<int>& anElem = myMesh->myElements.Value(theElementId);
  const int aNbNodes = anElem[3] == -1 ? 3 : 4;
  if (theRankNode < 1 || theRankNode > aNbNodes)
    return Standard_False;
  const NCollection_Vec3<float>& aNorm = myMesh->myNormals.Value(anElem[theRankNode - 1]);
  theNx = aNorm.x();
  theNy = aNorm.y();
  theNz = aNorm.z();
  return Standard_True;
}

void MeshDataSource::FillPropertyBuilder(const quorvane::handle<MeshVS_PrsBuilder>& theBuilder,
                                         const quorvane::handle<MeshData_ScalarProperty>& theProperty) const
{
  const quorvane::handle<MeshVS_NodalColorPrsBuilder> aNodal = quorvane::handle<MeshVS_NodalColorPrsBuilder>::DownCast(theBuilder);
  const quorvane::handle<MeshVS_ElementalColorPrsBuilder> anElemental =
    aNodal.IsNull() ? quorvane::handle<MeshVS_ElementalColorPrsBuilder>::DownCast(theBuilder)
                    : quorvane::handle<MeshVS_ElementalColorPrsBuilder>();
  if ((aNodal.IsNull() && anElemental.IsNull()) || theProperty.IsNull() || !theProperty->HasRange())
    return;

  typedef NCollection_Vec3<double> Rgb;
  const bool isIntensity = theProperty->myName.IsEqual("intensity");
  // intensity is absolute: grey levels of the values as they are
  const Rgb aLow = isIntensity ? Rgb(0.0, 0.0, 0.0) : Rgb(0.0, 0.0, 1.0);
  const Rgb aMiddle = isIntensity ? Rgb(0.5, 0.5, 0.5) : Rgb(0.0, 1.0, 0.0);
  const Rgb aHigh = isIntensity ? Rgb(1.0, 1.0, 1.0) : Rgb(1.0, 0.0, 0.0);
  const double anOffset = isIntensity ? 0.0 : theProperty->myMinValue;
  const double aSpan = isIntensity ? 1.0 : theProperty->myMaxValue - theProperty->myMinValue;
  for (int anIndex = 0; anIndex < theProperty->myValues.Length(); ++anIndex)
  {
    Rgb aColor = aLow;
    if (aSpan > 1.0e-7)
    {
      const double aT = (theProperty->myValues.Value(anIndex) - anOffset) / aSpan;
      aColor = aT < 0.5 ? aLow * (1.0 - 2.0 * aT) + aMiddle * (2.0 * aT)
                        : aMiddle * (1.0 - 2.0 * (aT - 0.5)) + aHigh * (2.0 * (aT - 0.5));
      for (int aComp = 0; aComp < 3; ++aComp)
        aColor[aComp] = std::min(1.0, std::max(0.0, aColor[aComp]));
    }
    const Quantity_Color aQColor(aColor.r(), aColor.g(), aColor.b(), Quantity_TOC_RGB);
    if (!aNodal.IsNull())
      aNodal->SetColor(anIndex, aQColor);
    else
      anElemental->SetColor1(anIndex, aQColor);
  }
}

void MeshDataSource::FillNodalColorsBuilder(const quorvane::handle<MeshVS_NodalColorPrsBuilder>& theBuilder) const
{
  if (theBuilder.IsNull() || !myMesh->IsPerNode(myMesh->myColors))
    return;
  for (int aNode = 0; aNode < myMesh->myColors.Length(); ++aNode)
  {
    const NCollection_Vec4<unsigned char>& aColor = myMesh->myColors.Value(aNode);
    theBuilder->SetColor(aNode, Quantity_Color(aColor.r() / 255.0, aColor.g() / 255.0, aColor.b() / 255.0, Quantity_TOC_RGB));
  }
}
