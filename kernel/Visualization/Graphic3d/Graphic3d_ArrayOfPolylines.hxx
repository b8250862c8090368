#ifndef Graphic3d_ArrayOfPolylines_HeaderFile
#define Graphic3d_ArrayOfPolylines_HeaderFile

#include <Graphic3d_ArrayOfPrimitives.hxx>

//! Connected segments, one polyline per bound (all vertices form one without bounds).
class Graphic3d_ArrayOfPolylines : public Graphic3d_ArrayOfPrimitives
{
  QRV_DEFINE_RTTI(Graphic3d_ArrayOfPolylines, Graphic3d_ArrayOfPrimitives)
public:
  Graphic3d_ArrayOfPolylines(Standard_Integer theMaxVertexs, Standard_Integer theMaxBounds, Standard_Integer theMaxEdges, Graphic3d_ArrayFlags theArrayFlags)
  : Graphic3d_ArrayOfPrimitives(Graphic3d_TOPA_POLYLINES, theMaxVertexs, theMaxBounds, theMaxEdges, theArrayFlags) {}

  explicit Graphic3d_ArrayOfPolylines(Standard_Integer theMaxVertexs, Standard_Integer theMaxBounds = 0, Standard_Integer theMaxEdges = 0, Standard_Boolean theHasVColors = Standard_False, Standard_Boolean theHasBColors = Standard_False)
  : Graphic3d_ArrayOfPrimitives(Graphic3d_TOPA_POLYLINES, theMaxVertexs, theMaxBounds, theMaxEdges,
                                (theHasVColors ? Graphic3d_ArrayFlags_VertexColor : Graphic3d_ArrayFlags_None)
                                  | (theHasBColors ? Graphic3d_ArrayFlags_BoundColor : Graphic3d_ArrayFlags_None)) {}
};

#endif
