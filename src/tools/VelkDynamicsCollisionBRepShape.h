#ifndef VelkDynamicsCollisionBRepShape_HeaderFile
#define VelkDynamicsCollisionBRepShape_HeaderFile

#include <VelkDynamicsCollisionShape.h>

#include <TopoDS_Shape.hxx>

//! Collision shape from the triangulations of a shape's faces: exact
//! triangle meshes (static bodies) or one convex hull (dynamic bodies).
//! Triangles with a node index out of range or a node that is not finite
//! (or beyond 1e18, where the library's single-precision arithmetic
//! overflows) never reach the physics library: a face holding some is copied without
//! them, with one warning per shape.
class VelkDynamicsCollisionBRepShape : public VelkDynamicsCollisionShape
{
  QRV_DEFINE_RTTI(VelkDynamicsCollisionBRepShape, VelkDynamicsCollisionShape)
public:
  //! Bits of Init's flags; 1 has no effect. The presentations use 30 (one
  //! convex hull of all faces) and 24 (a triangle mesh per face with a
  //! compressed, prebuilt hierarchy).
  enum InitFlags : int
  {
    InitFlags_Convex = 2,        //!< convex: a hull (with Merged) or a convex triangle mesh per face
    InitFlags_Merged = 4,        //!< all faces in one physics shape instead of a compound child per face
    InitFlags_QuantizedAabb = 8, //!< the triangle-mesh hierarchy uses compressed bounding boxes
    InitFlags_BuildBvh = 16      //!< the hierarchy (or a convex mesh's box) is built at once
  };

  VelkDynamicsCollisionBRepShape();
  ~VelkDynamicsCollisionBRepShape() override;

  //! Builds the physics shape from theShape's face triangulations as
  //! theFlags ask; false (and an empty shape) when there is nothing to build.
  bool Init(const TopoDS_Shape& theShape, int theFlags);

  //! Triangles handed to the physics library by the last Init (a quad counts two).
  int NbTriangles() const { return myNbTriangles; }
  //! Triangles of the last Init's faces left out as bad.
  int NbBadTriangles() const { return myNbBadTriangles; }
  //! Faces of the last Init read in place, without a copy.
  int NbSharedFaces() const { return myNbSharedFaces; }

private:
  bool initMerged(const TopoDS_Shape& theShape, int theFlags);
  bool initPerFace(const TopoDS_Shape& theShape, int theFlags);
  void warnBadTriangles() const;

private:
  int myNbTriangles = 0;
  int myNbBadTriangles = 0;
  int myNbSharedFaces = 0;
};

//! Convex variant that remembers where its centred shape belongs.
class VelkDynamicsCollisionBRepShapeConvex : public VelkDynamicsCollisionBRepShape
{
  QRV_DEFINE_RTTI(VelkDynamicsCollisionBRepShapeConvex, VelkDynamicsCollisionBRepShape)
public:
  const gp_Trsf& Location() const override { return myPlacement; }
  //! Set by the creator after Init.
  void SetLocation(const gp_Trsf& theTrsf) { myPlacement = theTrsf; }

private:
  gp_Trsf myPlacement;
};

#endif
