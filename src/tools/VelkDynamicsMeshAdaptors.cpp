#include "VelkDynamicsMeshAdaptors.h"

#include <MeshData_Data.h>

#include <Standard_ProgramError.hxx>

void VelkDynamicsMeshAdaptor::getLockedVertexIndexBase(unsigned char** theVertexBase, int& theNbVerts,
                                                       PHY_ScalarType& theType, int& theStride,
                                                       unsigned char** theIndexBase, int& theIndexStride,
                                                       int& theNbFaces, PHY_ScalarType& theIndexType, int theSubPart)
{
  const unsigned char* aVertices = nullptr;
  const unsigned char* anIndices = nullptr;
  getLockedReadOnlyVertexIndexBase(&aVertices, theNbVerts, theType, theStride, &anIndices, theIndexStride, theNbFaces,
                                   theIndexType, theSubPart);
  if (theSubPart != 0)
    return;
  // the library never writes through these
  *theVertexBase = const_cast<unsigned char*>(aVertices);
  *theIndexBase = const_cast<unsigned char*>(anIndices);
}

void VelkDynamicsMeshAdaptor::getLockedReadOnlyVertexIndexBase(const unsigned char** theVertexBase, int& theNbVerts,
                                                               PHY_ScalarType& theType, int& theStride,
                                                               const unsigned char** theIndexBase, int& theIndexStride,
                                                               int& theNbFaces, PHY_ScalarType& theIndexType,
                                                               int theSubPart) const
{
  if (theSubPart != 0)
    return;
  const Arrays anArrays = arrays();
  *theVertexBase = anArrays.Vertices;
  theNbVerts = anArrays.NbVertices;
  theType = anArrays.VertexType;
  theStride = anArrays.VertexStride;
  *theIndexBase = anArrays.Indices;
  theIndexStride = anArrays.TriangleStride;
  theNbFaces = anArrays.NbTriangles;
  theIndexType = anArrays.IndexType;
}

VelkDynamicsGraphic3dTriangulation::VelkDynamicsGraphic3dTriangulation(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray)
{
  if (!theArray.IsNull())
  {
    myVertices = theArray->Attributes();
    myIndices = theArray->Indices();
  }
  const int aPosIndex = myVertices.IsNull() ? -1 : myVertices->FindAttribute(Graphic3d_TOA_POS);
  if (myVertices.IsNull() || myIndices.IsNull() || (myIndices->Stride != 2 && myIndices->Stride != 4) || aPosIndex < 0)
    throw Standard_ProgramError("VelkDynamicsGraphic3dTriangulation constructor called with NULL object!");
  const Graphic3d_TypeOfData aType = myVertices->Attribute(aPosIndex).DataType;
  if (aType != Graphic3d_TOD_VEC3 && aType != Graphic3d_TOD_VEC4)
    throw Standard_ProgramError("VelkDynamicsGraphic3dTriangulation constructor called with unsupported data!");
  // the layout decides where the positions start and how far apart they lie
  myPosOffset = myVertices->AttributeOffset(aPosIndex);
  myPosStride = myVertices->AttributeStride(aPosIndex);
}

VelkDynamicsMeshAdaptor::Arrays VelkDynamicsGraphic3dTriangulation::arrays() const
{
  Arrays anArrays;
  anArrays.Vertices = myVertices->Data() + myPosOffset;
  anArrays.NbVertices = myVertices->NbElements;
  anArrays.VertexType = PHY_FLOAT;
  anArrays.VertexStride = myPosStride;
  anArrays.Indices = myIndices->Data();
  anArrays.TriangleStride = 3 * myIndices->Stride;
  anArrays.NbTriangles = myIndices->NbElements / 3;
  anArrays.IndexType = myIndices->Stride == 2 ? PHY_SHORT : PHY_INTEGER;
  return anArrays;
}

bool VelkDynamicsMeshData::IsContiguous(const MeshData_Data& theMesh)
{
  // a block vector keeps Increment() items per block
  return theMesh.myPositions.Length() <= theMesh.myPositions.Increment()
      && theMesh.myElements.Length() <= theMesh.myElements.Increment();
}

VelkDynamicsMeshData::VelkDynamicsMeshData(const quorvane::handle<MeshData_Data>& theMesh)
: myMesh(theMesh)
{
  if (theMesh.IsNull())
    throw Standard_ProgramError("VelkDynamicsMeshData constructor called with NULL object!");
  if (!IsContiguous(*theMesh))
    throw Standard_ProgramError("VelkDynamicsMeshData constructor called with MeshData defining Discontinuous vector!");
}

VelkDynamicsMeshAdaptor::Arrays VelkDynamicsMeshData::arrays() const
{
  Arrays anArrays;
  // Value(0) raises the vector's out-of-range error on empty storage
  anArrays.Vertices = reinterpret_cast<const unsigned char*>(&myMesh->myPositions.Value(0));
  anArrays.NbVertices = myMesh->myPositions.Length();
  anArrays.VertexType = PHY_FLOAT;
  anArrays.VertexStride = int(sizeof(NCollection_Vec3<float>));
  anArrays.Indices = reinterpret_cast<const unsigned char*>(&myMesh->myElements.Value(0));
  anArrays.TriangleStride = int(sizeof(NCollection_Vec4<int>));
  anArrays.NbTriangles = myMesh->myElements.Length();
  anArrays.IndexType = PHY_INTEGER;
  return anArrays;
}

VelkDynamicsPolyTriangulation::VelkDynamicsPolyTriangulation(const quorvane::handle<Poly_Triangulation>& theTris)
: myTris(theTris)
{
  if (theTris.IsNull())
    throw Standard_ProgramError("VelkDynamicsPolyTriangulation constructor called with NULL object!");
}

VelkDynamicsMeshAdaptor::Arrays VelkDynamicsPolyTriangulation::arrays() const
{
  static_assert(sizeof(gp_Pnt) == 3 * sizeof(double), "nodes are read as packed doubles");
  static_assert(sizeof(Poly_Triangle) == 3 * sizeof(int), "triangles are read as packed integers");
  Arrays anArrays;
  const NCollection_Array1<gp_Pnt>& aNodes = myTris->Nodes();
  // index 1 addresses the first node
  anArrays.Vertices = aNodes.IsEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(&aNodes.First() - 1);
  anArrays.NbVertices = aNodes.Length();
  anArrays.VertexType = PHY_DOUBLE;
  anArrays.VertexStride = int(sizeof(gp_Pnt));
  anArrays.Indices = myTris->NbTriangles() == 0 ? nullptr : reinterpret_cast<const unsigned char*>(&myTris->Triangles().First());
  anArrays.TriangleStride = int(sizeof(Poly_Triangle));
  anArrays.NbTriangles = myTris->NbTriangles();
  anArrays.IndexType = PHY_INTEGER;
  return anArrays;
}
