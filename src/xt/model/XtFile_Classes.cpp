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

void XtFile_Schema::NewObject(int theNodeType, quorvane::handle<Standard_Transient>& theEntity)
{
  switch (theNodeType)
  {
    case 10: theEntity = new XtTopoDS_Assembly(); return;
    case 11: theEntity = new XtTopoDS_Instance(); return;
    case 12: theEntity = new XtTopoDS_Body(); return;
    case 13: theEntity = new XtTopoDS_Shell(); return;
    case 14: theEntity = new XtTopoDS_Face(); return;
    case 15: theEntity = new XtTopoDS_Loop(); return;
    case 16: theEntity = new XtTopoDS_Edge(); return;
    case 17: theEntity = new XtTopoDS_Fin(); return;
    case 18: theEntity = new XtTopoDS_Vertex(); return;
    case 19: theEntity = new XtTopoDS_Region(); return;
    case 29: theEntity = new XtGeom_Point(); return;
    case 30: theEntity = new XtGeom_Line(); return;
    case 31: theEntity = new XtGeom_Circle(); return;
    case 32: theEntity = new XtGeom_Ellipse(); return;
    case 38: theEntity = new XtGeom_Intersection(); return;
    case 40: theEntity = new XtGeom_Chart(); return;
    case 41: theEntity = new XtGeom_Limit(); return;
    case 45: theEntity = new XtGeom_BSplineVertices(); return;
    case 50: theEntity = new XtGeom_Plane(); return;
    case 51: theEntity = new XtGeom_Cylinder(); return;
    case 52: theEntity = new XtGeom_Cone(); return;
    case 53: theEntity = new XtGeom_Sphere(); return;
    case 54: theEntity = new XtGeom_Torus(); return;
    case 56: theEntity = new XtGeom_BlendedEdge(); return;
    case 59: theEntity = new XtGeom_BlendBound(); return;
    case 60: theEntity = new XtGeom_OffsetSurf(); return;
    case 67: theEntity = new XtGeom_SweptSurf(); return;
    case 68: theEntity = new XtGeom_SpunSurf(); return;
    case 70: theEntity = new XtAttributes_List(); return;
    case 74: theEntity = new XtAttributes_PointerLisBlock(); return;
    case 80: theEntity = new XtAttributes_AttribDef(); return;
    case 81: theEntity = new XtAttributes_Attribute(); return;
    case 82: theEntity = new XtAttributes_IntValues(); return;
    case 83: theEntity = new XtAttributes_RealValues(); return;
    case 84: theEntity = new XtAttributes_CharValues(); return;
    case 100: theEntity = new XtGeom_Transform(); return;
    case 124: theEntity = new XtGeom_BSurface(); return;
    case 126: theEntity = new XtGeom_NurbsSurf(); return;
    case 127: theEntity = new XtGeom_KnotMult(); return;
    case 128: theEntity = new XtGeom_KnotSet(); return;
    case 133: theEntity = new XtGeom_TrimmedCurve(); return;
    case 134: theEntity = new XtGeom_BCurve(); return;
    case 136: theEntity = new XtGeom_NurbsCurve(); return;
    case 137: theEntity = new XtGeom_SPCurve(); return;
    case 141: theEntity = new XtGeom_GeometricOwner(); return;
    default: return;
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
