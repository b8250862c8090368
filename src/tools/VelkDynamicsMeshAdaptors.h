#ifndef VelkDynamicsMeshAdaptors_HeaderFile
#define VelkDynamicsMeshAdaptors_HeaderFile

#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Poly_Triangulation.hxx>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>

class MeshData_Data;

//! Base of the mesh adaptors: the physics library reads the triangles of
//! one sub-part straight out of a kernel or application container, which
//! the adaptor keeps alive. Other sub-parts leave the out-parameters as they are.
class VelkDynamicsMeshAdaptor : public btStridingMeshInterface
{
public:
  BT_DECLARE_ALIGNED_ALLOCATOR();

  void getLockedVertexIndexBase(unsigned char** theVertexBase, int& theNbVerts, PHY_ScalarType& theType, int& theStride,
                                unsigned char** theIndexBase, int& theIndexStride, int& theNbFaces,
                                PHY_ScalarType& theIndexType, int theSubPart = 0) override;
  void getLockedReadOnlyVertexIndexBase(const unsigned char** theVertexBase, int& theNbVerts, PHY_ScalarType& theType,
                                        int& theStride, const unsigned char** theIndexBase, int& theIndexStride,
                                        int& theNbFaces, PHY_ScalarType& theIndexType, int theSubPart = 0) const override;
  void unLockVertexBase(int) override {}
  void unLockReadOnlyVertexBase(int) const override {}
  int getNumSubParts() const override { return 1; }
  void preallocateVertices(int) override {}
  void preallocateIndices(int) override {}

protected:
  //! What the library reads: the arrays of the one sub-part.
  struct Arrays
  {
    const unsigned char* Vertices = nullptr;
    int NbVertices = 0;
    PHY_ScalarType VertexType = PHY_FLOAT;
    int VertexStride = 0;
    const unsigned char* Indices = nullptr;
    int TriangleStride = 0;
    int NbTriangles = 0;
    PHY_ScalarType IndexType = PHY_INTEGER;
  };
  virtual Arrays arrays() const = 0;
};

//! Reads the positions and the index buffer of a triangle array in place.
class VelkDynamicsGraphic3dTriangulation : public VelkDynamicsMeshAdaptor
{
public:
  //! Raises Standard_ProgramError without vertex or index buffer, with an
  //! index size other than 2 or 4 bytes, or with positions not of three or four floats.
  explicit VelkDynamicsGraphic3dTriangulation(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray);

protected:
  Arrays arrays() const override;

private:
  quorvane::handle<Graphic3d_Buffer> myVertices;
  quorvane::handle<Graphic3d_IndexBuffer> myIndices;
  int myPosOffset = 0;
  int myPosStride = 0;
};

//! Reads the nodes and elements of an application mesh in place: the
//! library takes the first three indices of each four-index element.
class VelkDynamicsMeshData : public VelkDynamicsMeshAdaptor
{
public:
  //! Raises Standard_ProgramError for a null mesh or storage in more than one block.
  explicit VelkDynamicsMeshData(const quorvane::handle<MeshData_Data>& theMesh);

  //! True when theMesh's nodes and elements each lie in one block.
  static bool IsContiguous(const MeshData_Data& theMesh);

protected:
  Arrays arrays() const override;

private:
  quorvane::handle<MeshData_Data> myMesh;
};

//! Reads a kernel triangulation in place: double nodes, the vertex base one
//! node before the first so that the 1-based indices address the nodes.
class VelkDynamicsPolyTriangulation : public VelkDynamicsMeshAdaptor
{
public:
  //! Raises Standard_ProgramError for a null triangulation.
  explicit VelkDynamicsPolyTriangulation(const quorvane::handle<Poly_Triangulation>& theTris);

protected:
  Arrays arrays() const override;

private:
  quorvane::handle<Poly_Triangulation> myTris;
};

//! Static triangle mesh owning its adaptor.
class VelkDynamicsBvhTriangleMeshShape : public btBvhTriangleMeshShape
{
public:
  BT_DECLARE_ALIGNED_ALLOCATOR();
  VelkDynamicsBvhTriangleMeshShape(VelkDynamicsMeshAdaptor* theMesh, bool theToQuantize)
  : btBvhTriangleMeshShape(theMesh, theToQuantize, true) {}
  ~VelkDynamicsBvhTriangleMeshShape() override { delete m_meshInterface; }
};

//! Convex triangle mesh owning its adaptor.
class VelkDynamicsConvexTriangleMeshShape : public btConvexTriangleMeshShape
{
public:
  BT_DECLARE_ALIGNED_ALLOCATOR();
  explicit VelkDynamicsConvexTriangleMeshShape(VelkDynamicsMeshAdaptor* theMesh)
  : btConvexTriangleMeshShape(theMesh, true) {}
  ~VelkDynamicsConvexTriangleMeshShape() override { delete getMeshInterface(); }
};

//! Compound owning its children's library shapes.
class VelkDynamicsCompoundShape : public btCompoundShape
{
public:
  BT_DECLARE_ALIGNED_ALLOCATOR();
  VelkDynamicsCompoundShape() : btCompoundShape(true, 0) {}
  ~VelkDynamicsCompoundShape() override
  {
    for (int aChild = 0; aChild < getNumChildShapes(); ++aChild)
      delete getChildShape(aChild);
  }
};

#endif
