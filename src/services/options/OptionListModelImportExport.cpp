#include "OptionListModelImportExport.h"

#include <QmlContextFinder.h>
#include <UnitsTools.h>

#include <QCoreApplication>

#include <cstring>

namespace
{
  const PersistentSettings::Storage THE_ROAMING = PersistentSettings::Storage_Roaming;
  const PersistentSettings::Storage THE_LOCAL = PersistentSettings::Storage_Local;

  const quorvane::handle<OptionValueLabels>& smoothAngles()
  {
    static const quorvane::handle<OptionValueLabels> THE_ANGLES =
      MakeOptionLabels({"No merging", "20\xC2\xB0", "45\xC2\xB0", "60\xC2\xB0", "Any angle"});
    return THE_ANGLES;
  }

  const quorvane::handle<OptionValueLabels>& coordSystems()
  {
    static const quorvane::handle<OptionValueLabels> THE_SYSTEMS = MakeOptionLabels({"??", "+Zup (Velk)", "+Yup"});
    return THE_SYSTEMS;
  }
}

const char* OptionListModelImportExport::THE_PROPERTY_NAME = "importExportOptionsModel";

OptionListModelImportExport* OptionListModelImportExport::getInstance(QQuickItem* theItem)
{
  return findContextObject<OptionListModelImportExport>(theItem, THE_PROPERTY_NAME);
}

OptionListModelImportExport::OptionListModelImportExport(PersistentSettings* theSettings) : OptionListModel(theSettings)
{
  beginInsertRows(QModelIndex(), rowCount(), rowCount());
  newGroup("groupGeneralXde", "General");
  addUnitsOption(THE_ROAMING, "xstep.gui.unit", "Display units", LengthUnit_UNDEFINED);
  addUnitsOption(THE_ROAMING, "xstep.quorvane.unit", "System units", LengthUnit_MM);
  addStepImportOptions();
  addStepExportOptions();
  addIgesImportOptions();
  addIgesExportOptions();
  addGltfOptions();
  addJtOptions();
  addPlyOptions();
  addStlOptions();
  addOffOptions();
  addObjOptions();
  addGmshOptions();
  addDxfOptions();
  newGroup("groupBinXCAFExport", "BinXCAF Export");
  addBoolOption(THE_ROAMING, "write.xbf.triangles", "Write triangulation into XBF document", true);
  newGroup("groupXmlXCAFExport", "XmlXCAF Export");
  addBoolOption(THE_ROAMING, "write.xmlxcaf.compat670", "Write XML in Velk 6.7.0 format", false);
  endInsertRows();
}

QString OptionListModelImportExport::translate(const TCollection_AsciiString& theText) const
{
  for (int aUnit = LengthUnit_INCH; aUnit <= LengthUnit_UIN; ++aUnit)
  {
    if (std::strcmp(theText.ToCString(), UnitsTools::UnitsToOption(LengthUnit(aUnit))) == 0)
    {
      return QCoreApplication::translate("UnitsTools", theText.ToCString(), nullptr, -1);
    }
  }
  return QCoreApplication::translate("OptionListModelImportExport", theText.ToCString(), nullptr, -1);
}

void OptionListModelImportExport::addUnitsOption(PersistentSettings::Storage theStorage, const QString& theId,
                                                 const char* theLabel, LengthUnit theDefault, EnableState theState,
                                                 AppearanceClass theAppearance)
{
  quorvane::handle<OptionValueLabels> aUnits = new OptionValueLabels(0, LengthUnit_UIN - LengthUnit_INCH);
  for (int aUnit = LengthUnit_INCH; aUnit <= LengthUnit_UIN; ++aUnit)
  {
    aUnits->SetValue(aUnit - LengthUnit_INCH, UnitsTools::UnitsToOption(LengthUnit(aUnit)));
  }
  addEnumOption(theStorage, theId, theLabel, aUnits, theDefault - LengthUnit_INCH, theState, theAppearance);
}

void OptionListModelImportExport::addStepImportOptions()
{
  newGroup("groupStepImport", "STEP Import");
  addEnumOption(THE_ROAMING, "read.step.product.mode", "Read geometry from",
                MakeOptionLabels({"Shape Definition Representation", "Product Definition"}), 1);
  addEnumOption(THE_ROAMING, "read.step.product.context", "Product context", MakeOptionLabels({"All", "Design", "Analysis"}), 0);
  addEnumOption(THE_ROAMING, "read.step.shape.repr", "Preferred representation",
                MakeOptionLabels({"All", "Advanced BRep", "Manifold Surface", "Geometrically Bounded Surface", "FBSR", "EBWSR",
                        "GBWSR"}),
                0);
  addEnumOption(THE_ROAMING, "read.step.assembly.level", "Read assembly as",
                MakeOptionLabels({"All", "Assembly", "Structure", "Shape"}), 0);
  addBoolOption(THE_ROAMING, "read.step.shape.relationship",
                "Read Shape Representation Relationships (AP203 hybrid models)", true);
  addBoolOption(THE_ROAMING, "read.step.shape.aspect", "Read Shape Aspect entities", true);
  addEnumOption(THE_ROAMING, "read.stepcaf.codepage", "File encoding",
                MakeOptionLabels({"Shift-JIS [Japanese]", "EUC [Korean]", "ANSI", "GB2312 [Chinese]", "UTF-8 [UNICODE]",
                        "System Locale"}),
                4);
}

void OptionListModelImportExport::addStepExportOptions()
{
  newGroup("groupStepExport", "STEP Export");
  addEnumOption(THE_ROAMING, "write.step.schema", "Schema for output file",
                MakeOptionLabels({"AP214CD", "AP214DIS", "AP203", "AP214IS", "AP242DIS"}), 0);
  addBoolOption(THE_ROAMING, "write.surfacecurve.mode", "Write pcurves", false);
  addUnitsOption(THE_ROAMING, "write.step.unit", "Unit", LengthUnit_MM);
}

void OptionListModelImportExport::addIgesImportOptions()
{
  newGroup("groupIgesImport", "IGES Import");
  addEnumOption(THE_ROAMING, "read.iges.bspline.continuity", "Curve continuity",
                MakeOptionLabels({"Allow C0", "Prefer C1", "Force C2 for splines"}), 1);
  addEnumOption(THE_ROAMING, "read.surfacecurve.mode", "Edge representation",
                MakeOptionLabels({"Default", "Prefer 2D curves", "Force 2D curves", "Prefer 3D curves", "Force 3D curves"}), 0);
  addBoolOption(THE_ROAMING, "read.iges.onlyvisible", "Only visible", false);
}

void OptionListModelImportExport::addIgesExportOptions()
{
  newGroup("groupIgesExport", "IGES Export");
  addEnumOption(THE_ROAMING, "write.iges.brep.mode", "BRep mode", MakeOptionLabels({"Faces", "BRep"}), 1);
  addUnitsOption(THE_ROAMING, "write.iges.unit", "Unit", LengthUnit_MM);
}

void OptionListModelImportExport::addGltfOptions()
{
  newGroup("groupGltfExport", "glTF Export");
  addEnumOption(THE_LOCAL, "write.gltf.trsfformat", "Transformation format", MakeOptionLabels({"Compact", "Mat4", "TRS"}), 0);
  addBoolOption(THE_ROAMING, "write.gltf.forceuv", "Export UV for elements without texture maps", false);
}

void OptionListModelImportExport::addJtOptions()
{
  newGroup("groupJtImport", "JT Import");
  addEnumOption(THE_LOCAL, "read.jt.lod0", "Constant Level of Detail",
                MakeOptionLabels({"Best", "Normal", "Low", "Rough", "Distant"}), 0);
  addBoolOption(THE_ROAMING, "read.jt.prim2brep", "BRep from Primitive Sets", false);
  addBoolOption(THE_ROAMING, "read.jt.primdedupl", "Try deduplicating JT primitives", true);
  addEnumOption(THE_ROAMING, "read.jt.smoothangle2", "Smooth angle to merge vertices", smoothAngles(), 0);
  newGroup("groupJtExport", "JT Export");
  addEnumOption(THE_ROAMING, "write.jt.version0", "Target JT version", MakeOptionLabels({"8.1"}), 0);
  addRangeOption(THE_LOCAL, "write.jt.nbgenlods0", "Nb. LODs to generate", 1, 1, 5);
}

void OptionListModelImportExport::addPlyOptions()
{
  newGroup("groupPlyImport", "PLY Import");
  addUnitsOption(THE_ROAMING, "read.ply.unit", "Unit", LengthUnit_UNDEFINED);
  newGroup("groupPlyExport", "PLY Export");
  addEnumOption(THE_ROAMING, "write.ply.mode", "Ply export mode", MakeOptionLabels({"Binary", "Text"}), 0);
  addBoolOption(THE_ROAMING, "write.ply.discardnormals", "Discard normals", false);
  addUnitsOption(THE_ROAMING, "write.ply.unit", "Unit", LengthUnit_UNDEFINED);
}

void OptionListModelImportExport::addStlOptions()
{
  newGroup("groupStlImport", "STL Import");
  addEnumOption(THE_ROAMING, "read.stl.smoothangle2", "Smooth angle to merge vertices", smoothAngles(), 2);
  addUnitsOption(THE_ROAMING, "read.stl.unit", "Unit", LengthUnit_UNDEFINED);
  newGroup("groupStlExport", "STL Export");
  addUnitsOption(THE_ROAMING, "write.stl.unit", "Unit", LengthUnit_UNDEFINED);
}

void OptionListModelImportExport::addOffOptions()
{
  newGroup("groupOffImport", "OFF Import");
  addUnitsOption(THE_ROAMING, "read.off.unit", "Unit", LengthUnit_UNDEFINED);
  newGroup("groupOffExport", "OFF Export");
  addUnitsOption(THE_ROAMING, "write.off.unit", "Unit", LengthUnit_UNDEFINED);
}

void OptionListModelImportExport::addObjOptions()
{
  newGroup("groupObjImport", "OBJ Import");
  addUnitsOption(THE_ROAMING, "read.obj.unit", "Unit", LengthUnit_UNDEFINED);
  addEnumOption(THE_ROAMING, "read.obj.cs1", "Coordinate system mapping", coordSystems(), 2);
  newGroup("groupObjExport", "OBJ Export");
  addUnitsOption(THE_ROAMING, "write.obj.unit", "Unit", LengthUnit_UNDEFINED);
  addEnumOption(THE_ROAMING, "write.obj.cs1", "Coordinate system mapping", coordSystems(), 2);
}

void OptionListModelImportExport::addGmshOptions()
{
  newGroup("groupGmshImport", "Gmsh Import");
  addUnitsOption(THE_ROAMING, "read.gmsh.unit", "Unit", LengthUnit_UNDEFINED);
  addBoolOption(THE_ROAMING, "read.gmsh.splitsubmeshes", "Split sub-meshes", false);
  newGroup("groupGmshExport", "Gmsh Export");
  addUnitsOption(THE_ROAMING, "write.gmsh.unit", "Unit", LengthUnit_UNDEFINED);
}

void OptionListModelImportExport::addDxfOptions()
{
  newGroup("groupDxfImport", "DXF Import");
  addBoolOption(THE_ROAMING, "read.dxf.anonymous.blocks", "Anonymous blocks mode", true);
  addBoolOption(THE_ROAMING, "read.dxf.textentities", "Text entities mode", false);
  addBoolOption(THE_ROAMING, "read.dxf.hatchentities", "Hatch entities mode", false);
  newGroup("groupDxfExport", "DXF Export");
  addEnumOption(THE_ROAMING, "write.dxf.version", "Target DXF version", MakeOptionLabels({"Undef", "R12", "R13", "R14", "R2000"}),
                3);
  // on: solids go out as embedded ACIS bodies
  addBoolOption(THE_ROAMING, "write.dxf.acis.mode", "Write solids as embedded ACIS bodies", false);
}
