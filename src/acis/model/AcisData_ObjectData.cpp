#include "AcisData_ObjectData.h"

#include "AcisAttr_AttribAdeskCol.h"
#include "AcisAttr_AttribAdeskTruecol.h"
#include "AcisAttr_AttribCol.h"
#include "AcisAttr_AttribGenString.h"
#include "AcisAttr_AttribRgb.h"
#include "AcisAttr_UnknownAttrib.h"
#include "AcisEnt_Attrib.h"
#include "AcisEnt_UnrecognObj.h"
#include "AcisGeom_Analytic.h"
#include "AcisTop_Body.h"
#include "AcisTop_CoEdge.h"
#include "AcisTop_Edge.h"
#include "AcisTop_Face.h"
#include "AcisTop_Loop.h"
#include "AcisTop_Lump.h"
#include "AcisTop_Shell.h"
#include "AcisTop_SubShell.h"
#include "AcisTop_Tolerant.h"
#include "AcisTop_Vertex.h"
#include "AcisTop_Wire.h"

#include <mutex>

namespace
{
  typedef quorvane::handle<AcisEnt_AcisObject> (*Maker)();

  template <class T>
  quorvane::handle<AcisEnt_AcisObject> make()
  {
    return new T();
  }

  //! A geometry record of the class that keeps its fields, with its number.
  template <class T, AcisAbs_ObjectNum theNumber>
  quorvane::handle<AcisEnt_AcisObject> makeKept()
  {
    const quorvane::handle<T> anObject = new T();
    anObject->SetKind(theNumber);
    return anObject;
  }

  //! One row per record class: its keyword, number and maker.
  struct Row
  {
    const char* Keyword;
    AcisAbs_ObjectNum Number;
    Maker Make;
  };

  // Geometry keywords come in a short form (inline objects) and a long one
  // (records); both are in the table. Rows are added in this order, and a
  // keyword already present keeps its number.
  const Row THE_ROWS[] = {
    { "APATTERN", AcisAbs_APattern, &make<AcisGeom_APattern> },
    { "point", AcisAbs_APoint, &make<AcisGeom_APoint> },
    { "cone", AcisAbs_Cone, &make<AcisGeom_Cone> },
    { "curve", AcisAbs_Curve, &makeKept<AcisGeom_Curve, AcisAbs_Curve> },
    { "degenerate_curve", AcisAbs_Degenerate, &makeKept<AcisGeom_Curve, AcisAbs_Degenerate> },
    { "ellipse", AcisAbs_Ellipse, &make<AcisGeom_Ellipse> },
    { "helix", AcisAbs_Helix, &makeKept<AcisGeom_Curve, AcisAbs_Helix> },
    { "intcurve", AcisAbs_IntCurve, &makeKept<AcisGeom_Curve, AcisAbs_IntCurve> },
    { "null_curve", AcisAbs_NullCurve, &makeKept<AcisGeom_Curve, AcisAbs_NullCurve> },
    { "null_pcurve", AcisAbs_NullPCurve, &makeKept<AcisGeom_Pcurve, AcisAbs_NullPCurve> },
    { "null_surface", AcisAbs_NullSurface, &makeKept<AcisGeom_Surface, AcisAbs_NullSurface> },
    { "pcurve", AcisAbs_Pcurve, &makeKept<AcisGeom_Pcurve, AcisAbs_Pcurve> },
    { "plane", AcisAbs_Plane, &make<AcisGeom_Plane> },
    { "sphere", AcisAbs_Sphere, &make<AcisGeom_Sphere> },
    { "spline", AcisAbs_Spline, &makeKept<AcisGeom_Surface, AcisAbs_Spline> },
    { "straight", AcisAbs_Straight, &make<AcisGeom_Straight> },
    { "stripc", AcisAbs_Stripc, &makeKept<AcisGeom_Surface, AcisAbs_Stripc> },
    { "surface", AcisAbs_Surface, &makeKept<AcisGeom_Surface, AcisAbs_Surface> },
    { "torus", AcisAbs_Torus, &make<AcisGeom_Torus> },
    { "transform", AcisAbs_Transform, &make<AcisGeom_Transform> },
    { "undefc", AcisAbs_Undefc, &makeKept<AcisGeom_Curve, AcisAbs_Undefc> },
    { AcisTop_Body::SatId(), AcisAbs_Body, &make<AcisTop_Body> },
    { AcisTop_Lump::SatId(), AcisAbs_Lump, &make<AcisTop_Lump> },
    { AcisTop_Shell::SatId(), AcisAbs_Shell, &make<AcisTop_Shell> },
    { AcisTop_SubShell::SatId(), AcisAbs_SubShell, &make<AcisTop_SubShell> },
    { AcisTop_Face::SatId(), AcisAbs_Face, &make<AcisTop_Face> },
    { AcisTop_Loop::SatId(), AcisAbs_Loop, &make<AcisTop_Loop> },
    { AcisTop_CoEdge::SatId(), AcisAbs_CoEdge, &make<AcisTop_CoEdge> },
    { AcisTop_Edge::SatId(), AcisAbs_Edge, &make<AcisTop_Edge> },
    { AcisTop_Vertex::SatId(), AcisAbs_Vertex, &make<AcisTop_Vertex> },
    { AcisTop_Wire::SatId(), AcisAbs_Wire, &make<AcisTop_Wire> },
    { AcisTop_TCoEdge::SatId(), AcisAbs_TCoEdge, &make<AcisTop_TCoEdge> },
    { AcisTop_TEdge::SatId(), AcisAbs_TEdge, &make<AcisTop_TEdge> },
    { AcisTop_TVertex::SatId(), AcisAbs_TVertex, &make<AcisTop_TVertex> },
    { "cone-surface", AcisAbs_Cone, nullptr },
    { "ellipse-curve", AcisAbs_Ellipse, nullptr },
    { "helix-curve", AcisAbs_Helix, nullptr },
    { "intcurve-curve", AcisAbs_IntCurve, nullptr },
    { "plane-surface", AcisAbs_Plane, nullptr },
    { "sphere-surface", AcisAbs_Sphere, nullptr },
    { "spline-surface", AcisAbs_Spline, nullptr },
    { "straight-curve", AcisAbs_Straight, nullptr },
    { "stripc-surface", AcisAbs_Stripc, nullptr },
    { "torus-surface", AcisAbs_Torus, nullptr },
    { "undefc-curve", AcisAbs_Undefc, nullptr },
    { AcisEnt_Attrib::SatId(), AcisAbs_Attrib, &make<AcisEnt_Attrib> },
    { AcisAttr_AttribSt::SatId(), AcisAbs_AttribSt, &make<AcisAttr_AttribSt> },
    { AcisAttr_AttribRgb::SatId(), AcisAbs_AttribRgb, &make<AcisAttr_AttribRgb> },
    { AcisAttr_AttribGeneric::SatId(), AcisAbs_AttribGeneric, &make<AcisAttr_AttribGeneric> },
    { AcisAttr_AttribGenName::SatId(), AcisAbs_AttribGenName, &make<AcisAttr_AttribGenName> },
    { AcisAttr_AttribGenString::SatId(), AcisAbs_AttribGenString, &make<AcisAttr_AttribGenString> },
    { AcisAttr_AttribTsl::SatId(), AcisAbs_AttribTsl, &make<AcisAttr_AttribTsl> },
    { AcisAttr_AttribCol::SatId(), AcisAbs_AttribCol, &make<AcisAttr_AttribCol> },
    { AcisAttr_AttribAdesk::SatId(), AcisAbs_AttribAdesk, &make<AcisAttr_AttribAdesk> },
    { AcisAttr_AttribAdeskCol::SatId(), AcisAbs_AttribAdeskCol, &make<AcisAttr_AttribAdeskCol> },
    { AcisAttr_AttribAdeskTruecol::SatId(), AcisAbs_AttribAdeskTruecol, &make<AcisAttr_AttribAdeskTruecol> },
  };

  NCollection_IndexedDataMap<TCollection_AsciiString, AcisAbs_ObjectNum>& keywordTable()
  {
    static NCollection_IndexedDataMap<TCollection_AsciiString, AcisAbs_ObjectNum> THE_TABLE;
    return THE_TABLE;
  }
}

AcisData_ObjectData::AcisData_ObjectData()
{
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, []() {
    for (const Row& aRow : THE_ROWS)
      if (!keywordTable().Contains(aRow.Keyword))
        keywordTable().Add(aRow.Keyword, aRow.Number);
  });
}

const NCollection_IndexedDataMap<TCollection_AsciiString, AcisAbs_ObjectNum>& AcisData_ObjectData::GetMap()
{
  return keywordTable();
}

AcisAbs_ObjectNum AcisData_ObjectData::TypeOfObject(const TCollection_AsciiString& theKeyword) const
{
  if (const AcisAbs_ObjectNum* aFound = keywordTable().Seek(theKeyword))
    return *aFound;
  const int aPos = theKeyword.Search("-attrib");
  if (aPos > 0 && aPos + 6 == theKeyword.Length())
    return AcisAbs_UnknownAttrib;
  return AcisAbs_Unrecognized;
}

quorvane::handle<AcisEnt_AcisObject> AcisData_ObjectData::CreateObject(const AcisAbs_ObjectNum theType) const
{
  if (theType == AcisAbs_UnknownAttrib)
    return new AcisAttr_UnknownAttrib();
  for (const Row& aRow : THE_ROWS)
    if (aRow.Number == theType && aRow.Make != nullptr)
      return aRow.Make();
  return new AcisEnt_UnrecognObj();
}
