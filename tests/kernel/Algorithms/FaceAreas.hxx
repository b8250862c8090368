#ifndef FaceAreas_HeaderFile
#define FaceAreas_HeaderFile

#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepGProp_Vinert.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

//! The summed area of theShape's faces, each within its wires.
inline Standard_Real FaceAreas(const TopoDS_Shape& theShape)
{
  Standard_Real anArea = 0.0;
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    BRepGProp_Face aFace(TopoDS::Face(anExp.Current()));
    BRepGProp_Domain aDomain(TopoDS::Face(anExp.Current()));
    anArea += BRepGProp_Sinert(aFace, aDomain, gp_Pnt()).Mass();
  }
  return anArea;
}

//! The summed volume the faces of theShape sweep from the origin: the
//! volume they enclose when they close it.
inline Standard_Real FaceVolumes(const TopoDS_Shape& theShape)
{
  Standard_Real aVolume = 0.0;
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    BRepGProp_Face aFace(TopoDS::Face(anExp.Current()));
    BRepGProp_Domain aDomain(TopoDS::Face(anExp.Current()));
    aVolume += BRepGProp_Vinert(aFace, aDomain, gp_Pnt()).Mass();
  }
  return aVolume;
}

#endif
