#ifndef MeshDataSource_HeaderFile
#define MeshDataSource_HeaderFile

#include "MeshData_Data.h"
#include "MeshData_ScalarProperty.h"

#include <MeshVS_DataSource.hxx>
#include <MeshVS_NodalColorPrsBuilder.hxx>
#include <MeshVS_PrsBuilder.hxx>

//! One mesh container seen through the kernel's mesh-visualisation
//! interface: nodes and elements by their 0-based container indices.
//! Identifiers are taken at construction; later additions are not seen.
class MeshDataSource : public MeshVS_DataSource
{
  QRV_DEFINE_RTTI(MeshDataSource, MeshVS_DataSource)
public:
  explicit MeshDataSource(const quorvane::handle<MeshData_Data>& theMesh);

  const quorvane::handle<MeshData_Data>& Mesh() const { return myMesh; }

  Standard_Boolean GetGeom(Standard_Integer theId, Standard_Boolean theIsElement,
                           TColStd_Array1OfReal& theCoords, Standard_Integer& theNbNodes,
                           MeshVS_EntityType& theType) const override;

  //! Face for an element, node for a node, whatever the identifier.
  Standard_Boolean GetGeomType(Standard_Integer theId, Standard_Boolean theIsElement,
                               MeshVS_EntityType& theType) const override;

  //! The container exposes no entity storage.
  void* GetAddr(Standard_Integer theId, Standard_Boolean theIsElement) const override;

  Standard_Boolean GetNodesByElement(Standard_Integer theId, TColStd_Array1OfInteger& theNodeIds,
                                     Standard_Integer& theNbNodes) const override;

  //! The free nodes: the nodes of elements are drawn with their elements,
  //! so only stray nodes are listed as nodes, as the mesh display shows them.
  const TColStd_PackedMapOfInteger& GetAllNodes() const override;

  const TColStd_PackedMapOfInteger& GetAllElements() const override { return myElements; }

  Standard_Boolean GetNodeNormal(Standard_Integer theRankNode, Standard_Integer theElementId,
                                 Standard_Real& theNx, Standard_Real& theNy, Standard_Real& theNz) const override;

  //! Colours one entity per value of theProperty into a nodal or elemental colour builder.
  void FillPropertyBuilder(const quorvane::handle<MeshVS_PrsBuilder>& theBuilder,
                           const quorvane::handle<MeshData_ScalarProperty>& theProperty) const;

  //! Copies the node colours (alpha dropped) into theBuilder.
  void FillNodalColorsBuilder(const quorvane::handle<MeshVS_NodalColorPrsBuilder>& theBuilder) const;

private:
  bool isElement(const Standard_Integer theId) const
  {
    return theId >= 0 && theId < myElements.Extent();
  }

private:
  quorvane::handle<MeshData_Data> myMesh;
  TColStd_PackedMapOfInteger myElements;
  TColStd_PackedMapOfInteger myNodes;
};

#endif
