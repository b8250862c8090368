#include <Tavrix_LinearDimensionGen.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <Standard_Failure.hxx>

Tavrix_LinearDimensionGen::Tavrix_LinearDimensionGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                                                     const TopoDS_Shape& theShape, Tavrix_TypeOfDimension theType)
: Tavrix_LinearDimensionT(theName, theType, gp::XOY(), true, "")
{
  TopoDS_Shape aVertex;
  if (!guarded("PMI create linear dimension", [&] {
        aVertex = BRepBuilderAPI_MakeVertex(thePoint).Vertex();
        return true;
      }))
    return;
  SetPosition(aVertex, theShape);
}
