#ifndef MeasureTool_HeaderFile
#define MeasureTool_HeaderFile

#include <Geom_Circle.hxx>
#include <NCollection_Sequence.hxx>
#include <NCollection_Vector.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <limits>

//! Measurements on kernel shapes and on the meshes the document attaches to
//! faces: distances (between shapes, between planes, inside a cutting plane),
//! angles, radii, normals and tangent planes, planarity, unit factors and the
//! text of measured values. Static functions only; nothing is kept between
//! calls. A plane is a gp_Ax2: its location lies in the plane, its main
//! direction is the plane's normal.
class MeasureTool
{
public:
  //! Result of the measurements that return a status; StatusToString gives
  //! its text. Of a fixed underlying type: a status made from any number
  //! is valid, and one outside the list is told as unknown.
  enum Status : int
  {
    Status_Done = 0,
    Status_NullShape,
    Status_DistanceFailed,
    Status_AngleFailed,
    Status_NullAngle,
    Status_NoGeometry,
    Status_NoMesh,
    Status_TangentPlaneFailed
  };

  //! Nearest points and their distance. Value is also the running minimum of
  //! the searching functions: they replace the record only with a strictly
  //! smaller distance, so a caller starts from a default record.
  struct ShapeShapeDistance
  {
    gp_Pnt Point1;
    gp_Pnt Point2;
    double Value = std::numeric_limits<double>::max();
  };

  //! One piece of a shape's section by a plane.
  struct Segment
  {
    gp_Pnt Point1;
    gp_Pnt Point2;
  };

  //! The angle between two picked shapes and where to draw it.
  struct ShapeShapeAngle
  {
    gp_Ax2 Plane;  //!< at the first point, main direction along the planes' common line
    gp_Pnt Center; //!< vertex of the angle
    gp_Pnt Point1; //!< first picked point
    gp_Pnt Point2; //!< second picked point moved into the angle's plane
    double Angle = 0.0; //!< radians, in [0, pi]
  };

  //! The radius of a circular edge.
  struct ShapeRadius
  {
    quorvane::handle<Geom_Circle> Circle; //!< null when the edge is not a circle
    gp_Pnt Point; //!< point of the circle at the picked point's angular position
    double Radius = 0.0;
  };

public: //! @name statuses and geometry
  //! Text of a status; "Unknown status" for a value outside the enumeration.
  static const char* StatusToString(const Status theStatus);

  //! True for a vertex, or a shape with at least one face or non-degenerated
  //! edge in which every face has its surface and every such edge its curve.
  static bool HasGeometry(const TopoDS_Shape& theShape);

public: //! @name distances
  //! Distance between two shapes: exactly, or on their face meshes when
  //! theUseMesh is set or either shape has no geometry.
  static Status ComputeDistance(ShapeShapeDistance& theResult, const TopoDS_Shape& theShape1,
                                const TopoDS_Shape& theShape2, const bool theUseMesh);

  //! The same with both nearest points projected onto thePlane; Value stays the 3D distance.
  static Status ComputeDistance(ShapeShapeDistance& theResult, const TopoDS_Shape& theShape1,
                                const TopoDS_Shape& theShape2, const gp_Ax2& thePlane, const bool theUseMesh);

  //! From the first plane's location to the second plane.
  static Status ComputeDistance(ShapeShapeDistance& theResult, const gp_Ax2& thePlane1, const gp_Ax2& thePlane2);

  //! Inside theCuttingPlane, from the shape's mesh section to the line where
  //! the cutting plane meets thePlane.
  static Status ComputeDistance(ShapeShapeDistance& theResult, const gp_Ax2& theCuttingPlane,
                                const TopoDS_Shape& theShape, const gp_Ax2& thePlane, const bool theUseMesh);

  //! Inside theCuttingPlane, between the mesh sections of two shapes.
  static Status ComputeDistance(ShapeShapeDistance& theResult, const gp_Ax2& theCuttingPlane,
                                const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2, const bool theUseMesh);

public: //! @name angles, radii, normals and planes
  //! Angle between the tangent planes of two shapes at two picked points,
  //! both normals oriented towards theReferenceDirection.
  static Status ComputeAngle(ShapeShapeAngle& theResult, const gp_Dir& theReferenceDirection,
                             const TopoDS_Shape& theShape1, const gp_Pnt& thePoint1, const TopoDS_Shape& theShape2,
                             const gp_Pnt& thePoint2);

  //! Radius of a circular edge and the point of its circle at thePoint's angle.
  static Status ComputeRadius(ShapeRadius& theResult, const TopoDS_Shape& theShape, const gp_Pnt& thePoint);

  //! Tangent plane of the shape at the point; with theToOrient its normal
  //! points to the side of theReferenceDirection.
  static bool tangentPlane(gp_Pln& thePlane, const TopoDS_Shape& theShape, const gp_Pnt& thePoint,
                           const bool theToOrient, const gp_Dir& theReferenceDirection, const bool theOnMesh);

  //! The one normal of the shape at the point (exact), or of all its mesh
  //! elements (theOnMesh): false when they differ by theTolerance or more.
  static bool ShapeNormal(gp_Vec& theNormal, const TopoDS_Shape& theShape, const gp_Pnt& thePoint,
                          const bool theOnMesh, const gp_Vec& theTolerance);

  //! Appends the distinct normals of the shape at the point (exact) or of its
  //! mesh elements, one each time the normal changes in element order.
  static bool ShapeNormals(NCollection_Vector<gp_Vec>& theNormals, const TopoDS_Shape& theShape,
                           const gp_Pnt& thePoint, const bool theOnMesh, const gp_Vec& theTolerance);

  //! Appends the tangent planes of the shape at the point (exact) or of its
  //! mesh elements, one each time the normal changes in element order.
  static bool ShapePlanes(NCollection_Vector<gp_Ax2>& thePlanes, const TopoDS_Shape& theShape,
                          const gp_Pnt& thePoint, const bool theOnMesh, const gp_Vec& theTolerance);

  //! True when the mesh normals of all faces are parallel (or opposite);
  //! theNormal is the last face's. A shape without faces is planar.
  static bool IsPlanar(const TopoDS_Shape& theShape, gp_Vec& theNormal, const gp_Vec& theTolerance);

  //! A face on a plane, or a mesh of the document whose elements share one normal.
  static bool IsPlanarFace(const TopoDS_Face& theFace);

public: //! @name units and text
  //! Factor from millimetres to the kernel's working unit.
  static double UnitsFactor();
  //! Factor from the kernel's working unit to the display unit.
  static double GuiUnitsFactor();
  //! theValue x theFactor with as many decimals as its magnitude needs.
  static TCollection_AsciiString FormatValue(const double theValue, const double theFactor);

public: //! @name building blocks
  static bool intersectPlaneTriangle(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                     const gp_Ax2& thePlane, gp_Pnt& theA, gp_Pnt& theB);
  static bool intersectPlanePolygon(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                    const gp_Pnt& theP4, const gp_Ax2& thePlane, gp_Pnt& theA, gp_Pnt& theB);
  //! Appends the section segments of the shape's face meshes by thePlane.
  static void intersectPlaneShape(NCollection_Sequence<Segment>& theSegments, const gp_Ax2& thePlane,
                                  const TopoDS_Shape& theShape);
  //! Closest points of two segments; true when the record was replaced.
  static bool segmentSegmentDistance(ShapeShapeDistance& theResult, const Segment& theSegment1,
                                     const Segment& theSegment2);
  static double pointLineDistance(const gp_Pnt& thePoint, const gp_Lin& theLine, gp_Pnt& theFoot);
  static double pointLineDistance(const gp_Pnt& thePoint, const gp_Lin& theLine);
  //! Signed: positive on the side the plane's main direction points to.
  static double pointPlaneDistance(const gp_Pnt& thePoint, const gp_Ax2& thePlane);
  static bool segmentPlaneIntersection(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Ax2& thePlane,
                                       gp_Pnt& thePoint);
  static bool intersectLineTriangle(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                    const gp_Pnt& theLinePoint, const gp_Vec& theLineDirection, gp_Pnt& thePoint);
  static bool intersectLinePolygon(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                   const gp_Pnt& theP4, const gp_Pnt& theLinePoint, const gp_Vec& theLineDirection,
                                   gp_Pnt& thePoint);
  static bool fuzzyValueInterval(double& theValue, const double theLower, const double theUpper);

private:
  MeasureTool() = delete;

  //! Closest points of two segments without the warning; sets theIsDegenerate.
  static bool segmentSegmentDistance(ShapeShapeDistance& theResult, const Segment& theSegment1,
                                     const Segment& theSegment2, bool& theIsDegenerate);
};

#endif
