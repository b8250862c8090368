#ifndef Tavrix_ShapeTool_HeaderFile
#define Tavrix_ShapeTool_HeaderFile

#include <Tavrix_TypeOfLocation.h>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Circ.hxx>
#include <gp_Sphere.hxx>

//! Circles and spheres of edges and faces, and the attachment points of
//! location dimensions measured from a circle's or sphere's centre, near
//! side or far side. Stateless.
class Tavrix_ShapeTool
{
public:
  static bool GetCircularGeometry(const TopoDS_Shape& theShape, gp_Circ& theCircle);
  //! The circle of an edge, of a wire's first edge, or of a face (a planar
  //! face all of whose edges are circles, a cylinder, a revolved line, an
  //! extruded circle), with the parameter range of the circular curve.
  static bool GetCircularGeometry(const TopoDS_Shape& theShape, gp_Circ& theCircle, double& theFirst, double& theLast);
  //! A circle, or an ellipse whose radii differ by less than 1e-7.
  static bool CircleFromEdge(const TopoDS_Edge& theEdge, gp_Circ& theCircle, double& theFirst, double& theLast);
  static bool GetSphericalGeometry(const TopoDS_Shape& theShape, gp_Sphere& theSphere);

  //! Attachment points between two shapes, each a circle or a sphere (or one of them and any shape).
  static bool GetDimensionalLocation(const TopoDS_Shape& theShape1, Tavrix_TypeOfLocation theLoc1,
                                     const TopoDS_Shape& theShape2, Tavrix_TypeOfLocation theLoc2,
                                     gp_Pnt& theP1, gp_Pnt& theP2);
  //! Between two circles; false when their centres coincide or a kind is invalid.
  static bool GetDimensionalLocation(const gp_Circ& theCircle1, Tavrix_TypeOfLocation theLoc1, const gp_Circ& theCircle2,
                                     Tavrix_TypeOfLocation theLoc2, gp_Pnt& theP1, gp_Pnt& theP2);
  static bool GetDimensionalLocation(const gp_Sphere& theSphere1, Tavrix_TypeOfLocation theLoc1,
                                     const gp_Sphere& theSphere2, Tavrix_TypeOfLocation theLoc2, gp_Pnt& theP1,
                                     gp_Pnt& theP2);
  //! The point of a circular or spherical shape toward theTarget (false when theTarget is its centre).
  static bool GetDimensionalLocation(const TopoDS_Shape& theShape, Tavrix_TypeOfLocation theLoc,
                                     const gp_Pnt& theTarget, gp_Pnt& thePoint);
  //! The point of a circle (thePoint) toward the nearest point of theOther
  //! to its centre (theOtherPoint); false when theOther passes through the centre.
  static bool GetDimensionalLocation(const gp_Circ& theCircle, Tavrix_TypeOfLocation theLoc,
                                     const TopoDS_Shape& theOther, gp_Pnt& thePoint, gp_Pnt& theOtherPoint);
  //! The same for a sphere.
  static bool GetDimensionalLocation(const gp_Sphere& theSphere, Tavrix_TypeOfLocation theLoc,
                                     const TopoDS_Shape& theOther, gp_Pnt& thePoint, gp_Pnt& theOtherPoint);
};

#endif
