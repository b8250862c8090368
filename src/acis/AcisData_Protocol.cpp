#include "AcisData_Protocol.h"

#include "AcisData_InterfaceModel.h"

#include <AcisAttr_AttribAdeskCol.h>
#include <AcisAttr_AttribAdeskTruecol.h>
#include <AcisAttr_AttribCol.h>
#include <AcisAttr_AttribGenString.h>
#include <AcisAttr_AttribRgb.h>
#include <AcisEnt_Attrib.h>
#include <AcisEnt_SubTransObject.h>
#include <AcisEnt_UnrecognObj.h>
#include <AcisGeom_Analytic.h>
#include <AcisGeom_IntCurve.h>
#include <AcisGeom_Spline.h>
#include <AcisTop_Body.h>
#include <AcisTop_Face.h>
#include <AcisTop_Loop.h>
#include <AcisTop_Lump.h>
#include <AcisTop_Shell.h>
#include <AcisTop_SubShell.h>
#include <AcisTop_Tolerant.h>
#include <AcisTop_Wire.h>

#include <Interface_Category.hxx>
#include <Interface_ShareTool.hxx>
#include <NCollection_DataMap.hxx>

#include <mutex>

namespace
{
  //! The type numbers of the ACIS classes, filled by the first protocol.
  NCollection_DataMap<quorvane::handle<Standard_Type>, int>& typeMap()
  {
    static NCollection_DataMap<quorvane::handle<Standard_Type>, int> THE_MAP(70);
    return THE_MAP;
  }

  //! The full keyword of each type number the signature names.
  const struct
  {
    int Number;
    const char* Keyword;
  } THE_KEYWORDS[] = {
    { 1, "body" }, { 2, "lump" }, { 3, "shell" }, { 4, "subshell" }, { 5, "face" }, { 6, "loop" }, { 7, "coedge" },
    { 8, "edge" }, { 9, "vertex" }, { 13, "wire" }, { 14, "point" }, { 15, "curve" }, { 16, "straight-curve" },
    { 17, "intcurve-curve" }, { 19, "ellipse-curve" }, { 23, "pcurve" }, { 25, "surface" }, { 26, "plane-surface" },
    { 27, "cone-surface" }, { 28, "sphere-surface" }, { 29, "torus-surface" }, { 30, "spline-surface" },
    { 31, "null_surface" }, { 33, "transform" }, { 34, "APATTERN" }, { 35, "(SAT entity)" }, { 36, "(SAT topology)" },
    { 38, "attrib" }, { 39, "st-attrib" }, { 40, "rgb_color-st-attrib" }, { 41, "gen-attrib" },
    { 42, "name_attrib-gen-attrib" }, { 43, "string_attrib-name_attrib-gen-attrib" }, { 44, "tsl-attrib" },
    { 45, "colour-tsl-attrib" }, { 46, "adesk-attrib" }, { 47, "color-adesk-attrib" }, { 48, "truecolor-adesk-attrib" },
    { 67, "(SAT unknown)" },
  };
}

AcisData_Protocol::AcisData_Protocol()
{
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, []() {
    const std::pair<quorvane::handle<Standard_Type>, int> THE_TYPES[] = {
      { QRV_TYPE(AcisTop_Body), 1 },        { QRV_TYPE(AcisTop_Lump), 2 },         { QRV_TYPE(AcisTop_Shell), 3 },
      { QRV_TYPE(AcisTop_SubShell), 4 },    { QRV_TYPE(AcisTop_Face), 5 },         { QRV_TYPE(AcisTop_Loop), 6 },
      { QRV_TYPE(AcisTop_CoEdge), 7 },      { QRV_TYPE(AcisTop_Edge), 8 },         { QRV_TYPE(AcisTop_Vertex), 9 },
      { QRV_TYPE(AcisTop_TCoEdge), 10 },    { QRV_TYPE(AcisTop_TEdge), 11 },       { QRV_TYPE(AcisTop_TVertex), 12 },
      { QRV_TYPE(AcisTop_Wire), 13 },       { QRV_TYPE(AcisGeom_APoint), 14 },     { QRV_TYPE(AcisGeom_Curve), 15 },
      { QRV_TYPE(AcisGeom_Pcurve), 23 },    { QRV_TYPE(AcisGeom_Surface), 25 },    { QRV_TYPE(AcisGeom_Transform), 33 },
      { QRV_TYPE(AcisGeom_Straight), 16 },  { QRV_TYPE(AcisGeom_Ellipse), 19 },    { QRV_TYPE(AcisGeom_Plane), 26 },
      { QRV_TYPE(AcisGeom_Cone), 27 },      { QRV_TYPE(AcisGeom_Sphere), 28 },     { QRV_TYPE(AcisGeom_Torus), 29 },
      { QRV_TYPE(AcisGeom_IntCurve), 17 },  { QRV_TYPE(AcisGeom_Spline), 30 },     { QRV_TYPE(AcisGeom_ExpPcurve), 23 },
      { QRV_TYPE(AcisGeom_APattern), 34 },  { QRV_TYPE(AcisEnt_Entity), 35 },      { QRV_TYPE(AcisTop_TopObj), 36 },
      { QRV_TYPE(AcisEnt_SubTransObject), 37 }, { QRV_TYPE(AcisEnt_Attrib), 38 },  { QRV_TYPE(AcisAttr_AttribSt), 39 },
      { QRV_TYPE(AcisAttr_AttribRgb), 40 }, { QRV_TYPE(AcisAttr_AttribGeneric), 41 }, { QRV_TYPE(AcisAttr_AttribGenName), 42 },
      { QRV_TYPE(AcisAttr_AttribGenString), 43 }, { QRV_TYPE(AcisAttr_AttribTsl), 44 }, { QRV_TYPE(AcisAttr_AttribCol), 45 },
      { QRV_TYPE(AcisAttr_AttribAdesk), 46 }, { QRV_TYPE(AcisAttr_AttribAdeskCol), 47 },
      { QRV_TYPE(AcisAttr_AttribAdeskTruecol), 48 }, { QRV_TYPE(AcisEnt_UnrecognObj), 67 },
    };
    for (const auto& aType : THE_TYPES)
      typeMap().Bind(aType.first, aType.second);
  });
}

Standard_Integer AcisData_Protocol::TypeNumber(const quorvane::handle<Standard_Type>& theType) const
{
  const int* aFound = theType.IsNull() ? nullptr : typeMap().Seek(theType);
  return aFound != nullptr ? *aFound : 0;
}

quorvane::handle<Interface_InterfaceModel> AcisData_Protocol::NewModel() const
{
  return new AcisData_InterfaceModel();
}

Standard_Boolean AcisData_Protocol::IsSuitableModel(const quorvane::handle<Interface_InterfaceModel>& theModel) const
{
  return !theModel.IsNull() && theModel->IsKind(QRV_TYPE(AcisData_InterfaceModel));
}

void AcisData_GeneralModule::FillSharedCase(const Standard_Integer, const quorvane::handle<Standard_Transient>& theEntity,
                                            Interface_EntityIterator& theIterator) const
{
  const quorvane::handle<AcisEnt_AcisObject> anObject = quorvane::handle<AcisEnt_AcisObject>::DownCast(theEntity);
  if (!anObject.IsNull())
    anObject->FillShared(theIterator);
}

Standard_Integer AcisData_GeneralModule::CategoryNumber(const Standard_Integer theCaseNumber,
                                                      const quorvane::handle<Standard_Transient>&,
                                                      const Interface_ShareTool&) const
{
  return Interface_Category::Number(theCaseNumber < 10 ? "Auxiliary" : "Shape");
}

quorvane::handle<TCollection_HAsciiString> AcisData_GeneralModule::Name(const Standard_Integer,
                                                                       const quorvane::handle<Standard_Transient>& theEntity,
                                                                       const Interface_ShareTool& theShares) const
{
  const quorvane::handle<AcisData_InterfaceModel> aModel = quorvane::handle<AcisData_InterfaceModel>::DownCast(theShares.Model());
  return aModel.IsNull() ? quorvane::handle<TCollection_HAsciiString>() : aModel->StringLabel(theEntity);
}

AcisData_AcisType::AcisData_AcisType()
: IFSelect_Signature("DXF-SAT-TYPE")
{
}

Standard_CString AcisData_AcisType::Value(const quorvane::handle<Standard_Transient>& theEntity,
                                          const quorvane::handle<Interface_InterfaceModel>&) const
{
  if (theEntity.IsNull())
    return "";
  int aNumber = AcisData_Protocol().TypeNumber(theEntity->DynamicType());
  // One class keeps the geometry records of a family: their own kind names them.
  const quorvane::handle<AcisEnt_AcisObject> anObject = quorvane::handle<AcisEnt_AcisObject>::DownCast(theEntity);
  if (!anObject.IsNull() && (aNumber == AcisAbs_Curve || aNumber == AcisAbs_Surface))
    aNumber = anObject->ObjectType();
  for (const auto& aRow : THE_KEYWORDS)
    if (aRow.Number == aNumber)
      return aRow.Keyword;
  return "";
}
