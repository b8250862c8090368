#include <BRepBuilderAPI_MakeFace.hxx>

#include <Standard_NotImplemented.hxx>

BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace()
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace");
}

BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace(const gp_Pln& theP)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace");
}

BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace(const quorvane::handle<Geom_Surface>& theS,
                                                 const Standard_Real theTolDegen)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace");
}

BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace(const quorvane::handle<Geom_Surface>& theS,
                                                 const Standard_Real theUMin, const Standard_Real theUMax,
                                                 const Standard_Real theVMin, const Standard_Real theVMax,
                                                 const Standard_Real theTolDegen)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace");
}

BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace(const TopoDS_Wire& theW, const Standard_Boolean theOnlyPlane)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace");
}

BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace(const gp_Pln& theP, const TopoDS_Wire& theW,
                                                 const Standard_Boolean theInside)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace");
}

BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace(const quorvane::handle<Geom_Surface>& theS, const TopoDS_Wire& theW,
                                                 const Standard_Boolean theInside)
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace");
}

const TopoDS_Face& BRepBuilderAPI_MakeFace::Face()
{
  throw Standard_NotImplemented("BRepBuilderAPI_MakeFace::Face");
}
