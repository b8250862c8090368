#ifndef Graphic3d_TypeOfPrimitiveArray_HeaderFile
#define Graphic3d_TypeOfPrimitiveArray_HeaderFile

//! Kinds of primitive arrays, as the driver draws them.
enum Graphic3d_TypeOfPrimitiveArray : int
{
  Graphic3d_TOPA_UNDEFINED = 0,
  Graphic3d_TOPA_POINTS,
  Graphic3d_TOPA_SEGMENTS,       //!< pairs of vertices
  Graphic3d_TOPA_POLYLINES,      //!< strips of connected segments, one per bound
  Graphic3d_TOPA_TRIANGLES,      //!< triples of vertices
  Graphic3d_TOPA_TRIANGLESTRIPS, //!< strips, one per bound
  Graphic3d_TOPA_TRIANGLEFANS,   //!< fans, one per bound
  Graphic3d_TOPA_LINES_ADJACENCY,
  Graphic3d_TOPA_LINE_STRIP_ADJACENCY,
  Graphic3d_TOPA_TRIANGLES_ADJACENCY,
  Graphic3d_TOPA_TRIANGLE_STRIP_ADJACENCY,
  Graphic3d_TOPA_QUADRANGLES,    //!< quadruples of vertices, drawn as two triangles each
  Graphic3d_TOPA_QUADRANGLESTRIPS,
  Graphic3d_TOPA_POLYGONS        //!< convex polygons, one per bound
};

#endif
