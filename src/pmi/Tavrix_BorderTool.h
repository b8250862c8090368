#ifndef Tavrix_BorderTool_HeaderFile
#define Tavrix_BorderTool_HeaderFile

#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_Group.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Circ.hxx>

//! Circular, rectangular (square or rounded corners) and triangular borders
//! and filled areas of label frames, drawn into a graphic group (viewer
//! mode) or built as edges (shape mode). A frame is given by its top-left
//! corner P, the direction D1 along its width and the up direction D2: it
//! spans P + s*D1 - t*D2 for s in [0, w], t in [0, h]. Arcs are sampled
//! every 0.2 rad. The viewer-mode borders hand back their outline points,
//! which become the label's selection polygon. Stateless.
class Tavrix_BorderTool
{
public:
  //! The circle through P around the frame as one 33-point polyline; thePoints gets the 33 samples.
  static void AddCircularBorder(const quorvane::handle<Graphic3d_Group>& theGroup,
                                quorvane::handle<TColgp_HArray1OfPnt>& thePoints, const gp_Pnt& theP, const gp_Dir& theD1,
                                const gp_Dir& theD2, double theWidth, double theHeight);
  //! theShape becomes the circle's closed edge (unchanged when it cannot be made).
  static void AddCircularBorder(TopoDS_Shape& theShape, const gp_Pnt& theP, const gp_Dir& theD1, const gp_Dir& theD2,
                                double theWidth, double theHeight);
  //! The filled disc of the same circle.
  static void AddCircularArea(const quorvane::handle<Graphic3d_Group>& theGroup, const gp_Pnt& theP, const gp_Dir& theD1,
                              const gp_Dir& theD2, double theWidth, double theHeight);
  //! The frame's outline, corners rounded with theRadius when above 1e-7
  //! (lowered to half the width or height when larger); thePoints gets its
  //! 36 (rounded) or 4 (square) points.
  static void AddRectangularBorder(const quorvane::handle<Graphic3d_Group>& theGroup,
                                   quorvane::handle<TColgp_HArray1OfPnt>& thePoints, const gp_Pnt& theP,
                                   const gp_Dir& theD1, const gp_Dir& theD2, double theWidth, double theHeight,
                                   double theRadius);
  //! theShape becomes the outline: a compound of arcs and sides (sides of
  //! zero length left out) or, for square corners, a closed wire.
  static void AddRectangularBorder(TopoDS_Shape& theShape, const gp_Pnt& theP, const gp_Dir& theD1, const gp_Dir& theD2,
                                   double theWidth, double theHeight, double theRadius);
  static void AddRectangularBorder(const quorvane::handle<Graphic3d_ArrayOfSegments>& theArray, const gp_Pnt& theP1,
                                   const gp_Pnt& theP2, const gp_Pnt& theP3, const gp_Pnt& theP4);
  //! The filled frame with its corners rounded as the border's.
  static void AddRectangularArea(const quorvane::handle<Graphic3d_Group>& theGroup, const gp_Pnt& theP,
                                 const gp_Dir& theD1, const gp_Dir& theD2, double theWidth, double theHeight,
                                 double theRadius);
  static void AddRectangularArea(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray, const gp_Pnt& theP1,
                                 const gp_Pnt& theP2, const gp_Pnt& theP3, const gp_Pnt& theP4);
  static void AddTriangularBorder(const quorvane::handle<Graphic3d_ArrayOfSegments>& theArray, const gp_Pnt& theA,
                                  const gp_Pnt& theB, const gp_Pnt& theC);
  //! theShape becomes the closed wire a, b, c (unchanged when it cannot be made).
  static void AddTriangularBorder(TopoDS_Shape& theShape, const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC);
  static void AddTriangularArea(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray, const gp_Pnt& theA,
                                const gp_Pnt& theB, const gp_Pnt& theC);

  //! The circle through P whose diameter is the frame's diagonal.
  static gp_Circ makeCircle(const gp_Pnt& theP, const gp_Dir& theD1, const gp_Dir& theD2, double theWidth, double theHeight);
  //! Samples of an arc from theU0 to theU1 (0 for a range that is not finite).
  static int pointsOnCircle(double theRadius, double theU0, double theU1);
  //! Samples the arc into the polyline and into thePoints from theStart on;
  //! the index after the last stored sample. Nothing for a range that is not finite.
  static int addCircleBorder(const quorvane::handle<Graphic3d_ArrayOfPolylines>& theArray,
                             const quorvane::handle<TColgp_HArray1OfPnt>& thePoints, const gp_Circ& theCircle,
                             double theU0, double theU1, int theStart);
  //! The sector's triangles, each ending at the centre.
  static void addCircleArea(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray, const gp_Circ& theCircle,
                            double theU0, double theU1);
  static void internalAddRectangularBorder(bool theIsShapeMode, TopoDS_Shape& theShape,
                                           const quorvane::handle<Graphic3d_Group>& theGroup,
                                           quorvane::handle<TColgp_HArray1OfPnt>& thePoints, const gp_Pnt& theP,
                                           const gp_Dir& theD1, const gp_Dir& theD2, double theWidth, double theHeight,
                                           double theRadius);
};

#endif
