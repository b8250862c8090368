#ifndef Tavrix_VisualizationTool_HeaderFile
#define Tavrix_VisualizationTool_HeaderFile

#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <NCollection_Mat4.hxx>
#include <NCollection_Vec4.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

//! Quadrilateral frames of labels: their corners, filled areas, outlines
//! and outline wires, and points carried by a single-precision matrix.
//! Four corners come in the order CalculateFrame gives them: p1 top-left,
//! p2 top-right, p3 bottom-left, p4 bottom-right. Stateless.
class Tavrix_VisualizationTool
{
public:
  //! theP times theMatrix (column-major), divided by its fourth component.
  static NCollection_Vec4<float> Transform(const gp_Pnt& theP, const NCollection_Mat4<float>& theMatrix);
  //! Appends the quadrilateral as the triangles (p1, p3, p2) and (p2, p3, p4).
  static void AddFrame(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray, const gp_Pnt& theP1,
                       const gp_Pnt& theP2, const gp_Pnt& theP3, const gp_Pnt& theP4);
  //! theShape becomes the closed wire p1, p2, p4, p3 (unchanged when it cannot be made).
  static void AddFrame(TopoDS_Shape& theShape, const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                       const gp_Pnt& theP4);
  //! Appends the outline p1, p3, p4, p2 as four segments.
  static void AddBorder(const quorvane::handle<Graphic3d_ArrayOfSegments>& theArray, const gp_Pnt& theP1,
                        const gp_Pnt& theP2, const gp_Pnt& theP3, const gp_Pnt& theP4);
  //! The corners of a theWidth by theHeight frame whose top-left corner is theOrigin.
  static void CalculateFrame(const gp_Pnt& theOrigin, const gp_Dir& theD1, const gp_Dir& theD2, double theWidth,
                             double theHeight, gp_Pnt& theP2, gp_Pnt& theP3, gp_Pnt& theP4);
  //! The same frame grown by twice theMargin to the right and downwards.
  static void CalculateFrame(const gp_Pnt& theOrigin, const gp_Dir& theD1, const gp_Dir& theD2, double theWidth,
                             double theHeight, double theMargin, gp_Pnt& theP2, gp_Pnt& theP3, gp_Pnt& theP4);
  //! The four corners of the frame grown by theMargin on every side.
  static void CalculateFrame(const gp_Pnt& theOrigin, const gp_Dir& theD1, const gp_Dir& theD2, double theWidth,
                             double theHeight, double theMargin, gp_Pnt& theP1, gp_Pnt& theP2, gp_Pnt& theP3,
                             gp_Pnt& theP4);
};

#endif
