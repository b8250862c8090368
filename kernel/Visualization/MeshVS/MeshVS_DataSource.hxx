#ifndef MeshVS_DataSource_HeaderFile
#define MeshVS_DataSource_HeaderFile

#include <Bnd_Box.hxx>
#include <MeshVS_EntityType.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_PackedMapOfInteger.hxx>

//! The mesh a mesh presentation draws, answered on request: nodes and
//! elements by identifier, their geometry and connectivity, and normals.
//! Subclasses adapt a mesh storage of their own.
class MeshVS_DataSource : public Standard_Transient
{
  QRV_DEFINE_RTTI(MeshVS_DataSource, Standard_Transient)
public:
  //! The coordinates of a node (one x, y, z) or of the nodes of an element
  //! (x, y, z of each in turn) from theCoords' lower bound, with their
  //! number and the entity's type. False for an unknown identifier.
  virtual Standard_Boolean GetGeom(Standard_Integer theId, Standard_Boolean theIsElement,
                                   TColStd_Array1OfReal& theCoords, Standard_Integer& theNbNodes,
                                   MeshVS_EntityType& theType) const = 0;

  //! The type of an entity.
  virtual Standard_Boolean GetGeomType(Standard_Integer theId, Standard_Boolean theIsElement,
                                       MeshVS_EntityType& theType) const = 0;

  //! The address of the storage of an entity, for subclasses that expose it; may be null.
  virtual void* GetAddr(Standard_Integer theId, Standard_Boolean theIsElement) const = 0;

  //! The node identifiers of an element from theNodeIds' lower bound, with their number.
  virtual Standard_Boolean GetNodesByElement(Standard_Integer theId, TColStd_Array1OfInteger& theNodeIds,
                                             Standard_Integer& theNbNodes) const = 0;

  //! Identifiers of the nodes the presentation lists as nodes.
  virtual const TColStd_PackedMapOfInteger& GetAllNodes() const = 0;
  //! Identifiers of all elements.
  virtual const TColStd_PackedMapOfInteger& GetAllElements() const = 0;

  //! Normal of a face element from its first three nodes (theMax is the
  //! room of the caller's coordinate storage, in nodes). False for other
  //! elements or a degenerate face.
  virtual Standard_Boolean GetNormal(Standard_Integer theId, Standard_Integer theMax,
                                     Standard_Real& theNx, Standard_Real& theNy, Standard_Real& theNz) const;

  //! Normal at the node of rank theRankNode (from 1) of an element; the base has none (false).
  virtual Standard_Boolean GetNodeNormal(Standard_Integer theRankNode, Standard_Integer theElementId,
                                         Standard_Real& theNx, Standard_Real& theNy, Standard_Real& theNz) const;

  //! Identifiers of the groups of entities; the base has none.
  virtual void GetAllGroups(TColStd_PackedMapOfInteger& theIds) const { theIds.Clear(); }

  //! Bounds of the nodes.
  virtual Bnd_Box GetBoundingBox() const;
};

#endif
