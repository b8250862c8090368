#ifndef TopoDS_HeaderFile
#define TopoDS_HeaderFile

#include <Standard_TypeMismatch.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_CompSolid.hxx>
#include <TopoDS_Compound.hxx>

//! Casts from a shape to the class of its kind. A null shape passes; a
//! shape of another kind raises Standard_TypeMismatch("TopoDS::<Kind>").
//! The classes of the kinds add no data, so the cast is a reinterpretation.
class TopoDS
{
public:
  static const TopoDS_Vertex& Vertex(const TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_VERTEX, "TopoDS::Vertex");
    return *static_cast<const TopoDS_Vertex*>(&theShape);
  }
  static TopoDS_Vertex& Vertex(TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_VERTEX, "TopoDS::Vertex");
    return *static_cast<TopoDS_Vertex*>(&theShape);
  }

  static const TopoDS_Edge& Edge(const TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_EDGE, "TopoDS::Edge");
    return *static_cast<const TopoDS_Edge*>(&theShape);
  }
  static TopoDS_Edge& Edge(TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_EDGE, "TopoDS::Edge");
    return *static_cast<TopoDS_Edge*>(&theShape);
  }

  static const TopoDS_Wire& Wire(const TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_WIRE, "TopoDS::Wire");
    return *static_cast<const TopoDS_Wire*>(&theShape);
  }
  static TopoDS_Wire& Wire(TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_WIRE, "TopoDS::Wire");
    return *static_cast<TopoDS_Wire*>(&theShape);
  }

  static const TopoDS_Face& Face(const TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_FACE, "TopoDS::Face");
    return *static_cast<const TopoDS_Face*>(&theShape);
  }
  static TopoDS_Face& Face(TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_FACE, "TopoDS::Face");
    return *static_cast<TopoDS_Face*>(&theShape);
  }

  static const TopoDS_Shell& Shell(const TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_SHELL, "TopoDS::Shell");
    return *static_cast<const TopoDS_Shell*>(&theShape);
  }
  static TopoDS_Shell& Shell(TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_SHELL, "TopoDS::Shell");
    return *static_cast<TopoDS_Shell*>(&theShape);
  }

  static const TopoDS_Solid& Solid(const TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_SOLID, "TopoDS::Solid");
    return *static_cast<const TopoDS_Solid*>(&theShape);
  }
  static TopoDS_Solid& Solid(TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_SOLID, "TopoDS::Solid");
    return *static_cast<TopoDS_Solid*>(&theShape);
  }

  static const TopoDS_CompSolid& CompSolid(const TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_COMPSOLID, "TopoDS::CompSolid");
    return *static_cast<const TopoDS_CompSolid*>(&theShape);
  }
  static TopoDS_CompSolid& CompSolid(TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_COMPSOLID, "TopoDS::CompSolid");
    return *static_cast<TopoDS_CompSolid*>(&theShape);
  }

  static const TopoDS_Compound& Compound(const TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_COMPOUND, "TopoDS::Compound");
    return *static_cast<const TopoDS_Compound*>(&theShape);
  }
  static TopoDS_Compound& Compound(TopoDS_Shape& theShape)
  {
    check(theShape, TopAbs_COMPOUND, "TopoDS::Compound");
    return *static_cast<TopoDS_Compound*>(&theShape);
  }

private:
  static void check(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theKind, const char* theText)
  {
    if (!theShape.IsNull() && theShape.ShapeType() != theKind)
      throw Standard_TypeMismatch(theText);
  }
};

#endif
