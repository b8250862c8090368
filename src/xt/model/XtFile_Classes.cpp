// The one place where node types meet entity classes: the factory of
// entities by node type and the table of node types by class. Both list
// the same classes.
#include "XtFile_Schema.h"
#include "XtFile_XtProtocol.h"

#include "XtAttributes_AttribDef.h"
#include "XtAttributes_Attribute.h"
#include "XtAttributes_CharValues.h"
#include "XtAttributes_IntValues.h"
#include "XtAttributes_List.h"
#include "XtAttributes_PointerLisBlock.h"
#include "XtAttributes_RealValues.h"
#include "XtGeom_BCurve.h"
#include "XtGeom_BSplineVertices.h"
#include "XtGeom_BSurface.h"
#include "XtGeom_BlendBound.h"
#include "XtGeom_BlendedEdge.h"
#include "XtGeom_Chart.h"
#include "XtGeom_Circle.h"
#include "XtGeom_Cone.h"
#include "XtGeom_Cylinder.h"
#include "XtGeom_Ellipse.h"
#include "XtGeom_GeometricOwner.h"
#include "XtGeom_Intersection.h"
#include "XtGeom_KnotMult.h"
#include "XtGeom_KnotSet.h"
#include "XtGeom_Limit.h"
#include "XtGeom_Line.h"
#include "XtGeom_NurbsCurve.h"
#include "XtGeom_NurbsSurf.h"
#include "XtGeom_OffsetSurf.h"
#include "XtGeom_Plane.h"
#include "XtGeom_Point.h"
#include "XtGeom_SPCurve.h"
#include "XtGeom_Sphere.h"
#include "XtGeom_SpunSurf.h"
#include "XtGeom_SweptSurf.h"
#include "XtGeom_Torus.h"
#include "XtGeom_Transform.h"
#include "XtGeom_TrimmedCurve.h"
#include "XtTopoDS_Assembly.h"
#include "XtTopoDS_Body.h"
#include "XtTopoDS_Edge.h"
#include "XtTopoDS_Face.h"
#include "XtTopoDS_Fin.h"
#include "XtTopoDS_Instance.h"
#include "XtTopoDS_Loop.h"
#include "XtTopoDS_Region.h"
#include "XtTopoDS_Shell.h"
#include "XtTopoDS_Vertex.h"

#include <unordered_map>

quorvane::handle<XtData_Object> XtFile_Schema::NewEntity(int theNodeType)
{
  switch (theNodeType)
  {
    case 10: return new XtTopoDS_Assembly();
    case 11: return new XtTopoDS_Instance();
    case 12: return new XtTopoDS_Body();
    case 13: return new XtTopoDS_Shell();
    case 14: return new XtTopoDS_Face();
    case 15: return new XtTopoDS_Loop();
    case 16: return new XtTopoDS_Edge();
    case 17: return new XtTopoDS_Fin();
    case 18: return new XtTopoDS_Vertex();
    case 19: return new XtTopoDS_Region();
    case 29: return new XtGeom_Point();
    case 30: return new XtGeom_Line();
    case 31: return new XtGeom_Circle();
    case 32: return new XtGeom_Ellipse();
    case 38: return new XtGeom_Intersection();
    case 40: return new XtGeom_Chart();
    case 41: return new XtGeom_Limit();
    case 45: return new XtGeom_BSplineVertices();
    case 50: return new XtGeom_Plane();
    case 51: return new XtGeom_Cylinder();
    case 52: return new XtGeom_Cone();
    case 53: return new XtGeom_Sphere();
    case 54: return new XtGeom_Torus();
    case 56: return new XtGeom_BlendedEdge();
    case 59: return new XtGeom_BlendBound();
    case 60: return new XtGeom_OffsetSurf();
    case 67: return new XtGeom_SweptSurf();
    case 68: return new XtGeom_SpunSurf();
    case 70: return new XtAttributes_List();
    case 74: return new XtAttributes_PointerLisBlock();
    case 80: return new XtAttributes_AttribDef();
    case 81: return new XtAttributes_Attribute();
    case 82: return new XtAttributes_IntValues();
    case 83: return new XtAttributes_RealValues();
    case 84: return new XtAttributes_CharValues();
    case 100: return new XtGeom_Transform();
    case 124: return new XtGeom_BSurface();
    case 126: return new XtGeom_NurbsSurf();
    case 127: return new XtGeom_KnotMult();
    case 128: return new XtGeom_KnotSet();
    case 133: return new XtGeom_TrimmedCurve();
    case 134: return new XtGeom_BCurve();
    case 136: return new XtGeom_NurbsCurve();
    case 137: return new XtGeom_SPCurve();
    case 141: return new XtGeom_GeometricOwner();
    default: return quorvane::handle<XtData_Object>();
  }
}

void XtFile_Schema::NewObject(int theNodeType, quorvane::handle<Standard_Transient>& theEntity)
{
  quorvane::handle<XtData_Object> anEntity = NewEntity(theNodeType);
  if (!anEntity.IsNull())
  {
    theEntity = anEntity;
  }
}

namespace
{
  struct ClassEntry
  {
    quorvane::handle<Standard_Type> Type;
    int NodeType;
  };

  // Filled once, on first use, and only read afterwards.
  const std::unordered_map<const Standard_Type*, int>& classTable()
  {
    static const std::unordered_map<const Standard_Type*, int> THE_TABLE = []() {
      const ClassEntry anEntries[] = {
      {XtTopoDS_Assembly::get_type_descriptor(), 10},
      {XtTopoDS_Instance::get_type_descriptor(), 11},
      {XtTopoDS_Body::get_type_descriptor(), 12},
      {XtTopoDS_Shell::get_type_descriptor(), 13},
      {XtTopoDS_Face::get_type_descriptor(), 14},
      {XtTopoDS_Loop::get_type_descriptor(), 15},
      {XtTopoDS_Edge::get_type_descriptor(), 16},
      {XtTopoDS_Fin::get_type_descriptor(), 17},
      {XtTopoDS_Vertex::get_type_descriptor(), 18},
      {XtTopoDS_Region::get_type_descriptor(), 19},
      {XtGeom_Point::get_type_descriptor(), 29},
      {XtGeom_Line::get_type_descriptor(), 30},
      {XtGeom_Circle::get_type_descriptor(), 31},
      {XtGeom_Ellipse::get_type_descriptor(), 32},
      {XtGeom_Intersection::get_type_descriptor(), 38},
      {XtGeom_Chart::get_type_descriptor(), 40},
      {XtGeom_Limit::get_type_descriptor(), 41},
      {XtGeom_BSplineVertices::get_type_descriptor(), 45},
      {XtGeom_Plane::get_type_descriptor(), 50},
      {XtGeom_Cylinder::get_type_descriptor(), 51},
      {XtGeom_Cone::get_type_descriptor(), 52},
      {XtGeom_Sphere::get_type_descriptor(), 53},
      {XtGeom_Torus::get_type_descriptor(), 54},
      {XtGeom_BlendedEdge::get_type_descriptor(), 56},
      {XtGeom_BlendBound::get_type_descriptor(), 59},
      {XtGeom_OffsetSurf::get_type_descriptor(), 60},
      {XtGeom_SweptSurf::get_type_descriptor(), 67},
      {XtGeom_SpunSurf::get_type_descriptor(), 68},
      {XtAttributes_List::get_type_descriptor(), 70},
      {XtAttributes_PointerLisBlock::get_type_descriptor(), 74},
      {XtAttributes_AttribDef::get_type_descriptor(), 80},
      {XtAttributes_Attribute::get_type_descriptor(), 81},
      {XtAttributes_IntValues::get_type_descriptor(), 82},
      {XtAttributes_RealValues::get_type_descriptor(), 83},
      {XtAttributes_CharValues::get_type_descriptor(), 84},
      {XtGeom_Transform::get_type_descriptor(), 100},
      {XtGeom_BSurface::get_type_descriptor(), 124},
      {XtGeom_NurbsSurf::get_type_descriptor(), 126},
      {XtGeom_KnotMult::get_type_descriptor(), 127},
      {XtGeom_KnotSet::get_type_descriptor(), 128},
      {XtGeom_TrimmedCurve::get_type_descriptor(), 133},
      {XtGeom_BCurve::get_type_descriptor(), 134},
      {XtGeom_NurbsCurve::get_type_descriptor(), 136},
      {XtGeom_SPCurve::get_type_descriptor(), 137},
      {XtGeom_GeometricOwner::get_type_descriptor(), 141},
      };
      std::unordered_map<const Standard_Type*, int> aTable(100);
      for (const ClassEntry& anEntry : anEntries)
      {
        aTable.emplace(anEntry.Type.get(), anEntry.NodeType);
      }
      return aTable;
    }();
    return THE_TABLE;
  }

  // Made at program start, so that lookups from any thread only read.
  const bool THE_TABLE_IS_MADE = !classTable().empty();
}

int XtFile_XtProtocol::TypeNumber(const quorvane::handle<Standard_Type>& theType) const
{
  const std::unordered_map<const Standard_Type*, int>& aTable = classTable();
  const auto aFound = aTable.find(theType.get());
  return aFound != aTable.end() ? aFound->second : 0;
}

int XtFile_XtProtocol::NbClasses()
{
  return THE_TABLE_IS_MADE ? static_cast<int>(classTable().size()) : 0;
}
