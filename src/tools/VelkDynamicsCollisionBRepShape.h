#ifndef VelkDynamicsCollisionBRepShape_HeaderFile
#define VelkDynamicsCollisionBRepShape_HeaderFile

#include <VelkDynamicsCollisionShape.h>

#include <TopoDS_Shape.hxx>

#include <LinearMath/btScalar.h>

#include <vector>

class btTriangleIndexVertexArray;

//! Collision shape from the triangulations of a shape's faces.
class VelkDynamicsCollisionBRepShape : public VelkDynamicsCollisionShape
{
  QRV_DEFINE_RTTI(VelkDynamicsCollisionBRepShape, VelkDynamicsCollisionShape)
public:
  //! What Init builds and how it reads the shape.
  enum InitFlags : int
  {
    InitFlags_ConvexHull = 0x02, //!< convex hull of the nodes (with Convex)
    InitFlags_Convex = 0x04,     //!< a convex shape; without it a static triangle mesh
    InitFlags_Triangles = 0x08,  //!< read the triangulations of the faces
    InitFlags_Locations = 0x10   //!< place the nodes by the faces' locations
  };

  VelkDynamicsCollisionBRepShape();
  ~VelkDynamicsCollisionBRepShape() override;

  //! Builds the physics shape as theFlags ask; false when the shape has no
  //! triangles (or no nodes for a hull), leaving no physics shape.
  bool Init(const TopoDS_Shape& theShape, int theFlags);

  int NbTriangles() const { return myNbTriangles; }

private:
  //! Fills the node and index arrays from the faces' triangulations.
  void collectTriangles(const TopoDS_Shape& theShape, const bool theToLocate);

private:
  std::vector<btScalar> myNodes; // x, y, z per node
  std::vector<int> myIndices; // three nodes per triangle
  std::unique_ptr<btTriangleIndexVertexArray> myMesh; // views of the arrays, referenced by the triangle-mesh shapes
  int myNbTriangles = 0;
};

//! Convex variant that remembers where its centred shape belongs.
class VelkDynamicsCollisionBRepShapeConvex : public VelkDynamicsCollisionBRepShape
{
  QRV_DEFINE_RTTI(VelkDynamicsCollisionBRepShapeConvex, VelkDynamicsCollisionBRepShape)
public:
  gp_Trsf LocalTransformation() const override { return myLocalTrsf; }
  void SetLocalTransformation(const gp_Trsf& theTrsf) { myLocalTrsf = theTrsf; }

private:
  gp_Trsf myLocalTrsf;
};

#endif
