#ifndef Graphic3d_ArrayOfSegments_HeaderFile
#define Graphic3d_ArrayOfSegments_HeaderFile

#include <Graphic3d_ArrayOfPrimitives.hxx>

//! Separate segments: vertices (or edges) 2k - 1 and 2k form segment k.
class Graphic3d_ArrayOfSegments : public Graphic3d_ArrayOfPrimitives
{
  QRV_DEFINE_RTTI(Graphic3d_ArrayOfSegments, Graphic3d_ArrayOfPrimitives)
public:
  Graphic3d_ArrayOfSegments(Standard_Integer theMaxVertexs, Standard_Integer theMaxEdges, Graphic3d_ArrayFlags theArrayFlags)
  : Graphic3d_ArrayOfPrimitives(Graphic3d_TOPA_SEGMENTS, theMaxVertexs, 0, theMaxEdges, theArrayFlags) {}

  explicit Graphic3d_ArrayOfSegments(Standard_Integer theMaxVertexs, Standard_Integer theMaxEdges = 0, Standard_Boolean theHasVColors = Standard_False)
  : Graphic3d_ArrayOfPrimitives(Graphic3d_TOPA_SEGMENTS, theMaxVertexs, 0, theMaxEdges,
                                (theHasVColors ? Graphic3d_ArrayFlags_VertexColor : Graphic3d_ArrayFlags_None)) {}
};

#endif
